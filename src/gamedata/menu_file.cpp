/*
 * Cuts a menu file into header, entries and trailers, lets the aircraft names be replaced, and
 * joins the pieces again. The usual path is readMenuFile, then setAircraftNames, then
 * writeMenuFile. All three take the entry counts from the layout of the menu's nation, and reading
 * and writing share trailerSize, so they agree on where each entry ends. Texts may change length,
 * because the writer derives each length field from the text.
 */
#include "gamedata/menu_file.h"

#include "gamedata/little_endian.h"

namespace zek::gamedata {

namespace {

constexpr std::size_t kTrailerSize = 15;
// The item before EXIT: its trailer also holds the two fixed bytes of the EXIT item.
constexpr std::size_t kLongTrailerSize = 17;

// Spells out eight slots from plain numbers. Menus B and A use only six, so their last two zeros
// are filler; the zero in fifth place of A is a real slot.
template <int... Numbers>
constexpr std::array<AircraftSlot, 8> slotsOf() {
    return {AircraftSlot::fixed<Numbers>()...};
}

// The order must follow MenuNation, because menuLayout uses the enum value as the index.
const std::array<MenuLayout, 3> kLayouts{{
    {"B", "picplnb.mnu", 9, 6, slotsOf<13, 11, 10, 9, 14, 12, 0, 0>()},
    {"A", "picplna.mnu", 9, 6, slotsOf<5, 3, 4, 2, 0, 1, 0, 0>()},
    {"G", "picplng.mnu", 11, 8, slotsOf<18, 17, 22, 23, 16, 24, 20, 19>()},
}};

std::size_t trailerSize(const MenuLayout& layout, std::size_t entry) {
    // With 9 entries, numbered 0 to 8, entry 7 gets the long trailer.
    return entry + 2 == layout.entryCount ? kLongTrailerSize : kTrailerSize;
}

std::string entryName(std::size_t entry) {
    return "entry " + std::to_string(entry);
}

}  // namespace

const MenuLayout& menuLayout(MenuNation nation) {
    return kLayouts[static_cast<std::size_t>(nation)];
}

platform::Result<MenuFile> readMenuFile(MenuNation nation, std::string_view fileBytes) {
    const MenuLayout& layout = menuLayout(nation);
    const std::string prefix = std::string(layout.fileName) + " cannot be read: ";
    if (fileBytes.size() < kMenuHeaderSize) {
        return platform::fail(prefix + "it holds " + std::to_string(fileBytes.size()) +
                              " bytes, too few for its 35-byte header.");
    }
    MenuFile menu;
    menu.nation = nation;
    menu.header = std::string(fileBytes.substr(0, kMenuHeaderSize));
    std::size_t p = kMenuHeaderSize;
    for (std::size_t k = 0; k < layout.entryCount; ++k) {
        // p never passes the end of the file, since each step forward was checked against the
        // remaining bytes; the subtraction therefore cannot wrap around.
        if (fileBytes.size() - p < 4) {
            return platform::fail(prefix + "the file ends before " + entryName(k) + ".");
        }
        const std::size_t length = le::byteAt(fileBytes, p);
        // The length is stored in four bytes, but only the lowest may be used; the other three
        // must be zero.
        if (le::byteAt(fileBytes, p + 1) != 0 || le::u16At(fileBytes, p + 2) != 0) {
            return platform::fail(prefix + "the length of " + entryName(k) +
                                  " does not fit in one byte.");
        }
        // The length includes the closing zero byte, so an empty text has length 1. A length of 0
        // would make length - 1 below wrap around.
        if (length == 0) {
            return platform::fail(prefix + entryName(k) + " has a length of 0.");
        }
        const std::size_t textStart = p + 4;
        const std::size_t trailer = trailerSize(layout, k);
        // Covers text, zero byte and trailer in one test, so the reads below stay inside the file.
        if (fileBytes.size() - textStart < length + trailer) {
            return platform::fail(prefix + "the file ends inside " + entryName(k) + ".");
        }
        const std::string_view text = fileBytes.substr(textStart, length - 1);
        // The last byte counted must be zero and none before it may be, otherwise the stored
        // length and the text would disagree.
        if (fileBytes[textStart + length - 1] != '\0' ||
            text.find('\0') != std::string_view::npos) {
            return platform::fail(prefix + "the text of " + entryName(k) +
                                  " does not end with its one zero byte.");
        }
        menu.entries.push_back(MenuEntry{
            std::string(text), std::string(fileBytes.substr(textStart + length, trailer))});
        p = textStart + length + trailer;
    }
    // Bytes beyond p are dropped here, so a menu that is read and written again comes out without
    // them.
    return menu;
}

platform::Status checkMenuText(std::string_view text) {
    if (text.size() > kMenuTextLimit) {
        return platform::fail("\"" + std::string(text) + "\" has " + std::to_string(text.size()) +
                              " characters; a menu entry holds at most 254.");
    }
    if (text.find('\0') != std::string_view::npos) {
        return platform::fail("A menu entry cannot hold a zero byte.");
    }
    return {};
}

platform::Result<std::string> writeMenuFile(const MenuFile& menu) {
    const MenuLayout& layout = menuLayout(menu.nation);
    const std::string prefix = std::string(layout.fileName) + " cannot be written: ";
    if (menu.header.size() != kMenuHeaderSize) {
        return platform::fail(prefix + "its header has " + std::to_string(menu.header.size()) +
                              " bytes instead of 35.");
    }
    if (menu.entries.size() != layout.entryCount) {
        return platform::fail(prefix + "it has " + std::to_string(menu.entries.size()) +
                              " entries instead of " + std::to_string(layout.entryCount) + ".");
    }
    // The first pass checks the entries and adds up the size; a text of 10 characters with a
    // 15-byte trailer takes 4 + 10 + 1 + 15 = 30 bytes.
    std::size_t size = kMenuHeaderSize;
    for (std::size_t k = 0; k < layout.entryCount; ++k) {
        const MenuEntry& entry = menu.entries[k];
        if (auto status = checkMenuText(entry.text); !status) {
            return platform::fail(prefix + entryName(k) + ": " + status.error().message);
        }
        if (entry.trailer.size() != trailerSize(layout, k)) {
            return platform::fail(prefix + "the trailer of " + entryName(k) + " has " +
                                  std::to_string(entry.trailer.size()) + " bytes instead of " +
                                  std::to_string(trailerSize(layout, k)) + ".");
        }
        size += 4 + entry.text.size() + 1 + entry.trailer.size();
    }
    std::string file;
    file.reserve(size);
    file += menu.header;
    for (const MenuEntry& entry : menu.entries) {
        // checkMenuText has limited the text to 254 characters, so the length with its zero byte
        // is at most 255 and fits this one byte.
        file.push_back(static_cast<char>(entry.text.size() + 1));
        // The three upper bytes of the length field, which readMenuFile requires to be zero.
        file.append(3, '\0');
        file += entry.text;
        file.push_back('\0');
        file += entry.trailer;
    }
    return file;
}

platform::Status setAircraftNames(MenuFile& menu, std::span<const std::string> names) {
    const MenuLayout& layout = menuLayout(menu.nation);
    // A menu that was never filled has no entries; this stops the last loop from indexing past
    // them.
    if (menu.entries.size() < layout.aircraftEntryCount) {
        return platform::fail(std::string(layout.fileName) + " has not been read.");
    }
    // This pass only checks. The texts are set in a second loop, so a bad name in a late slot
    // cannot leave earlier entries already renamed.
    for (AircraftSlot slot : layout.slots()) {
        if (slot.index() >= names.size()) {
            return platform::fail("There is no name for slot " + std::to_string(slot.number()) +
                                  " to put into " + std::string(layout.fileName) + ".");
        }
        if (auto status = checkMenuText(names[slot.index()]); !status) {
            return platform::fail(std::string(layout.fileName) + ", slot " +
                                  std::to_string(slot.number()) + ": " + status.error().message);
        }
    }
    for (std::size_t k = 0; k < layout.aircraftEntryCount; ++k) {
        menu.entries[k].text = names[layout.aircraftSlots[k].index()];
    }
    return {};
}

std::string menuBytesCaption(std::string_view bytes) {
    std::string caption;
    for (char c : bytes) {
        caption += ' ';
        // Going through unsigned char shows the byte 0xC8 as 200 instead of a negative number
        // where char is signed.
        caption += std::to_string(static_cast<unsigned char>(c));
    }
    return caption;
}

}  // namespace zek::gamedata
