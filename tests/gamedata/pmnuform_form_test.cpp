/*
 * Drives the Pmnuform window through reading, editing and writing the three menu files of the
 * game. MenuFixture puts a good file for each nation in place; a test then selects a menu, reads
 * it with Pmensee, changes entries in the window and writes with pmenwrite, comparing the file
 * with bytes built by menuBytes. A write needs a successful read of the same menu before it,
 * because the header and trailers kept in the window come from there. Where a read or write is
 * refused, the tests look for an unchanged file and in most cases count the messages.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "gamedata/game_data_form_fixture.h"
#include "gamedata/menu_file.h"
#include "gamedata/pmnuform.h"
#include "gamedata/pnameform.h"

namespace zek::gamedata {
namespace {

using test::GameDataFixture;
using test::menuBytes;
using test::slotNames;
using test::stringFileBytes;
using Texts = std::vector<std::string>;

// The aircraft come first and the buttons leading elsewhere last, in the order of the file's
// entries. The British and American menus have 9 entries, the German 11.
Texts textsOf(MenuNation nation) {
    switch (nation) {
        case MenuNation::British:
            return {"Typhoon", "Spit IX", "Spit Ia", "Hurricane", "Tempest",
                    "Spit 14", "GERMANY", "USA",     "EXIT"};
        case MenuNation::American:
            return {"P51-D", "P-47D",   "P-51B",   "P-47C", "P-38H",
                    "P-38J", "GERMANY", "BRITAIN", "EXIT"};
        case MenuNation::German:
            break;
    }
    // Stands after the switch, so the function returns a value on every path.
    return {"Bf 109K", "Bf 109G", "Fw 190A", "Fw 190D", "Bf 109E", "Me 262",
            "Bf 110G", "Bf 110C", "BRITAIN", "USA",     "EXIT"};
}

std::string fileOf(MenuNation nation) {
    return std::string(menuLayout(nation).fileName);
}

// Starts each test with three readable menus on disk; tests that need a damaged or absent one
// replace or remove it afterwards.
struct MenuFixture : GameDataFixture {
    explicit MenuFixture(int edition = 45) : GameDataFixture(edition) {
        for (MenuNation nation : kMenuWriteOrder) {
            putGameFile(fileOf(nation), menuBytes(nation, textsOf(nation)));
        }
    }
    Pmnuform& menu() { return program.form<Pmnuform>("Pmnuform"); }
    bool read(MenuNation nation) {
        bool ok = false;
        act([&] {
            // The selection decides which file Pmensee opens, so it has to come first.
            menu().selectMenu(nation);
            ok = menu().Pmensee();
        });
        return ok;
    }
    // Takes no nation: the target is the menu selected at that moment, which need not be the one
    // that was read.
    bool write() {
        bool ok = false;
        act([&] { ok = menu().pmenwrite(); });
        return ok;
    }
    void setText(int entry, const std::string& text) {
        act([&] { menu().bmnutb[entry].setText(text); });
    }
};

TEST(PmnuformForm, readsEachMenuIntoTheWindowAndWritesItBackByteForByte) {
    for (MenuNation nation : kMenuWriteOrder) {
        SCOPED_TRACE(fileOf(nation));
        MenuFixture f;
        // Because of this tail, the comparison after the write also shows that the file is built
        // from the entries alone.
        const std::string original = menuBytes(nation, textsOf(nation));
        // Bytes after the last entry's trailer are not part of the menu.
        f.putGameFile(fileOf(nation), original + "junk");
        ASSERT_TRUE(f.read(nation));
        Pmnuform& w = f.menu();
        const Texts texts = textsOf(nation);
        const int n = static_cast<int>(texts.size());
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(w.bmnutb[k].text(), texts[static_cast<std::size_t>(k)]);
            // The length counts the closing zero byte, so "Typhoon" shows 8.
            EXPECT_EQ(w.mlen[k].caption(),
                      std::to_string(texts[static_cast<std::size_t>(k)].size() + 1));
            // The entry before the last carries 17 bytes after its text, the others 15. Writing an
            // entry back with the wrong size would shift what follows it.
            EXPECT_EQ(w.MenuTrailers[static_cast<std::size_t>(k)].size(), k == n - 2 ? 17u : 15u);
        }
        EXPECT_EQ(w.MenuHeader, original.substr(0, 35));
        EXPECT_EQ(w.hedlab.caption().substr(0, 17), " 14 12 0 0 0 112 ");
        // These are the 15 trailer bytes of the last entry in decimal, each with a space before
        // it. The first is 10 plus the entry's index: 18 in a menu of 9 entries, 20 in one of 11.
        EXPECT_EQ(w.position[n - 1].caption(),
                  " " + std::to_string(10 + n - 1) + " 0 20 0 44 1 140 0 175 0 0 0 3 0 0");
        ASSERT_TRUE(f.write());
        EXPECT_EQ(f.gameFile(fileOf(nation)), original);
        EXPECT_EQ(f.messageCount(), 0u);
        EXPECT_FALSE(w.visible());
    }
}

TEST(PmnuformForm, theLengthFollowsTheTextAndLaterEntriesMove) {
    MenuFixture f;
    ASSERT_TRUE(f.read(MenuNation::British));
    // An empty text is still stored as its zero byte, hence the length of 1.
    f.setText(0, "");
    EXPECT_EQ(f.menu().mlen[0].caption(), "1");
    f.setText(1, "Spitfire");
    EXPECT_EQ(f.menu().mlen[1].caption(), "9");
    ASSERT_TRUE(f.write());

    Texts texts = textsOf(MenuNation::British);
    texts[0] = "";
    texts[1] = "Spitfire";
    const std::string file = f.gameFile("picplnb.mnu");
    EXPECT_EQ(file, menuBytes(MenuNation::British, texts));
    // The entries start at 35, behind the header. Entry 0 is now four length bytes and the zero
    // byte, 5 in all. The explicit count is needed because the literal would otherwise end at its
    // first zero.
    EXPECT_EQ(file.substr(35, 5), std::string("\x01\0\0\0\0", 5));
    // Behind the 5 bytes of entry 0 and its 15-byte trailer, entry 1 begins at 55 instead of 62,
    // with length 9 for the eight letters of "Spitfire" and the zero.
    EXPECT_EQ(file.substr(35 + 5 + 15, 4), std::string("\x09\0\0\0", 4));
}

TEST(PmnuformForm, theGermanMenuThenTheBritishLeavesTheLastEntriesEmpty) {
    MenuFixture f;
    ASSERT_TRUE(f.read(MenuNation::German));
    ASSERT_TRUE(f.read(MenuNation::British));
    // The British menu fills entries 0 to 8 only, so whatever the German one left in 9 and 10 has
    // to be cleared by the second read.
    for (int k : {9, 10}) {
        EXPECT_EQ(f.menu().bmnutb[k].text(), "");
        EXPECT_EQ(f.menu().position[k].caption(), "");
        EXPECT_EQ(f.menu().MenuTrailers[static_cast<std::size_t>(k)], "");
    }
    ASSERT_TRUE(f.write());
    EXPECT_EQ(f.gameFile("picplnb.mnu"),
              menuBytes(MenuNation::British, textsOf(MenuNation::British)));
}

TEST(PmnuformForm, theReadButtonReadsAndTheWriteButtonDoesNothing) {
    MenuFixture f;
    f.act([&] {
        // Index 1 of CountryBut is the American menu, as the texts and the file checked below
        // show.
        f.menu().CountryBut[1].playerClick();
        f.menu().BMenRead.playerClick();
    });
    EXPECT_EQ(f.menu().bmnutb[0].text(), "P51-D");
    f.setText(0, "changed");
    // The window now holds "changed", so a write by this click would show in the file.
    f.act([&] { f.menu().hux.playerClick(); });
    EXPECT_EQ(f.gameFile("picplna.mnu"),
              menuBytes(MenuNation::American, textsOf(MenuNation::American)));
    EXPECT_EQ(f.menu().caption(), "Bix's mnu reader");
    EXPECT_TRUE(f.menu().CountryBut[1].value());
}

// The installer's road: a slot is renamed in the name table, then every aircraft entry of the
// three menus gets the current name of its slot, through the two hidden windows.
TEST(PmnuformForm, anInstallationRenamesTheAircraftEntriesOfAllThreeMenus) {
    MenuFixture f;
    f.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    auto& names = f.program.form<Pnameform>("Pnameform");
    std::vector<std::string> slots;
    // An ASSERT that fails in here leaves the lambda, not the test, so the checks below would
    // still run.
    f.act([&] {
        ASSERT_TRUE(names.LoadPnames());
        names.Grid.setTextMatrix(17, 0, "Bf 109G-10");
        names.Grid.setTextMatrix(13, 0, "Typhoon Ib");
        ASSERT_TRUE(names.SavePnames());
        // Collected after the renames, with the row number as slot number. This is the list that
        // setAircraftEntries looks its names up in.
        for (int k = 0; k < names.Grid.rows(); ++k) {
            slots.push_back(names.Grid.textMatrix(k, 0));
        }
        // One window serves all three menus, so each must be read, changed and written before the
        // next is selected.
        for (MenuNation nation : kMenuWriteOrder) {
            f.menu().selectMenu(nation);
            ASSERT_TRUE(f.menu().Pmensee());
            ASSERT_TRUE(f.menu().setAircraftEntries(slots));
            ASSERT_TRUE(f.menu().pmenwrite());
        }
    });
    for (MenuNation nation : kMenuWriteOrder) {
        SCOPED_TRACE(fileOf(nation));
        Texts expected = textsOf(nation);
        const MenuLayout& layout = menuLayout(nation);
        for (std::size_t k = 0; k < layout.aircraftEntryCount; ++k) {
            // Entry k takes the name of the slot that the layout assigns to it; the buttons after
            // the aircraft keep their texts.
            expected[k] = slots[layout.aircraftSlots[k].index()];
        }
        EXPECT_EQ(f.gameFile(fileOf(nation)), menuBytes(nation, expected));
    }
    EXPECT_EQ(textsOf(MenuNation::German)[1], "Bf 109G");
    // The window still shows the menu read last, so this check relies on the German menu closing
    // kMenuWriteOrder.
    EXPECT_EQ(f.menu().bmnutb[1].text(), "Bf 109G-10");
    EXPECT_EQ(f.messageCount(), 0u);
}

TEST(PmnuformForm, aMenuThatCannotBeReadIsReportedAndNeverWritten) {
    struct Case {
        const char* name;
        std::string file;
    };
    const std::string good = menuBytes(MenuNation::British, textsOf(MenuNation::British));
    std::string noZero = good;
    // Header 35, length field 4 and the seven letters put the closing zero at offset 46.
    noZero[35 + 4 + 7] = 'X';  // the zero byte closing "Typhoon"
    std::string wideLength = good;
    // The second length byte counts 256s: 256 + 8 = 264.
    wideLength[35 + 1] = 1;  // a length of 264 does not fit one byte
    // Cutting 10 bytes off the end lands inside the last entry's 15-byte trailer, so even an
    // incomplete trailer makes the file unreadable.
    const std::vector<Case> cases = {
        {"shorter than its header", good.substr(0, 20)},
        {"ending inside the entries", good.substr(0, good.size() - 10)},
        {"a text without its zero byte", noZero},
        {"a length beyond one byte", wideLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        f.putGameFile("picplnb.mnu", c.file);
        EXPECT_FALSE(f.read(MenuNation::British));
        EXPECT_EQ(f.messageCount(), 1u);
        EXPECT_NE(f.lastMessage().find("picplnb.mnu"), std::string::npos);
        EXPECT_EQ(f.menu().bmnutb[0].text(), "");
        // Gives the window some text, so the refusal below cannot be put down to an empty window.
        // Read and write each report once, hence two messages at the end.
        f.setText(0, "Typhoon");
        EXPECT_FALSE(f.write());
        EXPECT_EQ(f.gameFile("picplnb.mnu"), c.file);
        EXPECT_EQ(f.messageCount(), 2u);
    }
}

TEST(PmnuformForm, aMissingMenuIsNeverCreated) {
    MenuFixture f;
    std::remove(f.dir.path("EAW/picplng.mnu").c_str());
    EXPECT_FALSE(f.read(MenuNation::German));
    EXPECT_FALSE(f.write());
    EXPECT_FALSE(f.hasGameFile("picplng.mnu"));

    // Read, then gone before the write.
    MenuFixture g;
    ASSERT_TRUE(g.read(MenuNation::German));
    std::remove(g.dir.path("EAW/picplng.mnu").c_str());
    EXPECT_FALSE(g.write());
    EXPECT_FALSE(g.hasGameFile("picplng.mnu"));
    // The read succeeded silently, so the one message comes from the refused write.
    EXPECT_EQ(g.messageCount(), 1u);
}

TEST(PmnuformForm, aNameTooLongForTheLengthByteIsRefusedNotCut) {
    MenuFixture f;
    const std::string original = f.gameFile("picplna.mnu");
    ASSERT_TRUE(f.read(MenuNation::American));
    f.setText(3, std::string(255, 'N'));
    // The caption shows the true length, 255 letters and the zero byte, although 256 no longer
    // fits in the length byte.
    EXPECT_EQ(f.menu().mlen[3].caption(), "256");
    EXPECT_FALSE(f.write());
    EXPECT_EQ(f.gameFile("picplna.mnu"), original);
    EXPECT_EQ(f.messageCount(), 1u);
    EXPECT_NE(f.lastMessage().find("254"), std::string::npos);

    // The longest name that fits is written whole.
    f.setText(3, std::string(254, 'N'));
    EXPECT_TRUE(f.write());
    Texts texts = textsOf(MenuNation::American);
    texts[3] = std::string(254, 'N');
    EXPECT_EQ(f.gameFile("picplna.mnu"), menuBytes(MenuNation::American, texts));

    // Names from the name table are checked before any entry changes.
    std::vector<std::string> names = slotNames();
    names[0] = std::string(300, 'L');
    // Starts as true, so only a false returned by the call can satisfy the check.
    bool set = true;
    f.act([&] { set = f.menu().setAircraftEntries(names); });
    EXPECT_FALSE(set);
    EXPECT_EQ(f.menu().bmnutb[0].text(), "P51-D");
}

TEST(PmnuformForm, theWindowIsNeverWrittenIntoAnotherMenusFile) {
    MenuFixture f;
    ASSERT_TRUE(f.read(MenuNation::German));
    // Changes the selection without reading. The window still holds the German entries, and
    // writing them to picplnb.mnu would replace the British menu.
    f.act([&] { f.menu().selectMenu(MenuNation::British); });
    EXPECT_FALSE(f.write());
    EXPECT_EQ(f.gameFile("picplnb.mnu"),
              menuBytes(MenuNation::British, textsOf(MenuNation::British)));
    EXPECT_EQ(f.messageCount(), 1u);
}

TEST(PmnuformForm, aReadOnlyMenuIsReportedAndLeftAlone) {
    MenuFixture f;
    ASSERT_TRUE(f.read(MenuNation::British));
    // Done after the read, so only the write meets the protected file. If chmod itself failed, the
    // rest would test nothing, hence the ASSERT.
    ASSERT_EQ(::chmod(f.dir.path("EAW/picplnb.mnu").c_str(), 0444), 0);
    f.setText(0, "Typhoon Ib");
    EXPECT_FALSE(f.write());
    EXPECT_EQ(f.gameFile("picplnb.mnu"),
              menuBytes(MenuNation::British, textsOf(MenuNation::British)));
    EXPECT_EQ(f.messageCount(), 1u);
}

}  // namespace
}  // namespace zek::gamedata
