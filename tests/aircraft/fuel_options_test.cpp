/*
 * Checks how a maximum fuel and a 1-based byte position, both given as label texts, become a
 * two-byte patch for one of six fuel options.
 */
#include "aircraft/fuel_options.h"

#include <gtest/gtest.h>

namespace zek::aircraft {
namespace {

TEST(FuelOptions, EachOptionWritesItsShareLowByteFirst) {
    struct Case {
        int option;
        std::string bytes;
    };
    // The explicit length 2 keeps the zero high byte, which would otherwise end the literal.
    for (const Case& c : {Case{0, "\xE8\x03"}, Case{1, "\xEE\x02"}, Case{2, "\xF4\x01"},
                          Case{3, std::string("\xFA\x00", 2)}, Case{4, std::string("\x64\x00", 2)},
                          Case{5, std::string("\x32\x00", 2)}}) {
        auto patch = fuelOptionPatch("1000", "1121", c.option);
        ASSERT_TRUE(patch.ok()) << c.option;
        ASSERT_TRUE(patch->has_value());
        EXPECT_EQ((*patch)->offset, 1120u);
        EXPECT_EQ((*patch)->bytes, c.bytes) << c.option;
    }
    // Fractions are dropped: three quarters of 1001 is 750.75, and option 5, a twentieth, makes
    // 0.95 of 19.
    EXPECT_EQ(fuelOfOption(1001, 1), 750);
    EXPECT_EQ(fuelOfOption(19, 5), 0);
}

TEST(FuelOptions, NothingBeforeASlotIsKnownAndBadLabelsAreRefused) {
    for (const auto& [fuel, position] :
         std::vector<std::pair<std::string, std::string>>{{"", "41"}, {"1000", ""}, {"", ""}}) {
        auto patch = fuelOptionPatch(fuel, position, 3);
        ASSERT_TRUE(patch.ok());
        EXPECT_FALSE(patch->has_value());
    }
    // Unlike an empty label, a filled one must be valid, so these are errors.
    for (const auto& [fuel, position] : std::vector<std::pair<std::string, std::string>>{
             {"x", "41"}, {"70000", "41"}, {"-5", "41"}, {"1000", "0"}, {"1000", "4 1"}}) {
        EXPECT_FALSE(fuelOptionPatch(fuel, position, 0).ok()) << fuel << " " << position;
    }
}

}  // namespace
}  // namespace zek::aircraft
