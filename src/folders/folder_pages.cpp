#include "folders/folder_pages.h"

#include "folders/complete_sets_page.h"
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
}

}  // namespace zek::folders
