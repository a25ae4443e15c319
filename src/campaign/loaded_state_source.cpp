/*
 * Shows the loaded list and two package names in the beginner's panel. attachLoadedStateSource
 * creates the panel object, whose constructor registers it with the window's loaded-state sources.
 */
#include "campaign/loaded_state_source.h"

#include <string>

#include "campaign/beginner_gup_page.h"
#include "core/program.h"

namespace zek::campaign {

LoadedGupPanel::LoadedGupPanel(core::MainWindow& window, BeginnerGupPage& page)
    : core::Behaviour(window), page_(page) {
    window.loadedStateSources.add(*this);
}

void LoadedGupPanel::show(const core::ShownLoadedList& shown) {
    BeginnerGupPage::LoadedList& panel = *page_.loaded;
    panel.Text15.setText(std::string(shown.list));
    // Both names are cleared first, so the early return leaves none from an earlier list.
    panel.Label49.setCaption("");
    panel.GupPLabel.setCaption("");
    if (shown.list.empty() || shown.gupCode.size() != 4) {
        return;
    }
    // A code of "0312" gives M03.gup and P12.gup.
    const std::string code(shown.gupCode);
    panel.Label49.setCaption("M" + code.substr(0, 2) + ".gup");
    panel.GupPLabel.setCaption("P" + code.substr(2, 2) + ".gup");
}

void attachLoadedStateSource(core::MainWindow& window) {
    auto* page = window.page<BeginnerGupPage>();
    // The last test keeps a repeated call from attaching a second panel; show relies on
    // page->loaded being set.
    if (page != nullptr && page->loaded && window.program().edition().writerFillsGupPanel() &&
        window.page<LoadedGupPanel>() == nullptr) {
        window.attach(std::make_unique<LoadedGupPanel>(window, *page));
    }
}

}  // namespace zek::campaign
