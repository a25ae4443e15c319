/*
 * Builds the Planes tab, fills it from a flight-model set and answers the pointer and clicks on
 * it. The edition's installer decides the layout, which handlers are wired and in which form
 * installed aircraft are listed. GridSet fills G1, G2 and Fuel; the other methods then work from
 * the grids themselves, where the colour of a G1 cell is the record of what is installed and the
 * G2 cell behind it leads to the aircraft's folder. UnloadAllPlanes therefore has to run before
 * the grids are filled for another set.
 */
#include "early/planes_page.h"

#include "aircraft/fuel.h"
#include "aircraft/fuel_grid.h"
#include "aircraft/fuel_write.h"
#include "core/page_layout.h"
#include "core/page_registry.h"
#include "core/program.h"
#include "early/planes_grid.h"
#include "early/selection_screen.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::early {

namespace {

using namespace core::layout;

// Where the frame stands on its tab and what it holds, in twips, in each edition.
struct PlanesLayout {
    int frameWidth;
    int tabLeft, tabTop, tabWidth, tabHeight;
    int g1Left, g1Top, g1Width, g1Height;
    int g2Left, g2Top, g2Width, g2Height;
    int fuelLeft, fuelTop, fuelWidth, fuelHeight;
    int commandLeft, commandTop;
};

// What stands on an inner tab starts below the tab's captions.
constexpr PlanesLayout kFirstEdition{10755, 30,   1860, 10575, 4815, 90,   600,  10380, 4170, 5790,
                                     870,   2820, 2025, 480,   600,  9735, 4170, 4170,  600};
// Values and fields are matched by position and all are int, so a swapped pair would still
// compile. Here the inner tabs end at 30 + 7935 = 7965, which leaves room for Text3 at 8010; that
// box ends at 8010 + 2805 = 10815, inside the frame's 10875.
constexpr PlanesLayout kSecondEdition{10875, 30,   210,  7935, 6465, 150,  600,  7290, 5670, 720,
                                      2280,  2580, 1185, 60,   600,  7665, 5685, 9540, 630};
// The inner tabs end above this in both editions: 1860 + 4815 and 210 + 6465 both give 6675.
constexpr int kFrameHeight = 6765;

}  // namespace

PlanesPage::PlanesPage(core::MainWindow& window, core::PagePlace where) : core::Page(window) {
    const bool second = program().edition().installer() == Installer::Planes02;
    const PlanesLayout& at = second ? kSecondEdition : kFirstEdition;
    placeOnPage(Frame5, SSTab1, where.tab, kPageLeft, kEarlyPageTop, at.frameWidth, kFrameHeight);
    place(Planetab, &Frame5, at.tabLeft, at.tabTop, at.tabWidth, at.tabHeight);
    Planetab.setTabs(2);
    Planetab.setTabCaption(0, "Flight and Damage Model Scripts");
    Planetab.setTabCaption(1, "Fuel Load");
    placeOnPage(G1, Planetab, 0, at.g1Left, at.g1Top, at.g1Width, at.g1Height);
    placeOnPage(G2, Planetab, 0, at.g2Left, at.g2Top, at.g2Width, at.g2Height);
    placeOnPage(Fuel, Planetab, 1, at.fuelLeft, at.fuelTop, at.fuelWidth, at.fuelHeight);
    if (second) {
        place(Command10, &Frame5, at.commandLeft, at.commandTop, 885, 285);
    } else {
        placeOnPage(Command10, Planetab, 0, at.commandLeft, at.commandTop, 885, 285);
    }
    Command10.setCaption("Command10");
    hide({&G2, &Command10});
    for (Grid* grid : {&G1, &G2}) {
        // Both grids get the same full size before a set is picked, so their rows and columns
        // agree from the start.
        grid->setRows(kPlanesGridRows);
        grid->setCols(kPlanesGridCols);
        grid->setFixedRows(0);
        grid->setFixedCols(1);
    }
    Fuel.setRows(aircraft::kFuelGridRows);
    Fuel.setCols(aircraft::kFuelGridCols);
    Fuel.setFixedRows(1);
    Fuel.setFixedCols(1);

    if (second) {
        // Text3 is created only in this edition; otherwise the pointer stays null, which
        // PreviewPlaneCell tests before using it.
        Text3 = std::make_unique<Text>(window_, "Text3");
        place(*Text3, &Frame5, 8010, 210, 2805, 6315);
        Text3->setMultiLine(true);
        G1.onClick = [this] { InstallFlightModel(); };
        G1.onMouseMove = [this](int, int, int x, int y) { PreviewPlaneCell(x, y); };
    }
    Fuel.onClick = [this] { PickFuelLoad(); };
    Command10.onClick = [this] { UnloadAllPlanes(); };
}

PlanesPage::~PlanesPage() = default;

void PlanesPage::attach(SelectionScreen& screen) {
    // The first edition's pick and Planes grid are its own (early/first_edition_planes.h).
    if (program().edition().installer() == Installer::Planes02) {
        screen.SelectFmFolder.set([this](int index) { SelectFmFolder(index); });
    }
    // Offered in both editions; installedEntries chooses the form of the entries by edition.
    screen.ports().provide<InstalledPlanes>(*this);
}

SelectionScreen& PlanesPage::screen() const {
    return SelectionScreen::of(window_);
}

bool PlanesPage::GridSet(const std::string& FMfolder) {
    const auto folders = pFolders(FMfolder);
    // Returns before the tab or a grid is touched. SelectFmFolder has disabled the tab by then, so
    // a set without P-folders leaves it disabled.
    if (folders.empty()) {
        return false;
    }
    SSTab1.setTabEnabled(SelectionScreen::kPlanesTab, true);
    const SetAlternatives set = readPFolderAlternatives(folders);
    const auto left = layPlanesGrid(G1, G2, set.alternatives,
                                    [this](const std::string& text) { return G1.textWidth(text); });
    G1.setVisible(true);

    // The fuel of the set's own planes.dat; without a readable one the values stay empty, so
    // that no value of another set can be written.
    std::optional<aircraft::MaxFuelTable> maxFuel;
    if (auto bytes = platform::readFile(platform::joinPath(FMfolder, "planes.dat"))) {
        if (auto table = aircraft::readMaxFuel(*bytes)) {
            maxFuel = *table;
        }
    }
    aircraft::FillFuelGrid(Fuel, maxFuel);

    std::vector<std::string> skipped = set.skipped;
    // Alternatives that found their row full join the folders that could not be read, so the
    // player gets one message for both. The warning does not change the result: true means that
    // the grids were built, even if every P-folder was skipped.
    for (const PlaneAlternative& alternative : left) {
        skipped.push_back(platform::fileNamePart(alternative.path) + " (slot " +
                          std::to_string(alternative.slot) + " has 50 alternatives already)");
    }
    if (!skipped.empty()) {
        std::string text = "These P-folders are not offered on the Planes tab:";
        for (const std::string& line : skipped) {
            text += "\r\n" + line;
        }
        program().warn(text);
    }
    return true;
}

void PlanesPage::UnloadAllPlanes() {
    const std::string& eawDir = program().state().EAWDir;
    const int cols = std::min(G1.cols(), G2.cols());
    for (int r = 0; r < G1.rows(); ++r) {
        for (int c = 1; c < cols; ++c) {
            if (G1.cellBackColor(r, c) != kInstalledColour) {
                continue;
            }
            // The path in G2 is the P-folder, and its listing gives the name of the file to delete
            // from the game folder. The grids may be emptied only after this loop, since the paths
            // would be gone. With no flight file listed nothing is deleted, but the cell still
            // loses its colour.
            const auto flights = platform::listFiles(G2.textMatrix(r, c), "*.flt");
            if (!flights.empty()) {
                program().DeleteFileIfExists(platform::joinPath(eawDir, flights.front()));
            }
            G1.setCellBackColor(r, c, 0);
        }
    }
    emptyPlanesGrids(G1, G2);
    Fuel.clear();
    for (int r = 0; r < Fuel.rows(); ++r) {
        for (int c = 0; c < Fuel.cols(); ++c) {
            Fuel.setCellBackColor(r, c, 0);
        }
    }
}

void PlanesPage::PreviewPlaneCell(int x, int y) {
    if (!Text3) {
        return;
    }
    // Cleared first, so that each return below leaves the box empty instead of showing the
    // description of a cell the pointer has left.
    Text3->setText("");
    int h = 0;
    for (int r = 0; r < G1.rows(); ++r) {
        // Hidden rows have height 0 and add nothing. With three rows of 240 shown, h is 720 and a
        // y above 700 is turned away as past the cells.
        h += G1.rowHeight(r);
    }
    int w = 0;
    for (int c = 0; c < G1.cols(); ++c) {
        w += G1.colWidth(c);
    }
    if (x > w - 20 || y < 0 || y > h - 20) {
        return;
    }
    const int r = G1.mouseRow();
    const int c = G1.mouseCol();
    // Column 0 is the slot's label and has no alternative behind it. The bounds are tested before
    // the text is read, and G2 has its own test because its cell is read next.
    if (c == 0 || r < 0 || r >= G1.rows() || c >= G1.cols() || G1.textMatrix(r, c).empty() ||
        c >= G2.cols()) {
        return;
    }
    const std::string& folder = G2.textMatrix(r, c);
    if (folder.empty()) {
        return;
    }
    const auto contents = platform::listFiles(folder, "contents.txt");
    if (contents.empty()) {
        return;
    }
    auto bytes = platform::readFile(platform::joinPath(folder, contents.front()));
    if (!bytes) {
        return;
    }
    std::string text;
    for (const auto line : platform::lineViews(*bytes)) {
        text += std::string(line) + "\r\n";
    }
    Text3->setText(std::move(text));
}

void PlanesPage::PickFuelLoad() {
    const int row = Fuel.row();
    const int col = Fuel.col();
    // The mark follows the write: when the patch is not written, the grid keeps the marks it had.
    if (aircraft::writeFuelPatch(program(), aircraft::fuelPickPatch(Fuel, row, col))) {
        aircraft::markFuelPick(Fuel, row, col, 0);
    }
}

std::vector<std::string> PlanesPage::installedEntries() const {
    if (program().edition().installer() == Installer::Planes02) {
        // A path still finds its aircraft when the cell has moved, and InstallListedPlane looks
        // cells up by this same text.
        return installedPaths(G1, G2);
    }
    // The first edition keeps grid positions: the row's number in a field of 14, then the
    // column's, each with its sign blank before and one blank after.
    std::vector<std::string> positions;
    for (int r = 0; r < G1.rows(); ++r) {
        for (int c = 1; c < G1.cols(); ++c) {
            if (G1.cellBackColor(r, c) == kInstalledColour) {
                std::string line = " " + std::to_string(r) + " ";
                // For row 7 and column 2, " 7 " is padded from 3 to 14 characters and " 2 "
                // follows, 17 in all. Row numbers have at most two digits, so resize only pads and
                // never cuts.
                line.resize(14, ' ');
                positions.push_back(line + " " + std::to_string(c) + " ");
            }
        }
    }
    return positions;
}

void registerPlanesPage(core::Program& program) {
    // The registry is given a function, not a page, so each call builds a new page for the window
    // and place passed to it and hands over its ownership.
    program.pages().add(PageKind::PlanesPage, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<PlanesPage>(window, place);
    });
}

}  // namespace zek::early
