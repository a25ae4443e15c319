#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/menu_file.h"
#include "platform/result.h"

namespace zek::gamedata {

/// A menu item's rectangle on the 640 by 480 menu screen.
struct MenuRect {
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

/// An item with a text of its own: a nation to switch to.
struct FixedMenuItem {
    std::string_view text;
    MenuRect rect;
};

/// A menu as the grid editions up to September 2004 build it into the program: every byte of
/// the file is fixed except the aircraft names. The aircraft items come first, then the
/// nation items, then EXIT.
struct BuiltInMenuLayout {
    std::string_view fileName;  ///< "picplna.mnu"
    std::string_view picture;   ///< the menu's background picture, "picplna.pic"
    std::vector<MenuRect> aircraft;
    std::vector<FixedMenuItem> nations;
    /// The two bytes the EXIT item carries after its number.
    std::array<std::uint8_t, 2> exitBytes{};
    MenuRect exit;
};

/// The menu screen's size, written into every header.
inline constexpr std::uint16_t kMenuScreenWidth = 640;
inline constexpr std::uint16_t kMenuScreenHeight = 480;

/// The layouts in the order the installation writes them: German, British, American.
inline constexpr std::array<MenuNation, 3> kBuiltInWriteOrder{
    MenuNation::German, MenuNation::British, MenuNation::American};

const BuiltInMenuLayout& builtInMenuLayout(MenuNation nation);

/// The file bytes of a menu written from its layout, with `names` as the texts of the aircraft
/// items in item order. The layout and every name are checked before a byte is produced:
/// refused when the number of names is not the number of aircraft items, a rectangle leaves
/// the 640 by 480 screen, or a text (a name, a nation, the picture name) is empty where it
/// must not be, too long for its one-byte length or holds a zero byte.
platform::Result<std::string> writeBuiltInMenu(const BuiltInMenuLayout& layout,
                                               std::span<const std::string> names);

/// The names of the menu's aircraft items in item order, from the names of the game's slots
/// (slotNames[slot]), each without leading or trailing blanks. Refused when a slot of the
/// menu has no name.
platform::Result<std::vector<std::string>> builtInMenuNames(MenuNation nation,
                                                            std::span<const std::string> slotNames);

/// What the menu file holds once `written` is written over it from its first byte: a missing
/// or shorter file is just `written`; a longer one keeps its bytes after it.
std::string writtenOver(std::string written, const std::optional<std::string>& old);

}  // namespace zek::gamedata
