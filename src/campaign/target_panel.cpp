/*
 * Builds the target-area panel and carries its clicks. Showing the targets fills the town list and
 * then the rows from eaw.exe; a click on a row notes its number in Label46, and a click in the
 * list puts that town into the noted row. Until 'Set new targets' is clicked the changes exist
 * only in the controls, which serve as the panel's working state. The edition's form decides the
 * caption, the number boxes, whether the panel starts visible and how it is hidden.
 */
#include "campaign/target_panel.h"

#include <string>

#include "campaign/exe_patch_files.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "platform/files/paths.h"

namespace zek::campaign {

namespace {

using core::layout::place;

constexpr int kPanelWidth = 6270;
constexpr int kPanelHeight = 6660;
// Six rows fit above the help text: the last starts at 300 + 5 * 780 = 4200 and its number boxes
// end at 4785, while Label47 begins at 4860.
constexpr int kRowPitch = 780;
constexpr std::int64_t kPaleCyan = platform::rgb(0xC0, 0xFF, 0xFF);

// The caption tells which click hides the panel, so it must agree with the handlers set in the
// constructor.
std::string_view panelCaption(TargetAreaForm form) {
    switch (form) {
        case TargetAreaForm::V11:
        case TargetAreaForm::V1215:
            return "Target area/target modification";
        case TargetAreaForm::V1620:
            return "Target area/target modification - double click to hide";
        default:
            return "Target area/target modification - click to hide";
    }
}

}  // namespace

// The options are taken from the edition once, and the later methods rely on them to know whether
// the number boxes exist.
TargetPanel::TargetPanel(core::MainWindow& window, platform::Control& container, int left, int top)
    : window_(window), options_(targetAreaOptions(window.program().edition())) {
    const TargetAreaForm form = window.program().edition().targetAreaForm();
    const bool hideable = form == TargetAreaForm::V1620 || form == TargetAreaForm::V2129 ||
                          form == TargetAreaForm::V3034;

    place(Frame20, &container, left, top, kPanelWidth, kPanelHeight);
    Frame20.setCaption(std::string(panelCaption(form)));
    // These two forms start hidden; the TAMod button made below brings the panel into view.
    Frame20.setVisible(form != TargetAreaForm::V1620 && form != TargetAreaForm::V3034);

    if (options_.numberBoxes) {
        // Created only in editions that show the numbers. The pointers stay null otherwise, so
        // every use must first test numberBoxes.
        Text12 = std::make_unique<Array<Text>>(window_, "Text12");
        Text13 = std::make_unique<Array<Text>>(window_, "Text13");
    }
    for (int i = 0; i < static_cast<int>(kTargetAreaCount); ++i) {
        const int rowTop = 300 + kRowPitch * i;
        // The controls are added under the record's index, so the row number a click reports is
        // also the table index.
        Label& name = AreaName.add(i);
        place(name, &Frame20, 120, rowTop, 1320, 255);
        name.setCaption(std::string(options_.areaNames[static_cast<std::size_t>(i)]));
        Label& box = Label45.add(i);
        place(box, &Frame20, 1500, rowTop, 2700, 255);
        box.setBorderStyle(1);
        if (options_.numberBoxes) {
            place(Text12->add(i), &Frame20, 1500, rowTop + 300, 1320, 285);
            place(Text13->add(i), &Frame20, 2880, rowTop + 300, 1320, 285);
        }
    }
    place(List8, &Frame20, 4320, 300, 1830, 4455);

    place(Label47, &Frame20, 120, 4860, 6030, 1080);
    Label47.setBackColor(kPaleCyan);
    Label47.setWordWrap(true);
    Label47.setCaption(
        "Click 'Show current targets', then click in a target box (above), and then select the "
        "target name from the list alongside which will replace it. When you have finished "
        "click the 'Set new targets' button.");
    place(Tarshow, &Frame20, 120, 6060, 2400, 375);
    Tarshow.setCaption("Show current targets");
    place(Label46, &Frame20, 2640, 6120, 480, 255);
    Label46.setBorderStyle(1);
    place(TargSet, &Frame20, 3240, 6060, 2400, 375);
    TargSet.setCaption("Set new targets");

    // Forms without a way to hide the panel get no button to show it again.
    if (hideable) {
        TAMod = std::make_unique<platform::CommandButton>(window_, "TAMod");
        TAMod->onClick = [this] { ShowTargetPanel(); };
    }

    Tarshow.onClick = [this] { ShowCurrentTargets(); };
    TargSet.onClick = [this] { WriteTargetTable(); };
    // The name and the town box of a row both select it.
    AreaName.onClick = [this](int row) { SelectTargetArea(row); };
    Label45.onClick = [this](int row) { SelectTargetArea(row); };
    List8.onClick = [this] { PickTargetTown(); };
    // The first editions keep the panel in sight; the later ones hide it by a click on the
    // frame itself (only a double-click in the editions of October 2005).
    if (form == TargetAreaForm::V2129 || form == TargetAreaForm::V3034) {
        Frame20.onClick = [this] { HideTargetPanel(); };
    }
    // V2129 and V3034 set both handlers; hiding twice does no harm, as the second call sets the
    // same state.
    if (hideable) {
        Frame20.onDblClick = [this] { HideTargetPanel(); };
    }
}

// The list must be filled before the table is read, because ReadTargetTable takes the town names
// from List8. A message from the town list is shown as a warning, and the table is read all the
// same.
void TargetPanel::ShowCurrentTargets() {
    core::Program& program = window_.program();
    const TownList towns = loadTownList(program.state().EAWDir);
    List8.clear();
    for (const std::string& item : towns.items) {
        List8.addItem(item);
    }
    if (!towns.message.empty()) {
        program.warn(towns.message);
    }
    ReadTargetTable();
}

// Fills the rows from eaw.exe, using the items now in List8 to turn each stored index into a town.
void TargetPanel::ReadTargetTable() {
    core::Program& program = window_.program();
    std::vector<std::string> items;
    for (int i = 0; i < List8.listCount(); ++i) {
        items.push_back(List8.list(i));
    }
    auto rows = readTargetRows(platform::joinPath(program.state().EAWDir, "eaw.exe"), items);
    if (!rows) {
        program.warn("The target areas cannot be read." + std::string("\r\n") +
                     rows.error().describe());
        // Leaves before any row is touched, so the boxes keep what they showed.
        return;
    }
    for (int i = 0; i < static_cast<int>(kTargetAreaCount); ++i) {
        const TargetRow& row = (*rows)[static_cast<std::size_t>(i)];
        Label45[i].setCaption(row.town);
        if (options_.numberBoxes) {
            (*Text12)[i].setText(row.firstValue);
            (*Text13)[i].setText(row.secondValue);
        }
    }
}

// Collects the boxes as text without checking them. In editions without number boxes those fields
// stay empty, which tableFromRows accepts because it skips them under the same options.
TargetRows TargetPanel::rowsShown() const {
    TargetRows rows;
    for (int i = 0; i < static_cast<int>(kTargetAreaCount); ++i) {
        TargetRow& row = rows[static_cast<std::size_t>(i)];
        row.town = Label45[i].caption();
        if (options_.numberBoxes) {
            row.firstValue = (*Text12)[i].text();
            row.secondValue = (*Text13)[i].text();
        }
    }
    return rows;
}

// Sends all six rows, not just the changed ones. A town box still empty keeps its stored index,
// but an empty number box, where there are such boxes, is refused.
void TargetPanel::WriteTargetTable() {
    core::Program& program = window_.program();
    const platform::Status written = writeTargetRows(
        platform::joinPath(program.state().EAWDir, "eaw.exe"), rowsShown(), options_);
    if (!written) {
        program.warn("The target areas were not written." + std::string("\r\n") +
                     written.error().describe());
    }
}

void TargetPanel::SelectTargetArea(int row) {
    // The label doubles as the memory of the selected row, counted from 0: Normandy shows as 1.
    Label46.setCaption(std::to_string(row));
}

void TargetPanel::PickTargetTown() {
    const std::string& chosen = Label46.caption();
    const int index = List8.listIndex();
    // Needs both a selected row and a selected town; a click in the list before a row is chosen
    // changes nothing.
    if (chosen.empty() || index < 0) {
        return;
    }
    // Within this class only SelectTargetArea fills the label, always with a decimal number, so
    // stoi has digits to read.
    const int row = std::stoi(chosen);
    if (row < 0 || row >= static_cast<int>(kTargetAreaCount)) {
        return;
    }
    // Copies the item's full text, since the index at its head is what the write later takes from
    // the box.
    Label45[row].setCaption(List8.list(index));
}

void TargetPanel::ShowTargetPanel() {
    Frame20.setVisible(true);
}

// Changes only the visibility, so towns picked but not yet written are still in their boxes when
// the panel is shown again.
void TargetPanel::HideTargetPanel() {
    Frame20.setVisible(false);
}

}  // namespace zek::campaign
