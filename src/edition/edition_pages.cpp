// The pages of the main window: which tab holds which group of controls, per tab set.

#include <algorithm>
#include <array>

#include "edition/edition.h"

namespace zek {

namespace {

using Kinds = std::span<const PageKind>;

constexpr std::array kGeneral = {PageKind::GeneralSettings};
constexpr std::array kCompleteSets = {PageKind::CompleteSets};
constexpr std::array kWorld = {PageKind::WorldSettings};
constexpr std::array kScripts = {PageKind::ScriptsAndConvoys};
constexpr std::array kSkins = {PageKind::SkinSelection};
// Campaign saves: the season scripts and the career panel beside the scripts, or the career
// panel on a tab of its own; the beginner's packages under the settings.
constexpr std::array kScriptsSeasonsCareer = {PageKind::ScriptsAndConvoys,
                                              PageKind::SeasonalChoices, PageKind::CareerPanel};
constexpr std::array kScriptsSeasons = {PageKind::ScriptsAndConvoys, PageKind::SeasonalChoices};
constexpr std::array kCareer = {PageKind::CareerPanel};
constexpr std::array kGeneralBeginner = {PageKind::GeneralSettings, PageKind::BeginnerGupPanel};
// The plane-set table: alone on "Slot set-up", or below the skins on "Skin selection".
constexpr std::array kPlaneSet = {PageKind::PlaneSet};
constexpr std::array kSkinsAndPlaneSet = {PageKind::SkinSelection, PageKind::PlaneSet};
// Executable patches: the LDR page with the target-area panel.
constexpr std::array kLdr = {PageKind::LdrPatches};
// The night switch's button: on a tab page of its own in the grid edition of June 2004.
constexpr std::array kNight = {PageKind::NightSwitchButton};
// The fuel grid of the loaded flight-model set, on a tab of its own.
constexpr std::array kFuel = {PageKind::FuelGrid};

// The tabbed selection screen: the General tab (with the first edition's loaded list), the
// nine category pages, the second edition's loaded list, Planes, Single Skins, AutoScripts.
constexpr std::array kGeneralAndLoadedList = {PageKind::GeneralSettings, PageKind::LoadedList};
constexpr std::array kFmPage = {PageKind::FmPage};
constexpr std::array kMissionsPage = {PageKind::MissionsPage};
constexpr std::array kSkinSetsPage = {PageKind::SkinSetsPage};
constexpr std::array kTerrainsPage = {PageKind::TerrainsPage};
constexpr std::array kGraphicsPage = {PageKind::GraphicsPage};
constexpr std::array kExePage = {PageKind::ExePage};
constexpr std::array kSkyPage = {PageKind::SkyPage};
constexpr std::array kSoundsPage = {PageKind::SoundsPage};
constexpr std::array kGunsightPage = {PageKind::GunsightPage};
constexpr std::array kLoadedList = {PageKind::LoadedList};
constexpr std::array kPlanesPage = {PageKind::PlanesPage};
constexpr std::array kSkinSlots = {PageKind::SkinSlots};
constexpr std::array kEarlyAutoScripts = {PageKind::EarlyAutoScripts};

// The kinds of each tab, in tab order; an empty entry is a tab without pages of this window.
std::vector<Kinds> kindsOf(TabSet set, bool planeSets, bool loadedListOnGeneralTab) {
    switch (set) {
        case TabSet::EarlyScreen14:
            // The first edition shows its loaded list on the General tab; its tab 10 is unused.
            if (loadedListOnGeneralTab) {
                return {kGeneralAndLoadedList,
                        kFmPage,
                        kMissionsPage,
                        kSkinSetsPage,
                        kTerrainsPage,
                        kGraphicsPage,
                        kExePage,
                        kSkyPage,
                        kSoundsPage,
                        kGunsightPage,
                        {},
                        kPlanesPage,
                        kSkinSlots,
                        kEarlyAutoScripts};
            }
            return {kGeneral,      kFmPage,     kMissionsPage, kSkinSetsPage,    kTerrainsPage,
                    kGraphicsPage, kExePage,    kSkyPage,      kSoundsPage,      kGunsightPage,
                    kLoadedList,   kPlanesPage, kSkinSlots,    kEarlyAutoScripts};
        case TabSet::Grid03:
            return {kGeneral, kWorld, kSkins, kNight, kScripts, kFuel};
        case TabSet::Four0408:
            // "World settings and complete sets" holds the folder grid only: complete sets
            // came with later editions.
            return {kGeneral, kWorld, kSkins, kScripts};
        case TabSet::Four09:
            return {kGeneral, kWorld, kSkins, kScripts};
        case TabSet::Five1022:
            return {kGeneral, kWorld, kSkins, kScripts, kLdr};
        case TabSet::Six2328:
        case TabSet::Seven2934:
            return {kGeneral, kCompleteSets, kWorld, kScripts, kSkins, kLdr};
        case TabSet::Five3537:
        case TabSet::Five3839:
            return {kGeneral, kCompleteSets, kWorld, kScripts, kSkins};
        case TabSet::Six40:
            return {kGeneral, kCompleteSets, kWorld, kScripts, kSkins, kPlaneSet};
        case TabSet::Five4145:
            if (planeSets) {
                return {kGeneral, kCompleteSets, kWorld, kScripts, kSkinsAndPlaneSet};
            }
            return {kGeneral, kCompleteSets, kWorld, kScripts, kSkins};
    }
    return {};
}

// The campaign-save pages of the editions that have them.
void addCampaignSavePages(const Edition& edition, std::vector<Kinds>& kinds) {
    if (edition.hasBeginnersGupPanel() && !kinds.empty()) {
        kinds[0] = kGeneralBeginner;
    }
    if (!edition.hasSeasonalChoices()) {
        return;
    }
    for (Kinds& tab : kinds) {
        if (tab.size() == 1 && tab[0] == PageKind::ScriptsAndConvoys) {
            tab = edition.careerPanelOnOwnTab() || !edition.hasCareerPanel()
                      ? Kinds(kScriptsSeasons)
                      : Kinds(kScriptsSeasonsCareer);
        }
    }
    if (edition.careerPanelOnOwnTab()) {
        const auto captions = edition.tabCaptions();
        for (std::size_t i = 0; i < captions.size(); ++i) {
            if (captions[i] == "Frontline Career") {
                kinds.resize(std::max(kinds.size(), i + 1));
                kinds[i] = kCareer;
            }
        }
    }
}

}  // namespace

std::vector<TabPages> Edition::tabPages() const {
    const auto captions = tabCaptions();
    std::vector<Kinds> kinds =
        kindsOf(tabSet(), hasPlaneSetTab(), loadedFileFormat() == LoadedFileFormat::BareNames01);
    addCampaignSavePages(*this, kinds);
    std::vector<TabPages> pages;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        pages.push_back({captions[i], i < kinds.size() ? kinds[i] : Kinds()});
    }
    return pages;
}

std::span<const PageKind> Edition::windowPages() const {
    static constexpr std::array kOffTab = {PageKind::CommandRow, PageKind::Invisibles};
    // From September 2004 the night switch's button stands beside the command row.
    static constexpr std::array kOffTabWithNight = {PageKind::CommandRow, PageKind::Invisibles,
                                                    PageKind::NightSwitchButton};
    if (hasNightSwitch() && tabSet() != TabSet::Grid03) {
        return kOffTabWithNight;
    }
    return kOffTab;
}

std::optional<int> Edition::pageTab(PageKind kind) const {
    const std::vector<TabPages> pages = tabPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (PageKind k : pages[i].kinds) {
            if (k == kind) {
                return static_cast<int>(i);
            }
        }
    }
    return std::nullopt;
}

}  // namespace zek
