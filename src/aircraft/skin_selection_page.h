#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/page.h"
#include "core/program.h"
#include "core/skin_set_choice.h"

namespace zek::aircraft {

/// "Skin selection": the skin grid, alternative aircraft, flight and skin folders.
class SkinSelectionPage : public core::Page {
  public:
    SkinSelectionPage(core::MainWindow& window, core::PagePlace place);

    Frame Frame9{window_, "Frame9"};
    Grid SK1{window_, "SK1"};
    Image Image2{window_, "Image2"};
    Text Text10{window_, "Text10"};
    Label skinname{window_, "skinname"};
    Label PicASkin{window_, "PicASkin"};
    Label Label30{window_, "Label30"};
    Label Label39{window_, "Label39"};       // "Clear all skins"
    Button Command12{window_, "Command12"};  // "Re-Name"
    Text Text3{window_, "Text3"};
    Check Check5{window_, "Check5"};  // "Include flt files"
    Label Label7{window_, "Label7"};
    Label Label42{window_, "Label42"};
    Label SkinSlotLab{window_, "SkinSlotLab"};
    Label SkinLab2{window_, "SkinLab2"};
    Frame Frame6{window_, "Frame6"};  // "Alternative FM/DMs:"
    Grid G1{window_, "G1"};
    Array<Option> Option1{window_, "Option1"};  // fuel
    Label Label50{window_, "Label50"};
    Label Label23{window_, "Label23"};
    Label Label25{window_, "Label25"};
    Label Label26{window_, "Label26"};
    Label Label31{window_, "Label31"};
    Check Check16{window_, "Check16"};  // "Find skin last!"
    Frame Frame5{window_, "Frame5"};    // "Flight and skin folders"
    List List10{window_, "List10"};
    /// The skin sets of Skins.ini and the current one, in the editions with skin sets.
    struct SkinSetList : core::SkinSetChoice {
        explicit SkinSetList(platform::Form& form) : form_(form) {}
        platform::ListBox& offered() override { return List8; }
        platform::Label& current() override { return Label48; }
        platform::Form& form_;
        List List8{form_, "List8"};
        Label Label48{form_, "Label48"};  // the current set
        Label Label49{form_, "Label49"};
    };
    std::unique_ptr<SkinSetList> skinSets =
        program().edition().hasSkinSets() ? std::make_unique<SkinSetList>(window_) : nullptr;
    Label Label44{window_, "Label44"};

    /// Where the slot lists of the plane-set editions stand in `Frame6`: the left and top of
    /// the first list's caption, and each list's width and height; the second stands beside.
    struct SlotListPlace {
        int left = 2040;
        int top = 2400;
        int width = 900;
        int listHeight = 1260;
    };
    SlotListPlace slotLists;
    /// Where the tool column beside `G1` starts in `Frame6`; the slot switch and the hovered
    /// aircraft's slot stand in it.
    int fmToolsLeft = 2040;
};

}  // namespace zek::aircraft
