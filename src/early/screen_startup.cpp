/*
 * Registers the selection screen's preparation as phases of the window's start-up; the constructor
 * itself does none of that work. The phases disable tabs, create absent state files, lay out and
 * fill the option pages, build the Graphics page and untick the key-control boxes. The page states
 * and FormReady live on the SelectionScreen, and buildPages resets both before it lays anything
 * out.
 */
#include "early/screen_startup.h"

#include <string>

#include "core/program.h"
#include "early/category_page.h"
#include "early/graphics_page.h"
#include "early/key_control_boxes.h"
#include "early/selection_screen.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::early {

ScreenStartup::ScreenStartup(core::MainWindow& window) : core::Behaviour(window) {
    using core::StartupPhase;
    window.startup.setOrder(kSelectionScreenStartup);
    // The registered steps hold `this`, so the behaviour has to outlive the start-up run.
    window.startup.add(StartupPhase::ScreenTabs, [this] { disableWaitingTabs(); });
    window.startup.add(StartupPhase::ScreenStateFiles, [this] { makeStateFiles(); });
    window.startup.add(StartupPhase::ScreenPages, [this] { buildPages(); });
    window.startup.add(StartupPhase::ScreenGraphics, [this] {
        if (auto* graphics = window_.page<GraphicsPage>()) {
            graphics->build();
        }
    });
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
        // An existing file is left alone: it lists what was loaded before, and the write below
        // would empty it.
        if (program.CheckFileExists(path)) {
            continue;
        }
        // A failed write is told and the next file is still tried.
        if (auto status = platform::writeFileAtomically(path, ""); !status) {
            program.warn(status.error().describe());
        }
    }
}

void ScreenStartup::buildPages() {
    SelectionScreen& screen = SelectionScreen::of(window_);
    // Stays false on return, so that selections made while the pages are built do not act.
    screen.FormReady = false;
    screen.Pages.fill(PageState{});
    // The first entries of the design lose their captions before the pages are built.
    for (const CategoryPage page :
         {CategoryPage::Missions, CategoryPage::Fm, CategoryPage::SkinSets, CategoryPage::Terrains,
          CategoryPage::Exe}) {
        // A page that gets no folders keeps this empty caption, which is why markLoadedLine must
        // not match empty lines.
        if (auto* options = screen.PageOptions[static_cast<int>(page)]; options != nullptr) {
            (*options)[0].setCaption("");
        }
    }
    if (auto* graphics = screen.page<GraphicsPage>(); graphics != nullptr) {
        graphics->Check6[0].setCaption("");
    }
    layOutPages(screen);
    const std::string& zekDir = program().state().ZEKDir;
    if (platform::folderExists(zekDir)) {
        screen.Dir1.setPath(zekDir);
    }
    // Missions and Graphics are not in this pass; the Graphics page is built in its own phase.
    for (const CategoryPage page :
         {CategoryPage::Exe, CategoryPage::Fm, CategoryPage::Sky, CategoryPage::SkinSets,
          CategoryPage::Terrains, CategoryPage::Gunsight, CategoryPage::Sounds}) {
        if (auto* options = screen.PageOptions[static_cast<int>(page)]) {
            screen.pageset(page, *options);
        }
    }
}

}  // namespace zek::early
