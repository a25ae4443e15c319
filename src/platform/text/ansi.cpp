/*
 * Converts text between Windows-1252 bytes and UTF-8, one character at a time. Towards UTF-8, a
 * byte becomes a code point and then one to three bytes; the other way, one sequence is decoded
 * and its code point is looked up as a byte. Both directions use the same table for 0x80 to 0x9F,
 * which is what makes the round trip from ANSI and back exact.
 */
#include "platform/text/ansi.h"

#include <array>
#include <cstdint>

namespace zek::platform {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Byte 0x80 reads entry 0 and gives U+20AC; byte 0xE9 lies outside the table and is its own code
// point.
char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// Needs a code point of at most 0xFFFF, as there is no four-byte form here; codePointOf yields
// nothing above U+2122. For example, U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char ansiOf(char32_t cp) {
    // In these ranges byte and code point are equal. U+0080 to U+009F must go through the table
    // instead: U+0081 is found there and gives 0x81, while U+0080 is absent and gives '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Decodes one well-formed UTF-8 sequence at text[pos]; returns its length, or 0 when the
// bytes there are not valid UTF-8 (stray continuation, overlong form, surrogate, truncation).
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t& cp) {
    // The caller must pass a pos inside the text. On a return of 0, cp may already hold a partial
    // value and must be ignored.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only values past
    // U+10FFFF, so they are refused at once.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string utf8FromAnsi(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 4);
    for (char c : ansi) {
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string ansiFromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(utf8, pos, cp);
        if (length == 0) {
            // Only one byte is passed over, so a valid sequence that starts right after the bad
            // byte is still decoded.
            out += static_cast<char>(byte);
            ++pos;
        } else {
            out += ansiOf(cp);
            pos += length;
        }
    }
    return out;
}

}  // namespace zek::platform
