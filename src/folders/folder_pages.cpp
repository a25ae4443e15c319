#include "folders/folder_pages.h"

#include "folders/complete_sets_page.h"
#include "folders/folder_grid.h"
#include "folders/scripts_page.h"
#include "folders/world_settings_page.h"

namespace zek::folders {

void registerPages(core::Program& program) {
    core::PageRegistry& pages = program.pages();
    pages.add(PageKind::WorldSettings, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<WorldSettingsPage>(window, place);
    });
    pages.add(PageKind::CompleteSets, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<CompleteSetsPage>(window, place);
    });
    pages.add(PageKind::ScriptsAndConvoys, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<ScriptsPage>(window, place);
    });
    pages.addBehaviour([](core::MainWindow& window) {
        auto* worldSettings = window.page<WorldSettingsPage>();
        if (worldSettings != nullptr && window.page<FolderGrid>() == nullptr) {
            window.attach(std::make_unique<FolderGrid>(window, *worldSettings));
        }
    });
}

}  // namespace zek::folders
