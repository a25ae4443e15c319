#include "early/screen_startup.h"

#include <string>

#include "core/program.h"
#include "early/key_control_boxes.h"
#include "early/selection_screen.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::early {

ScreenStartup::ScreenStartup(core::MainWindow& window) : core::Behaviour(window) {
    using core::StartupPhase;
    window.startup.setOrder(kSelectionScreenStartup);
    window.startup.add(StartupPhase::ScreenTabs, [this] { disableWaitingTabs(); });
    window.startup.add(StartupPhase::ScreenStateFiles, [this] { makeStateFiles(); });
    window.startup.add(StartupPhase::ScreenKeyControlBoxes, [this] {
        if (auto* boxes = window_.page<KeyControlBoxPanel>()) {
            boxes->untickAll();
        }
    });
}

// The loaded list of the first edition stands on the General tab, so its tab 10 is unused;
// the Planes tab waits for a flight-model set with aircraft.
void ScreenStartup::disableWaitingTabs() {
    if (program().edition().loadedFileFormat() == LoadedFileFormat::BareNames01) {
        window_.SSTab1.setTabEnabled(SelectionScreen::kLoadedListTab, false);
    }
    window_.SSTab1.setTabEnabled(SelectionScreen::kPlanesTab, false);
}

// The first edition's locator makes no state file: the screen makes the missing ones.
void ScreenStartup::makeStateFiles() {
    core::Program& program = this->program();
    if (program.edition().locatorRemembersZekDir()) {
        return;
    }
    for (const char* name : {"FoldersLoaded.txt", "PlanesLoaded.txt"}) {
        const std::string path = platform::joinPath(program.state().ZEKDir, name);
        if (program.CheckFileExists(path)) {
            continue;
        }
        if (auto status = platform::writeFileAtomically(path, ""); !status) {
            program.warn(status.error().describe());
        }
    }
}

}  // namespace zek::early
