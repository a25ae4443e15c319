/*
 * Checks the writer of the three aircraft selection menus against files spelled out byte by byte.
 * A fixed layout per nation supplies rectangles, nation items and EXIT, the caller supplies the
 * aircraft names, and writeBuiltInMenu joins them into the bytes of one file. The result is also
 * read with the general menu reader and written again, which must give the same bytes. Further
 * tests cover refused input, laying new content over an older file and picking the names for a
 * menu from the list of slots.
 */
#include "gamedata/built_in_menu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zek::gamedata {
namespace {

using Names = std::vector<std::string>;

// Expected files are written out here byte by byte, numbers as their little-endian bytes
// (380 is 124, 1), so that they do not come from the writer's own tables.
struct Bytes {
    // Collects one piece of a file. Both constructors convert implicitly, so number lists and
    // plain text can stand side by side in a join call.
    std::string s;
    Bytes(std::initializer_list<int> values) {
        for (int v : values) {
            s.push_back(static_cast<char>(v));
        }
    }
    // Text ends at its first zero, so the zero that closes a name is written as a number at the
    // start of the next piece.
    Bytes(const char* text) : s(text) {}
};

std::string join(std::initializer_list<Bytes> parts) {
    std::string out;
    for (const Bytes& part : parts) {
        out += part.s;
    }
    return out;
}

// The order is that of the items on the screen, not of the slots.
const Names kAmericanNames{"P51-D", "P-47D", "P-51B", "P-47C", "P-38H", "P-38J"};
const Names kBritishNames{"Typhoon", "Spit IX", "Spit Ia", "Hurricane", "Tempest", "Spit 14"};
const Names kGermanNames{"Bf 109K", "Bf 109G", "Fw 190A", "Fw 190D",
                         "Bf 109E", "Me 262",  "Bf 110G", "Bf 110C"};

// An aircraft item is 6, its number, the length of the name with its closing zero, the name, the
// zero, then x, y, width and height in two bytes each, and four closing bytes. P51-D has 5
// letters, hence length 6, and stands at 184, 36 with 203 by 140 pixels. The header takes 32
// bytes, so the first item starts at offset 32.
std::string americanFile() {
    return join({
        // Header: 14, the picture's name, 13, 0, 640 by 480, 9 items, 53.
        {14, 12, 0, 0, 0},
        "picpln",
        "a.pic",
        {0, 13, 0, 0, 0, 0, 128, 2, 224, 1, 9, 0, 0, 0, 53, 0},
        {6, 1, 0, 6, 0, 0, 0},
        "P51-D",
        {0, 184, 0, 36, 0, 203, 0, 140, 0, 1, 0, 0, 0},
        {6, 2, 0, 6, 0, 0, 0},
        "P-47D",
        {0, 124, 1, 119, 0, 203, 0, 137, 0, 1, 0, 0, 0},
        {6, 3, 0, 6, 0, 0, 0},
        "P-51B",
        {0, 31, 0, 173, 0, 201, 0, 131, 0, 1, 0, 0, 0},
        {6, 4, 0, 6, 0, 0, 0},
        "P-47C",
        {0, 230, 0, 2, 1, 197, 0, 150, 0, 1, 0, 0, 0},
        {6, 5, 0, 6, 0, 0, 0},
        "P-38H",
        {0, 167, 1, 252, 0, 197, 0, 126, 0, 1, 0, 0, 0},
        {6, 6, 0, 6, 0, 0, 0},
        "P-38J",
        {0, 27, 0, 60, 1, 203, 0, 139, 0, 1, 0, 0, 0},
        {6, 7,   0, 8,   0, 0,  0, 71, 69, 82, 77, 65, 78, 89,
         0, 109, 1, 153, 1, 89, 0, 30, 0,  1,  0,  0,  0},
        {6, 8,   0, 8,   0, 0,  0, 66, 82, 73, 84, 65, 73, 78,
         0, 150, 1, 156, 1, 86, 0, 54, 0,  1,  0,  0,  0},
        {3, 9, 0, 39, 22, 5, 0, 0, 0, 69, 88, 73, 84, 0, 13, 2, 119, 1, 76, 0, 71, 0, 175, 0, 0, 0},
        {3, 0, 0},
    });
}

// Same build as the American file with other names and rectangles. USA has 3 letters, so its
// length is 4 and its item is 4 bytes shorter than the one for GERMANY.
std::string britishFile() {
    return join({
        {14, 12, 0, 0, 0},
        "picpln",
        "b.pic",
        {0, 13, 0, 0, 0, 0, 128, 2, 224, 1, 9, 0, 0, 0, 53, 0},
        {6, 1, 0, 8, 0, 0, 0},
        "Typhoon",
        {0, 18, 0, 46, 0, 185, 0, 138, 0, 1, 0, 0, 0},
        {6, 2, 0, 8, 0, 0, 0},
        "Spit IX",
        {0, 214, 0, 0, 0, 197, 0, 158, 0, 1, 0, 0, 0},
        {6, 3, 0, 8, 0, 0, 0},
        "Spit Ia",
        {0, 156, 1, 46, 0, 199, 0, 139, 0, 1, 0, 0, 0},
        {6, 4, 0, 10, 0, 0, 0},
        "Hurricane",
        {0, 128, 0, 181, 0, 180, 0, 130, 0, 1, 0, 0, 0},
        {6, 5, 0, 8, 0, 0, 0},
        "Tempest",
        {0, 6, 0, 75, 1, 205, 0, 147, 0, 1, 0, 0, 0},
        {6, 6, 0, 8, 0, 0, 0},
        "Spit 14",
        {0, 37, 1, 16, 1, 198, 0, 142, 0, 1, 0, 0, 0},
        {6, 7,  0, 8,   0, 0,  0, 71, 69, 82, 77, 65, 78, 89,
         0, 72, 1, 160, 1, 93, 0, 30, 0,  1,  0,  0,  0},
        {6, 8, 0, 4, 0, 0, 0, 85, 83, 65, 0, 119, 1, 166, 1, 90, 0, 58, 0, 1, 0, 0, 0},
        {3, 9, 0, 39, 29, 5, 0, 0, 0, 69, 88, 73, 84, 0, 2, 2, 112, 1, 75, 0, 81, 0, 175, 0, 0, 0},
        {3, 0, 0},
    });
}

// Eight aircraft, two nations and EXIT make the 11 items counted in the header, against 9 in the
// other two menus.
std::string germanFile() {
    return join({
        {14, 12, 0, 0, 0},
        "picpln",
        "g.pic",
        {0, 13, 0, 0, 0, 0, 128, 2, 224, 1, 11, 0, 0, 0, 53, 0},
        {6, 1, 0, 8, 0, 0, 0},
        "Bf 109K",
        {0, 0, 0, 0, 0, 182, 0, 163, 0, 1, 0, 0, 0},
        {6, 2, 0, 8, 0, 0, 0},
        "Bf 109G",
        {0, 219, 0, 19, 0, 195, 0, 142, 0, 1, 0, 0, 0},
        {6, 3, 0, 8, 0, 0, 0},
        "Fw 190A",
        {0, 178, 1, 6, 0, 206, 0, 172, 0, 1, 0, 0, 0},
        {6, 4, 0, 8, 0, 0, 0},
        "Fw 190D",
        {0, 52, 0, 158, 0, 206, 0, 129, 0, 1, 0, 0, 0},
        {6, 5, 0, 8, 0, 0, 0},
        "Bf 109E",
        {0, 11, 1, 182, 0, 189, 0, 133, 0, 1, 0, 0, 0},
        {6, 6, 0, 7, 0, 0, 0},
        "Me 262",
        {0, 200, 1, 241, 0, 184, 0, 121, 0, 1, 0, 0, 0},
        {6, 7, 0, 8, 0, 0, 0},
        "Bf 110G",
        {0, 17, 0, 40, 1, 193, 0, 153, 0, 1, 0, 0, 0},
        {6, 8, 0, 8, 0, 0, 0},
        "Bf 110C",
        {0, 219, 0, 65, 1, 194, 0, 128, 0, 1, 0, 0, 0},
        {6, 9,   0, 8,   0, 0,  0, 66, 82, 73, 84, 65, 73, 78,
         0, 137, 1, 125, 1, 89, 0, 31, 0,  1,  0,  0,  0},
        {6, 10, 0, 4, 0, 0, 0, 85, 83, 65, 0, 183, 1, 131, 1, 68, 0, 46, 0, 1, 0, 0, 0},
        {3, 11, 0, 39, 22, 5, 0, 0, 0, 69, 88, 73, 84, 0, 3, 2, 112, 1, 75, 0, 74, 0, 175, 0, 0, 0},
        {3, 0, 0},
    });
}

// Counts the bytes that depend on the names; the closing zeros belong to the fixed size.
std::size_t lettersOf(const Names& names) {
    std::size_t count = 0;
    for (const auto& name : names) {
        count += name.size();
    }
    return count;
}

struct MenuCase {
    MenuNation nation;
    Names names;
    std::string expected;
    // For the American menu: a header of 32, six aircraft items of 20 each, two nations of 27,
    // EXIT with 26 and the closing 3 give 235. The British menu has USA in place of BRITAIN and
    // comes to 231; two more aircraft items make the German one 271.
    std::size_t fixedSize;  // the file's size without the aircraft names
    Names readBack;         // the newest reader's texts: names, nations, EXIT
};

std::vector<MenuCase> menuCases() {
    // Takes its first list by value, so the shared name constants stay unchanged.
    auto with = [](Names names, Names more) {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    return {
        {MenuNation::American, kAmericanNames, americanFile(), 235,
         with(kAmericanNames, {"GERMANY", "BRITAIN", "EXIT"})},
        {MenuNation::British, kBritishNames, britishFile(), 231,
         with(kBritishNames, {"GERMANY", "USA", "EXIT"})},
        {MenuNation::German, kGermanNames, germanFile(), 271,
         with(kGermanNames, {"BRITAIN", "USA", "EXIT"})},
    };
}

TEST(BuiltInMenu, WritesEveryMenuByteForByte) {
    for (const MenuCase& c : menuCases()) {
        const BuiltInMenuLayout& layout = builtInMenuLayout(c.nation);
        SCOPED_TRACE(std::string(layout.fileName));
        auto bytes = writeBuiltInMenu(layout, c.names);
        // Stops here on failure, since the lines below read through the result.
        ASSERT_TRUE(bytes) << bytes.error().describe();
        EXPECT_EQ(*bytes, c.expected);
        EXPECT_EQ(bytes->size(), c.fixedSize + lettersOf(c.names));
        // Two separate layout tables have to agree on the file name.
        EXPECT_EQ(layout.fileName, menuLayout(c.nation).fileName);

        // The menu reader of the later editions cuts the same bytes into its entries.
        auto menu = readMenuFile(c.nation, *bytes);
        ASSERT_TRUE(menu) << menu.error().describe();
        Names texts;
        for (const auto& entry : menu->entries) {
            texts.push_back(entry.text);
        }
        EXPECT_EQ(texts, c.readBack);
        // The last entry's trailer holds the 12 bytes after the closing zero of EXIT and then the
        // end of the file, so position 12 is where the final 3, 0, 0 begins.
        EXPECT_EQ(menu->entries.back().trailer.substr(12), std::string({3, 0, 0}));
        auto again = writeMenuFile(*menu);
        ASSERT_TRUE(again);
        // Reading and writing back loses nothing: header, rectangles and closing bytes all survive
        // the round trip.
        EXPECT_EQ(*again, *bytes);
    }
}

TEST(BuiltInMenu, NamesAreWrittenAsGivenAndRectanglesStayFixed) {
    // An empty name is a length of 1 and the lone zero; blanks inside a name stay; a long name
    // moves the bytes after it but not its own rectangle.
    Names names = kAmericanNames;
    names[0] = "";
    names[1] = "P-47  D  Razorback long name";
    auto bytes = writeBuiltInMenu(builtInMenuLayout(MenuNation::American), names);
    ASSERT_TRUE(bytes);
    // With no letters the first item is exactly 20 bytes long, which puts the second at 52.
    EXPECT_EQ(bytes->substr(32, 20),
              join({{6, 1, 0, 1, 0, 0, 0, 0, 184, 0, 36, 0, 203, 0, 140, 0, 1, 0, 0, 0}}));
    // The name has 28 characters, so the stored length is 29. The item is 7 bytes in front, 29 for
    // the name with its zero, and 12 for the rectangle and what follows.
    EXPECT_EQ(bytes->substr(52, 7 + 29 + 12),
              join({{6, 2, 0, 29, 0, 0, 0},
                    "P-47  D  Razorback long name",
                    {0, 124, 1, 119, 0, 203, 0, 137, 0, 1, 0, 0, 0}}));
    EXPECT_EQ(bytes->size(), 235 + lettersOf(names));
}

TEST(BuiltInMenu, RefusesWhatCannotBeWritten) {
    const BuiltInMenuLayout& german = builtInMenuLayout(MenuNation::German);
    BuiltInMenuLayout offScreen = german;
    // The width grows from 206 to 207: 434 + 206 = 640 just fits, while 434 + 207 = 641 does not.
    offScreen.aircraft[2] = {434, 6, 207, 172};  // one pixel past the right edge
    BuiltInMenuLayout lowExit = german;
    // 407 + 74 = 481, against a screen height of 480.
    lowExit.exit = {515, 407, 75, 74};  // one pixel below the bottom
    BuiltInMenuLayout blankNation = german;
    blankNation.nations[1].text = "";

    Names tooLong = kGermanNames;
    // With the closing zero the length would be 256, which does not fit into one byte.
    tooLong[3] = std::string(255, 'x');
    Names withZero = kGermanNames;
    // The explicit length of 7 is needed, because a string built from the plain literal would end
    // at the zero and hold just "Bf".
    withZero[7] = std::string("Bf\0 110", 7);
    Names tooFew(kGermanNames.begin(), kGermanNames.end() - 1);

    const struct {
        const char* what;
        // A reference, so the layouts above must outlive the table.
        const BuiltInMenuLayout& layout;
        Names names;
        std::string message;
    } cases[] = {
        {"rectangle past the right edge", offScreen, kGermanNames,
         "picplng.mnu cannot be written: item 3 of its layout lies outside the 640 by 480 "
         "screen."},
        {"EXIT below the bottom", lowExit, kGermanNames,
         "picplng.mnu cannot be written: item 11 of its layout lies outside the 640 by 480 "
         "screen."},
        {"empty nation", blankNation, kGermanNames,
         "picplng.mnu cannot be written: a nation item of its layout has no usable text."},
        {"too few names", german, tooFew,
         "picplng.mnu cannot be written: it has 8 aircraft items, but 7 names were given."},
        {"255 characters", german, tooLong,
         "picplng.mnu cannot be written: item 4: \"" + std::string(255, 'x') +
             "\" has 255 characters; a menu entry holds at most 254."},
        {"zero byte", german, withZero,
         "picplng.mnu cannot be written: item 8: A menu entry cannot hold a zero byte."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = writeBuiltInMenu(c.layout, c.names);
        ASSERT_FALSE(bytes);
        EXPECT_EQ(bytes.error().describe(), c.message);
    }
    // 254 characters still fit the one-byte length.
    Names longest = kGermanNames;
    longest[3] = std::string(254, 'x');
    auto bytes = writeBuiltInMenu(german, longest);
    ASSERT_TRUE(bytes);
    // Three items with 7 letters take 27 bytes each after the 32 of the header, so the fourth
    // starts at 113. Its length byte is 3 further on and holds 254 + 1 = 255.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[32 + 3 * 27 + 3]), 255);
}

TEST(BuiltInMenu, WrittenOverAnOldFile) {
    const std::string written = americanFile();
    // Missing: the file is the new bytes alone.
    EXPECT_EQ(writtenOver(written, std::nullopt), written);
    // Shorter: it ends right after the closing bytes.
    EXPECT_EQ(writtenOver(written, std::string(100, 'o')), written);
    // With equal lengths nothing of the old content remains, and nothing is added.
    EXPECT_EQ(writtenOver(written, std::string(written.size(), 'o')), written);
    // Longer: its old bytes after the new content stay.
    const std::string old = std::string(written.size(), 'o') + "TAIL\r\n";
    EXPECT_EQ(writtenOver(written, old), written + "TAIL\r\n");
}

TEST(BuiltInMenu, NamesOfTheMenuSlotsTrimmed) {
    std::vector<std::string> slots;
    // Slots 0 to 24 are enough for the three menus, as the highest one used is 24.
    for (int slot = 0; slot < 25; ++slot) {
        slots.push_back("  Name " + std::to_string(slot) + "  ");
    }
    // The two inner blanks must survive, since trimming applies to the ends.
    slots[5] = "Mustang  III";
    auto american = builtInMenuNames(MenuNation::American, slots);
    ASSERT_TRUE(american);
    // The menu order picks slots 5, 3, 4, 2, 0 and 1, so the name set for slot 5 comes first.
    EXPECT_EQ(*american, (Names{"Mustang  III", "Name 3", "Name 4", "Name 2", "Name 0", "Name 1"}));
    auto british = builtInMenuNames(MenuNation::British, slots);
    ASSERT_TRUE(british);
    EXPECT_EQ(*british, (Names{"Name 13", "Name 11", "Name 10", "Name 9", "Name 14", "Name 12"}));
    auto german = builtInMenuNames(MenuNation::German, slots);
    ASSERT_TRUE(german);
    EXPECT_EQ(*german, (Names{"Name 18", "Name 17", "Name 22", "Name 23", "Name 16", "Name 24",
                              "Name 20", "Name 19"}));

    slots.resize(24);  // no name for slot 24, the Me 262
    auto missing = builtInMenuNames(MenuNation::German, slots);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().describe(), "There is no name for slot 24 to put into picplng.mnu.");
    // The shortened list still serves the American menu, whose highest slot is 5; a missing name
    // matters just to a menu that uses it.
    EXPECT_TRUE(builtInMenuNames(MenuNation::American, slots));
}

}  // namespace
}  // namespace zek::gamedata
