/*
 * Holds the rules for rows of the aircraft grid without touching any control. A row is made from a
 * folder name and the bytes of its aircraft file, and the marking functions then work on a vector
 * of such rows. They report what changed as indexes, which stay valid as long as the vector keeps
 * its order.
 */
#include "aircraft/fm_grid.h"

#include <cmath>

#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

FmGridOptions FmGridOptions::of(const Edition& edition) {
    FmGridOptions options;
    options.needsPSubfolder = edition.fFolderNeedsPSubfolder();
    options.codeFromSlotTable = edition.fmGridLayout() != FmGridLayout::SevenColumnsFileCode;
    return options;
}

bool listsAircraftFolder(std::string_view folderName, const FmGridOptions& options) {
    // A name shorter than two characters, even an empty one, gives a shorter piece that does not
    // match.
    return !options.needsPSubfolder || folderName.substr(0, 2) == "P-";
}

FmGridRow makeFmGridRow(std::string_view folderName, std::string_view aircraftFileBytes,
                        const FmGridOptions& options, const gamedata::AircraftCodes& codes) {
    const AircraftFileSummary file = summarizeAircraftFile(aircraftFileBytes);
    FmGridRow row;
    row.folder = std::string(folderName);
    row.slotText = file.slotText;
    row.name = file.name;
    row.slot = file.slotNumber;
    if (options.codeFromSlotTable) {
        // A slot outside 0 to 29 has no code in the table: the cell stays empty.
        const auto slot = gamedata::AircraftSlot::from(file.slotNumber);
        row.code = slot ? codes.upperCode(*slot) : std::string();
    } else {
        row.code = file.code;
    }
    row.upperCode = platform::upperAnsi(row.code);
    return row;
}

int slotOfRow(const FmGridRow& row) {
    // The line break in front makes the text the second line of a small aircraft file, so a cell
    // is read by the same parser as a real file.
    return summarizeAircraftFile("\r\n" + row.slotText).slotNumber;
}

// With rows 0 and 2 installed for slot 5, marking row 1 for slot 5 clears both and returns 0 and
// 2. A row index past the end marks nothing but still clears.
std::vector<std::size_t> markInstalled(std::vector<FmGridRow>& rows, std::size_t row, int slot) {
    std::vector<std::size_t> cleared;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i != row && rows[i].installed && slotOfRow(rows[i]) == slot) {
            rows[i].installed = false;
            cleared.push_back(i);
        }
    }
    if (row < rows.size()) {
        rows[row].installed = true;
    }
    return cleared;
}

std::vector<std::size_t> replayInstalledMarks(std::vector<FmGridRow>& rows,
                                              const std::vector<std::string>& loadedLines) {
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& line : loadedLines) {
            // The whole line must equal the folder name, upper and lower case included. Leaving
            // the loop at the first match lists a row once even if its line occurs twice.
            if (line == rows[i].folder) {
                rows[i].installed = true;
                marked.push_back(i);
                break;
            }
        }
    }
    return marked;
}

std::vector<std::string> installedFolders(const std::vector<FmGridRow>& rows) {
    std::vector<std::string> folders;
    for (const auto& row : rows) {
        if (row.installed) {
            folders.push_back(row.folder);
        }
    }
    return folders;
}

std::string descriptionText(std::string_view contentsBytes) {
    // Splitting and joining gives the text box uniform CR LF line ends, whichever the file uses.
    return platform::joinLinesCrLf(platform::splitLines(contentsBytes));
}

}  // namespace zek::aircraft
