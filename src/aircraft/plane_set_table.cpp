/*
 * Keeps the plane-set table as plain text cells and turns it into file text, back again, and into
 * a plan for installing skins and flight models. Reading splits lines at TABs into rows, and
 * writing joins the cells the same way, while a saved set puts one line with the flight-model
 * folder in front of the table. Planning matches the cells against the lists of skin and
 * flight-model folders and gathers notices for what it skips, so one bad cell does not stop the
 * rest. No state is kept between calls: each function works on the table it is handed.
 */
#include "aircraft/plane_set_table.h"

#include <algorithm>

#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

using gamedata::AircraftSlot;

namespace {

// The position of a heading is its column number, so the order here must follow the columns that
// PlaneSetCol names.
constexpr std::array<std::string_view, kPlaneSetCols> kHeaders = {
    "Skinslot", "A folder", "P folder", "Fuel", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5"};

// Row 0 holds the headings, so table row 1 is slot 0 and row 30 is slot 29.
std::string slotName(int tableRow) {
    return "slot " + std::to_string(tableRow - 1);
}

// The row of `names` (grid rows count from 1) whose name equals `name`; the last one counts.
std::optional<int> lastMatch(const std::vector<std::string>& names, const std::string& name) {
    // The scan runs to the end instead of stopping at the first hit, so with a name listed at
    // positions 0 and 4 the result is grid row 5.
    std::optional<int> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            found = static_cast<int>(i) + 1;
        }
    }
    return found;
}

}  // namespace

PlaneSetTable emptyPlaneSetTable() {
    return PlaneSetTable(kPlaneSetRows);
}

std::string planeSetSlotLabel(AircraftSlot slot, const gamedata::AircraftCodes& codes) {
    return " " + std::to_string(slot.number()) + " " + std::string(codes.code(slot));
}

const std::array<std::string_view, kPlaneSetCols>& planeSetHeaders() {
    return kHeaders;
}

// Overwrites only the heading row and the slot column; other cells within the kept rows stay as
// they were. The resize comes first so that the row of each slot exists, and it cuts off surplus
// rows.
void writePlaneSetFrame(PlaneSetTable& table, const gamedata::AircraftCodes& codes) {
    table.resize(kPlaneSetRows);
    for (int c = 0; c < kPlaneSetCols; ++c) {
        table[0][c] = std::string(kHeaders[c]);
    }
    for (const auto slot : AircraftSlot::all()) {
        table[slot.index() + 1][PlaneSetCol::Slot] = planeSetSlotLabel(slot, codes);
    }
}

// Line n becomes table row n, headings included. A short line leaves its remaining cells empty,
// and missing lines leave blank rows.
platform::Result<PlaneSetTable> parsePlaneSetLines(const std::vector<std::string>& lines) {
    PlaneSetTable table = emptyPlaneSetTable();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        PlaneSetRow row;
        std::size_t cell = 0;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            // Tested before the cell is stored, because the index would otherwise run past the
            // row. A TAB after the ninth cell already opens a tenth, even an empty one, and fails
            // the whole read.
            if (cell >= row.size()) {
                return platform::fail("Line " + std::to_string(n + 1) + " holds more than " +
                                      std::to_string(kPlaneSetCols) +
                                      " cells; a plane set has nine columns.");
            }
            row[cell] =
                line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            if (platform::hasControlCharacter(row[cell])) {
                return platform::fail("Line " + std::to_string(n + 1) +
                                      " holds a control character.");
            }
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
            ++cell;
        }
        // Lines beyond the table's last row are dropped, but only after the checks above, so a
        // malformed surplus line still fails the read.
        if (n < table.size()) {
            table[n] = std::move(row);
        }
    }
    return table;
}

platform::Result<std::string> planeSetFileBytes(const PlaneSetTable& table) {
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::string line;
        for (int c = 0; c < kPlaneSetCols; ++c) {
            const std::string& cell = table[r][c];
            // These characters separate cells and lines in the file; inside a cell they would
            // shift the columns or rows when it is read back.
            if (cell.find_first_of("\t\r\n") != std::string::npos) {
                return platform::fail("The cell in row " + std::to_string(r) + ", column " +
                                      std::to_string(c) +
                                      " holds a TAB or a line end, which a plane-set file "
                                      "cannot keep.");
            }
            if (c > 0) {
                line += '\t';
            }
            line += cell;
        }
        lines.push_back(std::move(line));
    }
    return platform::joinLinesCrLf(lines);
}

platform::Result<SavedPlaneSet> parseSavedPlaneSet(std::string_view fileBytes) {
    std::vector<std::string> lines = platform::splitLines(fileBytes);
    SavedPlaneSet set;
    // The folder line must come off before the table is parsed, or every row would land one too
    // low. An empty folder line is accepted as a set that names no folder.
    if (!lines.empty()) {
        set.flightModelFolder = lines.front();
        lines.erase(lines.begin());
    }
    if (!set.flightModelFolder.empty() && !platform::isPlainName(set.flightModelFolder)) {
        return platform::fail("The set names the flight-model folder \"" + set.flightModelFolder +
                              "\", which is not a folder name.");
    }
    auto table = parsePlaneSetLines(lines);
    if (!table) {
        return table.error();
    }
    set.table = std::move(*table);
    return set;
}

platform::Result<std::string> savedPlaneSetBytes(const SavedPlaneSet& set) {
    if (set.flightModelFolder.find_first_of("\r\n") != std::string::npos) {
        return platform::fail("The flight-model folder's name holds a line end.");
    }
    auto table = planeSetFileBytes(set.table);
    if (!table) {
        return table.error();
    }
    return set.flightModelFolder + "\r\n" + *table;
}

platform::Status checkPlaneSetName(std::string_view name) {
    if (platform::isPlainName(name)) {
        return {};
    }
    // Reached only once the name has been refused; it merely chooses the wording of the message.
    if (name.empty()) {
        return platform::fail("Enter a name for the set first.");
    }
    return platform::fail("\"" + std::string(name) +
                          "\" is not a file name. Use one name without \\ / : * ? \" < > |, "
                          "not \".\" or \"..\", and without a blank or a dot at its end.");
}

// Returns true only when the cell's text changed. The columns before Fuel take no typing.
bool typeIntoPlaneSetCell(std::string& cell, int col, int keyAscii) {
    if (col < PlaneSetCol::Fuel) {
        return false;
    }
    // Handled ahead of the range test below, which turns control codes away.
    if (keyAscii == kBackspace) {
        if (cell.empty()) {
            return false;
        }
        cell.pop_back();
        return true;
    }
    if (keyAscii < 32 || keyAscii == 127 || keyAscii > 255) {
        return false;
    }
    cell += static_cast<char>(keyAscii);
    return true;
}

std::optional<AircraftSlot> targetSlotOfCell(std::string_view cell) {
    const std::string text = platform::Trim(cell);
    // Two digits at most keep the number under 100, so the sum below cannot overflow; "07" passes
    // and gives 7, "007" does not.
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    auto slot = AircraftSlot::from(number);
    if (!slot) {
        return std::nullopt;
    }
    return *slot;
}

// Each limit belongs to the lower step: 75 gives ThreeQuarters, 76 gives Full, 25 gives Quarter.
// Exactly 0 gives Quarter unless `strict` is set, and a negative value gives no option.
std::optional<FuelOption> fuelOptionOfCell(std::string_view cell, bool strict) {
    const double v = platform::Val(cell);
    if (v > 75) {
        return FuelOption::Full;
    }
    if (v > 50) {
        return FuelOption::ThreeQuarters;
    }
    if (v > 25) {
        return FuelOption::Half;
    }
    if (v > 0 || (v == 0 && !strict)) {
        return FuelOption::Quarter;
    }
    return std::nullopt;
}

// Positions outside the table are ignored. With `fillDefaults`, an empty first target takes the
// row's own slot and empty fuel becomes 100: row 5 gets target "4". Values already entered are
// kept, and the heading row gets no defaults.
void assignFlightModel(PlaneSetTable& table, int row, int col, const std::string& folder,
                       bool fillDefaults) {
    if (row < 0 || row >= static_cast<int>(table.size()) || col < 0 || col >= kPlaneSetCols) {
        return;
    }
    table[row][col] = folder;
    if (!fillDefaults || row < 1) {
        return;
    }
    if (table[row][PlaneSetCol::FirstTarget].empty()) {
        table[row][PlaneSetCol::FirstTarget] = std::to_string(row - 1);
    }
    if (table[row][PlaneSetCol::Fuel].empty()) {
        table[row][PlaneSetCol::Fuel] = "100";
    }
}

PlaneSetApplyPlan planPlaneSet(const PlaneSetTable& table,
                               const std::vector<std::string>& skinFolders,
                               const std::vector<std::string>& fmFolders, bool strictFuel) {
    PlaneSetApplyPlan plan;
    // Covers tables shorter or longer than the standard size; an empty table gives -1, and neither
    // loop runs.
    const int last = std::min<int>(static_cast<int>(table.size()) - 1, kPlaneSetRows - 1);
    for (int r = 1; r <= last; ++r) {
        const std::string& skin = table[r][PlaneSetCol::Skin];
        if (skin.empty()) {
            continue;
        }
        const auto k = lastMatch(skinFolders, skin);
        // Being listed is not enough for a skin: its name must also be a plain folder name.
        if (!k || !platform::isPlainName(skin)) {
            plan.notices.push_back("The skin \"" + skin + "\" of " + slotName(r) +
                                   " is not listed; it is skipped.");
            continue;
        }
        plan.skins.push_back({r, *k, skin});
    }
    for (int r = 1; r <= last; ++r) {
        const std::string& folder = table[r][PlaneSetCol::FlightModel];
        if (folder.empty()) {
            continue;
        }
        const auto j = lastMatch(fmFolders, folder);
        if (!j) {
            plan.notices.push_back("The flight model \"" + folder + "\" of " + slotName(r) +
                                   " is not listed; it is skipped.");
            continue;
        }
        PlaneSetInstall install;
        install.tableRow = r;
        install.fmRow = *j;
        install.fuel = fuelOptionOfCell(table[r][PlaneSetCol::Fuel], strictFuel);
        // Targets are kept in column order, and a slot entered twice is listed twice. An
        // unreadable target costs only itself.
        for (int c = PlaneSetCol::FirstTarget; c <= PlaneSetCol::LastTarget; ++c) {
            const std::string& cell = table[r][c];
            if (cell.empty()) {
                continue;
            }
            if (const auto slot = targetSlotOfCell(cell)) {
                install.slots.push_back(*slot);
            } else {
                plan.notices.push_back("\"" + cell + "\" in Slot " +
                                       std::to_string(c - PlaneSetCol::FirstTarget + 1) + " of " +
                                       slotName(r) +
                                       " is not a slot from 0 to 29; nothing is installed "
                                       "for it.");
            }
        }
        // Added even when no target was usable or no fuel option was found, so whoever carries out
        // the plan must expect an empty `slots` and an unset `fuel`.
        plan.installs.push_back(std::move(install));
    }
    return plan;
}

}  // namespace zek::aircraft
