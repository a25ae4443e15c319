#include <string>
#include <vector>

#include "app/kc_file.h"
#include "app/zek_form.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::app {

namespace {

constexpr int kFirstCodeColumnWidth = 720;

// The key-control line of row r of `G7`, when the grid has that row.
bool hasLine(const ZEKForm& form, int row) {
    return row >= 1 && row < form.G7.rows();
}

}  // namespace

void ZEKForm::wireKeyControls() {
    Option13.onClick = [this](int index) { SelectKeyControl(index); };
    Option13.onMouseMove = [this](int index) { ShowKeyControlHint(index); };
    Frame13.onMouseMove = [this] { ClearKeyControlHint(); };
    G7.onClick = [this] { ShowKeyControl(); };
    Command15.onClick = [this] { SetKeyControl(); };
    Check4.onClick = [this] { ToggleCheatcheck(); };
    if (program().edition().hasKcDoubleClickReset()) {
        Label21.onDblClick = [this] { ClearKeyControlChoice(); };
    }
}

platform::Status ZEKForm::fillKeyControls() {
    G7.setFixedRows(0);
    G7.setFixedCols(0);
    G7.setCols(kKeyControlFieldLimit);
    G7.setRows(1);
    G7.setColWidth(0, G7.width());
    G7.setColAlignment(0, 1);
    for (int c = 1; c < kKeyControlFieldLimit; ++c) {
        G7.setColWidth(c, kFirstCodeColumnWidth);
    }
    G7.setTextMatrix(0, 0, "Feature to be disabled:");

    platform::Status status;
    std::vector<KeyControlLine> lines;
    const std::string path = platform::joinPath(program().state().EAWDir, "KC");
    if (program().edition().hasKcFile() && platform::fileExists(path)) {
        if (auto bytes = platform::readFile(path); bytes) {
            lines = parseKeyControlFile(*bytes);
        } else {
            status = bytes.error();
        }
    }
    G7.setRows(static_cast<int>(lines.size()) + 1);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (std::size_t f = 0; f < lines[k].size(); ++f) {
            G7.setTextMatrix(static_cast<int>(k) + 1, static_cast<int>(f), lines[k][f]);
        }
    }
    G7.setRow(0);

    Option13.forEach([](int, Option& option) {
        option.setVisible(false);
        option.setEnabled(false);
    });
    for (int n = 1; n <= static_cast<int>(lines.size()) && Option13.has(n - 1); ++n) {
        Option& option = Option13[n - 1];
        option.setVisible(true);
        option.setEnabled(true);
        option.setCaption("# " + platform::CStr(n));
    }
    return status;
}

std::vector<std::string> ZEKForm::chosenKeyControlLine() const {
    std::vector<std::string> line;
    const int row = G7.row();
    if (hasLine(*this, row)) {
        for (int c = 0; c < G7.cols(); ++c) {
            line.push_back(G7.textMatrix(row, c));
        }
    }
    return line;
}

void ZEKForm::SelectKeyControl(int index) {
    const int row = index + 1;
    if (!hasLine(*this, row)) {
        // A number beyond the lines of KC (an online code from another collection) chooses
        // nothing: the option it selected is cleared and the previous choice stays.
        if (Option13.has(index)) {
            Option13[index].setValue(false);
        }
        const int previous = G7.row();
        if (!Label21.caption().empty() && hasLine(*this, previous) && previous != row) {
            Option13[previous - 1].setValue(true);
        }
        return;
    }
    G7.setRow(row);
    G7.setCol(0);
    ShowKeyControl();
    Label21.setCaption(Option13[index].caption());
    program().state().KCNumber = row;
    SetKeyControl();
    if (program().edition().hasKcCode()) {
        KCCode = Check4.ticked() ? kcCode(row) : "00";
        Label40.setCaption(KCCode);
    }
    inisave();
}

void ZEKForm::ShowKeyControl() {
    HUDLab.setCaption("");
    DispLab.setCaption(OrigDisplayInfo);
    if (!hasLine(*this, G7.row())) {
        return;
    }
    const KeyControlLook look = lookOfKeyControlLine(chosenKeyControlLine(), OrigDisplayInfo);
    HUDLab.setCaption(look.hudColour);
    DispLab.setCaption(look.displayInfo);
}

void ZEKForm::SetKeyControl() {
    if (G7.row() > 0) {
        ApplyKCRow = true;
        inisave();
    }
}

void ZEKForm::ToggleCheatcheck() {
    if (program().edition().hasKcCode()) {
        KCCode = "00";
        Option13.forEach([this](int index, const Option& option) {
            if (option.value() && Check4.ticked()) {
                KCCode = kcCode(index + 1);
            }
        });
        Label40.setCaption(KCCode);
    }
    inisave();
}

void ZEKForm::ClearKeyControlChoice() {
    Label21.setCaption("");
    Check4.setValue(0);  // when it was ticked, its own handler sets "00" and rebuilds
    Option13.forEach([](int, Option& option) { option.setValue(false); });
    inisave();
}

void ZEKForm::ShowKeyControlHint(int index) {
    const int row = index + 1;
    Label18.setCaption(hasLine(*this, row) ? G7.textMatrix(row, 0) : std::string());
}

void ZEKForm::ClearKeyControlHint() {
    Label18.setCaption("");
}

}  // namespace zek::app
