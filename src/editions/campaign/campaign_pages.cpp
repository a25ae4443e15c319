/*
 * Registers factories for the LDR page and the night button with the program's page registry,
 * whatever the edition, and for the night form only where the edition has a night switch. A
 * behaviour then ties the LDR page's start-up to the window's load handler.
 */
#include "editions/campaign/campaign_pages.h"

#include "core/main_window.h"
#include "editions/campaign/ldr_page.h"
#include "editions/campaign/night_form.h"

namespace zek::editions::campaign {

void registerPages(core::Program& program) {
    core::PageRegistry& pages = program.pages();
    pages.add(PageKind::LdrPatches, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<LdrPage>(window, place);
    });
    pages.add(PageKind::NightSwitchButton, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<NightButtonPage>(window, place);
    });
    // The page starts up once the window's own start-up has made the folders ready.
    pages.addBehaviour([](core::MainWindow& window) {
        auto* page = window.page<LdrPage>();
        if (page == nullptr) {
            return;
        }
        // The lambda copies the earlier handler before the assignment replaces it; without that
        // copy the window's own start-up would be lost.
        window.onLoad = [page, before = window.onLoad] {
            if (before) {
                before();
            }
            page->StartLdrPage();
        };
    });
}

void registerForms(core::Program& program) {
    if (program.edition().hasNightSwitch()) {
        program.registerForm("niteform", [&program](platform::Application&) {
            return std::make_unique<NightForm>(program);
        });
    }
}

}  // namespace zek::editions::campaign
