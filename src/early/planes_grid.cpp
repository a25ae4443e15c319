/*
 * Finds the alternative aircraft of a flight-model set and lays them into a pair of grids.
 * pFolders lists the candidate folders, readPFolderAlternatives turns each into an alternative or
 * a reason for skipping it, and layPlanesGrid places the alternatives by slot. The two grids are
 * joined only by position: the same row and column hold the name and colour in G1 and the path in
 * G2, so an alternative must be written to both. installedPaths relies on that pairing to turn
 * coloured cells back into paths.
 */
#include "early/planes_grid.h"

#include <algorithm>

#include "aircraft/aircraft_file.h"
#include "aircraft/fuel_grid.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::early {

namespace {

constexpr int kRowHeight = 240;
constexpr int kSlotColumnWidth = 1600;
constexpr int kCellMargin = 100;
// The path column of the hidden twin is wide enough to read a whole path while debugging.
constexpr int kPathColumnWidth = 6000;
// An aircraft file's first two lines are all the grid reads of it.
constexpr std::size_t kLinesRead = 2;

// The size is set before the clearing, because an earlier layout may have cut the columns down and
// the loops run over the new size.
void emptyGrid(platform::Grid& grid, int cols) {
    grid.setRows(kPlanesGridRows);
    grid.setCols(cols);
    grid.setFixedRows(0);
    grid.setFixedCols(1);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setTextMatrix(r, c, "");
            grid.setCellBackColor(r, c, 0);
            grid.setCellFontBold(r, c, false);
        }
    }
}

// The lowest column from 1 on whose `G2` cell in the row is empty; 0 when the row is full.
int freeColumn(const platform::Grid& G2, int row) {
    // Column 0 holds the stock name and is never offered, which leaves 0 free to mean a full row.
    // Looking at G2 makes the path, not the name, decide whether a cell is taken.
    for (int c = 1; c < G2.cols(); ++c) {
        if (G2.textMatrix(row, c).empty()) {
            return c;
        }
    }
    return 0;
}

}  // namespace

std::vector<std::string> pFolders(const std::string& setFolder) {
    std::vector<std::string> folders;
    // The order of the listing is kept and later decides the columns: if just two P-folders name
    // slot 4, the one listed first gets column 1 and the other column 2.
    for (const std::string& name : platform::listFolders(setFolder)) {
        if (name.starts_with("P-")) {
            folders.push_back(platform::joinPath(setFolder, name));
        }
    }
    return folders;
}

SetAlternatives readPFolderAlternatives(const std::vector<std::string>& folders) {
    SetAlternatives result;
    for (const std::string& folder : folders) {
        const auto files = platform::listFiles(folder, "*.zek");
        if (files.empty()) {
            result.skipped.push_back(platform::fileNamePart(folder) + " (no *.zek file)");
            continue;
        }
        auto bytes = platform::readFile(platform::joinPath(folder, files.front()));
        if (!bytes) {
            result.skipped.push_back(platform::fileNamePart(folder) + " (" +
                                     bytes.error().describe() + ")");
            continue;
        }
        const auto lines = platform::lineViews(*bytes, kLinesRead);
        const auto summary = aircraft::summarizeAircraftFile(*bytes);
        // layPlanesGrid uses the slot as a row index without another check, so the range must be
        // settled here. At most two lines were asked for, so a smaller count means that the file
        // is too short.
        if (lines.size() < kLinesRead || summary.slotNumber < 0 ||
            summary.slotNumber >= kPlanesGridRows) {
            result.skipped.push_back(platform::fileNamePart(folder) + " (" + files.front() +
                                     " names no slot from 0 to 29)");
            continue;
        }
        result.alternatives.push_back({summary.name, folder, summary.slotNumber, true});
    }
    return result;
}

std::vector<PlaneAlternative> layPlanesGrid(platform::Grid& G1, platform::Grid& G2,
                                            const std::vector<PlaneAlternative>& alternatives,
                                            const TextWidth& widthOf) {
    emptyGrid(G1, kPlanesGridCols);
    emptyGrid(G2, kPlanesGridCols);
    for (int r = 0; r < kPlanesGridRows; ++r) {
        G1.setRowHeight(r, kRowHeight);
    }
    G1.setColWidth(0, kSlotColumnWidth);

    aircraft::FillStockPlaneNames(G1, 0);
    aircraft::FillStockPlaneNames(G2, 0);
    for (int r = 0; r < kPlanesGridRows; ++r) {
        // Slot 7 reads " 7 " followed by its stock name. Only G1 gets the number; G2 keeps the
        // bare name.
        G1.setTextMatrix(r, 0, " " + std::to_string(r) + " " + G1.textMatrix(r, 0));
    }

    std::vector<PlaneAlternative> left;
    for (const PlaneAlternative& alternative : alternatives) {
        const int c = freeColumn(G2, alternative.slot);
        if (c == 0) {
            left.push_back(alternative);
            continue;
        }
        G2.setTextMatrix(alternative.slot, c, alternative.path);
        G1.setTextMatrix(alternative.slot, c, alternative.name);
        G1.setCellFontBold(alternative.slot, c, alternative.bold);
    }

    int lastUsed = 0;
    for (int r = 0; r < kPlanesGridRows; ++r) {
        if (G1.textMatrix(r, 1).empty()) {
            G1.setRowHeight(r, 0);
        }
    }
    for (int c = 1; c < G1.cols(); ++c) {
        int widest = 0;
        bool used = false;
        for (int r = 0; r < kPlanesGridRows; ++r) {
            const std::string& text = G1.textMatrix(r, c);
            used = used || !text.empty();
            widest = std::max(widest, text.empty() ? 0 : widthOf(text));
        }
        G1.setColWidth(c, widest + kCellMargin);
        if (used) {
            lastUsed = c;
        }
    }
    // Drops the unused columns on the right. If the fullest row has 3 alternatives, lastUsed is 3
    // and 4 columns stay; with no alternatives only column 0 stays, hence the test before column 1
    // of G2 is widened.
    G1.setCols(lastUsed + 1);
    G2.setCols(lastUsed + 1);
    if (G2.cols() >= 2) {
        G2.setColWidth(1, kPathColumnWidth);
    }
    return left;
}

void emptyPlanesGrids(platform::Grid& G1, platform::Grid& G2) {
    // With G1 down to column 0, loops that start at column 1 and stop at the narrower grid visit
    // no cell, so nothing counts as installed.
    emptyGrid(G1, 1);
    emptyGrid(G2, G2.cols());
}

std::vector<std::string> installedPaths(const platform::Grid& G1, const platform::Grid& G2) {
    std::vector<std::string> paths;
    const int cols = std::min(G1.cols(), G2.cols());
    for (int r = 0; r < std::min(G1.rows(), G2.rows()); ++r) {
        for (int c = 1; c < cols; ++c) {
            if (G1.cellBackColor(r, c) == kInstalledColour) {
                paths.push_back(G2.textMatrix(r, c));
            }
        }
    }
    return paths;
}

}  // namespace zek::early
