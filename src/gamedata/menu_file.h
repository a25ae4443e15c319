#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/aircraft_slot.h"
#include "platform/result.h"

namespace zek::gamedata {

/// The game's three aircraft-selection menus, in the order the installer rewrites them.
enum class MenuNation { British, American, German };

inline constexpr std::array<MenuNation, 3> kMenuWriteOrder{
    MenuNation::British, MenuNation::American, MenuNation::German};

/// What the program knows of one menu: its option caption, its file in the EAW folder, how
/// many entries it is cut into, and the slot whose name each aircraft entry shows.
struct MenuLayout {
    std::string_view option;
    std::string_view fileName;
    std::size_t entryCount;
    std::size_t aircraftEntryCount;
    std::array<AircraftSlot, 8> aircraftSlots;  ///< the first aircraftEntryCount are used

    std::span<const AircraftSlot> slots() const {
        return {aircraftSlots.data(), aircraftEntryCount};
    }
};

const MenuLayout& menuLayout(MenuNation nation);

/// One entry of a menu: its text without the closing zero byte, and the bytes that follow
/// the text up to the next entry's length field, kept as they were read.
struct MenuEntry {
    std::string text;
    std::string trailer;

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

/// A menu file cut as the program cuts it: a 35-byte header, then the menu's fixed number of
/// entries, each a length field (u32, text length + 1), the text with its zero byte and a
/// trailer of 15 bytes (17 for the entry before the last). Header and trailers are carried
/// over byte for byte; only the texts are the program's to change.
struct MenuFile {
    MenuNation nation = MenuNation::British;
    std::string header;
    std::vector<MenuEntry> entries;

    friend bool operator==(const MenuFile&, const MenuFile&) = default;
};

inline constexpr std::size_t kMenuHeaderSize = 35;
/// The longest entry text: its length and zero byte must fit in one byte.
inline constexpr std::size_t kMenuTextLimit = 254;

/// Reads the menu of `nation` from a file's bytes. Refused with a reason when the file ends
/// before the last entry's trailer, or an entry is not a text with one closing zero byte and
/// a length that fits one byte. Bytes after the last trailer are not part of the menu.
platform::Result<MenuFile> readMenuFile(MenuNation nation, std::string_view fileBytes);

/// The menu's file bytes. Every entry is checked before any byte is produced, so a refused
/// write leaves nothing half-made: refused when the header, the number of entries or a
/// trailer does not have the menu's size, or a text is too long or holds a zero byte.
platform::Result<std::string> writeMenuFile(const MenuFile& menu);

/// Refused when the text cannot be a menu entry: more than 254 characters, or a zero byte.
platform::Status checkMenuText(std::string_view text);

/// Sets every aircraft entry of the menu to the name of its slot, names[slot] being the name
/// of that slot. Nation and EXIT entries keep their texts. Checks every name first and
/// changes nothing when one is refused or a slot has no name.
platform::Status setAircraftNames(MenuFile& menu, std::span<const std::string> names);

/// Bytes for display, as the menu window shows its header and trailers: each byte's decimal
/// value with one blank before it (" 14 12 0 0 0").
std::string menuBytesCaption(std::string_view bytes);

}  // namespace zek::gamedata
