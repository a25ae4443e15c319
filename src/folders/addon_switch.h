#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/folder_rows.h"
#include "core/main_window.h"
#include "folders/code_letter_rules.h"
#include "folders/file_mover.h"
#include "folders/loaded_row_index.h"

namespace zek::folders {

/// Loads or unloads one add-on folder under its code letter's rule, wherever the folders are
/// listed (the folder grid, a page of the early screen): the loaded folder of the letter gives
/// way first, a campaign folder's saves are swapped around the move (the window's SwapSetSaves,
/// under the campaign change's work record), an M folder's saves change companions, the LDR
/// files applied and taken off are reported (LdrFilesApplied, LdrFilesRemoved), the caption
/// names each file copied, and the files' work record (folder_work.h) lasts until the loaded
/// list names the outcome. The rows' marks are set through `core::FolderRows`; the list that
/// shows them paints them. The window's WriteFoldersLoaded must write the loaded list from those
/// marks: the end of a toggle keeps a load the list names and takes back one it does not.
class AddonSwitch {
  public:
    /// What a toggle did.
    enum class Outcome {
        Nothing,   ///< no listed folder of that path, or a row without a name
        Loaded,    ///< the folder is loaded (marked only, while the window starts up)
        Unloaded,  ///< the folder is unloaded
        Refused,   ///< the folder stays as it was; the player has been told why
    };

    AddonSwitch(core::MainWindow& window, core::FolderRows& rows);

    /// Loads the folder listed at `path`, or unloads it when it is loaded, by its letter's
    /// rule. While the window starts up (FormReady false) it only marks rows: no file moves.
    Outcome toggle(std::string_view path);
    /// As `toggle`, for the folder on row `row` of the rows.
    Outcome toggleRow(int row);
    /// Unloads the loaded folder listed at `path`: clears its mark and takes its files out. An
    /// unload that fails leaves it marked. True when the folder's files are out.
    bool unload(std::string_view path, bool toSavedata);

    /// Copies the folder into the game folder (into Savedata for `toSavedata`). False, with
    /// the player told, when the load failed (nothing of the folder is left in the game folder
    /// then).
    bool moveIn(const std::string& folder, bool toSavedata);
    /// Deletes the folder's files from the game folder and restores the bytes its patch files
    /// changed. False, with the player told, when the unload stopped.
    bool moveOut(const std::string& folder, bool toSavedata);
    /// True when the folder's files go into Savedata (a lower-case m folder, where the edition
    /// routes those there).
    bool goesToSavedata(std::string_view folder) const;

    // --- The campaign change's work record (also kept by the resets) -----------------------
    /// Records a change of campaign folder from `from` to `to` before its first step; false,
    /// with the player told, when the record cannot be written (the change does not begin).
    bool beginCampaignChange(const std::string& from, const std::string& to);
    void markCampaignChange(bool campaign, int step);
    void endCampaignChange();

    /// Empties the list of alternative aircraft (where the window has one).
    void clearAircraft();
    /// Copies the pristine eaw.exe back over the game's; false, with the player told, when it
    /// cannot be.
    bool restoreExe();

    /// While set, a toggle takes the loaded rows of a letter from `index`, which its owner keeps
    /// up to date (the start-up replay), instead of passing over every row; null ends it.
    void useLoadedIndex(const LoadedRowIndex* index) { loadedIndex_ = index; }
    /// The loaded row the last toggle's load replaced; 0 when none.
    int lastReplaced() const { return lastReplaced_; }

    /// The F folder (or, where campaign folders bring aircraft, the Q folder) loaded last has
    /// at least one subfolder of alternative aircraft.
    bool hasAircraftFolders() const { return hasAircraftFolders_; }

  private:
    std::string eawDir() const;
    std::string zekDir() const;
    std::string pristineExe() const;
    void showProgress(const MoveProgress& progress, std::string_view folderName);
    void afterLoadOfAircraft(int row, int columns);
    bool swapCampaignSaves(const std::string& from, const std::string& to,
                           const std::string& staying);
    bool swapSaveCompanions(const std::string& leaving, const std::string& coming);
    void moveSavedataToCompanion(const std::string& companion);
    std::string companionOf(const std::string& name) const;
    /// The loaded list is written: the record of the toggle's files goes (folder_work.h).
    void endFolderChange();
    /// Writes the loaded list, then ends the records of the toggle.
    void settle();

    core::MainWindow& window_;
    core::FolderRows& rows_;
    CodeLetterOptions letters_;
    MoveOptions moves_;
    /// The loaded rows of `letter`, in list order.
    std::vector<int> loadedRowsOf(char letter) const;
    const LoadedRowIndex* loadedIndex_ = nullptr;
    int lastReplaced_ = 0;
    bool recordsFiles_ = false;
    bool changeRecorded_ = false;
    bool hasAircraftFolders_ = false;
};

}  // namespace zek::folders
