/*
 * Puts the program's text and the differences between two texts into words for a failure message.
 * scriptString quotes one text byte by byte, and firstDifference uses it to quote a short piece of
 * both sides. Neither keeps any state.
 */
#include "zekscript/display.h"

#include <cstdio>

#include "platform/text/ansi.h"

namespace zek::script {

namespace {

bool undefinedInAnsi(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

}  // namespace

std::string scriptString(std::string_view ansi) {
    std::string out = "\"";
    for (char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        // The continue statements go on with the loop over the text, so only bytes without a short
        // escape reach the code below the switch.
        switch (c) {
            case '\r':
                out += "\\r";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '"':
                out += "\\\"";
                continue;
            case '$':
                out += "$$";
                continue;
            default:
                break;
        }
        // A byte 0x07 becomes \x07: four characters and the closing zero, which fill the buffer of
        // five.
        if (byte < 0x20 || byte == 0x7F || undefinedInAnsi(byte)) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += platform::utf8FromAnsi(std::string_view(&c, 1));
        }
    }
    return out + "\"";
}

std::string firstDifference(std::string_view expected, std::string_view actual) {
    constexpr std::size_t kShort = 40;
    constexpr std::size_t kContext = 24;
    // One text above 40 bytes is enough to get a note.
    if (expected == actual || (expected.size() <= kShort && actual.size() <= kShort)) {
        return {};
    }
    // If one text is the beginning of the other, this stops at the shorter one's size, and that
    // side is then quoted as "".
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        ++at;
    }
    return "first difference at byte " + std::to_string(at) + ": expected " +
           scriptString(expected.substr(at, kContext)) + ", found " +
           scriptString(actual.substr(at, kContext));
}

}  // namespace zek::script
