#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft/aircraft_file.h"
#include "aircraft/fuel.h"
#include "edition/edition.h"
#include "gamedata/aircraft_codes.h"

namespace zek::aircraft {

/// One aircraft folder's row of the flight-model grid `G1`, column by column.
struct FmGridRow {
    std::string folder;      ///< column 0: the aircraft folder's name
    std::string slotText;    ///< column 1: line 2 of the aircraft file as read
    std::string code;        ///< column 2: the code the grid shows under "Slot"
    std::string name;        ///< column 3: line 1 of the aircraft file as read
    bool installed = false;  ///< column 4: "S" once installed
    std::string upperCode;   ///< column 5: column 2 upper-cased
    int slot = 0;            ///< column 6: the slot as a whole number

    friend bool operator==(const FmGridRow&, const FmGridRow&) = default;
};

/// How the grid is built in one edition; the defaults are the newest edition's.
struct FmGridOptions {
    bool needsPSubfolder = false;  ///< fFolderNeedsPSubfolder()
    /// Column 2 shows the upper-cased code of the aircraft's slot instead of the file's code
    /// (fmGridLayout() is not SevenColumnsFileCode).
    bool codeFromSlotTable = false;

    static FmGridOptions of(const Edition& edition);
};

/// True when the edition lists this subfolder of a flight-model set as an aircraft folder.
bool listsAircraftFolder(std::string_view folderName, const FmGridOptions& options);

/// The row of an aircraft folder from its aircraft file's bytes.
FmGridRow makeFmGridRow(std::string_view folderName, std::string_view aircraftFileBytes,
                        const FmGridOptions& options, const gamedata::AircraftCodes& codes);

/// The number at the start of column 1 rounded down, as the marks compare slots.
int slotOfRow(const FmGridRow& row);

/// Marks `row` installed in `slot` and clears the mark of every other row whose slot is that
/// slot; rows of other slots keep theirs. Returns the rows whose mark was cleared.
std::vector<std::size_t> markInstalled(std::vector<FmGridRow>& rows, std::size_t row, int slot);

/// The replay of the loaded list: every row whose folder equals a line exactly is marked
/// installed, nothing else changes. Returns the rows marked, in row order.
std::vector<std::size_t> replayInstalledMarks(std::vector<FmGridRow>& rows,
                                              const std::vector<std::string>& loadedLines);

/// The lines the loaded list holds for the grid: the folder of every installed row, in row
/// order.
std::vector<std::string> installedFolders(const std::vector<FmGridRow>& rows);

/// The description an aircraft folder's contents.txt gives: every line followed by CR LF.
std::string descriptionText(std::string_view contentsBytes);

}  // namespace zek::aircraft
