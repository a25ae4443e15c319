/*
 * Hooks the first edition's steps into the window's start-up and decides which behaviours an early
 * edition's window gets. Registration only stores a callback; the steps it leads to run later, in
 * their start-up phases.
 */
#include "early/startup_first_edition.h"

#include "core/page_registry.h"
#include "early/first_edition_planes.h"
#include "early/restore_bare_names.h"
#include "early/screen_exit.h"
#include "early/selection_screen.h"
#include "early/skin_slots.h"

namespace zek::early {

FirstEditionStartup::FirstEditionStartup(core::MainWindow& window) : core::Behaviour(window) {
    window.startup.add(core::StartupPhase::ScreenTabs, [this] {
        if (auto* slots = window_.page<SkinSlotsPage>()) {
            slots->Label7.setVisible(false);
        }
    });
    window.startup.add(core::StartupPhase::ScreenFlightModel, [this] { ReselectFlightModel(); });
}

// Clearing the entry raises nothing; selecting it again runs the page's pick for the set that
// is loaded already, which copies its files in again and rebuilds the Planes grid.
void FirstEditionStartup::ReselectFlightModel() {
    SelectionScreen& screen = SelectionScreen::of(window_);
    // Set before the option changes, so that the pick runs with the screen marked ready.
    screen.FormReady = true;
    const PageState& fm = screen.pageState(CategoryPage::Fm);
    auto* options = screen.PageOptions[static_cast<int>(CategoryPage::Fm)];
    // With -2, no option group or no option at that index, nothing is picked again, but the
    // General tab still comes forward.
    if (fm.PageCurrent != -2 && options != nullptr && options->has(fm.PageCurrent)) {
        platform::OptionButton& current = (*options)[fm.PageCurrent];
        current.setValue(false);
        current.setValue(true);
    }
    window_.SSTab1.setTab(SelectionScreen::kGeneralTab);
    screen.FormReady = true;
}

void registerScreenStartAndExit(core::Program& program) {
    program.pages().addBehaviour([](core::MainWindow& window) {
        const Edition& edition = window.program().edition();
        // Either behaviour already on the window ends the callback, so a repeated call adds no
        // second set of steps.
        if (!edition.tabbedSelectionScreen() || window.page<FirstEditionStartup>() != nullptr ||
            window.page<ScreenExit>() != nullptr) {
            return;
        }
        window.attach(std::make_unique<ScreenExit>(window));
        // Edition 2 reports `FullPaths02` and stops here with `ScreenExit` alone; edition 1
        // reports `BareNames01` and goes on.
        if (edition.loadedFileFormat() != LoadedFileFormat::BareNames01) {
            return;
        }
        attachBareNamesRestore(window);
        attachFirstEditionPlanes(window);
        window.attach(std::make_unique<FirstEditionStartup>(window));
    });
}

}  // namespace zek::early
