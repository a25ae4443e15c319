#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folder_swap.h"

namespace zek::core {

// Music sets are folders of the game folder; the game plays the one named "Music". Switching
// sets renames folders and nothing else, so the folder names are the whole state.

/// The most music sets `Music.ini` can list.
inline constexpr std::size_t kMaxMusicSets = 11;

/// A name read from Music.ini as a message shows it: at most 80 characters, then "...".
std::string shownName(std::string_view name);

/// What `Music.ini` and the game folder's folders say about the music sets.
struct MusicIniListing {
    /// The file's first kMaxMusicSets lines, in file order.
    std::vector<std::string> names;
    /// The sets whose folder exists, in file order: the ones that can be switched to.
    std::vector<std::string> inactive;
    /// The set now in `Music`: the last listed name that has no folder of its own.
    std::optional<std::string> active;
    /// Lines that are no plain folder name, as a message shows them (shownName); they are
    /// neither offered nor taken as active.
    std::vector<std::string> refused;
    /// The file holds more lines than kMaxMusicSets; the others are left out.
    bool truncated = false;
};

/// Reads the lines of `Music.ini`; `folderExists(name)` tells whether the game folder holds a
/// folder of that name. Empty lines are skipped.
MusicIniListing listMusicIni(const std::vector<std::string>& lines,
                             const std::function<bool(const std::string& name)>& folderExists);

/// What a music-set switch is called in the swap journal and the messages.
inline constexpr std::string_view kMusicSwitch = "the switch of music sets";

/// A music-set switch to carry out, or why it cannot be made: renames of folders of the game
/// folder, by name. No steps and no refusal: there is nothing to do.
struct MusicSwitchPlan {
    std::vector<platform::FolderRename> steps;
    std::string refusal;
};

/// The switch to the `Music.ini` set `chosen` while `active` is in the `Music` folder: `Music`
/// gets the active set's name back, then the chosen folder becomes `Music`. `folderExists`
/// takes a full path.
MusicSwitchPlan planMusicIniSwitch(
    const std::string& eawDir, const std::string& chosen, const std::string& active,
    const std::function<bool(const std::string& path)>& folderExists);

/// The swap of the MUSIC# folder at `chosenPath` with `Music` through a temporary `Musictemp`.
MusicSwitchPlan planMusicTempSwap(const std::string& eawDir, const std::string& chosenPath,
                                  const std::function<bool(const std::string& path)>& folderExists);

}  // namespace zek::core
