/*
 * Fills the grid of alternative aircraft, installs the chosen row into the game and keeps marks,
 * colours and labels in step. GridSet comes first: the folder label and cells it writes are read
 * back by a later installation or hover. An installation goes from the current row through
 * requestFor, readInstallInputs, planInstallation and writeInstallation; the fuel table and the
 * new mark follow a successful write. Installed marks live in AircraftGridRows by row number while
 * the grid holds their colour, so both must change together. Edition flags choose the layout, the
 * mouse action and the target slot.
 */
#include "aircraft/flight_model_grid.h"

#include <algorithm>

#include "aircraft/aircraft_grid_rows.h"
#include "aircraft/fm_grid.h"
#include "aircraft/fm_set.h"
#include "aircraft/fuel_grid_page.h"
#include "aircraft/install_files.h"
#include "aircraft/linked_skins.h"
#include "aircraft/skin_grid.h"
#include "aircraft/slot_switch.h"
#include "core/control_seams.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

constexpr std::int64_t kInstalledColour = platform::rgb(192, 255, 192);
constexpr int kMarkCol = 4;
constexpr int kLeftAligned = 1;
constexpr const char* kSortByName = "Sort by aircraft name";
// Room the grid keeps inside its width for its border and a vertical scroll bar.
constexpr int kGridFrameAndScrollBar = 315;
// Widths of the short columns: the slot code, the installation mark.
constexpr int kCodeWidth = 540;
constexpr int kMarkWidth = 240;

// The width left for the name column once the short columns shown beside it have theirs, so
// that every column shown fits the grid and nothing waits behind a sideways scroll bar.
int nameColumnWidth(const platform::Grid& g, int shortColumns) {
    // A grid 5000 wide with the slot code shown leaves 5000 - 315 - 540 = 4145. In a grid too
    // narrow for the short columns the result would be negative, so it stops at 0.
    return std::max(g.width() - kGridFrameAndScrollBar - shortColumns, 0);
}

// The slot a cell names: the number at its start, rounded down (0 when there is none).
int slotOfCell(const std::string& text) {
    // A row with nothing but its slot text is enough for slotOfRow, so cells and set rows are
    // parsed by the same rule.
    FmGridRow row;
    row.slotText = text;
    return slotOfRow(row);
}

}  // namespace

FlightModelGrid::FlightModelGrid(core::MainWindow& window, SkinSelectionPage& page)
    : core::Behaviour(window), page(page) {
    const Edition& edition = program().edition();
    Pflabel.setVisible(false);
    if (const auto caption = edition.fmFrameCaptionText(); !caption.empty()) {
        page.Frame6.setCaption(std::string(caption));
    }
    // One edition flag decides the gesture. The single click goes straight to G1DC, while
    // double-click and Enter (key 13) go through SelectFlightModel, which can install into several
    // slots.
    if (edition.installOnSingleClick()) {
        page.Label23.setCaption("Single-click to select");
        page.G1.onClick = [this] { G1DC(); };
    } else {
        page.G1.onDblClick = [this] { SelectFlightModel(); };
        page.G1.onKeyPress = [this](int& key) {
            if (key == 13) {
                SelectFlightModel();
            }
        };
    }
    if (edition.fmHoverForm() != FmHoverForm::None) {
        page.G1.onMouseMove = [this] { PreviewFlightModel(); };
    }
    if (edition.fmSortLabel() == FmSortLabel::None) {
        page.Label50.setVisible(false);
    } else {
        page.Label50.onClick = [this] { SortAircraftGrid(); };
    }
    // The positions depend on the slot alone, not on the loaded set, so they are worked out once
    // here.
    for (const auto slot : gamedata::AircraftSlot::all()) {
        FuelPosition[slot.index()] = fuelPosition(slot);
    }
    if (edition.fmHoverShowsSlotAndFiltersSkins()) {
        placeSlotAndCode();
    }

    // Other parts of the program reach these routines through the window's hooks. The lambdas hold
    // this object's address, so it must live as long as the hooks can be called.
    window.GridSet.set([this](const std::string& folder) { GridSet(folder); });
    window.SeeFrames.set([this](bool oui) { SeeFrames(oui); });
    window.G1DC.set([this] { G1DC(); });
    window.SelectFlightModel.set([this] { SelectFlightModel(); });
}

// Right of the fuel options, above the slot switch.
void FlightModelGrid::placeSlotAndCode() {
    // The labels are created here and not with the object, so in the other editions slotAndCode
    // stays null and its users test it first.
    slotAndCode = std::make_unique<SlotAndCode>(window_);
    platform::Control* frame = &page.Frame6;
    const int left = page.fmToolsLeft + 960;
    constexpr int kWidth = 945;
    core::layout::place(slotAndCode->FmSlotCaption, frame, left, 900, kWidth, 420);
    slotAndCode->FmSlotCaption.setCaption("Planes.dat slot/skin");
    slotAndCode->FmSlotCaption.setWordWrap(true);
    core::layout::place(slotAndCode->FmSlot, frame, left, 1380, 420, 240);
    core::layout::place(slotAndCode->FmCode, frame, left + 480, 1380, kWidth - 480, 240);
    for (Label* label : {&slotAndCode->FmSlot, &slotAndCode->FmCode}) {
        label->setFontBold(true);
    }
    slotAndCode->FmSlotCaption.setVisible(false);
    slotAndCode->FmSlot.setVisible(false);
}

bool FlightModelGrid::sevenColumns() const {
    return program().edition().fmGridLayout() != FmGridLayout::FiveColumns;
}

void FlightModelGrid::GridSet(const std::string& FMfolder) {
    platform::Grid& g = page.G1;
    core::Program& prog = program();
    const Edition& edition = prog.edition();
    // The plain cell colour is taken from the grid before any row is painted for the new set.
    // markRow and a refused installation paint with it to take a colour away.
    if (g.rows() > 0 && g.cols() > 0) {
        prog.state().DefaultCellColour = g.cellBackColor();
    }

    const FlightModelSet set =
        readFlightModelSet(FMfolder, FmGridOptions::of(edition),
                           gamedata::FillAircraftCodes(edition.aircraftCodeTable()));
    // This return comes before the grid is touched, so a folder without aircraft leaves the
    // previous set's rows, folder label and fuel values as they were.
    if (!set.hasAircraftFolders) {
        return;
    }
    // requestFor and PreviewFlightModel join this caption with a row's folder name to find the
    // aircraft on disk, so it must change together with the rows.
    if (auto* label2 = core::reach(window_, core::seams::kFmSetFolder)) {
        label2->setCaption(FMfolder + "\\");
    }

    // A fresh grid: every mark and colour of the last set goes.
    const bool seven = sevenColumns();
    // The fixed header is given up before the grid shrinks to one row, and it is fixed again
    // further down once there is a data row beneath it.
    g.setFixedRows(0);
    g.setRows(1);
    g.setCols(seven ? 7 : 5);
    g.setFixedCols(0);
    g.clear();
    for (int c = 0; c < g.cols(); ++c) {
        g.setCellBackColor(0, c, 0);
    }
    // The columns shown share the grid's width: the slot code and the name; the folder name
    // and the slot's code; the folder name (or, sorted, the aircraft name) and the mark.
    if (edition.fmGridLayout() == FmGridLayout::FiveColumns) {
        // The array index is the column number, and width 0 hides a column whose text is still
        // read by the code. In a grid 6000 wide the slot code takes 540 and the name 6000 - 315 -
        // 540 = 5145.
        const int widths[] = {0, 0, kCodeWidth, nameColumnWidth(g, kCodeWidth), 0};
        for (int c = 0; c < 5; ++c) {
            g.setColWidth(c, widths[c]);
        }
    } else if (edition.fmGridLayout() == FmGridLayout::SevenColumnsSlotCode) {
        const int widths[] = {nameColumnWidth(g, kCodeWidth), 0, 0, 0, 0, kCodeWidth, 0};
        for (int c = 0; c < 7; ++c) {
            g.setColWidth(c, widths[c]);
        }
    } else {
        const int widths[] = {nameColumnWidth(g, kMarkWidth), 0, 0, 0, kMarkWidth, 0, 0};
        for (int c = 0; c < 7; ++c) {
            g.setColWidth(c, widths[c]);
        }
    }
    g.setColAlignment(2, kLeftAligned);
    g.setColAlignment(kMarkCol, kLeftAligned);

    g.setRows(1 + static_cast<int>(set.rows.size()));
    // Row 0 is the header, so grid row r shows set row r - 1. The column numbers are a fixed
    // contract with the rest of the class: 0 folder, 1 slot text, 2 code, 3 name, 5 upper-case
    // code and 6 slot number. Column 4 is left to the installation mark.
    for (int r = 1; r < g.rows(); ++r) {
        const FmGridRow& row = set.rows[static_cast<std::size_t>(r - 1)];
        g.setTextMatrix(r, 0, row.folder);
        g.setTextMatrix(r, 1, row.slotText);
        g.setTextMatrix(r, 2, row.code);
        g.setTextMatrix(r, 3, row.name);
        if (seven) {
            g.setTextMatrix(r, 5, row.upperCode);
            g.setTextMatrix(r, 6, std::to_string(row.slot));
        }
    }
    // The folder names go over in grid order, because the marks are later asked for by row number.
    if (auto* listed = window_.page<AircraftGridRows>()) {
        std::vector<std::string> names;
        for (const FmGridRow& row : set.rows) {
            names.push_back(row.folder);
        }
        listed->listed(std::move(names));
    }
    if (g.rows() > 1) {
        g.setFixedRows(1);
    }
    g.setTextMatrix(0, 2, "Slot");
    g.setTextMatrix(0, 3, "Aircraft");
    g.setCol(1);
    g.setVisible(true);

    // A set without a fuel table leaves MaxFuel at its earlier values. The fuel page is told in
    // either case, so it can deal with the absence itself.
    if (set.maxFuel) {
        MaxFuel = *set.maxFuel;
    }
    if (auto* fuel = window_.page<FuelGridPage>()) {
        fuel->FillFuel(set.maxFuel);
    }
    // Skipped folders are reported together after the grid is complete, so one incomplete folder
    // does not keep the others from being offered.
    if (!set.withoutAircraftFile.empty()) {
        std::string names;
        for (const auto& folder : set.withoutAircraftFile) {
            names += "\r\n" + folder;
        }
        prog.warn("These aircraft folders hold no aircraft file (*.zek) and are not offered:" +
                  names);
    }
}

void FlightModelGrid::SeeFrames(bool oui) {
    const Edition& edition = program().edition();
    page.Frame6.setVisible(oui);
    if (edition.fmHoverShowsSlotAndFiltersSkins()) {
        // The slot labels go with the frame; the linked-skin button and the slot switch's
        // target only while "Find skin last!" is ticked.
        if (slotAndCode) {
            slotAndCode->FmSlotCaption.setVisible(oui);
            slotAndCode->FmSlot.setVisible(oui);
        }
        // This branch can show the two controls but does not hide them, also when the frame is
        // being hidden.
        if (page.Check16.ticked()) {
            page.Label31.setVisible(true);
            if (auto* slotSwitch = window_.page<SlotSwitch>()) {
                slotSwitch->SwitchTo.setVisible(true);
            }
        }
        // These editions stop here, so the tick of Check16 survives the call; the code below
        // clears it.
        return;
    }
    page.Label44.setVisible(!oui);
    page.Check16.setValue(0);
    page.Label31.setVisible(oui);
    if (edition.seeFramesEnablesPlaneSetOk()) {
        if (auto* ok = window_.control<platform::Label>("Label47")) {
            // Disabling first and enabling on true makes the label follow the argument in the V40
            // form. In the other forms a call with false leaves its state alone.
            if (edition.planeSetForm() == PlaneSetForm::V40) {
                ok->setEnabled(false);
            }
            if (oui) {
                ok->setEnabled(true);
            }
        }
    }
}

void FlightModelGrid::SelectFlightModel() {
    page.Check16.setValue(0);
    // With the slot switch the aircraft goes into every slot chosen there, in list order.
    auto* slotSwitch = program().edition().targetSlotSource() == TargetSlotSource::SlotSwitch
                           ? window_.page<SlotSwitch>()
                           : nullptr;
    // Without a slot switch, or with no slot listed in it, there is one installation, and
    // requestFor works out its target.
    if (slotSwitch == nullptr || slotSwitch->List11.listCount() == 0) {
        G1DC();
        return;
    }
    const platform::ListBox& slots = slotSwitch->List11;
    // The row is remembered and set again before each pass, so every slot gets the same aircraft
    // even if an installation moves the current row. With "3" and "7" in the list, G1DC runs
    // twice, and SwitchTo reads "3" and then "7" when requestFor looks at it.
    const int row = page.G1.row();
    for (int i = 0; i < slots.listCount(); ++i) {
        slotSwitch->SwitchTo.setCaption(slots.list(i));
        page.G1.setRow(row);
        G1DC();
    }
}

int FlightModelGrid::ownSlotOf(int row) const {
    // Seven-column layouts keep the slot number in column 6; the five-column layout has just the
    // slot text in column 1. Both are parsed the same way.
    return slotOfCell(page.G1.textMatrix(row, sevenColumns() ? 6 : 1));
}

FuelOption FlightModelGrid::chosenFuel() const {
    constexpr FuelOption kOptions[] = {FuelOption::Full, FuelOption::ThreeQuarters,
                                       FuelOption::Half, FuelOption::Quarter};
    // The option's index picks the fuel: 0 full, 1 three quarters, 2 half, 3 a quarter. An option
    // the page lacks is skipped, and with none chosen the tank is full.
    for (int i = 0; i < 4; ++i) {
        if (page.Option1.has(i) && page.Option1[i].value()) {
            return kOptions[i];
        }
    }
    return FuelOption::Full;
}

InstallRequest FlightModelGrid::requestFor(int row) const {
    const core::Program& prog = program();
    const Edition& edition = prog.edition();
    InstallRequest request;
    request.eawDir = prog.state().EAWDir;
    request.zekDir = prog.state().ZEKDir;
    const auto* label2 = core::reach(window_, core::seams::kFmSetFolder);
    request.aircraftFolder = platform::joinPath(
        label2 != nullptr ? label2->caption() : std::string(), page.G1.textMatrix(row, 0));
    request.ownSlot = ownSlotOf(row);
    const TargetSlotSource source = edition.targetSlotSource();
    // A label that cannot be reached leaves its field of the request as it was constructed.
    if (source == TargetSlotSource::PlaneSetLabels || source == TargetSlotSource::OwnSlotOnly) {
        if (const auto* target = core::reach(window_, core::seams::kTargetSlot)) {
            request.targetSlot = target->caption();
        }
        if (const auto* code = core::reach(window_, core::seams::kTargetCode)) {
            request.targetCode = code->caption();
        }
    }
    const SlotSwitch* slotSwitch =
        source == TargetSlotSource::SlotSwitch ? window_.page<SlotSwitch>() : nullptr;
    if (slotSwitch != nullptr) {
        // "On" and "Skin" install into the switch's slot; "Skin" also takes its code.
        const bool skin = slotSwitch->Option11[2].value();
        // With the switch caption "7", "On" sets just the target slot to "7"; "Skin" sets it as
        // well and adds the code that the edition's table has for slot 7. With neither option, or
        // with an empty caption, no target is set. A number that is no valid slot yields no code.
        const bool switched = slotSwitch->Option11[1].value() || skin;
        const std::string& target = slotSwitch->SwitchTo.caption();
        if (switched && !target.empty()) {
            request.targetSlot = target;
            auto slot = gamedata::AircraftSlot::from(slotOfCell(target));
            if (skin && slot) {
                request.targetCode = std::string(
                    gamedata::FillAircraftCodes(edition.aircraftCodeTable()).code(*slot));
            }
        }
    }
    // Other fuel models leave the request's fuel at its default, since the options do not act
    // during the installation there.
    if (edition.fuelModel() == FuelModel::ScaleAtInstall) {
        request.fuel = chosenFuel();
    }
    return request;
}

// The editions before the slot byte colour the name column only.
void FlightModelGrid::paintRow(int row, std::int64_t colour) {
    page.G1.setCellBackColor(row, 3, colour);
    if (program().edition().installWritesTargetSlotByte()) {
        page.G1.setCellBackColor(row, 0, colour);
    }
}

// Policy: a row installed into a slot is the only row marked for that slot; rows of other
// slots keep their marks.
void FlightModelGrid::markRow(int row, int slot) {
    // Colour and mark are changed side by side for each row, as nothing else ties them together.
    // AircraftGridRows must be attached to the window before this is called, because the page is
    // used without a null test.
    platform::Grid& g = page.G1;
    AircraftGridRows& rows = *window_.page<AircraftGridRows>();
    for (int r = 1; r < g.rows(); ++r) {
        if (r != row && rows.installed(r) && slotOfCell(g.textMatrix(r, 1)) == slot) {
            paintRow(r, program().state().DefaultCellColour);
            rows.setInstalled(r, false);
        }
    }
    paintRow(row, kInstalledColour);
    rows.setInstalled(row, true);
}

// Installs in a strict order: screen state, the row's name, the checks, the write, then the marks
// and the records. A return before the write leaves the files, the fuel table and the installed
// marks as they were, so new steps that record a success belong after it.
void FlightModelGrid::G1DC() {
    core::Program& prog = program();
    const Edition& edition = prog.edition();
    if (edition.installTestsFormReady() && !window_.FormReady) {
        return;
    }
    if (auto* skins = window_.page<SkinGrid>()) {
        skins->PictureSelectsSkin = false;
    }
    if (edition.installWritesTargetSlotByte()) {
        constexpr const char* kNotActive = "Selection by picture is NOT active!";
        if (edition.pictureSelectionCaptionInFrame5()) {
            page.Frame5.setCaption(kNotActive);
        } else {
            page.PicASkin.setCaption(kNotActive);
        }
    }
    platform::Grid& g = page.G1;
    // Row 0 is the header and holds no aircraft, so the smallest row that can be installed is 1.
    const int row = g.row();
    if (row < 1 || row >= g.rows()) {
        return;
    }
    page.Image2.setPicture(prog.state().BackgroundPicture);
    const std::string folder = g.textMatrix(row, 0);
    if (edition.installWritesTargetSlotByte()) {
        Pflabel.setCaption(folder);
    }
    if (edition.installSelectsSlotFilter()) {
        // The slot filter shows the aircraft's own slot (its entries follow "All" and
        // "Selected").
        auto* filter = window_.control<platform::ListBox>("List1");
        // "All" and "Selected" take entries 0 and 1, so slot 5 is entry 7. The filter follows the
        // aircraft's own slot even when the target is another one, and an entry beyond the list
        // leaves it unchanged.
        const int entry = ownSlotOf(row) + 2;
        if (filter != nullptr && entry < filter->listCount()) {
            filter->setListIndex(entry);
        }
    }
    // A caller that coloured the row before the call gets it plain again when nothing was
    // installed, so the colour never shows an aircraft the game does not hold.
    const auto refuse = [&](const std::string& message) {
        if (!window_.page<AircraftGridRows>()->installed(row)) {
            paintRow(row, prog.state().DefaultCellColour);
        }
        prog.warn(message);
    };
    // The name becomes part of a path that is read from, so anything but a plain name is turned
    // down before a path is built.
    if (!platform::isPlainName(folder)) {
        refuse("The aircraft folder \"" + folder + "\" cannot be installed.");
        return;
    }

    // Everything is read and checked before the first byte is written.
    const InstallRequest request = requestFor(row);
    const InstallOptions options = InstallOptions::of(edition);
    auto inputs = readInstallInputs(request, options);
    // A failed read is passed on as the plan's error, so the one test below covers both steps. It
    // also means that a valid plan implies valid inputs, on which the dereference in the write
    // relies.
    auto plan =
        inputs ? planInstallation(*inputs, options) : platform::Result<InstallPlan>(inputs.error());
    if (!plan) {
        refuse("The aircraft " + folder + " was not installed, and no game file was changed:\r\n" +
               plan.error().describe());
        return;
    }
    // The message does not claim that no game file was changed, as the one above does, because the
    // failure comes from the writing itself.
    if (auto written = writeInstallation(request, *plan, *inputs); !written) {
        refuse("The aircraft " + folder + " was not installed:\r\n" + written.error().describe());
        return;
    }

    // The slot comes from the plan, which has settled on one, and not from the request, whose
    // target may be empty.
    CurrentSlot = plan->slot.number();
    MaxFuel[plan->slot.index()] = plan->maxFuel;
    markRow(row, CurrentSlot);
    if (edition.fuelModel() == FuelModel::ScaleAtInstall) {
        // Every installation starts at full fuel unless the option is chosen anew.
        page.Option1[0].setValue(true);
    } else if (edition.fuelModel() == FuelModel::OptionsAfterInstall) {
        // The fuel options of these editions act afterwards on the slot shown here.
        page.Label26.setCaption(std::to_string(MaxFuel[plan->slot.index()]));
        if (auto* position = core::reach(window_, core::seams::kTargetSlot)) {
            position->setCaption(std::to_string(FuelPosition[plan->slot.index()]));
        }
    }
    // The list of game files is read again because the installation has just written to the
    // folder; a list without a path has nothing to show.
    if (auto* gameFiles = core::reach(window_, core::seams::kGameFiles);
        gameFiles != nullptr && !gameFiles->path().empty()) {
        gameFiles->refresh();
    }
    // Notices belong to an installation that succeeded, so they are shown after the write and do
    // not stop it.
    for (const auto& notice : plan->notices) {
        prog.warn(notice);
    }
    if (auto* skins = window_.page<SkinGrid>();
        skins != nullptr && skins->linkedSkins() != nullptr && edition.linkedSkinsLive()) {
        skins->linkedSkins()->AircraftInstalled(request.aircraftFolder);
    }
    // Saving comes last, when the slot and the marks already describe the new installation.
    // Refused installations return earlier and save nothing.
    window_.inisave();
    window_.WriteFoldersLoaded();
}

void FlightModelGrid::PreviewFlightModel() {
    const Edition& edition = program().edition();
    platform::Grid& g = page.G1;
    const int row = g.mouseRow();
    const bool newest = edition.fmHoverForm() == FmHoverForm::Newest;
    // Mouse moves arrive in quick succession, and each one handled here searches a folder and
    // reads a file. The newest form therefore skips a move within the row it handled last.
    if (newest && (row == lastHoverRow_ || g.rows() < 2)) {
        return;
    }
    if (row < 0 || row >= g.rows()) {
        return;
    }
    const auto* label2 = core::reach(window_, core::seams::kFmSetFolder);
    const std::string folder = platform::joinPath(
        label2 != nullptr ? label2->caption() : std::string(), g.textMatrix(row, 0));
    // It stays empty when the folder or its contents.txt is missing or cannot be read; the text
    // box then keeps the text of the row shown before.
    std::optional<std::string> description;
    if (!folder.empty() && platform::folderExists(folder)) {
        const auto names = platform::listFiles(folder, "contents.txt");
        if (!names.empty()) {
            if (auto bytes = platform::readFile(platform::joinPath(folder, names.front()))) {
                description = descriptionText(*bytes);
            }
        }
    }
    if (newest) {
        page.Label30.setVisible(false);
        if (description) {
            page.Text10.setText(*description);
        }
        lastHoverRow_ = row;
    } else {
        // The skin frame's description box is the one place a description shows.
        if (description) {
            page.Text10.setText(*description);
        }
        page.Image2.setPicture(program().state().BackgroundPicture);
    }
    // The header row has no slot or code, so it changes neither the labels nor the skin filter.
    if (edition.fmHoverShowsSlotAndFiltersSkins() && row >= 1) {
        const std::string code = platform::upperAnsi(g.textMatrix(row, 5));
        if (slotAndCode) {
            slotAndCode->FmSlot.setCaption(g.textMatrix(row, 6));
            slotAndCode->FmCode.setCaption(code);
        }
        platform::Grid& skins = page.SK1;
        for (int r = 1; r < skins.rows(); ++r) {
            // With Check16 ticked, a skin row stays in sight when its column 2 equals the hovered
            // aircraft's code in capitals; the others get height 0. Unticked, the next hover over
            // an aircraft gives the skin rows the header's height again, so hidden ones return.
            const bool shown = !page.Check16.ticked() || skins.textMatrix(r, 2) == code;
            skins.setRowHeight(r, shown ? skins.rowHeight(0) : 0);
        }
    }
}

void FlightModelGrid::SortAircraftGrid() {
    const Edition& edition = program().edition();
    platform::Grid& g = page.G1;
    if (g.rows() < 2 || g.cols() < 4) {
        return;
    }
    // The label names what the next click will do. While it reads "Sort by aircraft name" the
    // click sorts by column 3 and changes the caption; the click after that sorts by column 0 and
    // puts this caption back.
    const bool byName = page.Label50.caption() == kSortByName;
    const int column = byName ? 3 : 0;
    if (edition.fmSortLabel() == FmSortLabel::Newest) {
        // Folder and aircraft name take turns in one space, so the larger of the two widths is the
        // one in use. With widths 4000 and 0, sorting by name gives column 3 the 4000 and hides
        // column 0.
        const int name = std::max(g.colWidth(0), g.colWidth(3));
        g.setColWidth(3, byName ? name : 0);
        g.setColWidth(0, byName ? 0 : name);
    }
    // The sort call names no column, so the selection is first narrowed to the one that is to be
    // the key.
    g.setCol(column);
    g.setColSel(column);
    g.setRowSel(g.row());
    g.sort(1);
    if (auto* rows = window_.page<AircraftGridRows>()) {
        // Sorting moves rows, while the installed marks go by row number, so AircraftGridRows must
        // be told before a mark is asked for again.
        rows->sorted();
    }
    page.Label50.setCaption(byName ? std::string(edition.fmSortLabelSecondCaption())
                                   : std::string(kSortByName));
}

void attachFlightModelGrid(core::MainWindow& window) {
    auto* page = window.page<SkinSelectionPage>();
    // One instance per window: a second one would take over the page's events and the window's
    // hooks.
    if (page != nullptr && window.page<FlightModelGrid>() == nullptr &&
        window.program().edition().planesGridForm() == PlanesGridForm::ListGrid) {
        window.attach(std::make_unique<FlightModelGrid>(window, *page));
    }
}

}  // namespace zek::aircraft
