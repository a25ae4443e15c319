/*
 * Builds the bytes of a menu file in memory from a fixed layout and a list of aircraft names. The
 * caller picks a layout with builtInMenuLayout and gets the names in item order from
 * builtInMenuNames. It passes both to writeBuiltInMenu, which checks everything before the put
 * helpers append fields to one string. writtenOver then joins the result with what the old file
 * held beyond it. The code here opens no file, and failures come back as a Status or Result with a
 * message.
 */
#include "gamedata/built_in_menu.h"

#include "platform/text/basic.h"

namespace zek::gamedata {

namespace {

// Item types of a menu file: an item that opens another screen, and the one that leaves.
constexpr std::uint8_t kItemType = 6;
// Written twice in each file, for the EXIT item and for the closing item after it; the closing
// item is the one with number 0.
constexpr std::uint8_t kExitType = 3;
constexpr std::string_view kExitText = "EXIT";

// The layouts, indexed by MenuNation (British, American, German).
const std::array<BuiltInMenuLayout, 3> kLayouts{{
    {"picplnb.mnu",
     "picplnb.pic",
     {{18, 46, 185, 138},
      {214, 0, 197, 158},
      {412, 46, 199, 139},
      {128, 181, 180, 130},
      {6, 331, 205, 147},
      {293, 272, 198, 142}},
     {{"GERMANY", {328, 416, 93, 30}}, {"USA", {375, 422, 90, 58}}},
     {39, 29},
     {514, 368, 75, 81}},
    {"picplna.mnu",
     "picplna.pic",
     {{184, 36, 203, 140},
      {380, 119, 203, 137},
      {31, 173, 201, 131},
      {230, 258, 197, 150},
      {423, 252, 197, 126},
      {27, 316, 203, 139}},
     {{"GERMANY", {365, 409, 89, 30}}, {"BRITAIN", {406, 412, 86, 54}}},
     {39, 22},
     {525, 375, 76, 71}},
    {"picplng.mnu",
     "picplng.pic",
     {{0, 0, 182, 163},
      {219, 19, 195, 142},
      {434, 6, 206, 172},
      {52, 158, 206, 129},
      {267, 182, 189, 133},
      {456, 241, 184, 121},
      {17, 296, 193, 153},
      {219, 321, 194, 128}},
     {{"BRITAIN", {393, 381, 89, 31}}, {"USA", {439, 387, 68, 46}}},
     {39, 22},
     {515, 368, 75, 74}},
}};

void putByte(std::string& out, std::uint8_t value) {
    out.push_back(static_cast<char>(value));
}

// Low byte first, whatever the machine's own order: 640 is 0x0280 and goes out as 80 02.
void putU16(std::string& out, std::uint16_t value) {
    putByte(out, static_cast<std::uint8_t>(value & 0xFF));
    putByte(out, static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::string& out, std::uint32_t value) {
    putU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16(out, static_cast<std::uint16_t>(value >> 16));
}

// A text with its length field (the length with the zero byte) before it and the zero after.
void putText(std::string& out, std::string_view text) {
    // "EXIT" has four characters, so its length field holds 5, and the text takes 4 + 4 + 1 = 9
    // bytes in the file.
    putU32(out, static_cast<std::uint32_t>(text.size() + 1));
    out += text;
    putByte(out, 0);
}

void putRect(std::string& out, const MenuRect& rect) {
    putU16(out, rect.left);
    putU16(out, rect.top);
    putU16(out, rect.width);
    putU16(out, rect.height);
}

// An item takes 20 bytes plus its text: type 1, number 2, length 4, zero byte 1, rectangle 8 and
// the closing value 4.
void putItem(std::string& out, std::uint16_t number, std::string_view text, const MenuRect& rect) {
    putByte(out, kItemType);
    putU16(out, number);
    putText(out, text);
    putRect(out, rect);
    putU32(out, 1);
}

// The 16-bit values are added as int, so a large left plus width cannot wrap round to a small sum.
// Touching the edge is allowed: the German item at left 434 with width 206 ends at exactly 640.
bool onScreen(const MenuRect& rect) {
    return rect.left + rect.width <= kMenuScreenWidth &&
           rect.top + rect.height <= kMenuScreenHeight;
}

// The count is compared first because writeBuiltInMenu uses one index for both the names and
// layout.aircraft.
platform::Status checkLayout(const BuiltInMenuLayout& layout, std::size_t nameCount) {
    const std::string prefix = std::string(layout.fileName) + " cannot be written: ";
    if (nameCount != layout.aircraft.size()) {
        return platform::fail(prefix + "it has " + std::to_string(layout.aircraft.size()) +
                              " aircraft items, but " + std::to_string(nameCount) +
                              " names were given.");
    }
    if (layout.picture.empty()) {
        return platform::fail(prefix + "its layout names no picture.");
    }
    if (auto status = checkMenuText(layout.picture); !status) {
        return platform::fail(prefix + "its picture: " + status.error().message);
    }
    // Collected in the order in which writeBuiltInMenu numbers the items, so the number in the
    // message is the item's number in the file. In the British layout the aircraft are 1 to 6, the
    // nations 7 and 8, and EXIT 9.
    std::vector<MenuRect> rects = layout.aircraft;
    for (const FixedMenuItem& item : layout.nations) {
        if (auto status = checkMenuText(item.text); !status || item.text.empty()) {
            return platform::fail(prefix + "a nation item of its layout has no usable text.");
        }
        rects.push_back(item.rect);
    }
    rects.push_back(layout.exit);
    for (std::size_t k = 0; k < rects.size(); ++k) {
        if (!onScreen(rects[k])) {
            return platform::fail(prefix + "item " + std::to_string(k + 1) +
                                  " of its layout lies outside the 640 by 480 screen.");
        }
    }
    return {};
}

}  // namespace

// The enum value is used as the index without a range check, so kLayouts must keep the order of
// MenuNation. The reference points into a constant table and stays valid.
const BuiltInMenuLayout& builtInMenuLayout(MenuNation nation) {
    return kLayouts[static_cast<std::size_t>(nation)];
}

platform::Result<std::string> writeBuiltInMenu(const BuiltInMenuLayout& layout,
                                               std::span<const std::string> names) {
    if (auto checked = checkLayout(layout, names.size()); !checked) {
        return checked.error();
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (auto status = checkMenuText(names[k]); !status) {
            return platform::fail(std::string(layout.fileName) + " cannot be written: item " +
                                  std::to_string(k + 1) + ": " + status.error().message);
        }
    }

    // The closing item is not counted: the American menu has 6 + 2 + 1 = 9, the German one 8 + 2 +
    // 1 = 11.
    const std::size_t itemCount = layout.aircraft.size() + layout.nations.size() + 1;
    std::string out;
    putByte(out, 14);
    putText(out, layout.picture);
    putByte(out, 13);
    putU32(out, 0);
    putU16(out, kMenuScreenWidth);
    putU16(out, kMenuScreenHeight);
    putU32(out, static_cast<std::uint32_t>(itemCount));
    putU16(out, 53);

    // Raised before each use, so the first item is 1 and the numbers run on without a gap from
    // aircraft to nations to EXIT.
    std::uint16_t number = 0;
    for (std::size_t k = 0; k < names.size(); ++k) {
        putItem(out, ++number, names[k], layout.aircraft[k]);
    }
    for (const FixedMenuItem& item : layout.nations) {
        putItem(out, ++number, item.text, item.rect);
    }
    // EXIT cannot go through putItem: it has two extra bytes between number and text, and ends
    // with 175 instead of 1.
    putByte(out, kExitType);
    putU16(out, ++number);
    putByte(out, layout.exitBytes[0]);
    putByte(out, layout.exitBytes[1]);
    putText(out, kExitText);
    putRect(out, layout.exit);
    putU32(out, 175);
    // The closing item: type 3, number 0.
    putByte(out, kExitType);
    putU16(out, 0);
    return out;
}

// The slot order comes from menuLayout, not from the BuiltInMenuLayout that is written later. The
// count check in writeBuiltInMenu is what notices when the two disagree on the number of aircraft.
platform::Result<std::vector<std::string>> builtInMenuNames(
    MenuNation nation, std::span<const std::string> slotNames) {
    const MenuLayout& layout = menuLayout(nation);
    std::vector<std::string> names;
    for (AircraftSlot slot : layout.slots()) {
        if (slot.index() >= slotNames.size()) {
            return platform::fail("There is no name for slot " + std::to_string(slot.number()) +
                                  " to put into " + std::string(layout.fileName) + ".");
        }
        names.push_back(platform::Trim(slotNames[slot.index()]));
    }
    return names;
}

// With 500 new bytes over an old file of 520, the last 20 old bytes follow the new ones and the
// size stays 520.
std::string writtenOver(std::string written, const std::optional<std::string>& old) {
    if (old && old->size() > written.size()) {
        written.append(*old, written.size());
    }
    return written;
}

}  // namespace zek::gamedata
