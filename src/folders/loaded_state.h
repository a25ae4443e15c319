#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/loaded_state_sources.h"
#include "edition/edition.h"
#include "platform/result.h"

namespace zek::folders {

// FoldersLoaded.txt in the ZEK folder is the saved form of the loaded state: lines ended by
// CR LF, rewritten whole after every change and replayed at start-up. Its lines, in order: the
// loaded add-on folders, the loaded skins, the installed alternative aircraft, then either the
// Magic Number line or one empty line, and last "EI" while the Experts' Interface is chosen.

/// What the file holds in one edition; each field is fed by the `Edition` predicate named.
struct LoadedFileOptions {
    bool hasMagicNumber = true;          ///< loadedFileHasMagicNumber()
    bool persistsInterfaceLevel = true;  ///< interfaceLevelPersists()

    static LoadedFileOptions of(const Edition& edition);
};

/// The loaded state as the main window holds it (core/loaded_state_sources.h).
using LoadedState = core::LoadedState;

/// The Magic Number line: the box's text followed by the season letter (left out when the
/// text already ends with it); "" when the text's number is not above 0.
std::string magicNumberLine(std::string_view text, char season);

/// The loaded list that the window shows and an AutoScript saves: every folder, skin and
/// aircraft name followed by CR LF, then the Magic Number line without a line end.
std::string loadedList(const LoadedState& state, const LoadedFileOptions& options);

/// The bytes of FoldersLoaded.txt: the loaded list and a CR LF (an empty line when there is no
/// Magic Number line), then "EI" CR LF in the Experts' Interface.
std::string loadedFileBytes(const LoadedState& state, const LoadedFileOptions& options);

/// The bytes after "Reset All": nothing, or "EI" CR LF in the Experts' Interface.
std::string resetFileBytes(bool expertsInterface, const LoadedFileOptions& options);

/// The full path of FoldersLoaded.txt in the ZEK folder.
std::string loadedFilePath(std::string_view zekDir);

/// Replaces FoldersLoaded.txt with the bytes, atomically: a failure leaves the old file whole.
platform::Status writeLoadedFile(std::string_view zekDir, std::string_view bytes);

/// What the start-up replay takes from FoldersLoaded.txt. Each line marks the folder rows and
/// aircraft rows of that exact name and the skins it ends with (skinMatchesLine).
using Replay = core::LoadedReplay;

/// Reads the file's bytes for the replay; any bytes can be read.
Replay readLoadedFile(std::string_view bytes, const LoadedFileOptions& options);

/// True when a replayed line marks the skin of that name (core/loaded_state_sources.h).
using core::skinMatchesLine;

}  // namespace zek::folders
