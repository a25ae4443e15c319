/*
 * Loads the `KC` lines into the hidden grid `G7`, below a caption row, and turns clicks on the
 * options into that grid's current row. The current row is the shared state: option index i stands
 * for row i + 1, and row 0 yields no line. fillKeyControls sizes the grid that later clicks are
 * checked against, so it has to come before a choice. A choice then updates the labels, KCNumber
 * and ApplyKCRow and calls inisave.
 */
#include "app/key_controls.h"

#include <string>
#include <vector>

#include "app/kc_file.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::app {

namespace {

constexpr int kFirstCodeColumnWidth = 720;

// The key-control line of row r of `G7`, when the grid has that row.
bool hasLine(const KeyControls& form, int row) {
    // Row 0 is the caption row: with 3 lines in `KC` the grid has 4 rows, and rows 1 to 3 pass.
    return row >= 1 && row < form.hidden.G7.rows();
}

}  // namespace

KeyControls::KeyControls(core::MainWindow& window, GeneralSettingsPage& general,
                         InvisiblesPage& hidden)
    : core::Behaviour(window), general(general), hidden(hidden) {
    general.Option13.onClick = [this](int index) { SelectKeyControl(index); };
    general.Option13.onMouseMove = [this](int index) { ShowKeyControlHint(index); };
    // The caption must match exactly, in the edition's own form ("#7" or "# 7"). Disabled options
    // are passed over because they have no line behind them; without a match nothing changes.
    window_.ChooseKeyControl.set([this](const std::string& caption) {
        // `this->` is needed: the constructor's parameter of the same name hides the member, and
        // the lambda captures just `this`.
        auto& options = this->general.Option13;
        for (int i = 0; options.has(i); ++i) {
            if (options[i].enabled() && options[i].caption() == caption) {
                options[i].setValue(true);
                return;
            }
        }
    });
    general.Frame13.onMouseMove = [this] { ClearKeyControlHint(); };
    hidden.G7.onClick = [this] { ShowKeyControl(); };
    hidden.Command15.onClick = [this] { SetKeyControl(); };
    general.Check4.onClick = [this] { ToggleCheatcheck(); };
    if (program().edition().hasKcDoubleClickReset()) {
        general.Label21.onDblClick = [this] { ClearKeyControlChoice(); };
    }
}

platform::Status KeyControls::fillKeyControls() {
    hidden.G7.setFixedRows(0);
    hidden.G7.setFixedCols(0);
    hidden.G7.setCols(kKeyControlFieldLimit);
    hidden.G7.setRows(1);
    hidden.G7.setColWidth(0, hidden.G7.width());
    hidden.G7.setColAlignment(0, 1);
    for (int c = 1; c < kKeyControlFieldLimit; ++c) {
        hidden.G7.setColWidth(c, kFirstCodeColumnWidth);
    }
    hidden.G7.setTextMatrix(0, 0, "Feature to be disabled:");

    platform::Status status;
    std::vector<KeyControlLine> lines;
    const std::string path = platform::joinPath(program().state().EAWDir, "KC");
    if (program().edition().hasKcFile() && platform::fileExists(path)) {
        if (auto bytes = platform::readFile(path, platform::kTextFileLimit); bytes) {
            lines = parseKeyControlFile(*bytes);
        } else {
            // The error is kept, not returned here, so that the steps below still empty the grid
            // and hide the options of an earlier fill.
            status = bytes.error();
        }
    }
    hidden.G7.setRows(static_cast<int>(lines.size()) + 1);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (std::size_t f = 0; f < lines[k].size(); ++f) {
            hidden.G7.setTextMatrix(static_cast<int>(k) + 1, static_cast<int>(f), lines[k][f]);
        }
    }
    hidden.G7.setRow(0);

    general.Option13.forEach([](int, Option& option) {
        option.setVisible(false);
        option.setEnabled(false);
    });
    // n is the grid row and n - 1 the option index. The loop ends at the first missing option, so
    // surplus lines stay in the grid without a button.
    for (int n = 1; n <= static_cast<int>(lines.size()) && general.Option13.has(n - 1); ++n) {
        Option& option = general.Option13[n - 1];
        option.setVisible(true);
        option.setEnabled(true);
        const char* mark = program().edition().keyControlCaptionsWithoutBlank() ? "#" : "# ";
        option.setCaption(mark + platform::CStr(n));
    }
    return status;
}

// A chosen line comes back as wide as the grid, so fields that its `KC` line lacks are present as
// entries too.
std::vector<std::string> KeyControls::chosenKeyControlLine() const {
    std::vector<std::string> line;
    const int row = hidden.G7.row();
    if (hasLine(*this, row)) {
        for (int c = 0; c < hidden.G7.cols(); ++c) {
            line.push_back(hidden.G7.textMatrix(row, c));
        }
    }
    return line;
}

void KeyControls::SelectKeyControl(int index) {
    const int row = index + 1;
    if (!hasLine(*this, row)) {
        // A number beyond the lines of KC (an online code from another collection) chooses
        // nothing: the option it selected is cleared and the previous choice stays.
        if (general.Option13.has(index)) {
            general.Option13[index].setValue(false);
        }
        const int previous = hidden.G7.row();
        // ClearKeyControlChoice empties Label21 but leaves the grid row, so an empty label means
        // there is no earlier choice to restore.
        if (!general.Label21.caption().empty() && hasLine(*this, previous) && previous != row) {
            general.Option13[previous - 1].setValue(true);
        }
        return;
    }
    // The row is set first because ShowKeyControl and SetKeyControl both read it.
    hidden.G7.setRow(row);
    hidden.G7.setCol(0);
    ShowKeyControl();
    general.Label21.setCaption(general.Option13[index].caption());
    program().state().KCNumber = row;
    SetKeyControl();
    if (program().edition().hasKcCode()) {
        // Option index 6 is row 7 and gives "07" while Check4 is ticked, otherwise "00".
        general.Label40.setCaption(general.Check4.ticked() ? kcCode(row) : "00");
    }
    // SetKeyControl called inisave before Label40 changed; this call runs with the new code in
    // place.
    window_.inisave();
}

void KeyControls::ShowKeyControl() {
    // Both labels are reset first, so a row without a line leaves no values of the previous choice
    // behind.
    hidden.HUDLab.setCaption("");
    hidden.DispLab.setCaption(OrigDisplayInfo);
    if (!hasLine(*this, hidden.G7.row())) {
        return;
    }
    const KeyControlLook look = lookOfKeyControlLine(chosenKeyControlLine(), OrigDisplayInfo);
    hidden.HUDLab.setCaption(look.hudColour);
    hidden.DispLab.setCaption(look.displayInfo);
}

void KeyControls::SetKeyControl() {
    if (hidden.G7.row() > 0) {
        ApplyKCRow = true;
        window_.inisave();
    }
}

void KeyControls::ToggleCheatcheck() {
    if (program().edition().hasKcCode()) {
        std::string code = "00";
        // The code comes from the selected option, not from the grid row, which can outlive a
        // cleared choice. With no option selected it stays "00".
        general.Option13.forEach([this, &code](int index, const Option& option) {
            if (option.value() && general.Check4.ticked()) {
                code = kcCode(index + 1);
            }
        });
        general.Label40.setCaption(code);
    }
    window_.inisave();
}

void KeyControls::ClearKeyControlChoice() {
    general.Label21.setCaption("");
    general.Check4.setValue(0);  // when it was ticked, its own handler sets "00" and rebuilds
    general.Option13.forEach([](int, Option& option) { option.setValue(false); });
    // Runs after the options are cleared, and also covers a cheatcheck that was already unticked.
    window_.inisave();
}

void KeyControls::ShowKeyControlHint(int index) {
    const int row = index + 1;
    general.Label18.setCaption(hasLine(*this, row) ? hidden.G7.textMatrix(row, 0) : std::string());
}

void KeyControls::ClearKeyControlHint() {
    general.Label18.setCaption("");
}

}  // namespace zek::app
