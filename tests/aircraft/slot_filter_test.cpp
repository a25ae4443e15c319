/*
 * Checks the list of filter entries and what each lets through: a skin is matched to a slot by its
 * folder name, an aircraft by its slot number.
 */
#include "aircraft/slot_filter.h"

#include <gtest/gtest.h>

namespace zek::aircraft {
namespace {

TEST(SlotFilter, EntriesAreAllSelectedAndOnePerSlot) {
    const auto entries = slotFilterEntries(gamedata::FillAircraftCodes());
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries[0], "ALL");
    EXPECT_EQ(entries[1], "Selected");
    // Slot n stands at index n + 2, so slot 29 is at 31.
    EXPECT_EQ(entries[2], "A-00: P38H");
    EXPECT_EQ(entries[31], "A-29: V1V1");
}

TEST(SlotFilter, RowsShowByEntry) {
    const std::string slot5 = "A-05: P51D";
    struct Skin {
        const char* folder;
        bool loaded;
        bool all, selected, five;
    };
    // Under a slot, the folder must start with "A-05": letter case and the leading zero count, the
    // loaded flag does not.
    for (const Skin& s :
         {Skin{"A-05 Mustang", false, true, false, true}, Skin{"A-05x", true, true, true, true},
          Skin{"a-05 Mustang", false, true, false, false},
          Skin{"A-5 Mustang", true, true, true, false}, Skin{"A-0", false, true, false, false}}) {
        EXPECT_EQ(skinShowsUnder(0, "ALL", s.folder, s.loaded), s.all) << s.folder;
        EXPECT_EQ(skinShowsUnder(1, "Selected", s.folder, s.loaded), s.selected) << s.folder;
        EXPECT_EQ(skinShowsUnder(7, slot5, s.folder, s.loaded), s.five) << s.folder;
    }
    // Entry 7 is slot 5; a trailing blank does no harm.
    EXPECT_TRUE(aircraftShowsUnder(7, "5", false));
    EXPECT_TRUE(aircraftShowsUnder(7, "5 ", false));
    EXPECT_FALSE(aircraftShowsUnder(7, "15", true));
    EXPECT_TRUE(aircraftShowsUnder(1, "15", true));
    EXPECT_FALSE(aircraftShowsUnder(1, "5", false));
    // "ALL" accepts even a slot text that is no number.
    EXPECT_TRUE(aircraftShowsUnder(0, "x", false));
}

}  // namespace
}  // namespace zek::aircraft
