#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft/fuel.h"
#include "gamedata/aircraft_codes.h"
#include "gamedata/aircraft_slot.h"
#include "platform/result.h"

namespace zek::aircraft {

// The plane-set table: one row per aircraft slot with its skin folder, its flight-model folder,
// a fuel percentage and up to five slots to install that flight model into. Row 0 holds the
// headers, rows 1 to 30 stand for slots 0 to 29. The grid `SG` shows it, `Planeset.txt` keeps
// it between runs and the files of `Planesets` are saved copies of it.

inline constexpr int kPlaneSetRows = 31;
inline constexpr int kPlaneSetCols = 9;

/// The columns of the table.
namespace PlaneSetCol {
constexpr int Slot = 0;
constexpr int Skin = 1;
constexpr int FlightModel = 2;
constexpr int Fuel = 3;
constexpr int FirstTarget = 4;
constexpr int LastTarget = 8;
}  // namespace PlaneSetCol

using PlaneSetRow = std::array<std::string, kPlaneSetCols>;
/// The table's rows, row 0 first.
using PlaneSetTable = std::vector<PlaneSetRow>;

/// 31 rows of empty cells.
PlaneSetTable emptyPlaneSetTable();

/// The text of a slot row's first cell: a blank, the slot number, a blank and the slot's code
/// as stored (" 0 p38h", " 29 v1v1").
std::string planeSetSlotLabel(gamedata::AircraftSlot slot, const gamedata::AircraftCodes& codes);

/// The headers of row 0, "Skinslot" to "Slot 5".
const std::array<std::string_view, kPlaneSetCols>& planeSetHeaders();

/// The frame of the table as "Clear and refresh" writes it: 31 rows, the headers and every
/// slot label; the player's entries in columns 1 to 8 of rows 1 to 30 stay.
void writePlaneSetFrame(PlaneSetTable& table, const gamedata::AircraftCodes& codes);

// Policy of the file layout: each line is one row, its nine cells joined by single TABs, every
// line ended by CR LF; a cell can hold neither a TAB nor a line end, and nothing is quoted.
// Reading splits each line at its TABs and fills the row from column 0; a line of fewer cells
// leaves the rest empty. A table read from a file has exactly 31 rows: extra lines are dropped
// and missing rows are added empty, for `Planeset.txt` and a saved set alike. A line of more
// than nine cells, or a cell holding a control character, makes the file malformed: it is
// refused as a whole so that nothing of it reaches the table.

/// The table read from the lines of a file (see the policy above).
platform::Result<PlaneSetTable> parsePlaneSetLines(const std::vector<std::string>& lines);

/// The bytes of `Planeset.txt`: the 31 rows. Refused, naming the cell, when a cell holds a
/// TAB, CR or LF, which the layout cannot carry.
platform::Result<std::string> planeSetFileBytes(const PlaneSetTable& table);

/// A saved set: the flight-model folder loaded when it was saved ("" for none) and the table.
struct SavedPlaneSet {
    std::string flightModelFolder;
    PlaneSetTable table;
};

/// A saved set read from its file: line 1 the flight-model folder, the other lines the table.
/// The folder must be a plain folder name (or empty), so it never reaches outside the ZEK
/// folder.
platform::Result<SavedPlaneSet> parseSavedPlaneSet(std::string_view fileBytes);

/// The bytes of a saved set: the folder line, then the table as `planeSetFileBytes` writes it.
platform::Result<std::string> savedPlaneSetBytes(const SavedPlaneSet& set);

/// Checks a set name typed into `Text16`: it must be one plain file name (not empty, not "."
/// or "..", no separator, no control character, nothing Windows refuses in a name).
platform::Status checkPlaneSetName(std::string_view name);

/// The key code of Backspace.
inline constexpr int kBackspace = 8;

/// A key typed into the cell of column `col`: columns 0 to 2 take nothing; in the others a
/// printable character is appended and Backspace deletes the last character; every other
/// control character (Tab, CR, LF, ...) is dropped. True when the cell changed.
bool typeIntoPlaneSetCell(std::string& cell, int col, int keyAscii);

/// The slot a "Slot" cell names: a whole number from 0 to 29 written in digits ("7", "07"),
/// blanks around it allowed; none for anything else.
std::optional<gamedata::AircraftSlot> targetSlotOfCell(std::string_view cell);

/// The fuel option a "Fuel" cell chooses, from the number it begins with (0 when none): above
/// 75 full, above 50 three quarters, above 25 half, else a quarter. Below 0 there is none and
/// the current choice stays; with `strict` a value of 0 keeps the current choice as well.
std::optional<FuelOption> fuelOptionOfCell(std::string_view cell, bool strict);

/// A flight model chosen from the list for the cell (`row`, `col`): the cell takes its folder
/// name; with `fillDefaults` an empty "Slot 1" takes the row's own slot and an empty "Fuel"
/// takes "100".
void assignFlightModel(PlaneSetTable& table, int row, int col, const std::string& folder,
                       bool fillDefaults);

/// One row's flight model to install: the `G1` row, the fuel option (none keeps the current
/// choice) and the slots to install into, in cell order.
struct PlaneSetInstall {
    int tableRow = 0;
    int fmRow = 0;
    std::optional<FuelOption> fuel;
    std::vector<gamedata::AircraftSlot> slots;
};

/// One row's skin to copy: the skin grid's row and the folder it names.
struct PlaneSetSkin {
    int tableRow = 0;
    int skinRow = 0;
    std::string folder;
};

/// What "OK" does with the table, worked out before anything is copied or installed.
struct PlaneSetApplyPlan {
    std::vector<PlaneSetSkin> skins;
    std::vector<PlaneSetInstall> installs;
    /// The cells that were skipped, one sentence each.
    std::vector<std::string> notices;
};

// Policy of applying a set: a cell acts only when it names a listed row: an "A folder" a skin
// of the skin grid, a "P folder" an aircraft folder of the flight-model grid (exact names; when
// several rows match, the last one counts). A cell that names nothing listed is skipped with a
// notice, never installing whatever row happens to be current. A "Slot" cell that is not a
// slot from 0 to 29 is skipped with a notice, and nothing is written for it.

/// The plan of "OK" over the table. `skinFolders` are column 0 of the skin grid's rows 1 on,
/// `fmFolders` column 0 of the flight-model grid's rows 1 on.
PlaneSetApplyPlan planPlaneSet(const PlaneSetTable& table,
                               const std::vector<std::string>& skinFolders,
                               const std::vector<std::string>& fmFolders, bool strictFuel);

}  // namespace zek::aircraft
