#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/grid.h"

namespace zek::early {

// The Planes grid of the selection screen: `G1` has one row per aircraft slot (row r is slot
// r) with the slot's number and stock name in column 0 and, from column 1 on, one cell per
// alternative aircraft of the loaded flight-model set; the hidden twin `G2` holds, in the same
// cell, the path behind it. A cell painted `kInstalledColour` is installed; colour 0 is not.

inline constexpr int kPlanesGridRows = 30;
/// Column 0 and up to 50 alternatives per slot.
inline constexpr int kPlanesGridCols = 51;
inline constexpr std::int64_t kInstalledColour = 0xC0FFC0;

/// One alternative aircraft: the name its cell shows, the path behind the cell and its slot.
struct PlaneAlternative {
    std::string name;
    std::string path;
    int slot = 0;
    bool bold = true;
};

/// The P-folders of a flight-model set: its subfolders whose names begin "P-" (in that letter
/// case), as full paths in the order of the folder list.
std::vector<std::string> pFolders(const std::string& setFolder);

/// What the second edition offers of a set: for each P-folder, its first aircraft file
/// (`*.zek`): the file's first line as read (blanks kept) and the whole-number part of its
/// second line as the slot; the path behind the cell is the P-folder. A P-folder whose file
/// is missing, unreadable, shorter than two lines or names no slot from 0 to 29 gives no
/// cell: it lands in `skipped`, to be named to the player.
struct SetAlternatives {
    std::vector<PlaneAlternative> alternatives;
    std::vector<std::string> skipped;
};
SetAlternatives readPFolderAlternatives(const std::vector<std::string>& folders);

/// Measures a cell text in twips.
using TextWidth = std::function<int(const std::string&)>;

/// Lays the alternatives into both grids, which start empty alike (all texts, colours and
/// bold marks go): column 0 of `G1` " N " + the stock name, of `G2` the stock name; each
/// alternative in the lowest empty column of its row, in the given order; rows without an
/// alternative hidden (height 0); each column as wide as its widest text plus 100; both grids
/// end with the last column of the fullest row. An alternative that finds its row full (50
/// cells) is returned, not placed.
std::vector<PlaneAlternative> layPlanesGrid(platform::Grid& G1, platform::Grid& G2,
                                            const std::vector<PlaneAlternative>& alternatives,
                                            const TextWidth& widthOf);

/// Empties both grids of every text, colour and bold mark, `G1` narrowed to column 0.
void emptyPlanesGrids(platform::Grid& G1, platform::Grid& G2);

/// The `G2` texts of the installed cells of `G1`, row by row from row 0, left to right.
std::vector<std::string> installedPaths(const platform::Grid& G1, const platform::Grid& G2);

}  // namespace zek::early
