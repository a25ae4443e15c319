/*
 * Checks how a control's value turns into text, booleans and whole numbers by Basic's rules. Each
 * table row is one value with the results expected of it, and the last test covers texts that
 * cannot be converted, where the ok flag reports the failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/controls/value.h"

namespace zek::platform {
namespace {

TEST(ControlValue, PrintsAsBasicDoes) {
    struct Case {
        Value value;
        const char* text;
    };
    // rgb puts red in the lowest byte: 192 + 255 * 256 + 192 * 65536 = 12648384. A system colour
    // has its top bit set and must still print as a positive number.
    const Case cases[] = {
        {Value(true), "True"},
        {Value(false), "False"},
        {Value(0), "0"},
        {Value(-1), "-1"},
        {Value(1215), "1215"},
        {Value(rgb(192, 255, 192)), "12648384"},  // &HC0FFC0
        {Value(rgb(255, 255, 0)), "65535"},       // &H00FFFF
        {Value(SystemColour::ButtonFace), "2147483663"},
        {Value(2.5), "2.5"},
        {Value(3.0), "3"},
        {Value(-0.25), "-0.25"},
        {Value("eaw.ini"), "eaw.ini"},
        {Value(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toText(), c.text);
        EXPECT_EQ(c.value.asText(), c.text);
    }
}

TEST(ControlValue, ConvertsTextsToBooleansAndWholeNumbers) {
    struct Case {
        Value value;
        bool asBool;
        std::int64_t asLong;
    };
    // True is -1 as a number, yet any number other than zero is true. The boolean is decided
    // before rounding: 0.4 is true although its whole number is 0.
    const Case cases[] = {
        {Value("True"), true, -1},
        {Value("False"), false, 0},
        {Value("TRUE"), true, -1},
        {Value("false"), false, 0},
        {Value("-1"), true, -1},
        {Value("0"), false, 0},
        {Value("1"), true, 1},
        {Value("&HFF"), true, 255},
        {Value("&hc0ffc0"), true, 12648384},
        {Value(" 42 "), true, 42},
        {Value(true), true, -1},
        {Value(false), false, 0},
        {Value(0), false, 0},
        {Value(-1), true, -1},
        {Value(2.5), true, 2},  // whole numbers round halves to even, as CLng does
        {Value(3.5), true, 4},
        {Value("-2.5"), true, -2},
        {Value(0.4), true, 0},
    };
    for (const Case& c : cases) {
        // Reset to false before each conversion, so the check passes only if the call itself sets
        // it to true.
        bool ok = false;
        EXPECT_EQ(c.value.asBool(&ok), c.asBool) << c.value.toText();
        EXPECT_TRUE(ok) << c.value.toText();
        ok = false;
        EXPECT_EQ(c.value.asLong(&ok), c.asLong) << c.value.toText();
        EXPECT_TRUE(ok) << c.value.toText();
    }
}

TEST(ControlValue, ATextThatIsNoNumberIsNotOk) {
    // The whole text must be a number: trailing letters, a hexadecimal prefix without digits and a
    // digit outside 0 to F all fail. The empty text fails too, rather than counting as 0.
    for (const char* text : {"", "abc", "12abc", "&H", "&HFG", "Truex"}) {
        bool ok = true;
        (void)Value(text).asLong(&ok);
        EXPECT_FALSE(ok) << '"' << text << '"';
        ok = true;
        (void)Value(text).asBool(&ok);
        EXPECT_FALSE(ok) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace zek::platform
