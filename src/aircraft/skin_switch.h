#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/main_window.h"
#include "core/skin_rows.h"
#include "edition/edition.h"
#include "platform/files/work_record.h"
#include "platform/result.h"

namespace zek::aircraft {

/// Loads or unloads one skin folder of `Skinfolder`, wherever the skins are listed (the skin
/// grid, a skin slot of the early screen): a loaded skin of the same kind gives way first (of
/// one model code, or before model codes of one slot), the loaded list is written after every
/// change, and the first grid edition notes the skin loaded last per slot in SkinsLoaded.txt.
/// The change keeps a work record in the ZEK folder from before its first file until the
/// loaded list names its outcome (recoverSkinChange). The rows' marks are set through
/// `core::SkinRows`; the list that shows them paints them.
class SkinSwitch {
  public:
    enum class Outcome {
        Nothing,    ///< no listed skin of that name
        Loaded,     ///< the skin is loaded
        Unloaded,   ///< the skin is unloaded
        Forgotten,  ///< the skin's folder is gone: it is no longer marked, its files stay
        Refused,    ///< the skins stay as they were; the player has been told why
    };

    SkinSwitch(core::MainWindow& window, core::SkinRows& rows);

    /// "Include flt files": the flight files go with an unloaded skin. Unset: they stay.
    std::function<bool()> includeFlightFiles;

    /// Loads the skin named `name`, or unloads it when it is loaded.
    Outcome toggle(std::string_view name);
    /// As `toggle`, for the skin on row `row` of the rows.
    Outcome toggleRow(int row);

    /// Unloads every loaded skin without writing the loaded list. Returns the skins that stay
    /// loaded because not all of their files could be deleted, with the first such error.
    std::vector<std::string> unloadAll(std::optional<platform::Error>& firstError);
    /// Unloads every loaded skin and writes the loaded list, under one work record ("Clear all
    /// skins"). Returns the skins that stay loaded, with the first error, as unloadAll does.
    std::vector<std::string> unloadEvery(std::optional<platform::Error>& firstError);
    /// Tells the player that these skins stay loaded; `outcome` follows as a sentence of its own.

    void tellStaysLoaded(const std::vector<std::string>& names, const platform::Error& error,
                         std::string_view outcome = {}) const;

    /// The folder of the skin `name` in `Skinfolder`.
    std::string folderOf(std::string_view name) const;

  private:
    Outcome load(int row);
    Outcome unload(int row);
    platform::Status removeFiles(int row);
    bool sameKind(int row, int other) const;
    void rememberLoaded(int row);
    /// Writes the loaded list (unless told not to), then clears the change's record.
    void settle(bool writeList = true);

    core::MainWindow& window_;
    core::SkinRows& rows_;
    std::array<std::string, 30> lastLoadedPerSlot_{};
    bool recorded_ = false;
};

// A skin's load or unload keeps a record (kSkinWorkRecordName in the ZEK folder) from before its
// first file until the loaded list names its outcome: the skin, whether it is loaded or
// unloaded, whether flight files go with an unload, and the loaded skins it pushes out. The
// next start puts each of them as the loaded list says: a skin the list does not name is taken
// out of the game folder, then a skin it names is copied in again whole. Once the record says
// the list was written, the change is whole and only the record goes.

inline constexpr std::string_view kSkinChange = "skin change";
/// The step once the loaded list names the change's outcome.
inline constexpr int kSkinListWritten = 1;

/// The record of a skin's load (`loading`) or unload, with the loaded skins the load pushes out.
platform::WorkRecord skinChangeRecord(bool loading, const std::string& name,
                                      bool includeFlightFiles,
                                      const std::vector<std::string>& pushedOut);

/// The record of the unload of every loaded skin (`names`, at least one).
platform::WorkRecord everySkinUnloadRecord(const std::vector<std::string>& names,
                                           bool includeFlightFiles);

/// Puts right a skin change a crash cut short; `listed` tells whether the loaded list names a
/// skin. Returns what the player is told ("" when there was nothing to do).
std::string recoverSkinChange(std::string_view zekDir, std::string_view eawDir, SkinKeepList keep,
                              const std::function<bool(std::string_view)>& listed);

}  // namespace zek::aircraft
