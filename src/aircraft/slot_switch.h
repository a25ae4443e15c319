#pragma once

#include "aircraft/skin_selection_page.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The slot switch of ZEKSelect38 and 39: "Off", "On" or "Skin", and a list of the slots to
/// install into. With "On" or "Skin" the flight-model grid's double-click installs the
/// aircraft into each slot chosen (`List11`), else into the last one clicked (`SwitchTo`);
/// "Skin" also gives it that slot's code.
class SlotSwitch : public core::Behaviour {
  public:
    SlotSwitch(core::MainWindow& window, SkinSelectionPage& page);

    SkinSelectionPage& page;
    Array<Option> Option11{window_, "Option11"};
    List List7{window_, "List7"};
    // The slot last clicked; the window's credits already go by the name Label32.
    Label SwitchTo{window_, "SwitchTo"};
    List List11{window_, "List11"};

    /// The click of the mode options.
    void ShowSwitchSlots();
    /// A mouse button released over the slot list.
    void PickSwitchSlots();
};

/// Attaches the slot switch to a window whose edition has it.
void attachSlotSwitch(core::MainWindow& window);

}  // namespace zek::aircraft
