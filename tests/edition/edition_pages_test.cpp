#include <gtest/gtest.h>

#include <map>

#include "edition/edition.h"

namespace zek {
namespace {

// Every deliverable lists one entry per tab caption, holds each page kind on one tab at most,
// and keeps the settings on its first tab; the tab a kind is found on is the one listing it.
TEST(EditionPages, eachKindSitsOnOneTabOfTheEditionsOwn) {
    for (int number : Edition::deliverables()) {
        const Edition edition(number);
        SCOPED_TRACE(edition.name());
        const auto pages = edition.tabPages();
        ASSERT_EQ(pages.size(), edition.tabCaptions().size());
        std::map<PageKind, int> seen;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].caption, edition.tabCaptions()[i]);
            for (PageKind kind : pages[i].kinds) {
                EXPECT_TRUE(seen.emplace(kind, static_cast<int>(i)).second) << "twice";
            }
        }
        EXPECT_EQ(edition.pageTab(PageKind::GeneralSettings), 0);
        for (PageKind kind : {PageKind::CompleteSets, PageKind::WorldSettings,
                              PageKind::ScriptsAndConvoys, PageKind::SkinSelection}) {
            const auto found = seen.find(kind);
            EXPECT_EQ(edition.pageTab(kind),
                      found == seen.end() ? std::nullopt : std::optional<int>(found->second));
        }
        // The grid window's pages are there exactly when the edition has the folder grid, the
        // set list exactly when it has complete sets (not in "World settings and complete
        // sets" of 04 to 08, whose editions had none yet).
        EXPECT_EQ(edition.pageTab(PageKind::WorldSettings).has_value(), edition.hasFolderGrid());
        EXPECT_EQ(edition.pageTab(PageKind::CompleteSets).has_value(),
                  edition.completeSetsForm() != CompleteSetsForm::None);
    }
}

// The plane-set table is alone on "Slot set-up" in ZEKSelect40 and shares "Skin selection"
// with the skins in 42 to 44; the editions without the plane-set tab have no such page.
TEST(EditionPages, planeSetPageSitsWhereTheEditionKeepsTheTable) {
    for (int number : Edition::deliverables()) {
        const Edition edition(number);
        SCOPED_TRACE(edition.name());
        const auto tab = edition.pageTab(PageKind::PlaneSet);
        ASSERT_EQ(tab.has_value(), edition.hasPlaneSetTab());
        if (!tab) {
            continue;
        }
        const auto pages = edition.tabPages();
        EXPECT_EQ(*tab, static_cast<int>(pages.size()) - 1);
        if (edition.tabSet() == TabSet::Six40) {
            EXPECT_EQ(pages[*tab].caption, "Slot set-up");
            EXPECT_EQ(pages[*tab].kinds.size(), 1u);
        } else {
            EXPECT_EQ(pages[*tab].caption, "Skin selection");
            EXPECT_EQ(edition.pageTab(PageKind::SkinSelection), tab);
        }
    }
}

// The fuel grid has a tab of its own, "Fuel", in the grid edition that sets the fuel in a grid;
// no other window holds it.
TEST(EditionPages, fuelGridPageOnlyOnTheFuelTab) {
    for (int number : Edition::deliverables()) {
        const Edition edition(number);
        SCOPED_TRACE(edition.name());
        const auto tab = edition.pageTab(PageKind::FuelGrid);
        ASSERT_EQ(tab.has_value(), number == 3);
        if (tab) {
            const auto pages = edition.tabPages();
            EXPECT_EQ(pages[*tab].caption, "Fuel");
            EXPECT_EQ(pages[*tab].kinds.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace zek
