/*
 * Feeds byte-built menus of the three nations to the reader, changes the parsed entries, and
 * compares what the writer returns with a menu built afresh from the expected texts. The parsed
 * form is a 35-byte header followed by pairs of text and trailer, so the tests also pin down where
 * each cut falls. Failure tests damage one thing at a time and look for a fragment of the message
 * that names the reason. All of it works on strings in memory.
 */
#include "gamedata/menu_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/game_file_bytes.h"

namespace zek::gamedata {
namespace {

using Texts = std::vector<std::string>;

using test::menuBytes;
using test::putU16;
using test::putU32;

// The order matters: entry k of the menu belongs to slot k of the layout, so "Typhoon" in front
// goes with slot 13. The last text has to be EXIT, because menuBytes gives the last item its two
// extra bytes.
Texts britishTexts() {
    return {"Typhoon", "Spit IX", "Spit Ia", "Hurricane", "Tempest",
            "Spit 14", "GERMANY", "USA",     "EXIT"};
}
Texts americanTexts() {
    return {"P51-D", "P-47D", "P-51B", "P-47C", "P-38H", "P-38J", "GERMANY", "BRITAIN", "EXIT"};
}
Texts germanTexts() {
    return {"Bf 109K", "Bf 109G", "Fw 190A", "Fw 190D", "Bf 109E", "Me 262",
            "Bf 110G", "Bf 110C", "BRITAIN", "USA",     "EXIT"};
}
Texts textsOf(MenuNation nation) {
    switch (nation) {
        case MenuNation::British:
            return britishTexts();
        case MenuNation::American:
            return americanTexts();
        case MenuNation::German:
            break;
    }
    return germanTexts();
}

// A failed read is recorded without ending the test, and the caller goes on with an empty
// MenuFile. Callers that index entries straight away therefore depend on the read having worked.
MenuFile readOk(MenuNation nation, const std::string& file) {
    auto menu = readMenuFile(nation, file);
    EXPECT_TRUE(menu.ok()) << (menu.ok() ? "" : menu.error().message);
    return menu.ok() ? *menu : MenuFile{};
}

std::string writeOk(const MenuFile& menu) {
    auto file = writeMenuFile(menu);
    EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.error().message);
    return file.ok() ? *file : std::string();
}

TEST(MenuFileTest, layoutsNameTheFilesAndTheSlotsOfTheAircraftEntries) {
    EXPECT_EQ(menuLayout(MenuNation::British).fileName, "picplnb.mnu");
    EXPECT_EQ(menuLayout(MenuNation::American).fileName, "picplna.mnu");
    EXPECT_EQ(menuLayout(MenuNation::German).fileName, "picplng.mnu");
    EXPECT_EQ(menuLayout(MenuNation::German).option, "G");
    auto numbers = [](MenuNation nation) {
        std::vector<int> out;
        for (AircraftSlot slot : menuLayout(nation).slots()) {
            out.push_back(slot.number());
        }
        return out;
    };
    // The numbers stand in menu order, not sorted. The British list starts with 13 and 11 because
    // its first two entries are Typhoon and Spit IX.
    EXPECT_EQ(numbers(MenuNation::British), (std::vector<int>{13, 11, 10, 9, 14, 12}));
    EXPECT_EQ(numbers(MenuNation::American), (std::vector<int>{5, 3, 4, 2, 0, 1}));
    EXPECT_EQ(numbers(MenuNation::German), (std::vector<int>{18, 17, 22, 23, 16, 24, 20, 19}));
}

TEST(MenuFileTest, cutsEachMenuIntoItsEntriesAndTrailers) {
    for (MenuNation nation : kMenuWriteOrder) {
        const Texts texts = textsOf(nation);
        const std::string file = menuBytes(nation, texts);
        const MenuFile menu = readOk(nation, file);
        // 35 bytes are the 32-byte file header plus the first item's kind, number and zero, so
        // that entry 0 starts at its text length.
        EXPECT_EQ(menu.header, file.substr(0, 35));
        ASSERT_EQ(menu.entries.size(), texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(menu.entries[k].text, texts[k]);
            // A trailer holds the item's rectangle and value, 12 bytes, and the 3 bytes that open
            // the next item. The entry before EXIT has 17, since the EXIT item opens with two
            // bytes more. The last one has 12 plus the three end bytes.
            EXPECT_EQ(menu.entries[k].trailer.size(), k + 2 == texts.size() ? 17u : 15u) << k;
        }
        // The last trailer is the EXIT item's rectangle and value, then the end bytes.
        EXPECT_EQ(menu.entries.back().trailer.substr(12), std::string("\x03\0\0", 3));
        EXPECT_EQ(writeOk(menu), file);
    }
}

TEST(MenuFileTest, bytesAfterTheLastTrailerAreDropped) {
    const std::string file = menuBytes(MenuNation::American, americanTexts());
    EXPECT_EQ(writeOk(readOk(MenuNation::American, file + "junk")), file);
}

// The texts are 0, 8 and 254 characters long and are stored with lengths 1, 9 and 255, as the
// closing zero counts. 254 is the longest text accepted. Comparing with a freshly built file
// proves that everything behind entry 2 has moved and is otherwise unchanged.
TEST(MenuFileTest, changedTextsMoveTheLaterEntries) {
    for (const std::string& newText :
         {std::string(), std::string("12345678"), std::string(254, 'w')}) {
        Texts texts = germanTexts();
        MenuFile menu = readOk(MenuNation::German, menuBytes(MenuNation::German, texts));
        menu.entries[2].text = newText;
        texts[2] = newText;
        EXPECT_EQ(writeOk(menu), menuBytes(MenuNation::German, texts)) << newText.size();
    }
    // An empty text is written as length 1 and its zero byte alone.
    MenuFile menu = readOk(MenuNation::British, menuBytes(MenuNation::British, britishTexts()));
    menu.entries[0].text = "";
    EXPECT_EQ(writeOk(menu).substr(35, 5), std::string("\x01\0\0\0\0", 5));
}

TEST(MenuFileTest, aircraftEntriesTakeTheNamesOfTheirSlots) {
    std::vector<std::string> names;
    for (int k = 0; k < 30; ++k) {
        names.push_back("Name " + std::to_string(k));
    }
    for (MenuNation nation : kMenuWriteOrder) {
        Texts texts = textsOf(nation);
        MenuFile menu = readOk(nation, menuBytes(nation, texts));
        ASSERT_TRUE(setAircraftNames(menu, names).ok());
        const MenuLayout& layout = menuLayout(nation);
        // Only the aircraft entries get new names. The nation entries and EXIT keep their texts in
        // the expected file, so a name written one entry too far would be noticed.
        for (std::size_t k = 0; k < layout.aircraftEntryCount; ++k) {
            texts[k] = names[layout.aircraftSlots[k].index()];
        }
        EXPECT_EQ(writeOk(menu), menuBytes(nation, texts));
    }
}

TEST(MenuFileTest, namesAreCheckedBeforeAnyEntryChanges) {
    std::vector<std::string> names(30, "ok");
    const MenuFile read = readOk(MenuNation::German, menuBytes(MenuNation::German, germanTexts()));

    MenuFile menu = read;
    // Slot 19 belongs to entry 7, behind seven entries with acceptable names. Code that checked
    // and changed entry by entry would have altered those seven before it refused, and the
    // comparison with the untouched copy would fail.
    names[19] = std::string(255, 'x');  // the last aircraft entry of the German menu
    auto tooLong = setAircraftNames(menu, names);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_NE(tooLong.error().message.find("at most 254"), std::string::npos);
    EXPECT_EQ(menu, read);

    names[19] = std::string("a\0b", 3);
    EXPECT_FALSE(setAircraftNames(menu, names).ok());
    EXPECT_EQ(menu, read);

    // 24 names cover slots 0 to 23. The German menu asks for slot 24 at entry 5, after five
    // entries whose slots do have names, so this too would expose a partial change.
    const std::vector<std::string> fewNames(24, "ok");  // no name for slot 24
    auto missing = setAircraftNames(menu, fewNames);
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("slot 24"), std::string::npos);
    EXPECT_EQ(menu, read);
}

TEST(MenuFileTest, writerRefusesAMenuItCannotWriteWhole) {
    const MenuFile read =
        readOk(MenuNation::British, menuBytes(MenuNation::British, britishTexts()));
    struct Case {
        const char* name;
        void (*change)(MenuFile&);
        const char* reason;
    };
    // Each change breaks one rule of a valid British menu. Resizing to 11 entries gives the German
    // count, and the two trailer cases swap the permitted sizes: entry 7 stands before EXIT and
    // needs 17 bytes, while entry 0 needs 15. A size that is right elsewhere in the menu is still
    // refused in the wrong place.
    const std::vector<Case> cases = {
        {"text of 255", [](MenuFile& m) { m.entries[3].text = std::string(255, 'x'); },
         "at most 254"},
        {"zero byte", [](MenuFile& m) { m.entries[8].text = std::string("EX\0T", 4); },
         "zero byte"},
        {"short header", [](MenuFile& m) { m.header.pop_back(); }, "header"},
        {"German entry count", [](MenuFile& m) { m.entries.resize(11, m.entries[0]); },
         "11 entries instead of 9"},
        {"trailer of entry 7", [](MenuFile& m) { m.entries[7].trailer.resize(15); },
         "trailer of entry 7"},
        {"trailer of entry 0", [](MenuFile& m) { m.entries[0].trailer.resize(17); },
         "trailer of entry 0"},
    };
    for (const Case& c : cases) {
        MenuFile menu = read;
        c.change(menu);
        auto file = writeMenuFile(menu);
        ASSERT_FALSE(file.ok()) << c.name;
        EXPECT_NE(file.error().message.find("picplnb.mnu cannot be written"), std::string::npos);
        EXPECT_NE(file.error().message.find(c.reason), std::string::npos)
            << c.name << ": " << file.error().message;
    }
}

TEST(MenuFileTest, readerRefusesMalformedFilesWithAReason) {
    const std::string good = menuBytes(MenuNation::British, britishTexts());
    const std::size_t entry0 = 35;
    auto with = [&](std::size_t offset, char value) {
        std::string file = good;
        file[offset] = value;
        return file;
    };
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    // Entry 0 is "Typhoon", stored with length 8 at offset 35. Setting the second length byte to 1
    // makes it 8 + 256 = 264. The closing zero sits at 35 + 4 + 7 = 46. The file has 275 bytes and
    // the text starts at 39, so a length of 250 would run to 289, past the end, although it is
    // within the limit of 255.
    const std::vector<Case> cases = {
        {"empty", "", "too few for its 35-byte header"},
        {"header cut", good.substr(0, 34), "too few for its 35-byte header"},
        {"header only", good.substr(0, 35), "ends before entry 0"},
        {"length above 255", with(entry0 + 1, 1), "length of entry 0 does not fit"},
        {"length 0", with(entry0, 0), "entry 0 has a length of 0"},
        {"no closing zero", with(entry0 + 4 + 7, 'x'), "does not end with its one zero"},
        {"zero inside the text", with(entry0 + 4 + 2, 0), "does not end with its one zero"},
        {"length past the end", with(entry0, static_cast<char>(250)), "ends inside entry 0"},
        {"last trailer cut", good.substr(0, good.size() - 1), "ends inside entry 8"},
    };
    for (const Case& c : cases) {
        auto menu = readMenuFile(MenuNation::British, c.file);
        ASSERT_FALSE(menu.ok()) << c.name;
        EXPECT_NE(menu.error().message.find("picplnb.mnu cannot be read"), std::string::npos);
        EXPECT_NE(menu.error().message.find(c.reason), std::string::npos)
            << c.name << ": " << menu.error().message;
    }
}

TEST(MenuFileTest, bytesAreShownAsDecimalsEachAfterOneBlank) {
    EXPECT_EQ(menuBytesCaption(std::string("\x0E\x0C\0\0\0", 5)), " 14 12 0 0 0");
    // Guards against a signed char, which would show this byte as -1.
    EXPECT_EQ(menuBytesCaption("\xFF"), " 255");
    EXPECT_EQ(menuBytesCaption(""), "");
}

}  // namespace
}  // namespace zek::gamedata
