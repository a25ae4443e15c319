/*
 * Lets the user pick a mode and several target slots, and keeps the picks as text in two controls.
 * SwitchTo holds the slot clicked last and the hidden List11 holds every selected slot, rebuilt on
 * each mouse release. Positions in List7 stand for slot numbers, so it has to be filled in slot
 * order.
 */
#include "aircraft/slot_switch.h"

#include "core/page_layout.h"
#include "core/program.h"
#include "gamedata/aircraft_codes.h"

namespace zek::aircraft {

using namespace core::layout;

SlotSwitch::SlotSwitch(core::MainWindow& window, SkinSelectionPage& skins)
    : core::Behaviour(window), page(skins) {
    Option11.addRange(0, 2);
    platform::Control* frame = &page.Frame6;
    // Under the fuel shares: the modes, the target slot and the chosen slots on the left, the
    // slot codes beside them.
    const int left = page.fmToolsLeft;
    constexpr const char* kModes[] = {"Off", "On", "Skin"};
    for (int i = 0; i < 3; ++i) {
        place(Option11[i], frame, left, 2400 + i * 270, 900, 255);
        Option11[i].setCaption(kModes[i]);
    }
    // "Off" is chosen before the click handler is set, so the hide call below puts the controls in
    // the matching state.
    Option11[0].setValue(true);
    place(SwitchTo, frame, left, 3240, 900, 240);
    SwitchTo.setToolTipText("Slot to switch to");
    SwitchTo.setBorderStyle(1);
    place(List7, frame, left + 1020, 2400, 900, 1500);
    List7.setMultiSelect(1);
    const auto codes = gamedata::FillAircraftCodes(program().edition().aircraftCodeTable());
    for (const auto slot : gamedata::AircraftSlot::all()) {
        List7.addItem(std::string(codes.code(slot)));
    }
    place(List11, frame, left, 3540, 900, 360);
    hide({&List7, &SwitchTo, &List11});

    Option11.onClick = [this](int) { ShowSwitchSlots(); };
    List7.onMouseUp = [this] { PickSwitchSlots(); };
}

void SlotSwitch::ShowSwitchSlots() {
    // Switching to "Off" only hides the controls; the slots picked remain in them.
    const bool on = !Option11[0].value();
    List7.setVisible(on);
    SwitchTo.setVisible(on);
}

void SlotSwitch::PickSwitchSlots() {
    if (List7.listIndex() < 0) {
        return;
    }
    // With slots 3 and 7 selected and 7 clicked last, SwitchTo reads "7" and List11 holds "3" and
    // "7".
    SwitchTo.setCaption(std::to_string(List7.listIndex()));
    List11.clear();
    for (int i = 0; i < List7.listCount(); ++i) {
        if (List7.selected(i)) {
            List11.addItem(std::to_string(i));
        }
    }
}

void attachSlotSwitch(core::MainWindow& window) {
    if (!window.program().edition().hasSlotSwitch()) {
        return;
    }
    if (auto* skins = window.page<SkinSelectionPage>()) {
        window.attach(std::make_unique<SlotSwitch>(window, *skins));
    }
}

}  // namespace zek::aircraft
