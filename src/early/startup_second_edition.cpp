#include "early/startup_second_edition.h"

#include <memory>
#include <string>

#include "core/control_seams.h"
#include "core/program.h"
#include "early/restore_full_paths.h"
#include "early/selection_screen.h"
#include "early/skin_slots.h"
#include "folders/clean_up.h"

namespace zek::early {

SecondEditionStartup::SecondEditionStartup(core::MainWindow& window) : core::Behaviour(window) {
    using core::StartupPhase;
    // Each step runs after the app's steps of its phase. The clean-up comes before the game
    // folder's file list is taken (ScreenSetUp).
    window.startup.add(StartupPhase::ScreenCredits, [this] { cleanUpForNewCollection(); });
    window.startup.add(StartupPhase::ScreenRestore,
                       [this] { ReplayFoldersLoaded(screen(), CleanedUp); });
    window.startup.add(StartupPhase::ScreenFlightModel, [this] { reloadExeFolder(); });
    window.startup.add(StartupPhase::ScreenFlightModel, [this] { reloadFlightModelSet(); });
    window.startup.add(StartupPhase::ScreenReady, [this] { finish(); });
}

SelectionScreen& SecondEditionStartup::screen() const {
    return SelectionScreen::of(window_);
}

// The folder of the last run is compared exactly, letter case included: "None" (a first start)
// differs from every folder.
void SecondEditionStartup::cleanUpForNewCollection() {
    core::Program& program = this->program();
    const core::ModuleState& state = program.state();
    CleanedUp = false;
    if (state.PrevZEKDir == state.ZEKDir) {
        return;
    }
    const std::string caption = window_.caption();
    window_.setCaption("Please wait... cleaning up");
    window_.FormReady = false;
    const auto failures = folders::CleanUp(state.EAWDir, folders::earlyLooseFileRule());
    window_.setCaption(caption);
    if (!failures.empty()) {
        program.warn(folders::describeCleanUpFailures(failures));
    }
    CleanedUp = true;
}

// The restore of the settings puts the pristine eaw.exe back: the program of the eaw.exe folder
// the loaded list names comes in again, so that the game runs what the page shows.
void SecondEditionStartup::reloadExeFolder() {
    SelectionScreen& screen = this->screen();
    const PageState& exe = screen.pageState(CategoryPage::Exe);
    if (exe.PageCurrent < 0 || exe.PageCurrent >= exe.PageCount) {
        return;
    }
    screen.FormReady = true;
    screen.SelectExeFolder(exe.PageCurrent);
    screen.FormReady = false;
}

void SecondEditionStartup::reloadFlightModelSet() {
    SelectionScreen& screen = this->screen();
    const PageState& fm = screen.pageState(CategoryPage::Fm);
    auto* options = screen.PageOptions[static_cast<int>(CategoryPage::Fm)];
    if (fm.PageCurrent == -2 || options == nullptr || !options->has(fm.PageCurrent)) {
        return;
    }
    // Unselected first, so that selecting it raises the pick for the entry already current.
    screen.FormReady = true;
    platform::OptionButton& current = (*options)[fm.PageCurrent];
    current.setValue(false);
    current.setValue(true);
    screen.SSTab1.setTab(SelectionScreen::kGeneralTab);
    screen.FormReady = false;
    ReplayPlanesLoaded(screen);
}

void SecondEditionStartup::finish() {
    SelectionScreen& screen = this->screen();
    const std::string& picture = program().state().BackgroundPicture;
    for (const auto& seam : core::seams::kPreviewPictures) {
        if (auto* image = core::reach(screen, seam)) {
            image->setPicture(picture);
        }
    }
    screen.FormReady = true;
    screen.ShowWhatsLoaded();
    if (auto* slots = screen.page<SkinSlotsPage>()) {
        slots->Label7.setVisible(false);
    }
}

void registerSecondEditionStartup(core::Program& program) {
    program.pages().addBehaviour([](core::MainWindow& window) {
        const Edition& edition = window.program().edition();
        if (!edition.tabbedSelectionScreen() ||
            edition.loadedFileFormat() != LoadedFileFormat::FullPaths02 ||
            window.page<SecondEditionStartup>() != nullptr) {
            return;
        }
        window.attach(std::make_unique<SecondEditionStartup>(window));
    });
}

}  // namespace zek::early
