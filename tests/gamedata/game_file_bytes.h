#pragma once

#include <string>
#include <vector>

#include "gamedata/menu_file.h"

namespace zek::gamedata::test {

// Little-endian numbers and whole game files written byte by byte from their layouts, for
// tests that need a file the game would have.

inline void putU16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline void putU32(std::string& out, unsigned value) {
    putU16(out, value & 0xFFFF);
    putU16(out, (value >> 16) & 0xFFFF);
}

// A menu file built item by item from its layout: the 32-byte header, the items (kind, item
// number, zero, the EXIT item's two extra bytes, text length, text and zero, rectangle,
// value) and the end bytes 3, 0, 0. The last text is the EXIT item's.
inline std::string menuBytes(MenuNation nation, const std::vector<std::string>& texts) {
    const char letter = nation == MenuNation::British    ? 'b'
                        : nation == MenuNation::American ? 'a'
                                                         : 'g';
    std::string out = {14, 12, 0, 0, 0};
    out += std::string("picpln") + letter + ".pic";
    out.push_back('\0');
    out += std::string{13, 0, 0, 0, 0};
    putU16(out, 640);
    putU16(out, 480);
    putU32(out, static_cast<unsigned>(texts.size()));
    out += std::string{53, 0};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool exit = i + 1 == texts.size();
        out.push_back(exit ? 3 : 6);
        out.push_back(static_cast<char>(i + 1));
        out.push_back(0);
        if (exit) {
            out.push_back(39);
            out.push_back(nation == MenuNation::British ? 29 : 22);
        }
        putU32(out, static_cast<unsigned>(texts[i].size() + 1));
        out += texts[i];
        out.push_back('\0');
        for (unsigned v : {10 + static_cast<unsigned>(i), 20u, 300u, 140u}) {
            putU16(out, v);
        }
        putU32(out, exit ? 175 : 1);
    }
    out += std::string{3, 0, 0};
    return out;
}

}  // namespace zek::gamedata::test
