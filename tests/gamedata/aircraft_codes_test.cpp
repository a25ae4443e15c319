/*
 * Checks the mapping between the thirty aircraft slots and their four-letter codes in both
 * directions. Slots come from a checked number, a compile-time constant or the full list, and they
 * index the code tables that FillAircraftCodes returns. The tests cover the limits of the range,
 * the differences between the two tables and the case-blind way back from code to slot.
 */
#include "gamedata/aircraft_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zek::gamedata {
namespace {

TEST(AircraftSlotTest, acceptsOnlyTheThirtySlots) {
    // Both -1 and 30 lie directly outside the valid range of 0 to 29. The message must contain the
    // refused number, so 30 has to appear as "30".
    for (int number : {-1, 30, 31, 1000}) {
        auto slot = AircraftSlot::from(number);
        ASSERT_FALSE(slot.ok()) << number;
        EXPECT_NE(slot.error().message.find(std::to_string(number)), std::string::npos);
    }
    for (int number : {0, 15, 29}) {
        auto slot = AircraftSlot::from(number);
        ASSERT_TRUE(slot.ok()) << number;
        EXPECT_EQ(slot->number(), number);
    }
}

TEST(AircraftSlotTest, allListsTheSlotsInOrder) {
    const auto slots = AircraftSlot::all();
    // Position and slot number agree, so a list index can stand in for the number.
    for (int n = 0; n < AircraftSlot::kCount; ++n) {
        EXPECT_EQ(slots[static_cast<std::size_t>(n)].number(), n);
    }
}

TEST(AircraftCodesTest, standardTableRunsFromP38hToV1v1WithUniqueCodes) {
    const AircraftCodes codes = FillAircraftCodes();
    EXPECT_EQ(codes.code(AircraftSlot::fixed<0>()), "p38h");
    EXPECT_EQ(codes.code(AircraftSlot::fixed<5>()), "p51d");
    EXPECT_EQ(codes.code(AircraftSlot::fixed<6>()), "bb17");
    EXPECT_EQ(codes.code(AircraftSlot::fixed<16>()), "109e");
    EXPECT_EQ(codes.code(AircraftSlot::fixed<29>()), "v1v1");
    std::set<std::string> seen;
    // Three checks per slot: the code has four characters, it goes into the set, and looking it up
    // returns the slot it came from. A code used twice would leave the set below 30.
    for (AircraftSlot slot : AircraftSlot::all()) {
        EXPECT_EQ(codes.code(slot).size(), 4u);
        seen.insert(std::string(codes.code(slot)));
        EXPECT_EQ(codes.slotOfCode(codes.code(slot)), slot);
    }
    EXPECT_EQ(seen.size(), 30u);
}

TEST(AircraftCodesTest, earlyTableDiffersInSlots6To8And10Only) {
    const AircraftCodes standard = FillAircraftCodes(AircraftCodeTable::Standard);
    const AircraftCodes early = FillAircraftCodes(AircraftCodeTable::Early);
    EXPECT_EQ(early.code(AircraftSlot::fixed<6>()), "b17f");
    EXPECT_EQ(early.code(AircraftSlot::fixed<7>()), "b24d");
    EXPECT_EQ(early.code(AircraftSlot::fixed<8>()), "b26f");
    EXPECT_EQ(early.code(AircraftSlot::fixed<10>()), "sp1a");
    // Compares in both directions: the four named slots must differ and the remaining 26 must be
    // equal, so a stray change in either table fails here.
    for (AircraftSlot slot : AircraftSlot::all()) {
        const bool differs =
            slot.number() == 6 || slot.number() == 7 || slot.number() == 8 || slot.number() == 10;
        EXPECT_EQ(early.code(slot) != standard.code(slot), differs) << slot.number();
    }
}

TEST(AircraftCodesTest, codesMapBackToSlotsCaseBlind) {
    const AircraftCodes codes = FillAircraftCodes();
    EXPECT_EQ(codes.upperCode(AircraftSlot::fixed<5>()), "P51D");
    EXPECT_EQ(codes.slotOfCode("P51d"), AircraftSlot::fixed<5>());
    EXPECT_EQ(codes.slotOfCode("p51D"), AircraftSlot::fixed<5>());
    EXPECT_EQ(codes.slotOfCode("V1V1"), AircraftSlot::fixed<29>());
    // An unknown code, an empty one and one with a trailing blank give no slot; the lookup ignores
    // case but does not trim.
    EXPECT_FALSE(codes.slotOfCode("SPIT").has_value());
    EXPECT_FALSE(codes.slotOfCode("").has_value());
    EXPECT_FALSE(codes.slotOfCode("p51d ").has_value());
}

}  // namespace
}  // namespace zek::gamedata
