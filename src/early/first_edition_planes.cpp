/*
 * Ties the first edition's flight-model page to its Planes grid. A pick swaps the set's files in
 * the game folder, and for a set with P-folders reads their aircraft files, lays them out in G1
 * and repeats the installations listed in PlanesLoaded.txt. G1 shows the names and G2 holds the
 * matching file paths at the same positions; the cell colour kInstalledColour in G1 is the record
 * of what is installed. Clicks change files first, then colours, then the saved list, so the list
 * must be written after the painting. Failures are told to the player through the program object.
 */
#include "early/first_edition_planes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "aircraft/fuel.h"
#include "aircraft/fuel_grid.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "early/planes_page.h"
#include "early/screen_join.h"
#include "early/selection_screen.h"
#include "early/skin_slots.h"
#include "gamedata/aircraft_slot.h"
#include "gamedata/first_edition_install.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::early {

namespace {

constexpr const char* kCrLf = "\r\n";
// The main tab shown after a successful click on an alternative.
constexpr int kSingleSkinsTab = 12;
constexpr int kSpareColumnWidth = 360;
constexpr std::int64_t kBlueText = 0xFF0000;
// The pointer within this many twips of the last shown row's bottom is off the grid.
constexpr int kBottomMargin = 20;
// A file of more than this many lines is a full aircraft file.
constexpr std::size_t kScriptFileLines = 100;

// The length test comes first because the subtraction below is unsigned: for a name shorter than
// the ending it would wrap round and substr would throw.
bool endsWithNoCase(const std::string& name, std::string_view ending) {
    return name.size() >= ending.size() &&
           platform::equalsNoCase(std::string_view(name).substr(name.size() - ending.size()),
                                  ending);
}

// A file of a P-folder that an installation copies into the game folder. Neither the
// aircraft file, the loadout patch, nor the folder's description and picture are copied, so
// none of them is ever removed from the game folder either.
bool isCopiedFile(const std::string& name) {
    return !endsWithNoCase(name, ".ZEK") && !endsWithNoCase(name, ".LOX") &&
           !platform::equalsNoCase(name, "CONTENTS.TXT") &&
           !platform::equalsNoCase(name, "PLANEPIC");
}

// Letter case is ignored because the same file may be spelt differently in the P-folder, in the
// game folder and in this code, such as planes.dat and PLANES.DAT.
bool listsNoCase(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& other) {
        return platform::equalsNoCase(other, name);
    });
}

}  // namespace

// Goes through the folders in the order given and sorts each aircraft file into one of two lists.
// An unusable file never stops the reading; it adds a line with folder, file name and reason to
// `skipped`, which buildPlanesTab shows later.
SetAlternatives readFirstEditionAlternatives(const std::vector<std::string>& folders) {
    SetAlternatives result;
    for (const std::string& folder : folders) {
        for (const std::string& file : platform::listFiles(folder, "*.zek")) {
            const std::string path = platform::joinPath(folder, file);
            const std::string shown = platform::fileNamePart(folder) + "\\" + file;
            auto bytes = platform::readFile(path, platform::kTextFileLimit);
            if (!bytes) {
                result.skipped.push_back(shown + " (" + bytes.error().describe() + ")");
                continue;
            }
            const auto lines = platform::lineViews(*bytes);
            // With fewer than two lines there is no slot line to read, so -1 stands in and the
            // range test below refuses the file.
            const double value = lines.size() < 2 ? -1 : platform::Val(lines[1]);
            // Halves go to the even neighbour: a second line of 28.5 gives slot 28, while 29.5
            // gives 30 and is refused.
            const long long slot = platform::roundHalfEven(value);
            if (lines.size() < 2 || slot < 0 || slot >= kPlanesGridRows) {
                result.skipped.push_back(shown + " (names no slot from 0 to 29)");
                continue;
            }
            // The first line is copied into a string of its own, since `lines` refers to the text
            // in `bytes`, which ends with this pass of the loop. A file of exactly 100 lines does
            // not count as full; one of 101 does.
            result.alternatives.push_back({std::string(lines[0]), path, static_cast<int>(slot),
                                           lines.size() > kScriptFileLines});
        }
    }
    return result;
}

// Cuts out the first two words and ignores whatever follows them. "3, 2" becomes "3  2" and gives
// row 3, column 2. On false, `row` and `col` keep their old values. The range is not checked here,
// so the caller must do it before using the numbers as grid indices.
bool readGridPosition(const std::string& line, int& row, int& col) {
    std::string text = line;
    // Commas become blanks so that one search serves both separators. A tab is not a separator:
    // two numbers with just a tab between them are one word, and the line is refused.
    std::replace(text.begin(), text.end(), ',', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const auto gap = text.find(' ', first);
    if (gap == std::string::npos) {
        return false;
    }
    const auto second = text.find_first_not_of(' ', gap);
    if (second == std::string::npos) {
        return false;
    }
    const std::string a = text.substr(first, gap - first);
    // When nothing follows the second word, find returns npos; the count is then far too large,
    // and substr cuts it to the end of the text.
    const std::string b = text.substr(second, text.find(' ', second) - second);
    const auto isNumber = [](const std::string& word) {
        return !word.empty() &&
               std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!isNumber(a) || !isNumber(b)) {
        return false;
    }
    // Rounding goes downwards, not towards zero: 3.7 gives 3, but -0.5 gives -1, which the
    // caller's range test then refuses instead of taking it for row 0.
    row = static_cast<int>(std::floor(platform::Val(a)));
    col = static_cast<int>(std::floor(platform::Val(b)));
    return true;
}

// The grid and the button are reached through the Planes page, but the pick belongs to the
// SelectionScreen and is therefore set through ScreenJoin. The handlers capture `this`, so the
// object must live as long as the controls can call them.
FirstEditionPlanes::FirstEditionPlanes(core::MainWindow& window, PlanesPage& planes)
    : core::Behaviour(window), planes_(planes) {
    layOutPreview();
    planes_.G1.onClick = [this] { InstallFlightModel(); };
    planes_.G1.onMouseMove = [this](int, int, int, int y) { PreviewPlaneCell(y); };
    planes_.Command10.onClick = [this] { UnloadAllPlanes(); };
    ScreenJoin::add(window, [this](SelectionScreen& screen) {
        screen.SelectFmFolder.set([this](int index) { SelectFmFolder(index); });
    });
}

// Places the preview controls in Frame5 in twips. The positions depend on each other: PLabel1
// starts at 2460 and is 5640 wide, so it ends at 8100, 30 twips before PImage1 at 8130. Widening
// one means moving its neighbour.
void FirstEditionPlanes::layOutPreview() {
    using core::layout::place;
    Frame* frame = &planes_.Frame5;
    place(PLabel4, frame, 60, 360, 1005, 225);
    PLabel4.setCaption("Folder name");
    PLabel4.setForeColor(kBlueText);
    PLabel4.setBackStyle(0);
    place(PLabel3, frame, 90, 690, 2265, 345);
    PLabel3.setBackColor(0xFFFFC0);
    PLabel3.setBorderStyle(1);
    PLabel3.setAlignment(2);
    PLabel3.setCaption("");
    place(PLabel6, frame, 60, 1050, 2265, 735);
    // The hint has the same colour constant as the installed cells, so a change of that constant
    // changes both.
    PLabel6.setBackColor(kInstalledColour);
    PLabel6.setBorderStyle(1);
    PLabel6.setAlignment(2);
    PLabel6.setWordWrap(true);
    PLabel6.setCaption("Clicking on an empty box will delete all files loaded from that line");
    // Wide enough for its caption on one line in this platform's font, beside its heading.
    place(PLabel7, frame, 1170, 240, 1260, 435);
    PLabel7.setCaption("Folder contents");
    PLabel7.setForeColor(kBlueText);
    PLabel7.setBackStyle(0);
    PLabel7.setAlignment(2);
    PLabel7.setWordWrap(true);
    place(PLabel1, frame, 2460, 180, 5640, 1680);
    PLabel1.setBackColor(0xC0E0FF);
    PLabel1.setBorderStyle(1);
    PLabel1.setWordWrap(true);
    PLabel1.setCaption("");
    place(PImage1, frame, 8130, 180, 2460, 1635);
    PImage1.setStretch(true);
    PImage1.setBorderStyle(1);
    place(Plabel2, frame, 60, 1800, 1000, 240);
    Plabel2.setCaption("");
    Plabel2.setVisible(false);
}

SelectionScreen& FirstEditionPlanes::screen() const {
    return SelectionScreen::of(window_);
}

// Gives "" when the page has no options or none with this index, so it can be called with a
// PageCurrent that names no entry.
std::string FirstEditionPlanes::fmCaption(int index) const {
    const auto* options = screen().PageOptions[static_cast<int>(CategoryPage::Fm)];
    return options != nullptr && options->has(index) ? (*options)[index].caption() : std::string();
}

// The old set's installed alternatives go before the old set's files, and those before the
// new set's come in; the grid is built and the installed list replayed once the new set's
// own planes.dat is in the game folder, so that the replay patches a fresh copy.
void FirstEditionPlanes::SelectFmFolder(int index) {
    // Until the window is ready a pick changes nothing, neither files nor the current entry.
    if (!window_.FormReady) {
        return;
    }
    SelectionScreen& s = screen();
    PageState& page = s.pageState(CategoryPage::Fm);
    const std::string& zekDir = program().state().ZEKDir;
    // The Planes tab is closed for every pick and opened again by buildPlanesTab, so a set without
    // P-folders leaves it closed.
    window_.SSTab1.setTabEnabled(SelectionScreen::kPlanesTab, false);
    // On a change of set this must run before the columns are cut and the old set moves out,
    // because it finds the installed files through the cell colours and the paths in G2. When the
    // same set is picked again, PlanesLoaded.txt is left alone and its aircraft are installed
    // again below.
    if (index != page.PageCurrent) {
        UnloadAllPlanes();
    }
    planes_.G1.setCols(1);

    s.CopyCaptionName = fmCaption(page.PageCurrent);
    // An entry outside 0 to PageCount - 1 has no folder to move, so the move is left out. The same
    // test guards the new entry, so picking such an entry just takes the old set out.
    if (page.PageCurrent >= 0 && page.PageCurrent < page.PageCount) {
        window_.MoveOut(platform::joinPath(zekDir, s.CopyCaptionName));
    }
    s.CopyCaptionName = fmCaption(index);
    if (index >= 0 && index < page.PageCount) {
        window_.MoveIn(platform::joinPath(zekDir, s.CopyCaptionName));
    }
    // From here on PageCurrent and CopyCaptionName both stand for the new set; the test below
    // relies on that.
    page.PageCurrent = static_cast<std::int16_t>(index);

    // Only a set that has P-folders of its own offers alternatives: a "P-" elsewhere in the
    // path (the ZEK folder's own name) does not count.
    if (page.PageCurrent >= 0 && page.PageCurrent < page.PageCount) {
        const std::string set = platform::joinPath(zekDir, s.CopyCaptionName);
        if (!pFolders(set).empty()) {
            buildPlanesTab(set);
        }
    }
    s.ShowWhatsLoaded();
    window_.inisave();
    window_.SSTab1.setTab(SelectionScreen::kGeneralTab);
}

// Expects the new set's files to be in the game folder already. The order inside matters too: the
// grid must be laid before the replay, which looks up its positions in G1 and G2.
void FirstEditionPlanes::buildPlanesTab(const std::string& setFolder) {
    core::Program& prog = program();
    window_.SSTab1.setTabEnabled(SelectionScreen::kPlanesTab, true);
    const auto gameFiles = platform::listFiles(prog.state().EAWDir, "*.*");
    // Without a planes.dat in the game folder there is nothing to install into, so neither the
    // grid nor the fuel table is filled.
    if (!listsNoCase(gameFiles, "PLANES.DAT")) {
        return;
    }
    const auto zekFiles = platform::listFiles(prog.state().ZEKDir, "*.*");
    // A missing list means that nothing was installed; asking first spares the player the replay's
    // warning about a file it cannot read.
    const bool listed = listsNoCase(zekFiles, "PLANESLOADED.TXT");

    const SetAlternatives set = readFirstEditionAlternatives(pFolders(setFolder));
    Grid& G1 = planes_.G1;
    // What comes back are the alternatives that found no place because their slot was full; they
    // join the skipped files in the message below.
    const auto left = layPlanesGrid(G1, planes_.G2, set.alternatives,
                                    [&G1](const std::string& text) { return G1.textWidth(text); });
    // A spare empty column closes the grid.
    const int spare = G1.cols();
    // Columns count from 0, so the old column count is the index of the new one: with columns 0 to
    // 3, `spare` is 4 and G1 then has 5. Its cells stay empty, which gives even a full row an
    // empty cell to click for removing its aircraft. Code that walks G1 and G2 together must not
    // run into this column.
    G1.setCols(spare + 1);
    G1.setColWidth(spare, kSpareColumnWidth);
    G1.setVisible(true);

    if (listed) {
        replayPlanesLoaded();
    }

    // The fuel figures come from the planes.dat in the set's own folder, not from the game
    // folder's copy, which the replay may have changed by now. If the file is missing or cannot be
    // understood, `maxFuel` stays without a value and the grid is filled on that basis.
    std::optional<aircraft::MaxFuelTable> maxFuel;
    if (auto bytes = platform::readFile(platform::joinPath(setFolder, "planes.dat"))) {
        if (auto table = aircraft::readMaxFuel(*bytes)) {
            maxFuel = *table;
        }
    }
    aircraft::FillFuelGrid(planes_.Fuel, maxFuel);

    std::vector<std::string> skipped = set.skipped;
    for (const PlaneAlternative& alternative : left) {
        skipped.push_back(platform::fileNamePart(alternative.path) + " (slot " +
                          std::to_string(alternative.slot) + " has 50 alternatives already)");
    }
    if (!skipped.empty()) {
        std::string text = "These aircraft files are not offered on the Planes tab:";
        for (const std::string& line : skipped) {
            text += kCrLf + line;
        }
        prog.warn(text);
    }
    planes_.Planetab.setTab(0);
}

// Policy: a line that names no alternative of the grid (the set's P-folders changed since it
// was written) is skipped, and the player hears of the lines skipped once.
void FirstEditionPlanes::replayPlanesLoaded() {
    core::Program& prog = program();
    const std::string path = platform::joinPath(prog.state().ZEKDir, "PlanesLoaded.txt");
    auto text = platform::readFile(path, platform::kTextFileLimit);
    if (!text) {
        prog.warn("The installed aircraft could not be installed again: " +
                  text.error().describe());
        return;
    }
    Grid& G1 = planes_.G1;
    Grid& G2 = planes_.G2;
    // The last column of G1 is the spare one.
    const int cols = std::min(G1.cols() - 1, G2.cols());
    std::string skipped;
    for (const std::string& line : platform::splitLines(*text)) {
        // Blank lines are passed over without a message.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        int row = 0;
        int col = 0;
        // The order of these tests matters: the position is read first, then checked against the
        // grid, and G2 is asked last, when row and column are known to be inside. Column 0 holds
        // no alternative and is refused.
        if (!readGridPosition(line, row, col) || row < 0 || row >= kPlanesGridRows || col < 1 ||
            col >= cols || G2.textMatrix(row, col).empty()) {
            skipped += kCrLf + line;
            continue;
        }
        G1.setRow(row);
        G1.setCol(col);
        G1.setCellBackColor(row, col, kInstalledColour);
        std::vector<std::string> copied;
        // The cell is painted beforehand and loses its colour if the installation fails, so that
        // the colour keeps matching the game folder. The copied names are not needed here, as
        // nothing is removed from the row.
        if (!installCell(row, col, copied)) {
            G1.setCellBackColor(row, col, 0);
        }
    }
    if (!skipped.empty()) {
        prog.warn(
            "These lines of PlanesLoaded.txt name no aircraft of the Planes grid and were "
            "skipped:" +
            skipped);
    }
}

// Installs files only; painting the cell and saving the list are left to the caller. The P-folder
// is found as the parent of the path in G2, so that cell must not be empty.
bool FirstEditionPlanes::installCell(int row, int col, std::vector<std::string>& copied) {
    core::Program& prog = program();
    const std::string name = planes_.G1.textMatrix(row, col);
    const std::string folder = platform::parentFolder(planes_.G2.textMatrix(row, col));
    auto slot = gamedata::AircraftSlot::from(row);
    if (!slot) {
        prog.report(slot.error());
        return false;
    }
    auto done = gamedata::installFirstEditionAircraft(prog.state().EAWDir, folder, *slot,
                                                      prog.state().ZEKDir);
    if (!done) {
        prog.warn("The aircraft " + name + " was not installed into slot " + std::to_string(row) +
                  ":" + kCrLf + done.error().describe());
        return false;
    }
    // The installation can end without an error and still have done nothing, so this flag is
    // tested apart from the error above. `copied` is filled only when both tests are passed.
    if (!done->installed) {
        prog.warn("The aircraft " + name + " was not installed into slot " + std::to_string(row) +
                  ": its folder holds no aircraft file or the game folder no planes.dat." + kCrLf +
                  "Nothing was installed.");
        return false;
    }
    copied = done->copied;
    return true;
}

// Works out what to delete from the names now in the P-folder, not from a record of the
// installation, so the P-folder must still hold the files it had then. With `keep` naming
// "gun.dat", a "GUN.DAT" in the folder stays in the game folder.
void FirstEditionPlanes::deleteCopiedFiles(const std::string& aircraftFile,
                                           const std::vector<std::string>& keep) {
    core::Program& prog = program();
    const std::string folder = platform::parentFolder(aircraftFile);
    for (const std::string& name : platform::listFiles(folder, "*.*")) {
        if (isCopiedFile(name) && !listsNoCase(keep, name)) {
            prog.DeleteFileIfExists(platform::joinPath(prog.state().EAWDir, name));
        }
    }
}

void FirstEditionPlanes::removeInstalledInRow(int row, int keepCol,
                                              const std::vector<std::string>& keep) {
    Grid& G1 = planes_.G1;
    // G1 may have the spare column that G2 lacks, so the smaller count keeps the lookup in G2
    // within its range.
    const int cols = std::min(G1.cols(), planes_.G2.cols());
    for (int c = 1; c < cols; ++c) {
        // Since the loop starts at column 1, a `keepCol` of -1 matches no cell and spares none.
        if (c == keepCol || G1.cellBackColor(row, c) != kInstalledColour) {
            continue;
        }
        deleteCopiedFiles(planes_.G2.textMatrix(row, c), keep);
        G1.setCellBackColor(row, c, 0);
    }
}

// Policy: the row's other alternative is removed only once the clicked one is installed, and
// its files that the installation has just copied stay; so a refused installation changes no
// file at all, and a successful one leaves what removing first and then installing would.
void FirstEditionPlanes::InstallFlightModel() {
    Grid& G1 = planes_.G1;
    // The window may have no skin slots page; each use below is guarded for that, and the
    // installation works without it.
    auto* slots = window_.page<SkinSlotsPage>();
    if (slots != nullptr) {
        slots->Label7.setVisible(false);
        slots->Label7.setCaption("");
    }
    const int row = G1.row();
    const int col = G1.col();
    if (col <= 0 || row < 0 || row >= kPlanesGridRows || col >= G1.cols()) {
        return;
    }
    const std::string name = G1.textMatrix(row, col);
    const bool installed = G1.cellBackColor(row, col) == kInstalledColour;
    // An empty cell is the way to remove: the row's painted alternatives go without any file being
    // kept, and the list is saved at once.
    if (name.empty()) {
        if (!installed) {
            removeInstalledInRow(row, -1, {});
            savePlanesLoaded();
        }
        return;
    }
    if (col >= planes_.G2.cols() || planes_.G2.textMatrix(row, col).empty()) {
        return;
    }
    std::vector<std::string> copied;
    if (!installCell(row, col, copied)) {
        return;
    }
    // Clicking a painted cell installs it again and leaves the rest of the row alone.
    if (!installed) {
        // Say column 1 is painted, column 3 is clicked, and both folders hold "gun.dat". By now
        // column 3's copy has replaced the old one and `copied` names it, so clearing column 1
        // deletes its other files but not that one.
        removeInstalledInRow(row, col, copied);
    }
    G1.setCellBackColor(row, col, kInstalledColour);
    // Saved after the painting, since the list is made from the grid's installed cells.
    savePlanesLoaded();

    if (slots != nullptr) {
        slots->showSlotFrame(row);
        slots->Label7.setCaption(name);
        slots->Label7.setVisible(true);
    }
    // The change of tab empties the name, so it is shown once more after it.
    window_.SSTab1.setTab(kSingleSkinsTab);
    if (slots != nullptr) {
        slots->Label7.setCaption(name);
        slots->Label7.setVisible(true);
    }
}

// Runs at each pointer move and lists the P-folder afresh. Row and column come from the grid
// itself; `y` serves to tell whether the pointer is below the last row.
void FirstEditionPlanes::PreviewPlaneCell(int y) {
    Grid& G1 = planes_.G1;
    Grid& G2 = planes_.G2;
    int h = 0;
    for (int r = 0; r < G1.rows(); ++r) {
        h += G1.rowHeight(r);
    }
    const int r = G1.mouseRow();
    const int c = G1.mouseCol();
    // Cleared before anything is looked up, so that a folder without a description does not show
    // the previous one's text.
    PLabel1.setCaption("");
    Plabel2.setCaption("");
    PLabel3.setCaption("");
    // With 30 rows of 240 twips, `h` is 7200: a pointer at 7180 still counts, one at 7181 is off
    // the grid.
    if (y < 0 || y > h - kBottomMargin || c <= 0 || r < 0 || r >= G1.rows() || c >= G1.cols() ||
        G1.textMatrix(r, c).empty() || c >= G2.cols() || G2.textMatrix(r, c).empty()) {
        PImage1.setPicture("");
        return;
    }
    const std::string folder = platform::parentFolder(G2.textMatrix(r, c));
    PLabel3.setCaption(platform::fileNamePart(folder));
    Plabel2.setCaption(folder);
    std::string picture;
    // The folder is listed and the names compared, rather than opened by a fixed name, so that any
    // spelling in upper or lower case is found.
    for (const std::string& name : platform::listFiles(folder, "*")) {
        if (platform::equalsNoCase(name, "CONTENTS.TXT")) {
            if (auto lines = platform::readLines(platform::joinPath(folder, name))) {
                PLabel1.setCaption(platform::joinLinesCrLf(*lines));
            }
        } else if (platform::equalsNoCase(name, "PLANEPIC")) {
            picture = platform::joinPath(folder, name);
        }
    }
    // `picture` is still empty when the folder has no such file, which takes away the picture of
    // the cell hovered before.
    PImage1.setPicture(picture);
}

// The files go first, while the colours and the paths in G2 still tell which they are; the grids
// are emptied last.
void FirstEditionPlanes::UnloadAllPlanes() {
    core::Program& prog = program();
    Grid& G1 = planes_.G1;
    const int cols = std::min(G1.cols(), planes_.G2.cols());
    for (int r = 0; r < std::min(G1.rows(), planes_.G2.rows()); ++r) {
        for (int c = 1; c < cols; ++c) {
            if (G1.cellBackColor(r, c) == kInstalledColour) {
                deleteCopiedFiles(planes_.G2.textMatrix(r, c), {});
                G1.setCellBackColor(r, c, 0);
            }
        }
    }
    const std::string path = platform::joinPath(prog.state().ZEKDir, "PlanesLoaded.txt");
    // The list holds bare positions, which would mean other aircraft in another set's grid, so it
    // is emptied together with the grid.
    if (auto emptied = platform::writeFileAtomically(path, ""); !emptied) {
        prog.report(emptied.error());
    }
    emptyPlanesGrids(G1, planes_.G2);
    planes_.Fuel.clear();
}

// Policy: the list is replaced whole or not at all; a write that fails is told to the player.
void FirstEditionPlanes::savePlanesLoaded() {
    core::Program& prog = program();
    std::string text;
    for (const std::string& entry : planes_.installedEntries()) {
        text += entry + kCrLf;
    }
    const std::string path = platform::joinPath(prog.state().ZEKDir, "PlanesLoaded.txt");
    if (auto written = platform::writeFileAtomically(path, text); !written) {
        prog.report(
            written.error().withConsequence("\r\nThe list of installed aircraft was not saved."));
    }
}

// Does nothing in a window without a Planes page. The window takes ownership of the object, which
// keeps a reference to the page, so the page must not go first.
void attachFirstEditionPlanes(core::MainWindow& window) {
    if (auto* planes = window.page<PlanesPage>()) {
        window.attach(std::make_unique<FirstEditionPlanes>(window, *planes));
    }
}

}  // namespace zek::early
