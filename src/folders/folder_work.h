#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "folders/move_rules.h"
#include "platform/files/work_record.h"

namespace zek::folders {

// A toggle of the folder grid that moves files keeps a record of them in the ZEK folder
// (kFolderWorkRecordName), from before its first change until the loaded list names its
// outcome. An unload records the folder leaving; a load records, before its first copy, every
// file it will copy and the hidden name the game file it replaces will be kept under, and the
// folder unloaded before it in the same toggle. The next start compares the record with
// FoldersLoaded.txt: a load the list names is finished (the kept files go); one it does not
// name is undone (kept files back byte for byte, new files removed, patched bytes restored
// from the pristine eaw.exe); a folder unloaded is loaded again when the list still names it,
// else its unload is finished.

inline constexpr std::string_view kFolderChange = "folder change";

/// The step of a load once its copies are done and eaw.exe is about to be patched.
inline constexpr int kPatching = 1;

/// One file a load copies: where, under which name, and the hidden name the game file of that
/// name is kept under; `existed` tells whether the destination held that name before.
struct PlannedCopy {
    Destination destination = Destination::GameFolder;
    std::string name;
    std::string kept;
    bool existed = false;
};

/// A folder's move as the record keeps it.
struct RecordedFolder {
    std::string path;
    bool toSavedata = false;
};

/// What a record of a folder change holds.
struct FolderChange {
    std::vector<RecordedFolder> unloaded;  ///< folders whose files were taken out, in order
    std::optional<RecordedFolder> loaded;  ///< the folder being loaded, if any
    std::vector<PlannedCopy> copies;       ///< the load's files, in copy order
    int step = 0;
};

/// The record's text form, and back; nullopt when a value is malformed.
platform::WorkRecord folderChangeRecord(const FolderChange& change);
std::optional<FolderChange> readFolderChange(const platform::WorkRecord& record);

/// The change recorded in `zekDir` so far (none: an empty change).
FolderChange recordedFolderChange(std::string_view zekDir);

/// The loaded list has been written: drops the files the recorded load replaced and removes
/// the record.
/// When the load failed and was taken back, what it could not put back is tried again (the
/// record stays when that fails too).
void finishFolderChange(std::string_view zekDir, std::string_view eawDir,
                        const MoveOptions& options);

// "Reset All" (and "New ZEK Directory", which runs it) keeps a record of the same name from
// before its first change until its last. The next start finds the loaded list either as it
// was, and loads again every folder it names (the clean-up may have deleted their files; a
// campaign folder is left to the campaign change's own record), or emptied, and finishes the
// reset: the pristine eaw.exe is copied back when the reset does so.

inline constexpr std::string_view kResetWork = "reset";

/// The record of a reset: whether it copies the pristine eaw.exe back, and whether lower-case
/// m folders load into Savedata.
platform::WorkRecord resetRecord(bool restoresExe, bool lowerMToSavedata);

/// Puts right a folder change a crash cut short, as the loaded list of `zekDir` says; returns
/// what the player is told ("" when there was nothing to do).
std::string recoverFolderChange(const MoveOptions& options, std::string_view eawDir,
                                std::string_view zekDir);

}  // namespace zek::folders
