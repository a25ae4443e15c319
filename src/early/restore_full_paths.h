#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::early {

class SelectionScreen;

/// A line of the second edition's `FoldersLoaded.txt` as the start-up takes it. A line names a
/// folder of the collection by its full path, `ZEKDir\name` for a page entry or a Graphics
/// folder and `ZEKDir\SkinFolder\name` for a slot skin; only the name counts, and the folder is
/// always the one of that name in the ZEK folder (or its `Skinfolder`).
struct LoadedLine {
    enum class Kind {
        /// Nothing to do: the empty line that ends the file.
        Empty,
        /// A folder of the collection that is there.
        Folder,
        /// A skin folder of `Skinfolder` that is there.
        Skin,
        /// The line points outside the collection, or its name is no plain folder name.
        Elsewhere,
        /// The folder the line names is no longer there.
        Gone,
    };
    Kind kind = Kind::Empty;
    /// The text after the line's last separator.
    std::string name;
    /// The folder on disk, for `Folder` and `Skin`.
    std::string folder;
};

/// Resolves `line` against the ZEK folder `zekDir`: a line is taken only when the folder part
/// before its name is the ZEK folder or its skin folder (letter case and separators aside).
LoadedLine resolveLoadedLine(std::string_view line, const std::string& zekDir);

/// The lines of the state file `path`; a missing file is an empty list, an unreadable one is
/// told to the player and is an empty list too.
std::vector<std::string> readStateFileLines(SelectionScreen& screen, const std::string& path);

/// The start-up's replay of `FoldersLoaded.txt` (second edition): each folder the file names
/// is marked on the pages, the Graphics boxes and the skin slots, with FormReady false so that
/// no handler moves anything. When `copyIn` (the start-up has just cleaned the game folder),
/// each listed folder is first copied into the game folder; a folder whose copy fails is left
/// unmarked (the player has been told). Lines naming a folder that is gone, or pointing
/// outside the collection, are skipped with one message naming them all; the replay goes on
/// with the lines after them.
void ReplayFoldersLoaded(SelectionScreen& screen, bool copyIn);

/// The start-up's replay of `PlanesLoaded.txt` (second edition): each non-empty line is added
/// to the installed list and the alternative whose Planes cell holds that path is installed
/// again (FormReady false). A missing file replays nothing.
void ReplayPlanesLoaded(SelectionScreen& screen);

}  // namespace zek::early
