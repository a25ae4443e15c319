/*
 * Checks how the script tool prints text: quoted so that a script can read it back, and with a
 * pointer to the first difference when two long texts disagree. The round trip runs scriptString
 * and then tokenize, and the remaining tests pin down the exact output.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "zekscript/display.h"
#include "zekscript/token.h"

namespace zek::script {
namespace {

TEST(Display, QuotesSoThatPastingGivesTheSameBytes) {
    // The sample with \x00 is given its length, since a plain literal would end at the zero byte.
    const std::string samples[] = {
        "plain",
        "",
        "None\r\n",
        "tab\there",
        "quote \" and backslash \\ and $dollar",
        std::string("\x00\x01\x1F\x7F", 4),
        "caf\xE9 \x80 \x9F",
        "\x81\x8D\x8F\x90\x9D",
        "C:\\EAW\\eaw.exe",
    };
    // Knows no variable, so a dollar sign that scriptString left single could not pass as plain
    // text.
    const VariableLookup none = [](const std::string&) { return std::nullopt; };
    for (const std::string& sample : samples) {
        const std::string shown = scriptString(sample);
        auto back = tokenize(shown, none);
        ASSERT_TRUE(back.ok()) << shown << ": " << back.error().message;
        // One token must come back, even for the empty text or one with spaces.
        ASSERT_EQ(back->size(), 1u) << shown;
        EXPECT_EQ((*back)[0].text, sample) << shown;
    }
}

TEST(Display, ShowsTextReadably) {
    EXPECT_EQ(scriptString("None\r\n"), "\"None\\r\\n\"");
    // The single byte E9 is shown as the two UTF-8 bytes C3 A9, while \x81 below stays an escape.
    EXPECT_EQ(scriptString("caf\xE9"), "\"caf\xC3\xA9\"");
    EXPECT_EQ(scriptString("$5"), "\"$$5\"");
    EXPECT_EQ(scriptString(std::string(1, '\0')), "\"\\x00\"");
    EXPECT_EQ(scriptString("\x81"), "\"\\x81\"");
}

TEST(Display, LongTextsSayWhereTheyPart) {
    // Short texts give no message, and neither do long ones that are equal.
    EXPECT_EQ(firstDifference("short", "shirt"), "");
    EXPECT_EQ(firstDifference(std::string(50, 'a'), std::string(50, 'a')), "");
    const std::string expected = "[EAW]\r\nExtraSquads=0\r\nRealism=5\r\nDisplayInfoSetting=2\r\n";
    const std::string actual = "[EAW]\r\nRealism=5\r\nDisplayInfoSetting=2\r\n";
    // The line [EAW] with its line end takes bytes 0 to 6, so the texts part at byte 7. The
    // excerpts stop after 24 bytes.
    EXPECT_EQ(firstDifference(expected, actual),
              "first difference at byte 7: expected \"ExtraSquads=0\\r\\nRealism=5\", found "
              "\"Realism=5\\r\\nDisplayInfoSe\"");
    // One text is the start of the other: they part where the shorter one ends.
    EXPECT_EQ(firstDifference(std::string(45, 'x') + "tail", std::string(45, 'x')),
              "first difference at byte 45: expected \"tail\", found \"\"");
}

}  // namespace
}  // namespace zek::script
