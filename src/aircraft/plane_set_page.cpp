/*
 * Runs the plane-set tab, where each aircraft slot gets a skin, a flight model and the slots to
 * use it in. SG holds the working data: methods copy it out with table(), hand it to the plane-set
 * functions and put the result back with showTable or cell by cell. Applying a set works through
 * other parts of the window, setting the current row of SK1 or G1 and then running the shared copy
 * or install step. PictureRow and DetailsRow remember what the previews show, so mouse moves need
 * not reload it. The edition's form selects the file format, the layout details and when a set is
 * applied.
 */
#include "aircraft/plane_set_page.h"

#include <algorithm>

#include "aircraft/loadout_patches.h"
#include "aircraft/plane_set_forms.h"
#include "aircraft/skin_folder.h"
#include "aircraft/skin_grid.h"
#include "aircraft/skin_selection_page.h"
#include "core/control_seams.h"
#include "core/folder_rows.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

using namespace core::layout;

namespace {

// The slot column is wide enough for its labels (" 16 109e"); the two folder columns give up
// what it takes and a little more, so that the nine columns fit beside the vertical scroll bar
// and no horizontal one is needed.
constexpr std::array<int, kPlaneSetCols> kColumnWidths = {960, 2145, 2145, 460, 510,
                                                          510, 510,  510,  510};
constexpr int kListWidth = 3000;

// The help text of ZEKSelect43 and 44; ZEKSelect41 and 42 end it with a shorter last line.
constexpr std::array<std::string_view, 12> kHelpLines = {
    "There is no need to select a skin for every slot!",
    "To show the skins available for a slot right click on the line for that slot.",
    "If no flightmodel set has been loaded the list at the right hand side will be empty.",
    "If a flightmodel set has been loaded click in the cell next to the skin name.",
    "Then find, and click on the appropriate flight model for your selection.",
    "The default slotnumber and the fuel % (100) will be automatically entered when you select "
    "the flight model",
    "Other slotnumbers (to a maximum of 5) can be entered by typing if the flight model is to be "
    "used in more than one slot.",
    "If you make an error double click in the cell and it will be cleared",
    "You can change the first slotnumber if you want to",
    "",
    "To load your selection into your EAW folder click the 'OK' button",
    "To save your selection enter a filename and click the 'Save this set-up' button"};

std::string helpText(PlaneSetForm form) {
    std::string text;
    for (std::string_view line : kHelpLines) {
        text += std::string(line) + "\n";
    }
    // V40 would also get the longer ending, but layout hides the help link in that form.
    if (form == PlaneSetForm::V4142) {
        text +=
            "You can load a previously saved selection, by selecting it from the list which "
            "appears by a single click.\n";
    } else {
        text +=
            "You can load a previously saved selection, by selecting it from the list which "
            "appears, by a single click. Remember to load your selection into your EAW folder by "
            "clicking the 'OK' button";
    }
    return text;
}

std::string twoDigitSlot(int slot) {
    return platform::twoDigits(slot);
}

}  // namespace

// Handlers are attached after the layout, so nothing layout does to a control can run one of them.
PlaneSetPage::PlaneSetPage(core::MainWindow& window, core::PagePlace place) : core::Page(window) {
    layout(place);
    wire();
}

void PlaneSetPage::layout(core::PagePlace where) {
    const PlaneSetForm form = program().edition().planeSetForm();
    // Alone on its tab the frame takes the page; sharing the skin tab, it takes its share.
    const auto [top, height] = pageShare(where);
    placeOnPage(PlaneFrame, SSTab1, where.tab, kPageLeft, top, kPageWidth, height);
    PlaneFrame.setCaption("Link your skins to FMs and set the slots");
    platform::Control* frame = &PlaneFrame;

    constexpr int kButtonsTop = 240;
    place(Label47, frame, 120, kButtonsTop, 600, 270);
    Label47.setCaption("OK");
    linkLabel(Label47);
    place(Label59, frame, 840, kButtonsTop, 1800, 270);
    Label59.setCaption("Open a saved set-up");
    linkLabel(Label59);
    place(SavSet, frame, 2760, kButtonsTop, 1680, 270);
    SavSet.setCaption("Save this set-up>>");
    linkLabel(SavSet);
    place(Text16, frame, 4500, kButtonsTop - 30, 2400, 315);
    Text16.setText("Enter the filename here");
    place(Label43, frame, 7020, kButtonsTop, 1500, 270);
    linkLabel(Label43);
    if (form == PlaneSetForm::V40) {
        // A small unlabelled green square.
        Label43.setWidth(270);
        Label43.setBackColor(platform::rgb(0, 0xC0, 0));
    } else {
        Label43.setCaption("Clear and refresh");
    }
    place(Label62, frame, 8640, kButtonsTop, 720, 270);
    Label62.setCaption("Help?");
    linkLabel(Label62);
    Label62.setVisible(form != PlaneSetForm::V40);
    place(Check15, frame, 9480, kButtonsTop, 1500, 255);
    Check15.setCaption("Show details");

    const int gridTop = kButtonsTop + 390;
    // The 480 kept below the table holds a gap of 60, the 270 high folder link and a margin of
    // 150. A height of 6000 gives 6000 - 630 - 480 = 4890; under 2310 the minimum of 1200 applies.
    const int gridHeight = std::max(1200, height - gridTop - 480);
    const int listLeft = kPageWidth - 120 - kListWidth;
    place(SG, frame, 120, gridTop, listLeft - 240, gridHeight);
    SG.setRows(kPlaneSetRows);
    SG.setCols(kPlaneSetCols);
    SG.setFixedRows(1);
    SG.setFixedCols(2);
    SG.setRow(1);
    SG.setCol(PlaneSetCol::FlightModel);
    // The list of saved sets lies over the table and stays hidden until ShowSavedPlaneSets finds
    // something to list.
    place(SetFile, frame, 840, gridTop, 3000, std::min(2400, gridHeight));
    SetFile.setVisible(false);

    place(Label46, frame, listLeft, gridTop + gridHeight + 60, kListWidth, 270);
    Label46.setCaption("Show \"F\" folders for selection");
    linkLabel(Label46);
    place(List12, frame, listLeft, gridTop, kListWidth, gridHeight);
    List12.setCols(1);
    List12.setFixedRows(0);
    List12.setFixedCols(0);
    List12.setRows(0);
    List12.setColWidth(0, kListWidth);
    // The scratch holders lie under the list.
    place(Label60, frame, listLeft, gridTop, 1200, 240);
    place(Label61, frame, listLeft, gridTop + 240, 1200, 240);
    hide({&Label60, &Label61});

    // The help covers the table; in the lower frame it starts over the buttons.
    const int helpTop = height - 60 - 3600 >= gridTop ? gridTop : 180;
    const int helpHeight = std::min(3600, height - 60 - helpTop);
    place(HelpFrame, frame, 1200, helpTop, 8400, helpHeight);
    HelpFrame.setCaption("Click anywhere to hide");
    HelpFrame.setVisible(false);
    place(HelpLab, &HelpFrame, 120, 240, 8160, helpHeight - 360);
    HelpLab.setWordWrap(true);

    place(Frame22, frame, listLeft - 3600, gridTop, 3480, 1200);
    Frame22.setVisible(false);
    place(Label63, &Frame22, 60, 180, 3360, 960);

    // The slot lists of the alternative flight-model frame.
    if (auto* skins = window_.page<SkinSelectionPage>()) {
        const auto& at = skins->slotLists;
        platform::Control* frame6 = &skins->Frame6;
        const int second = at.left + at.width + 120;
        place(FM, frame6, at.left, at.top, at.width, 240);
        FM.setCaption("FM");
        List11.setToolTipText("Select the group of P folders in the slot");
        place(List11, frame6, at.left, at.top + 240, at.width, at.listHeight);
        place(Label29, frame6, second, at.top, at.width, 240);
        Label29.setCaption("To");
        List7.setToolTipText("Select slot to be used");
        place(List7, frame6, second, at.top + 240, at.width, at.listHeight);
    }
    // Adding the slots in order makes a list index equal to the slot number, which PickTargetSlot
    // relies on.
    for (int slot = 0; slot < gamedata::AircraftSlot::kCount; ++slot) {
        List7.addItem(twoDigitSlot(slot));
        List11.addItem(twoDigitSlot(slot));
    }
    // FilterFlightModelsBySlot recognises this entry by its being last, not by its text, so
    // nothing may be added after it.
    List11.addItem("All");

    if (form == PlaneSetForm::V40) {
        // "OK" waits for a flight-model set with aircraft.
        Label47.setEnabled(false);
    }
}

void PlaneSetPage::wire() {
    const PlaneSetForm form = program().edition().planeSetForm();
    // These two hooks let code that knows only the window refresh or reload the table. They
    // capture this page, as do the handlers below, so the page must live as long as they can be
    // called.
    window_.RefreshPlaneSetGrid.set([this] { RefreshPlaneSetGrid(); });
    window_.ReadPlaneSetFile.set([this] { ReadPlaneSetFile(); });
    Label43.onClick = [this] { RefreshPlaneSetGrid(); };
    List12.onClick = [this] { AssignFlightModel(); };
    if (form == PlaneSetForm::V4344) {
        List12.onDblClick = [this] { AssignFlightModel(); };
    }
    List12.onMouseMove = [this] { PreviewListedModel(); };
    SG.onDblClick = [this] { ClearPlaneSetCell(); };
    SG.onKeyPress = [this](int& key) { TypePlaneSetCell(key); };
    SG.onMouseMove = [this] { PreviewPlaneSetSkin(); };
    // The selector opens on mouse-up because that handler is told which button was used.
    SG.onMouseUp = [this](int button, int, int, int) { OpenSkinSelector(button); };
    // NameDetailsWindow asks for Form3, which registerForms registers under this same condition.
    if (program().edition().planeSetPictureWindow() == PlaneSetPictureWindow::BorderedWithDetails) {
        SG.onClick = [this] { NameDetailsWindow(); };
    }
    List11.onClick = [this] { FilterFlightModelsBySlot(); };
    List7.onClick = [this] { PickTargetSlot(); };
    Label46.onClick = [this] { ShowFolderList(); };
    Label62.onClick = [this] { ShowPlaneSetHelp(); };
    HelpFrame.onClick = [this] { HelpFrame.setVisible(false); };
    HelpLab.onClick = [this] { HelpFrame.setVisible(false); };
    Label47.onClick = [this] { ApplyPlaneSet(); };
    SavSet.onClick = [this] { SavePlaneSet(); };
    Label59.onClick = [this] { ShowSavedPlaneSets(); };
    SetFile.onClick = [this] { OpenPlaneSet(); };
    SetFile.onMouseUp = [this] { SetFile.refresh(); };
}

// Copies the grid into a table with as many rows as SG has now. Columns SG lacks stay empty. The
// row count is held at zero or more before the cast, since a negative number would turn into a
// huge size.
PlaneSetTable PlaneSetPage::table() const {
    PlaneSetTable table(static_cast<std::size_t>(std::max(0, SG.rows())));
    for (int r = 0; r < SG.rows(); ++r) {
        for (int c = 0; c < kPlaneSetCols && c < SG.cols(); ++c) {
            table[r][c] = SG.textMatrix(r, c);
        }
    }
    return table;
}

// Gives the grid its full number of rows whatever the table's size: missing rows are blanked, so
// no old text survives a shorter table, and rows beyond kPlaneSetRows are dropped.
void PlaneSetPage::showTable(const PlaneSetTable& table) {
    SG.setRows(kPlaneSetRows);
    for (int r = 0; r < kPlaneSetRows; ++r) {
        for (int c = 0; c < kPlaneSetCols; ++c) {
            SG.setTextMatrix(r, c, r < static_cast<int>(table.size()) ? table[r][c] : "");
        }
    }
    SG.setFixedRows(1);
    SG.setFixedCols(2);
}

// Rebuilds the list of flight models from column 0 of G1, skipping its heading row, and leaves the
// list empty when there is no such grid. The table then makes a round trip through table() and
// showTable, so cells that writePlaneSetFrame leaves alone keep their text. Call it after G1 has
// changed, or the list will offer the old aircraft.
void PlaneSetPage::RefreshPlaneSetGrid() {
    List12.setRows(0);
    if (auto* g1 = window_.control<platform::Grid>("G1")) {
        for (int r = 1; r < g1->rows(); ++r) {
            List12.addItem(g1->textMatrix(r, 0));
        }
    }
    PlaneSetTable rows = table();
    writePlaneSetFrame(rows, gamedata::FillAircraftCodes());
    showTable(rows);
    SG.setColAlignment(0, 1);
    for (int c = 0; c < kPlaneSetCols; ++c) {
        SG.setColWidth(c, kColumnWidths[c]);
    }
}

void PlaneSetPage::AssignFlightModel() {
    // A click on the list while it is empty has nothing to assign.
    if (List12.rows() == 0 || List12.row() < 0 || SG.row() < 1 ||
        SG.col() < PlaneSetCol::FlightModel) {
        return;
    }
    // The rule works on a copy, and only this row's cells from the flight-model column on are
    // written back. The skin cell and the other rows stay as they are.
    PlaneSetTable rows = table();
    assignFlightModel(rows, SG.row(), SG.col(), List12.textMatrix(List12.row(), 0),
                      program().edition().planeSetForm() != PlaneSetForm::V40);
    for (int c = PlaneSetCol::FlightModel; c < kPlaneSetCols; ++c) {
        SG.setTextMatrix(SG.row(), c, rows[SG.row()][c]);
    }
}

// Returns the lines of contents.txt, each ended with a carriage return and line feed. A missing
// folder control, a name that is not plain, a folder without the file and a file that cannot be
// read all give an empty text, with no message, because this runs on mouse moves.
std::string PlaneSetPage::flightModelDescription(const std::string& name) const {
    std::string contents;
    auto* setFolder = core::reach(window_, core::seams::kFmSetFolder);
    if (setFolder != nullptr && platform::isPlainName(name)) {
        const std::string folder = platform::joinPath(setFolder->caption(), name);
        const auto files = platform::listFiles(folder, "contents.txt");
        if (std::find(files.begin(), files.end(), "contents.txt") != files.end()) {
            if (auto lines = platform::readLines(platform::joinPath(folder, "contents.txt"))) {
                for (const std::string& line : *lines) {
                    contents += line + "\r\n";
                }
            }
        }
    }
    return contents;
}

void PlaneSetPage::PreviewListedModel() {
    // This test has to come before the clamp, whose upper bound would otherwise be -1 and lie
    // below the lower one, which std::clamp does not allow.
    if (List12.rows() == 0) {
        return;
    }
    // A pointer above or below the rows counts as being on the nearest one.
    const int row = std::clamp(List12.mouseRow(), 0, List12.rows() - 1);
    const std::string name = List12.textMatrix(row, 0);
    const std::string contents = flightModelDescription(name);
    if (program().edition().planeSetPictureWindow() == PlaneSetPictureWindow::BorderedWithDetails) {
        // The older window: the description alone, in its own window beside the table.
        auto& details = program().form<Form3>("Form3");
        details.Text1.setText(contents);
        details.move(window_.left() + SG.colWidth(0) + SG.colWidth(1) + 420, window_.top() + 2200,
                     details.width(), details.height());
        details.show();
        return;
    }
    const std::string text = name + "\r\n" + std::string(32, '*') + "\r\n\r\n" + contents;
    Label63.setCaption(text);
    // The label grows with the text, and the frame around it.
    constexpr int kLineHeight = 195;
    // Name, asterisks and blank line end in three line feeds, so an empty description counts as 4
    // lines: the label becomes 4 x 195 = 780 high and the frame 980. Two lines of description make
    // 6 lines, 1170 and 1370.
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    Label63.setHeight(lines * kLineHeight);
    Frame22.setWidth(Label63.width() + 100);
    Frame22.setHeight(Label63.height() + 200);
    Frame22.setVisible(true);
}

void PlaneSetPage::ClearPlaneSetCell() {
    // The heading row and the slot label column cannot be cleared.
    if (SG.row() >= 1 && SG.col() >= PlaneSetCol::Skin) {
        SG.setText("");
    }
}

void PlaneSetPage::TypePlaneSetCell(int& keyAscii) {
    if (SG.row() < 1) {
        return;
    }
    std::string cell = SG.text();
    // The key is passed by reference, so the typing rule can change it for the grid as well as
    // edit the text. The cell is rewritten only when the rule reports a change.
    if (typeIntoPlaneSetCell(cell, SG.col(), keyAscii)) {
        SG.setText(cell);
    }
}

// Rows are hidden by giving them height 0 rather than removed, so row numbers used elsewhere for
// G1 stay valid. Row 0 keeps its height and supplies the normal height for the others.
void PlaneSetPage::FilterFlightModelsBySlot() {
    const int index = List11.listIndex();
    if (index < 0) {
        return;
    }
    auto* g1 = window_.control<platform::Grid>("G1");
    auto* sk1 = window_.control<platform::Grid>("SK1");
    // "All" brings back the rows of both grids, while a single slot filters G1 alone.
    if (index == List11.listCount() - 1) {
        for (platform::Grid* grid : {g1, sk1}) {
            if (grid == nullptr || grid->rows() == 0) {
                continue;
            }
            for (int r = 1; r < grid->rows(); ++r) {
                grid->setRowHeight(r, grid->rowHeight(0));
            }
        }
        return;
    }
    if (g1 == nullptr || g1->rows() == 0) {
        return;
    }
    const std::string slot = List11.list(index);
    for (int r = 1; r < g1->rows(); ++r) {
        // Characters 3 and 4 of the folder name are its slot: "P-07 name" gives "07", which
        // matches the two-digit list entry.
        const bool fits = platform::Mid(g1->textMatrix(r, 0), 3, 2) == slot;
        g1->setRowHeight(r, fits ? g1->rowHeight(0) : 0);
    }
}

void PlaneSetPage::PickTargetSlot() {
    const int index = List7.listIndex();
    // With nothing selected the index is no slot number, and the method ends here.
    auto slot = gamedata::AircraftSlot::from(index);
    if (!slot) {
        return;
    }
    auto* target = core::reach(window_, core::seams::kTargetSlot);
    auto* code = core::reach(window_, core::seams::kTargetCode);
    // The slot label and the code label must describe the same slot, so they are changed together
    // or not at all.
    if (target != nullptr && code != nullptr) {
        target->setCaption(List7.list(index));
        code->setCaption(std::string(gamedata::FillAircraftCodes().code(*slot)));
    }
}

void PlaneSetPage::ShowFolderList() {
    if (auto* folders = window_.control<platform::Frame>("Frame5")) {
        folders->setVisible(true);
    }
    if (auto* list = window_.control<platform::ListBox>("List10")) {
        list->setVisible(true);
    }
}

void PlaneSetPage::ShowPlaneSetHelp() {
    HelpLab.setCaption(helpText(program().edition().planeSetForm()));
    HelpFrame.setVisible(true);
}

// Copies one skin folder into the game folder, then marks it in the skin grid and has the loaded
// state written. The result tells the caller whether to go on: a missing grid, row or folder gives
// a warning and true, so the remaining skins are still tried, while a failed copy is reported and
// gives false, which ends the run.
bool PlaneSetPage::copyPlaneSetSkin(int skinRow, const std::string& folder) {
    const auto& state = program().state();
    auto* sk1 = window_.control<platform::Grid>("SK1");
    const std::string source =
        platform::joinPath(platform::joinPath(state.ZEKDir, "Skinfolder"), folder);
    if (sk1 == nullptr || skinRow >= sk1->rows() || !platform::folderExists(source)) {
        program().warn("The skin folder \"" + folder + "\" is missing; it is skipped.");
        return true;
    }
    auto* skins = window_.page<SkinGrid>();
    // The skin grid's previews stay idle while its current row moves from here.
    if (skins != nullptr) {
        skins->SkinBusy = false;
    }
    sk1->setRow(skinRow);
    sk1->setCol(0);
    if (skins != nullptr) {
        // The flag is set to true, not put back to the value it had before.
        skins->SkinBusy = true;
    }
    if (auto status = copySkinIn(source, state.EAWDir, program().edition().skinKeepList());
        !status) {
        program().report(status.error());
        return false;
    }
    // The mark comes after the copy, so a skin whose copy failed is not shown as loaded.
    if (skins != nullptr) {
        skins->rows().mark(skinRow, true, SkinGrid::kLoadedColour);
    }
    // Writing after each skin, not once at the end, keeps the skins already copied on record when
    // a later copy fails.
    window_.WriteFoldersLoaded();
    return true;
}

void PlaneSetPage::writePlaneSetFile(const PlaneSetTable& rows) {
    // The bytes are made before the file is touched, so a table that cannot be saved leaves the
    // existing Planeset.txt as it was.
    auto bytes = planeSetFileBytes(rows);
    if (!bytes) {
        program().warn(bytes.error().message + "\r\nPlaneset.txt was not written.");
        return;
    }
    const std::string path = platform::joinPath(program().state().ZEKDir, "Planeset.txt");
    if (auto status = platform::writeFileAtomically(path, *bytes); !status) {
        program().report(status.error());
    }
}

// Joins the notices into one warning, one to a line, so the player gets a single message however
// many there are.
void PlaneSetPage::tellNotices(const std::vector<std::string>& notices) {
    if (notices.empty()) {
        return;
    }
    std::string text;
    for (const std::string& notice : notices) {
        text += (text.empty() ? "" : "\r\n") + notice;
    }
    program().warn(text);
}

// Carries out the table in a fixed order: plan, copy the skins, install the flight models, write
// Planeset.txt, show the notices. V40 skips the skins here because OpenPlaneSet copies them. There
// is no early return after the caption changes to "Working"; one added later would have to restore
// it.
void PlaneSetPage::ApplyPlaneSet() {
    const Edition& edition = program().edition();
    const bool v40 = edition.planeSetForm() == PlaneSetForm::V40;
    const std::string caption = Label47.caption();
    if (!v40) {
        Label47.setCaption("Working");
    }
    const PlaneSetTable rows = table();
    std::vector<std::string> skins;
    if (auto* sk1 = window_.control<platform::Grid>("SK1")) {
        // Row 0 is the heading, so element 0 of the list stands for grid row 1. The rows the plan
        // returns are used below as grid rows without further conversion.
        for (int r = 1; r < sk1->rows(); ++r) {
            skins.push_back(sk1->textMatrix(r, 0));
        }
    }
    std::vector<std::string> models;
    auto* g1 = window_.control<platform::Grid>("G1");
    if (g1 != nullptr) {
        for (int r = 1; r < g1->rows(); ++r) {
            models.push_back(g1->textMatrix(r, 0));
        }
    }
    // The plan is complete before anything is copied or installed, so changes those steps make to
    // the grids cannot alter it.
    const PlaneSetApplyPlan plan =
        planPlaneSet(rows, skins, models, edition.planeSetFuelRuleStrict());

    bool copied = true;
    if (!v40) {
        for (const PlaneSetSkin& skin : plan.skins) {
            // The result is stored as well as tested: the first failure stops the remaining skins
            // and, through copied, also skips the installations and Planeset.txt.
            if (!(copied = copyPlaneSetSkin(skin.skinRow, skin.folder))) {
                break;
            }
        }
    }
    if (copied && g1 != nullptr) {
        auto* target = core::reach(window_, core::seams::kTargetSlot);
        auto* code = core::reach(window_, core::seams::kTargetCode);
        const auto codes = gamedata::FillAircraftCodes();
        // The option's number becomes part of the control's name, so a value of 2 looks for
        // "Option1(2)". Without a fuel value nothing is touched and the option chosen earlier
        // stays in force.
        auto chooseFuel = [this](std::optional<FuelOption> fuel) {
            auto* option = fuel ? window_.control<platform::OptionButton>(
                                      "Option1(" + std::to_string(static_cast<int>(*fuel)) + ")")
                                : nullptr;
            if (option != nullptr) {
                option->setValue(true);
            }
        };
        for (const PlaneSetInstall& install : plan.installs) {
            // A flight model without slots only sets the fuel option; nothing is installed for it.
            if (install.slots.empty()) {
                chooseFuel(install.fuel);
            }
            for (const gamedata::AircraftSlot slot : install.slots) {
                chooseFuel(install.fuel);
                if (target != nullptr && code != nullptr) {
                    target->setCaption(std::to_string(slot.number()));
                    code->setCaption(std::string(codes.code(slot)));
                }
                // G1DC takes no argument, so the fuel, the target slot, its code and the current
                // row and column must be in place before the call. A model used in three slots
                // goes through this three times.
                g1->setRow(install.fmRow);
                g1->setCol(0);
                window_.G1DC();
            }
        }
        // The file gets the table as it was read at the start. It is written only when the skins
        // were copied and G1 exists, so it is not updated after a broken-off run.
        writePlaneSetFile(rows);
    }
    // The notices are told even when copying failed, since they belong to the plan and not to its
    // outcome.
    tellNotices(plan.notices);
    Label47.setCaption(caption);
}

// Saves the table under the name typed in Text16, which is checked before it is used in a path.
// V40 stores the table alone; the other forms also store the name of the loaded flight-model set,
// so that opening the file can load that set again.
void PlaneSetPage::SavePlaneSet() {
    const bool v40 = program().edition().planeSetForm() == PlaneSetForm::V40;
    const std::string name = Text16.text();
    if (auto status = checkPlaneSetName(name); !status) {
        program().warn(status.error().message + "\r\nThe set was not saved.");
        return;
    }
    const std::string caption = SavSet.caption();
    if (!v40) {
        SavSet.setCaption("Working");
        SavSet.refresh();
    }
    const std::string zekDir = program().state().ZEKDir;
    platform::Result<std::string> bytes = std::string();
    if (v40) {
        bytes = planeSetFileBytes(table());
    } else {
        // When FoldersLoaded.txt cannot be read, names no set or names a refused one, the name
        // stays empty and the table is saved without it. OpenPlaneSet then leaves the loaded
        // folders alone.
        std::string flightModels;
        if (auto loaded = platform::readFile(platform::joinPath(zekDir, "FoldersLoaded.txt"))) {
            auto set = loadedFlightModelSet(*loaded);
            // The first test asks whether reading succeeded, the second whether a set was found.
            if (set && *set) {
                flightModels = **set;
            }
        }
        bytes = savedPlaneSetBytes({flightModels, table()});
    }
    // Both failures run on to the lines below, so the link always gets its caption back.
    if (!bytes) {
        program().warn(bytes.error().message + "\r\nThe set was not saved.");
    } else if (auto status = platform::writeFileAtomically(
                   platform::joinPath(platform::joinPath(zekDir, "Planesets"), name), *bytes);
               !status) {
        program().report(status.error());
    }
    SavSet.setCaption(caption);
    SavSet.refresh();
}

void PlaneSetPage::ShowSavedPlaneSets() {
    // In V40 the "OK" link starts disabled, and until it is enabled no saved set can be listed
    // either.
    if (!Label47.enabled()) {
        return;
    }
    SetFile.setPath(platform::joinPath(program().state().ZEKDir, "Planesets"));
    SetFile.refresh();
    // With no saved sets the list stays hidden, so an empty box never covers the table.
    if (SetFile.listCount() > 0) {
        SetFile.setVisible(true);
    }
}

// Replaces the current set with a saved one in this order: read and check the file, unload the
// skins, empty the table, load the flight-model folder, show the saved table. The first two forms
// then apply it at once. A file that cannot be read or parsed ends the method with the old set
// still in place.
void PlaneSetPage::OpenPlaneSet() {
    const PlaneSetForm form = program().edition().planeSetForm();
    const int index = SetFile.listIndex();
    if (index < 0 || index >= SetFile.listCount()) {
        return;
    }
    const std::string name = SetFile.list(index);
    const std::string path = platform::joinPath(SetFile.path(), name);
    // The whole file is read and checked before anything changes.
    SavedPlaneSet set;
    auto bytes = platform::readFile(path, platform::kTextFileLimit);
    if (!bytes) {
        program().report(bytes.error());
        return;
    }
    // This format has no folder name, so set.flightModelFolder stays empty and the folder step
    // below is skipped.
    if (form == PlaneSetForm::V40) {
        auto rows = parsePlaneSetLines(platform::splitLines(*bytes));
        if (!rows) {
            program().warn("The set \"" + name + "\" cannot be opened: " + rows.error().message);
            return;
        }
        set.table = std::move(*rows);
    } else {
        auto parsed = parseSavedPlaneSet(*bytes);
        if (!parsed) {
            program().warn("The set \"" + name + "\" cannot be opened: " + parsed.error().message);
            return;
        }
        set = std::move(*parsed);
    }

    const std::string caption = Label59.caption();
    if (form != PlaneSetForm::V40) {
        Label59.setCaption("Loading");
        Label59.refresh();
    }
    // "Clear all skins": every loaded skin is unloaded and the table gets its bare frame.
    if (auto* skins = window_.page<SkinGrid>()) {
        skins->ClearAllSkins();
    } else {
        window_.Skinkill();
    }
    // The bare table goes in first, because RefreshPlaneSetGrid starts from what the grid shows
    // and would otherwise carry the old entries on.
    showTable(emptyPlaneSetTable());
    RefreshPlaneSetGrid();

    if (!set.flightModelFolder.empty()) {
        if (auto* folders = window_.port<core::FolderRows>()) {
            for (int r = 1; r <= folders->count(); ++r) {
                if (folders->name(r) == set.flightModelFolder) {
                    // The call below toggles, so a folder that is already loaded must not reach
                    // it. The search ends at the first row with the name; if none has it, the
                    // table still opens without its folder.
                    if (!folders->loaded(r)) {
                        folders->select(r);
                        window_.ToggleAddonFolder(folders->path(r));
                    }
                    break;
                }
            }
        }
    }
    // The table has to be in the grid before ApplyPlaneSet, which reads its rows from there.
    showTable(set.table);
    SetFile.setVisible(false);
    Label59.setCaption(caption);
    if (form == PlaneSetForm::V40) {
        auto* sk1 = window_.control<platform::Grid>("SK1");
        std::vector<std::string> skins;
        for (int r = 1; sk1 != nullptr && r < sk1->rows(); ++r) {
            skins.push_back(sk1->textMatrix(r, 0));
        }
        // ApplyPlaneSet copies no skins in V40, so they are copied here. The plan gets no flight
        // models and only its skins are used; the notices come from the plan ApplyPlaneSet makes.
        const auto plan = planPlaneSet(set.table, skins, {}, true);
        for (const PlaneSetSkin& skin : plan.skins) {
            if (!copyPlaneSetSkin(skin.skinRow, skin.folder)) {
                break;
            }
        }
    }
    // V4344 stops after showing the table; the player loads it with "OK".
    if (form == PlaneSetForm::V40 || form == PlaneSetForm::V4142) {
        ApplyPlaneSet();
    }
}

// Fills the table from Planeset.txt. A missing file is no error and gives no message. An
// unreadable or malformed one is reported and leaves the grid's cells as they were; every path
// then goes on to the refresh.
void PlaneSetPage::ReadPlaneSetFile() {
    const std::string path = platform::joinPath(program().state().ZEKDir, "Planeset.txt");
    if (platform::fileExists(path)) {
        auto lines = platform::readLines(path);
        if (!lines) {
            program().report(lines.error());
        } else if (auto rows = parsePlaneSetLines(*lines); !rows) {
            program().warn("Planeset.txt cannot be read: " + rows.error().message +
                           "\r\nThe plane-set table starts empty.");
        } else {
            showTable(*rows);
        }
    }
    // The file fills the player's columns; the headers and the slot labels are the table's
    // own, even where the file is empty or older. The list follows the flight-model grid as
    // the start-up left it.
    RefreshPlaneSetGrid();
    List12.setColWidth(0, kListWidth);
}

// Runs on every mouse move over the table and decides which preview to show. PictureRow is the row
// whose skin was last handled and DetailsRow the row whose flight model was; 0 makes the next
// visit load again. Moving into one column resets the other's row, so coming back to the same row
// shows its preview anew.
void PlaneSetPage::PreviewPlaneSetSkin() {
    const PlaneSetPictureWindow kind = program().edition().planeSetPictureWindow();
    Frame22.setVisible(false);
    auto hideForms = [this] {
        for (const char* name : {"Form1", "Form3"}) {
            if (auto* form = program().loadedForm(name)) {
                form->hide();
            }
        }
    };
    // In this edition the previews appear only while "Show details" is ticked. Hiding goes through
    // loadedForm with a null test, so a window that was never opened is simply passed over.
    if (kind == PlaneSetPictureWindow::BorderedWithDetails && Check15.value() == 0) {
        hideForms();
        return;
    }
    const int row = SG.mouseRow();
    const int col = SG.mouseCol();
    auto& picture = program().form<Form1>("Form1");
    const bool borderless = kind == PlaneSetPictureWindow::Borderless;
    if (borderless) {
        // The position is worked out on each move, so the preview follows the main window when
        // that has been moved.
        picture.move(window_.left() + SG.colWidth(0) + SG.colWidth(1) + 1200, window_.top() + 2500,
                     picture.width(), picture.height());
    } else {
        picture.move(window_.left() + SG.colWidth(0) + SG.colWidth(1) - 400, window_.top() + 1600,
                     picture.width(), picture.height());
    }
    if (row < 1 || row >= SG.rows()) {
        picture.hide();
        PictureRow = row;
        DetailsRow = 0;
        return;
    }
    // The borderless edition has no preview for this column and falls through to the next test,
    // which hides the picture.
    if (!borderless && col == PlaneSetCol::FlightModel) {
        picture.hide();
        PreviewPlaneSetModel(row);
        return;
    }
    if (col != PlaneSetCol::Skin) {
        picture.hide();
        PictureRow = 0;
        DetailsRow = 0;
        return;
    }
    DetailsRow = 0;
    // Moving about within one cell ends here, before the folder is read again.
    if (row == PictureRow) {
        return;
    }
    PictureRow = row;
    const std::string skin = SG.textMatrix(row, col);
    // The cell can hold text from a saved file, so it is tested before it becomes part of a path.
    if (skin.empty() || !platform::isPlainName(skin)) {
        picture.hide();
        return;
    }
    const std::string folder =
        platform::joinPath(platform::joinPath(program().state().ZEKDir, "skinfolder"), skin);
    // The background goes in first so that the previous skin's picture does not stay. For a folder
    // without pictures the window is not opened, but if it is already open it shows this
    // background.
    picture.Image1.setPicture(program().state().BackgroundPicture);
    const auto pictures = platform::listFiles(folder, "mypic;skinpic;*.jpg;*.bmp;*.gif");
    if (!borderless) {
        // The bordered picture window carries its own description, so the flight model's window is
        // put away.
        if (auto* details = program().loadedForm("Form3")) {
            details->hide();
        }
        std::string description;
        if (auto lines = platform::readLines(platform::joinPath(folder, "contents.txt"))) {
            for (const std::string& line : *lines) {
                description += line + "\r\n";
            }
        }
        picture.Text1.setText(description);
    }
    if (!pictures.empty()) {
        picture.Image1.setPicture(platform::joinPath(folder, pictures.front()));
        picture.show();
    }
}

// Shows the description of the flight model in the given row. PictureRow is cleared first, so a
// return to the skin column loads its picture again even in the same row.
void PlaneSetPage::PreviewPlaneSetModel(int row) {
    PictureRow = 0;
    if (SG.rows() < 2 || row == DetailsRow) {
        return;
    }
    // The row is stored before the name is tested, so an empty cell hides the window once and
    // further moves in it do nothing.
    DetailsRow = row;
    auto& details = program().form<Form3>("Form3");
    const std::string name = SG.textMatrix(row, PlaneSetCol::FlightModel);
    if (name.empty()) {
        details.hide();
        return;
    }
    details.Text1.setText(flightModelDescription(name));
    // Adding the width of column 2 puts this window one column further right than the bordered
    // skin picture.
    details.move(window_.left() + SG.colWidth(0) + SG.colWidth(1) + SG.colWidth(2) - 400,
                 window_.top() + 1600, details.width(), details.height());
    details.show();
}

// Titles the details window with the skin of the current row. The column test comes first because
// the skin cell is read by number.
void PlaneSetPage::NameDetailsWindow() {
    const int row = SG.row();
    if (row < 0 || row >= SG.rows() || SG.cols() <= PlaneSetCol::Skin) {
        return;
    }
    program().form<Form3>("Form3").setCaption(SG.textMatrix(row, PlaneSetCol::Skin));
}

void PlaneSetPage::OpenSkinSelector(int button) {
    if (!program().edition().hasSkinSelector() || button != platform::MouseButton::Right) {
        return;
    }
    const int row = SG.mouseRow();
    // Row 1 is slot 0 and row 30 is slot 29. The heading row gives -1, which the next test turns
    // away.
    auto slot = gamedata::AircraftSlot::from(row - 1);
    if (row < 1 || row >= SG.rows() || !slot) {
        return;
    }
    auto& selector = program().form<Form4>("Form4");
    selector.move(window_.left() + SG.colWidth(0) + SG.colWidth(1) - 400, window_.top() + 1600,
                  selector.width(), selector.height());
    selector.G.setColWidth(0, selector.G.width());
    // For a code of 109e the mask is "p109e*.3dz", so only folders holding a model file for this
    // slot's aircraft are listed.
    selector.Label2.setCaption("p" + std::string(gamedata::FillAircraftCodes().code(*slot)) +
                               "*.3dz");
    // The pattern must be in place before FillSkinSelector, which keeps the folders where F finds
    // a file. An earlier preview may have left the picture mask in it.
    selector.F.setPattern(selector.Label2.caption());
    // ChooseSelectorSkin reads the row back from this caption to know where the chosen skin goes.
    selector.LMR.setCaption(std::to_string(row));
    selector.Image1.setPicture(program().state().BackgroundPicture);
    selector.FillSkinSelector();
    selector.show();
}

}  // namespace zek::aircraft
