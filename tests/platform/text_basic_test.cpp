/*
 * Pins down helpers that treat strings and numbers the way BASIC does, on text held as
 * Windows-1252 bytes. They cover letter case and case-blind order, reading and rounding numbers,
 * formatting, and substring functions that count from one. Counts and numbers out of range are
 * expected to give a defined result, mostly by clamping.
 */
#include "platform/text/basic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace zek::platform {
namespace {

TEST(BasicCase, UpperAndLowerCaseFollowWindows1252Letters) {
    struct Case {
        unsigned char lower;
        unsigned char upper;
    };
    // No single offset fits all pairs: E9 and C9 lie 0x20 apart, 9A and 8A 0x10, FF and 9F 0x60.
    const Case pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xE9, 0xC9}, {0xF6, 0xD6}, {0xF8, 0xD8},
        {0xFE, 0xDE}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
    };
    for (const Case& c : pairs) {
        // Where char is signed, 0xC9 would compare as -55, so results are cast to unsigned char
        // first.
        EXPECT_EQ(static_cast<unsigned char>(upperAnsi(static_cast<char>(c.lower))), c.upper)
            << int(c.lower);
        EXPECT_EQ(static_cast<unsigned char>(lowerAnsi(static_cast<char>(c.upper))), c.lower)
            << int(c.upper);
    }
    // Not letters with a case partner: ÷ ×, ß, µ, digits, signs.
    for (int same : {0xF7, 0xD7, 0xDF, 0xB5, int('0'), int('_'), int(' '), 0x80, 0x00}) {
        EXPECT_EQ(static_cast<unsigned char>(upperAnsi(static_cast<char>(same))), same)
            << int(same);
        EXPECT_EQ(static_cast<unsigned char>(lowerAnsi(static_cast<char>(same))), same)
            << int(same);
    }
    EXPECT_EQ(upperAnsi("planes.dat \xE9t\xE9"), "PLANES.DAT \xC9T\xC9");
    EXPECT_EQ(lowerAnsi("PNAMES.STR"), "pnames.str");
}

TEST(BasicCase, EqualsNoCaseComparesUpperCasedText) {
    EXPECT_TRUE(equalsNoCase("Pnames.str", "PNAMES.STR"));
    EXPECT_TRUE(equalsNoCase("\xE9t\xE9", "\xC9T\xC9"));
    EXPECT_TRUE(equalsNoCase("", ""));
    EXPECT_FALSE(equalsNoCase("planes.dat", "planes.da"));
    // ß is one byte without a capital partner and is not widened to "SS". The literal is split
    // because the "e" would otherwise be read as a further digit of the hex escape.
    EXPECT_FALSE(
        equalsNoCase("stra\xDF"
                     "e",
                     "STRASSE"));
}

TEST(BasicCase, CompareNoCaseGivesOneTotalCaseBlindOrder) {
    std::vector<std::string> names = {"b.txt", "A.txt", "a.txt", "_x", "\xE9t\xE9", "Z",
                                      "ab",    "a",     "10",    "9",  "B.TXT"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
    // Upper-cased text is compared first, so "_" (5F) comes after "Z" (5A). Ties fall to the raw
    // bytes, which puts "A.txt" before "a.txt". As no two different names compare equal, the
    // result is the same although std::sort is not stable.
    const std::vector<std::string> expected = {"10",    "9",     "a", "A.txt", "a.txt",    "ab",
                                               "B.TXT", "b.txt", "Z", "_x",    "\xE9t\xE9"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(compareNoCase("abc", "ABC") > 0, true);  // same letters: raw bytes decide
    EXPECT_EQ(compareNoCase("abc", "abc"), 0);
    EXPECT_LT(compareNoCase("\x7F", "\x80"), 0);  // bytes compare unsigned
}

TEST(BasicVal, ReadsTheLeadingNumberAsBasicDoes) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks are skipped even between digits, so "1615 198th Street" reads as 1615198 and stops at
    // the "t". A second sign or point ends the number. D marks an exponent just as E does, and a
    // mark without digits is ignored: "2E+" is 2. After &H or &O, reading stops at the first
    // character that is no digit of that base, so "&H1G" is 1 and "&o8" is 0.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  42", 42},
        {"\t\n7", 7},
        {"1 2 3", 123},
        {"1615 198th Street", 1615198},
        {"-5", -5},
        {"+5", 5},
        {"- 5", -5},
        {"--5", 0},
        {"3.75", 3.75},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"25E-2", 0.25},
        {"1D2", 100},
        {"2E", 2},
        {"2E+", 2},
        {"12abc", 12},
        {"1,5", 1},
        {"00012345678S", 12345678},
        {"&HFF", 255},
        {"&hff", 255},
        {"&H1G", 1},
        {"&H", 0},
        {"&O17", 15},
        {"&o8", 0},
        {"&X1", 0},
        {"&", 0},
        {"0", 0},
        {"1e-400", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    }
    // Overflow gives the largest finite value of the same sign, not infinity.
    EXPECT_EQ(Val("1e999"), DBL_MAX);
    EXPECT_EQ(Val("-1e999"), -DBL_MAX);
    // This exponent is too large for a signed 64-bit integer, so reading it must not overflow.
    EXPECT_EQ(Val("0.0001e-99999999999999999999"), 0.0);
}

TEST(BasicRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        long long rounded;
    };
    // Only exact halves go to the even side: 12.5 becomes 12 and 13.5 becomes 14, while 2.5001
    // becomes 3. A double still holds 1e15 + 0.5 exactly, so that is a true half as well.
    const Case cases[] = {
        {12.5, 12},
        {13.5, 14},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {-0.6, -1},
        {7.0, 7},
        {0.0, 0},
        {1e15 + 0.5, 1000000000000000},
        {-1e15 - 0.5, -1000000000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    }
    // Converting such values straight to long long is undefined in C++, so they need fixed
    // answers.
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
    EXPECT_EQ(roundHalfEven(1e300), LLONG_MAX);
    EXPECT_EQ(roundHalfEven(-1e300), LLONG_MIN);
}

TEST(BasicFormat, TwoDigitsAndCStr) {
    EXPECT_EQ(twoDigits(0), "00");
    EXPECT_EQ(twoDigits(5), "05");
    EXPECT_EQ(twoDigits(12), "12");
    EXPECT_EQ(twoDigits(30), "30");
    EXPECT_EQ(twoDigits(123), "123");
    // The padding applies to the digits and the sign stands in front.
    EXPECT_EQ(twoDigits(-5), "-05");
    // INT_MIN has no positive counterpart in int, so simply negating it would overflow.
    EXPECT_EQ(twoDigits(INT_MIN), "-2147483648");
    EXPECT_EQ(CStr(0), "0");
    EXPECT_EQ(CStr(-17), "-17");
    EXPECT_EQ(CStr(LLONG_MIN), "-9223372036854775808");
}

TEST(BasicStrings, LeftRightAndMidClampOutOfRangeCounts) {
    EXPECT_EQ(Left("ZEKSelect", 3), "ZEK");
    EXPECT_EQ(Left("ZEK", 10), "ZEK");
    EXPECT_EQ(Left("ZEK", 0), "");
    EXPECT_EQ(Left("ZEK", -1), "");
    EXPECT_EQ(Right("planes.dat", 4), ".dat");
    EXPECT_EQ(Right("dat", 9), "dat");
    EXPECT_EQ(Right("dat", -2), "");
    EXPECT_EQ(Mid("F-Folder", 3), "Folder");
    EXPECT_EQ(Mid("F-Folder", 1), "F-Folder");
    // A start below one counts as one; a start past the end, as in the next check, gives empty
    // text.
    EXPECT_EQ(Mid("F-Folder", 0), "F-Folder");
    EXPECT_EQ(Mid("F-Folder", 9), "");
    EXPECT_EQ(Mid("0102030405S", 9, 2), "05");
    EXPECT_EQ(Mid("abc", 2, 10), "bc");
    EXPECT_EQ(Mid("abc", 2, 0), "");
    EXPECT_EQ(Mid("abc", 2, -1), "");
    EXPECT_EQ(Mid("abc", 4, 1), "");
}

TEST(BasicStrings, InStrCountsFromOneAndGivesZeroWhenAbsent) {
    EXPECT_EQ(InStr("C:\\ZEK\\Q-Camp", "\\Q-"), 7);
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr("abc", "C"), 0);  // exact bytes
    EXPECT_EQ(InStr("abc", "abcd"), 0);
    // Empty search text is found at the start position, except in empty text, where the answer is
    // 0.
    EXPECT_EQ(InStr("abc", ""), 1);
    EXPECT_EQ(InStr("", ""), 0);
    EXPECT_EQ(InStr("", "a"), 0);
    // The start only moves where the search begins; the answer still counts from the beginning of
    // the text, here 6 and not 3.
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr(3, "abcabc", "c"), 3);
    EXPECT_EQ(InStr(0, "abcabc", "a"), 1);
    EXPECT_EQ(InStr(7, "abcabc", "c"), 0);
    EXPECT_EQ(InStr(2, "abc", ""), 2);
}

TEST(BasicStrings, TrimRemovesBlanksOnly) {
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(Trim("  a b  "), "a b");
    // Only the blank character is removed; tabs stay.
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(Trim(""), "");
}

}  // namespace
}  // namespace zek::platform
