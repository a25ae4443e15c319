/*
 * Checks the reading of key control text: splitting it into choices and fields, finding the last
 * code field, and deriving a HUD colour, a display code and a two-digit number. Each case hands
 * literal text or a literal line to a free function and compares the result, so no game folder or
 * desktop is needed. The first field of a line is its description and the codes start at index 1.
 */
#include "app/kc_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zek::app {
namespace {

using Line = KeyControlLine;

TEST(KcFileTest, readsOneLinePerChoiceWithTabSeparatedFields) {
    const auto lines = parseKeyControlFile("No padlock\t12\t13\r\n\r\nNo HUD\tC255\tD3\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Line{"No padlock", "12", "13"}));
    EXPECT_EQ(lines[1], (Line{""}));  // an empty line is still a choice, without a hint
    EXPECT_EQ(lines[2], (Line{"No HUD", "C255", "D3"}));
    EXPECT_TRUE(parseKeyControlFile("").empty());
    // Empty fields keep their places; a trailing TAB gives an empty last field.
    EXPECT_EQ(parseKeyControlFile("x\t\t7\t")[0], (Line{"x", "", "7", ""}));
}

TEST(KcFileTest, ignoresLinesPastThirtyAndFieldsPastForty) {
    std::string text;
    for (int k = 1; k <= 33; ++k) {
        text += "line " + std::to_string(k) + "\r\n";
    }
    const auto lines = parseKeyControlFile(text);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.back()[0], "line 30");

    std::string wide = "desc";
    for (int f = 1; f <= 45; ++f) {
        wide += "\t" + std::to_string(f);
    }
    const Line line = parseKeyControlFile(wide)[0];
    ASSERT_EQ(line.size(), 40u);
    // Index 0 holds "desc", so the numbers start at index 1 and the fortieth field is 39, not 40.
    EXPECT_EQ(line[39], "39");
}

TEST(KcFileTest, lastCodeFieldSkipsTheDescriptionAndTrailingEmptyFields) {
    EXPECT_EQ(lastCodeField({"only a description"}), 0);
    // The result is an index: the empty fields 4 and 3 are passed over from the end, which leaves
    // "5" at index 2.
    EXPECT_EQ(lastCodeField({"d", "", "5", "", ""}), 2);
    EXPECT_EQ(lastCodeField({}), 0);
}

TEST(KcFileTest, lookTakesTheLastColourAndDisplayCodes) {
    // C255 replaces C10, while D2 stands because no later field starts with D.
    const KeyControlLook look =
        lookOfKeyControlLine({"C1 in description", "C10", "D2", "12", "C255", "S75"}, "orig");
    EXPECT_EQ(look.hudColour, "255");
    EXPECT_EQ(look.displayInfo, "2");
    const KeyControlLook plain = lookOfKeyControlLine({"desc", "12"}, "orig");
    EXPECT_EQ(plain.hudColour, "");
    EXPECT_EQ(plain.displayInfo, "orig");
    // Codes are upper case: "c5" is neither a colour nor a display code.
    EXPECT_EQ(lookOfKeyControlLine({"d", "c5", "d1"}, "o").hudColour, "");
}

TEST(KcFileTest, kcCodeHasTwoDigits) {
    EXPECT_EQ(kcCode(7), "07");
    EXPECT_EQ(kcCode(12), "12");
    EXPECT_EQ(kcCode(30), "30");
    EXPECT_EQ(kcCode(0), "00");
}

}  // namespace
}  // namespace zek::app
