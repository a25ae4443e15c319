/*
 * Carries the interface level and the season between the General Settings page and the loaded
 * state. The constructor registers the object as a source with the window; contribute then copies
 * from the page, and replay puts recorded values back on it. Controls that the page lacks are
 * skipped in both directions.
 */
#include "app/loaded_state_source.h"

#include <string_view>

#include "app/general_settings_page.h"

namespace zek::app {

namespace {

// A letter's position is its index in Option7: 'W' is option 2. Reordering the letters would
// select the wrong season.
constexpr std::string_view kSeasons = "ISWD";

}  // namespace

LoadedSettings::LoadedSettings(core::MainWindow& window, GeneralSettingsPage& page)
    : core::Behaviour(window), page_(page) {
    window.loadedStateSources.add(*this);
}

void LoadedSettings::contribute(core::LoadedState& state) {
    if (page_.onlineCode) {
        const auto& seasons = page_.onlineCode->Option7;
        for (int i = 0; i < static_cast<int>(kSeasons.size()); ++i) {
            if (seasons.has(i) && seasons[i].value()) {
                state.season = kSeasons[static_cast<std::size_t>(i)];
            }
        }
    }
    if (page_.Option10.has(1)) {
        state.expertsInterface = page_.Option10[1].value();
    }
}

void LoadedSettings::replay(const core::LoadedReplay& replay) {
    if (replay.expertsInterface && page_.Option10.has(1)) {
        page_.Option10[1].setValue(true);
    }
    if (!replay.magicNumber) {
        return;
    }
    const std::string& number = *replay.magicNumber;
    const std::size_t length = number.size();
    if (page_.onlineCode) {
        page_.onlineCode->Label38.setCaption(number);
    }
    // A number of 3, 7, 11 or 15 characters ends with the key-control code and the season.
    if (length % 4 == 3) {
        // With 7 characters this takes the 5th and 6th, leaving the 7th for the season.
        page_.Label40.setCaption(number.substr(length - 3, 2));
    }
    // A last character outside kSeasons leaves the season options as they are.
    if (const auto season = kSeasons.find(number.back());
        season != std::string_view::npos && page_.onlineCode &&
        page_.onlineCode->Option7.has(static_cast<int>(season))) {
        page_.onlineCode->Option7[static_cast<int>(season)].setValue(true);
    }
}

void attachLoadedStateSource(core::MainWindow& window) {
    // A second call for the same window attaches nothing, so the source is not registered twice.
    if (auto* page = window.page<GeneralSettingsPage>();
        page != nullptr && window.page<LoadedSettings>() == nullptr) {
        window.attach(std::make_unique<LoadedSettings>(window, *page));
    }
}

}  // namespace zek::app
