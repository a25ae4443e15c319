#pragma once

#include <memory>

#include "campaign/target_area_table.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::campaign {

/// The target-area panel of the modification page: the six target areas of eaw.exe with
/// their towns and two numbers each, read into the boxes, edited there and written back in
/// one step. Its town list comes from the game's `tarnames.str` or the built-in names.
class TargetPanel {
  public:
    /// Builds the panel's controls in `container` (the modification page), `left` twips from
    /// its left edge, and wires them.
    TargetPanel(core::MainWindow& window, platform::Control& container, int left, int top);

    using Label = platform::Label;
    using Text = platform::TextBox;
    template <typename T>
    using Array = platform::ControlArray<T>;

    core::MainWindow& window_;
    platform::Frame Frame20{window_, "Frame20"};
    /// "Show Target Area modification panel", on the page, in the editions that hide the panel.
    std::unique_ptr<platform::CommandButton> TAMod;
    Array<Label> AreaName{window_, "AreaName"};  // the row names
    Array<Label> Label45{window_, "Label45"};    // the target boxes
    /// The two numbers of each row, in the editions that show them.
    std::unique_ptr<Array<Text>> Text12;
    std::unique_ptr<Array<Text>> Text13;
    platform::ListBox List8{window_, "List8"};  // the town list
    Label Label46{window_, "Label46"};          // the row chosen
    platform::CommandButton Tarshow{window_, "Tarshow"};
    platform::CommandButton TargSet{window_, "TargSet"};
    Label Label47{window_, "Label47"};  // the instructions

    /// "Show current targets": builds the town list and reads the table into the rows.
    void ShowCurrentTargets();
    /// Fills the six rows from eaw.exe.
    void ReadTargetTable();
    /// "Set new targets": writes the six rows into eaw.exe, all or nothing.
    void WriteTargetTable();
    /// A click on a row's name or target box chooses the row.
    void SelectTargetArea(int row);
    /// A click on a town puts it into the chosen row's target box.
    void PickTargetTown();
    void ShowTargetPanel();
    void HideTargetPanel();

  private:
    TargetRows rowsShown() const;

    TargetAreaOptions options_;
};

}  // namespace zek::campaign
