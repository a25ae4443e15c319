#pragma once

#include "core/program.h"
#include "platform/controls/controls.h"

namespace zek::aircraft {

/// "Form1": the picture of the skin under the pointer in the plane-set table. In ZEKSelect43
/// and 44 a window without border or caption filled by the picture; before that a bordered
/// window with the picture and, below it, the skin's description.
class Form1 : public platform::Form {
  public:
    explicit Form1(core::Program& program);

    platform::Image Image1{*this, "Image1"};
    platform::TextBox Text1{*this, "Text1"};
};

/// "Form3": the description of a flight model of the plane-set window, in ZEKSelect40 to 42.
class Form3 : public platform::Form {
  public:
    explicit Form3(core::Program& program);

    platform::TextBox Text1{*this, "Text1"};
};

/// "Skin Selector": the skins that fit one slot of the plane-set table; a click shows a skin's
/// picture, a click on the picture writes that skin into the table's row.
class Form4 : public platform::Form {
  public:
    explicit Form4(core::Program& program);

    platform::Grid G{*this, "G"};
    platform::Image Image1{*this, "Image1"};
    platform::Label Label1{*this, "Label1"};
    platform::Label Label2{*this, "Label2"};  // the mask of the slot's skins
    platform::Label LMR{*this, "LMR"};        // the table row that opened the window
    platform::DirListBox D{*this, "D"};
    platform::FileListBox F{*this, "F"};

    /// Fills `G` with the folders of the skin folder that hold a file matching `F`'s mask.
    void FillSkinSelector();
    void ShowSelectorPicture();
    void ChooseSelectorSkin();

  private:
    core::Program& program_;
};

/// Registers the plane-set windows of the editions that have them.
void registerForms(core::Program& program);

}  // namespace zek::aircraft
