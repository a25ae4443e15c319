/*
 * Adds the missing fuel options to the skin page and turns a click into a patch of planes.dat,
 * using the maximum fuel and position shown in two labels.
 */
#include "aircraft/fuel_option_buttons.h"

#include "aircraft/fuel_options.h"
#include "aircraft/fuel_write.h"
#include "core/control_seams.h"
#include "core/page_layout.h"
#include "core/program.h"

namespace zek::aircraft {

using namespace core::layout;

FuelOptionButtons::FuelOptionButtons(core::MainWindow& window, SkinSelectionPage& skins)
    : core::Behaviour(window), page(skins) {
    const int count = program().edition().fuelOptionCount();
    // The two smaller shares stand in a second column beside the first four.
    constexpr const char* kSmall[] = {"10%", "5%"};
    // Buttons the page already has are kept. Captions and places count from option 4, so the page
    // must bring at least four; option 5 gets "5%" at 900 + 270 = 1170.
    for (int i = page.Option1.count(); i < count && i < 6; ++i) {
        page.Option1.add(i);
        place(page.Option1[i], &page.Frame6, 3300, 900 + (i - 4) * 270, 900, 255);
        page.Option1[i].setCaption(kSmall[i - 4]);
    }
    page.Option1.onClick = [this](int index) { SetFuelPercent(index); };
}

void FuelOptionButtons::SetFuelPercent(int index) {
    // The position label may be absent from the window; the empty text then yields no patch and
    // the click does nothing.
    const auto* position = core::reach(window_, core::seams::kTargetSlot);
    (void)writeFuelPatch(
        program(),
        fuelOptionPatch(page.Label26.caption(),
                        position != nullptr ? position->caption() : std::string(), index));
}

void attachFuelOptionButtons(core::MainWindow& window) {
    if (window.program().edition().fuelModel() != FuelModel::OptionsAfterInstall) {
        return;
    }
    if (auto* skins = window.page<SkinSelectionPage>()) {
        window.attach(std::make_unique<FuelOptionButtons>(window, *skins));
    }
}

}  // namespace zek::aircraft
