#include "platform/text/ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace zek::platform {
namespace {

TEST(AnsiText, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(ansiFromUtf8(utf8FromAnsi(all)), all);
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(ansiFromUtf8(utf8FromAnsi(one)), one) << "byte " << byte;
    }
}

TEST(AnsiText, MapsTheWindows1252CharactersToTheirUnicodeForms) {
    struct Case {
        const char* ansi;
        const char* utf8;
    };
    const Case cases[] = {
        {"ABC", "ABC"},
        {"\x80", "\u20AC"},                                          // euro sign
        {"\x8A\x9A", "\u0160\u0161"},                                // Š š
        {"\x9F", "\u0178"},                                          // Ÿ
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // undefined in 1252
        {"\xE9t\xE9", "\u00E9t\u00E9"},                              // été
        {"\xA0\xFF", "\u00A0\u00FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8FromAnsi(c.ansi), c.utf8) << c.utf8;
        EXPECT_EQ(ansiFromUtf8(c.utf8), c.ansi) << c.utf8;
    }
}

TEST(AnsiText, CharactersOutsideWindows1252BecomeOneQuestionMarkEach) {
    EXPECT_EQ(ansiFromUtf8("a\u65E5\u672Cb"), "a??b");
    EXPECT_EQ(ansiFromUtf8("\u0101"), "?");          // ā
    EXPECT_EQ(ansiFromUtf8("\u0080"), "?");          // a C1 control that 1252 has no byte for
    EXPECT_EQ(ansiFromUtf8("x\U0001F600y"), "x?y");  // four-byte sequence
}

TEST(AnsiText, InvalidUtf8KeepsEachByteAsItIs) {
    struct Case {
        std::string utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {"caf\xE9", "caf\xE9"},                    // Latin-1 text, not UTF-8
        {"\xC3", "\xC3"},                          // sequence cut short at the end
        {"\xC3(", "\xC3("},                        // lead byte without continuation
        {"\xC0\x80", "\xC0\x80"},                  // overlong form of NUL
        {"\xED\xA0\x80", "\xED\xA0\x80"},          // a surrogate
        {"\x80\xBF", "\x80\xBF"},                  // stray continuation bytes
        {"\xF5\x80\x80\x80", "\xF5\x80\x80\x80"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ansiFromUtf8(c.utf8), c.ansi);
    }
}

}  // namespace
}  // namespace zek::platform
