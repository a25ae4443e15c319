/*
 * Registers, on the program, the callbacks that build the folder pages and attach the behaviours
 * driving them. Nothing is built at registration: each callback gets its window when it is called.
 * The page callbacks return a new page, while the behaviour callbacks look the pages up in the
 * window and attach only what fits those they find.
 */
#include "folders/folder_pages.h"

#include "folders/autoscript_page.h"
#include "folders/complete_set_page.h"
#include "folders/complete_sets_page.h"
#include "folders/convoy_page.h"
#include "folders/folder_grid.h"
#include "folders/folder_ports.h"
#include "folders/folder_startup.h"
#include "folders/magic_log_page.h"
#include "folders/magic_number_page.h"
#include "folders/mission_page.h"
#include "folders/scripts_page.h"
#include "folders/world_settings_page.h"

namespace zek::folders {

namespace {

// The behaviours of the script page and the complete sets, each wired over the controls once
// every page of the window is built (some of their controls lie on the app's pages).
void attachScriptParts(core::MainWindow& window) {
    const Edition& edition = window.program().edition();
    if (auto* scripts = window.page<ScriptsPage>()) {
        window.attach(std::make_unique<AutoScriptPart>(window, *scripts));
        // The parts of the scripts page are optional, so each behaviour is attached only where the
        // page has its controls.
        if (scripts->missionMaker) {
            window.attach(std::make_unique<MissionPart>(window, *scripts));
        }
        if (scripts->magicNumber) {
            window.attach(std::make_unique<MagicNumberPart>(window, *scripts));
        }
        if (scripts->magicLog) {
            window.attach(std::make_unique<MagicLogPart>(window, *scripts));
        }
        if (scripts->convoys) {
            window.attach(std::make_unique<ConvoyPart>(window, *scripts));
        }
    }
    // The page alone is not enough: with the form None it gets no CompleteSetPart.
    if (auto* sets = window.page<CompleteSetsPage>();
        sets != nullptr && edition.completeSetsForm() != CompleteSetsForm::None) {
        window.attach(std::make_unique<CompleteSetPart>(window, *sets));
    }
}

}  // namespace

void registerPages(core::Program& program) {
    core::PageRegistry& pages = program.pages();
    pages.add(PageKind::WorldSettings, [](core::MainWindow& window, core::PagePlace place) {
        auto page = std::make_unique<WorldSettingsPage>(window, place);
        // The ports may keep references into the page. Returning the unique_ptr moves only the
        // pointer, so the page stays at its address and those references hold.
        provideFolderPorts(window, *page);
        return page;
    });
    pages.add(PageKind::CompleteSets, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<CompleteSetsPage>(window, place);
    });
    pages.add(PageKind::ScriptsAndConvoys, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<ScriptsPage>(window, place);
    });
    pages.addBehaviour([](core::MainWindow& window) {
        auto* worldSettings = window.page<WorldSettingsPage>();
        // FolderGrid needs a page to refer to, and a window that already has a grid behaviour gets
        // no second one.
        if (worldSettings != nullptr && window.page<FolderGrid>() == nullptr) {
            window.attach(std::make_unique<FolderGrid>(window, *worldSettings));
        }
    });
    pages.addBehaviour(attachScriptParts);
    pages.addBehaviour(attachFolderStartup);
}

}  // namespace zek::folders
