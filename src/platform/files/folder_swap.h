#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::platform {

// Some settings of the game are kept as the names of folders: the folder the game reads under
// a fixed name ("Music") is exchanged with another one by renames. A swap of this kind is made
// by one helper so that a crash at any moment leaves either the arrangement from before or the
// one after it:
// - every rename is checked before the first is made (each folder to rename is there, each new
//   name is free, in any letter case);
// - a small journal beside the folders lists the renames and how many are done, rewritten
//   atomically after each one;
// - when a rename fails, those made are undone in reverse order;
// - the next start finds a journal left by a crash and finishes a swap whose renames were all
//   made, or undoes the renames made so far.

/// One rename of a swap: the names (no folder) of two entries directly inside the swap's folder.
struct FolderRename {
    std::string from;
    std::string to;
};

/// The journal's name inside the swap's folder (hidden, listed by no file list).
inline constexpr std::string_view kFolderSwapJournal = ".zek-swap";

/// Carries out the renames in `folder`, in order, all or none. `what` names the swap for the
/// player ("the switch of music sets"); it is kept in the journal for the next start's message.
/// On failure every folder has its name from before, unless an undo failed too; the message
/// says so, and the journal stays for the next start to finish the undo.
Status swapFolders(std::string_view folder, std::string_view what,
                   const std::vector<FolderRename>& renames);

/// Finishes or undoes a swap in `folder` that a crash interrupted, and removes its journal.
/// Returns what was done, in the player's words, or "" when no swap was interrupted.
std::string recoverFolderSwap(std::string_view folder);

}  // namespace zek::platform
