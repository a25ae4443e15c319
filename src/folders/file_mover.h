#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "folders/move_rules.h"
#include "platform/result.h"

namespace zek::folders {

/// One add-on folder to load into the game folder or take out of it.
struct AddonMove {
    std::string folder;       ///< the add-on folder's full path
    std::string eawDir;       ///< the game folder
    std::string pristineExe;  ///< the untouched eaw.exe kept in the ZEK folder
    /// Every copied file goes into Savedata (a lower-case m folder); unloading looks there.
    bool toSavedata = false;
    /// The ZEK folder, where a toggle's load or unload keeps the record of its files (see
    /// folder_work.h) for the caller to finish once the loaded list is written; "" for none,
    /// and then a load drops the files it replaced as soon as it is whole.
    std::string workFolder = {};
};

/// A step of a load or unload, for the window's caption.
struct MoveProgress {
    enum class Step { Copying, Deleting };
    Step step;
    std::string_view name;  ///< the file's name, as the add-on folder or the game folder spells it
    std::size_t done;       ///< files handled before this one
    std::size_t total;      ///< files the folder lists
};

using ProgressCallback = std::function<void(const MoveProgress&)>;

/// What a load or unload did. On failure `error` says what stopped it, naming the file.
struct MoveReport {
    /// Full paths of the files the load left in the game folder, or the unload deleted.
    std::vector<std::string> files;
    /// Full paths of the LDR files whose patches were applied to eaw.exe, or undone.
    std::vector<std::string> ldrFiles;
    /// Names of the career saves the unload moved from Savedata into the folder.
    std::vector<std::string> careerSaves;
    std::optional<platform::Error> error;

    bool ok() const { return !error.has_value(); }
};

/// Loads an add-on folder. The folder is listed once and so is each destination folder.
/// Every file the options do not skip is copied, by the routing of destinationOf, replacing a
/// file of the same name in any letter case; then the folder's LDR files (when the options
/// apply them) patch the game folder's eaw.exe in one atomic rewrite. Nothing happens when the
/// folder is the game folder itself.
///
/// Policy: a load happens whole or not at all. Every LDR file is read and checked against
/// eaw.exe before anything is copied, and a malformed one refuses the load with nothing
/// written. Every game file a copy replaces is kept (under a hidden name) until the load is
/// whole. A copy or the patch that fails stops the load and takes it back: each file it had
/// copied over a game file is swapped for that file again, byte for byte, and each new one is
/// deleted, so the game folder is as before; `files` lists only those that could not be taken
/// back. The caller leaves the row unloaded.
MoveReport MoveIn(const AddonMove& move, const MoveOptions& options,
                  const ProgressCallback& progress = {});

/// Unloads an add-on folder: deletes exactly the files MoveIn would have copied, from where it
/// put them (the names it never copies are never deleted; a file not there is passed over),
/// and puts back the bytes its LDR files patched from the pristine eaw.exe (when the options
/// undo them and the game folder has an eaw.exe). A campaign folder (keepsCareerSaves) first
/// takes every career save ("*.sve") of Savedata. Each folder is listed once. Nothing happens
/// when the folder is the game folder itself.
///
/// Policy: every LDR file is checked before anything changes, and a malformed one stops the
/// unload with nothing changed. A later failure stops it where it is; the report says what
/// was done. Unloading again finishes the work, so the caller keeps the row loaded.
MoveReport MoveOut(const AddonMove& move, const MoveOptions& options,
                   const ProgressCallback& progress = {});

/// Moves every career save ("*.sve") of the game folder's Savedata into `folder`, replacing
/// saves of the same names there. Savedata is listed once; the first save that cannot be
/// moved stops the work with its error. `moved` receives the names moved.
platform::Status returnCareerSaves(std::string_view eawDir, std::string_view folder,
                                   std::vector<std::string>* moved = nullptr);

/// Puts back, from the pristine eaw.exe, the bytes the folder's LDR files patch in the game
/// folder's eaw.exe (nothing when there is none or the options do not undo them).
platform::Status undoLdrPatches(const AddonMove& move, const MoveOptions& options);

/// Copies the pristine eaw.exe of the ZEK folder over the game folder's eaw.exe.
platform::Status restorePristineExe(std::string_view pristineExe, std::string_view eawDir);

/// The caption shown while a file is copied: "Please wait- copying: " + `folderName` + ":" +
/// the file's name (the newest editions give an empty folder name).
std::string copyingCaption(std::string_view folderName, std::string_view fileName);

/// The caption shown while a file is deleted: "Deleting " + its name.
std::string deletingCaption(std::string_view fileName);

}  // namespace zek::folders
