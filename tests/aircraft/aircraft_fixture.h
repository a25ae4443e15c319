#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft/aircraft_file.h"
#include "gamedata/game_file_bytes.h"
#include "gamedata/menu_file.h"
#include "gamedata/name_table.h"
#include "gamedata/planes_table.h"

namespace zek::aircraft::test {

// Game files and aircraft files written from their layouts, for the installation's tests.

/// The 168 values of an aircraft: every byte k holds (k * 7 + 3) mod 256 except the slot
/// (value 1), the maximum fuel (values 37 and 38) and the code (values 165 to 168).
inline std::array<int, kAircraftFileValues> aircraftValues(int slot, int fuel,
                                                           std::string_view code) {
    std::array<int, kAircraftFileValues> values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = static_cast<int>((k * 7 + 3) % 256);
    }
    values[0] = slot;
    values[36] = fuel % 256;
    values[37] = fuel / 256;
    for (std::size_t i = 0; i < 4 && i < code.size(); ++i) {
        values[164 + i] = static_cast<unsigned char>(code[i]);
    }
    return values;
}

/// An aircraft file: the name line, then one value a line, each line ended by CR LF.
inline std::string aircraftFileText(std::string_view name,
                                    const std::array<int, kAircraftFileValues>& values) {
    std::string text = std::string(name) + "\r\n";
    for (int v : values) {
        text += std::to_string(v) + "\r\n";
    }
    return text;
}

/// A planes.dat whose every byte is its offset mod 251 (never equal to a slot's value by
/// accident), with a few tail bytes after the 30th record.
inline std::string planesDatBytes() {
    std::string bytes(gamedata::PlanesTable::kMinimumSize + 3, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i % 251);
    }
    return bytes;
}

/// The 30 names of the game's aircraft, "Name 0" to "Name 29".
inline std::vector<std::string> slotNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        names.push_back("Name " + std::to_string(i));
    }
    return names;
}

inline std::string pnamesBytes(const std::vector<std::string>& names) {
    auto bytes = gamedata::writeNameTable(gamedata::NameTable{names}, NameTableWriter::Pnameform);
    return bytes.ok() ? *bytes : std::string();
}

/// The menu of a nation whose aircraft entries hold the names of their slots and whose other
/// entries are the nations and EXIT.
inline std::string menuFor(gamedata::MenuNation nation, const std::vector<std::string>& names) {
    std::vector<std::string> texts;
    for (auto slot : gamedata::menuLayout(nation).slots()) {
        texts.push_back(names[slot.index()]);
    }
    if (nation == gamedata::MenuNation::German) {
        texts.insert(texts.end(), {"BRITAIN", "USA", "EXIT"});
    } else {
        texts.insert(texts.end(), {"GERMANY", "OTHER", "EXIT"});
    }
    return gamedata::test::menuBytes(nation, texts);
}

/// A loadout.dat of 9800 zero-free bytes: every byte is 200.
inline std::string loadoutBytes() {
    return std::string(9800, static_cast<char>(200));
}

}  // namespace zek::aircraft::test
