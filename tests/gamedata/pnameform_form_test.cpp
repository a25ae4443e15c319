#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/online_plane_list.h"
#include "gamedata/game_data_form_fixture.h"
#include "gamedata/pnameform.h"

namespace zek::gamedata {
namespace {

using test::GameDataFixture;
using test::slotNames;
using test::stringFileBytes;

// A main window as small as the name table needs: the online plane list `List6`, which it
// offers as the script page does.
struct StandInMainWindow : core::MainWindow, core::OnlinePlaneList {
    explicit StandInMainWindow(core::Program& program) : core::MainWindow(program) {
        // Members are constructed before this body runs, so List6 already exists when the port is
        // provided.
        ports().provide<core::OnlinePlaneList>(*this);
    }
    platform::ListBox& planes() override { return List6; }
    platform::ListBox List6{*this, "List6"};
};

std::vector<std::string> gridRows(const Pnameform& form) {
    std::vector<std::string> rows;
    for (int r = 0; r < form.Grid.rows(); ++r) {
        rows.push_back(form.Grid.textMatrix(r, 0));
    }
    return rows;
}

// Puts no pnames.str in place. A test that wants one adds it before loading, and the test of an
// absent table relies on there being none.
struct NamesFixture : GameDataFixture {
    explicit NamesFixture(int edition = 45) : GameDataFixture(edition) {}
    Pnameform& names() { return program.form<Pnameform>("Pnameform"); }
    bool load() {
        bool read = false;
        act([&] { read = names().LoadPnames(); });
        return read;
    }
    bool save() {
        bool written = false;
        act([&] { written = names().SavePnames(); });
        return written;
    }
    void rename(int slot, const std::string& name) {
        act([&] { names().Grid.setTextMatrix(slot, 0, name); });
    }
};

TEST(PnameformForm, readsEveryFormOfTheTableAndWritesItBackPacked) {
    struct Case {
        const char* name;
        std::string file;
    };
    // The three forms differ in bytes but hold the same names. Whatever form was loaded, saving
    // gives the first one, so only that file comes back unchanged.
    const std::vector<Case> cases = {
        {"packed, as the selector writes it", stringFileBytes(slotNames(), false)},
        {"size field holding the whole length", stringFileBytes(slotNames(), true)},
        {"fixed-width slots padded with zero bytes", stringFileBytes(slotNames(), false, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NamesFixture f;
        f.putGameFile("pnames.str", c.file);
        ASSERT_TRUE(f.load());
        EXPECT_EQ(gridRows(f.names()), slotNames());
        EXPECT_FALSE(f.names().visible());
        ASSERT_TRUE(f.save());
        EXPECT_EQ(f.gameFile("pnames.str"), stringFileBytes(slotNames(), false));
        EXPECT_EQ(f.messageCount(), 0u);
    }
}

TEST(PnameformForm, renamingASlotShiftsOnlyTheLaterEntries) {
    NamesFixture f;
    f.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    ASSERT_TRUE(f.load());
    f.rename(5, "P-51D Mustang III");
    f.rename(7, "");
    ASSERT_TRUE(f.save());

    std::vector<std::string> expected = slotNames();
    expected[5] = "P-51D Mustang III";
    expected[7] = "";
    const std::string file = f.gameFile("pnames.str");
    EXPECT_EQ(file, stringFileBytes(expected, false));
    // Entry 6 moved by the 12 characters gained; entry 5 did not; the empty name is one byte.
    const std::string before = stringFileBytes(slotNames(), false);
    // Reads where name k starts from the table at offset 8, four bytes to an entry, low byte
    // first. Entry 5, for example, is at bytes 28 and 29. The casts keep bytes above 127 from
    // counting as negative.
    auto entry = [](const std::string& bytes, int k) {
        return static_cast<unsigned char>(bytes[8 + 4 * k]) +
               256 * static_cast<unsigned char>(bytes[9 + 4 * k]);
    };
    // An entry holds the start of its name, so a longer name 5 moves the starts from 6 onwards but
    // not its own.
    EXPECT_EQ(entry(file, 5), entry(before, 5));
    EXPECT_EQ(entry(file, 6), entry(before, 6) + 12);
    // Name 7 is now just its closing zero byte, so name 8 starts one byte after it.
    EXPECT_EQ(entry(file, 8) - entry(file, 7), 1);

    ASSERT_TRUE(f.load());
    EXPECT_EQ(gridRows(f.names()), expected);
}

TEST(PnameformForm, listsTheNamesAfterWhatTheAircraftListHeld) {
    for (int edition : {45, 8}) {
        SCOPED_TRACE(edition);
        NamesFixture f(edition);
        f.program.state().PrevZEKDir = f.program.state().ZEKDir;
        // The list belongs to the main window, which the name table reaches through its port.
        f.program.registerForm("ZEKForm", [&f](platform::Application&) {
            return std::make_unique<StandInMainWindow>(f.program);
        });
        // The window must exist before the names are loaded, as its constructor is what offers the
        // plane list.
        platform::ListBox& list = f.program.form<StandInMainWindow>("ZEKForm").List6;
        f.act([&] {
            list.clear();
            // Shows that loading appends: this line must still be first afterwards.
            list.addItem("kept");
        });
        std::vector<std::string> names = slotNames();
        names[5] = "";
        f.putGameFile("pnames.str", stringFileBytes(names, false));
        ASSERT_TRUE(f.load());
        // The kept line and thirty names. Slot n is therefore at index n + 1, and the empty name
        // of slot 5 still takes its line at index 6, so later slots do not move up.
        ASSERT_EQ(list.listCount(), 31);
        EXPECT_EQ(list.list(0), "kept");
        // Edition 8 lists the bare names, edition 45 puts the slot number in two digits before
        // each.
        if (edition == 8) {
            EXPECT_EQ(list.list(1), "P-38H");
            EXPECT_EQ(list.list(6), "");
        } else {
            EXPECT_EQ(list.list(1), "00: P-38H");
            EXPECT_EQ(list.list(6), "05: ");
            EXPECT_EQ(list.list(30), "29: V1 Doodlebug");
        }
    }
}

TEST(PnameformForm, aTableThatCannotBeReadIsReportedAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::string file;
    };
    std::string countTooLarge = stringFileBytes(slotNames(), false);
    // Byte 4 belongs to the number of entries. 200 entries would need 8 + 4 * 200 = 808 bytes
    // before the first name, more than this file offers.
    countTooLarge[4] = static_cast<char>(200);
    std::string startPastEnd = stringFileBytes(slotNames(), false);
    // Sets the start of the last name, entry 29 at byte 124, to 0x7FF0 = 32752, far behind the end
    // of the file.
    startPastEnd[8 + 4 * 29] = static_cast<char>(0xF0);
    startPastEnd[9 + 4 * 29] = static_cast<char>(0x7F);
    const std::vector<Case> cases = {
        {"shorter than its header", std::string(5, '\0')},
        {"entry table cut short", countTooLarge},
        {"a name beginning past the end", startPastEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NamesFixture f;
        f.putGameFile("pnames.str", c.file);
        EXPECT_FALSE(f.load());
        EXPECT_EQ(f.messageCount(), 1u);
        EXPECT_NE(f.lastMessage().find("pnames.str"), std::string::npos);
        // The installer goes on to save: the damaged table is not replaced.
        EXPECT_FALSE(f.save());
        EXPECT_EQ(f.gameFile("pnames.str"), c.file);
        // Still the one message from loading: the refused save adds none of its own.
        EXPECT_EQ(f.messageCount(), 1u);
    }
}

// The plane list is refilled after every folder change: the same broken file is told of once,
// and again only when it changes (size or modification time) or after a good read.
TEST(PnameformForm, aBrokenTableIsToldOnceForEachVersionOfTheFile) {
    namespace fs = std::filesystem;
    NamesFixture f;
    const std::string path = f.dir.path("EAW/pnames.str");
    f.putGameFile("pnames.str", std::string(5, '\0'));
    EXPECT_FALSE(f.load());
    EXPECT_FALSE(f.load());
    EXPECT_FALSE(f.load());
    EXPECT_EQ(f.messageCount(), 1u);

    // One byte longer than before, so the size alone marks it as another version.
    f.putGameFile("pnames.str", std::string(6, '\0'));
    EXPECT_FALSE(f.load());
    EXPECT_FALSE(f.load());
    EXPECT_EQ(f.messageCount(), 2u);

    // The same size saved again later.
    const fs::file_time_type saved = fs::last_write_time(path);
    f.putGameFile("pnames.str", std::string(6, '\1'));
    // Sets the time explicitly, because two saves in quick succession could carry the same time
    // stamp and would then look like one version.
    fs::last_write_time(path, saved + std::chrono::seconds(5));
    EXPECT_FALSE(f.load());
    EXPECT_EQ(f.messageCount(), 3u);

    // Mended, then the very same broken version back: the player hears of it again.
    const std::string broken = f.gameFile("pnames.str");
    f.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    ASSERT_TRUE(f.load());
    f.putGameFile("pnames.str", broken);
    // Size and time now equal those of the version last reported. Only the good load in between
    // can make the message appear again, and the second load after it stays silent.
    fs::last_write_time(path, saved + std::chrono::seconds(5));
    EXPECT_FALSE(f.load());
    EXPECT_FALSE(f.load());
    EXPECT_EQ(f.messageCount(), 4u);
}

TEST(PnameformForm, aMissingTableIsNeverCreated) {
    NamesFixture f;
    EXPECT_FALSE(f.load());
    EXPECT_EQ(f.messageCount(), 1u);
    // Saving must not create a file either, since the grid holds nothing read from the game.
    EXPECT_FALSE(f.save());
    EXPECT_FALSE(f.hasGameFile("pnames.str"));

    // Read, then gone before the write.
    NamesFixture g;
    g.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    ASSERT_TRUE(g.load());
    std::remove(g.dir.path("EAW/pnames.str").c_str());
    EXPECT_FALSE(g.save());
    EXPECT_FALSE(g.hasGameFile("pnames.str"));
    // Loading succeeded without a message, so this one comes from the save that found no file.
    EXPECT_EQ(g.messageCount(), 1u);
}

TEST(PnameformForm, aGridThatWasNeverReadDoesNotReplaceTheGamesNames) {
    NamesFixture f;
    f.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    // The grid has not been loaded here, so saving it would wipe out good names. Unlike a save
    // after a failed load, this refusal is reported, as the player has heard of nothing yet.
    EXPECT_FALSE(f.save());
    EXPECT_EQ(f.gameFile("pnames.str"), stringFileBytes(slotNames(), false));
    EXPECT_EQ(f.messageCount(), 1u);
}

TEST(PnameformForm, aTableTheFileCannotHoldIsRefusedWhole) {
    NamesFixture f;
    f.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    ASSERT_TRUE(f.load());
    // A zero byte closes a name in the file, so this one would read back as "Bf". The literal is
    // split because "\0109" would be taken as the octal escape \010 and a 9; the count 6 keeps the
    // text behind the zero.
    f.rename(3, std::string("Bf\0"
                            "109",
                            6));
    EXPECT_FALSE(f.save());
    // Takes the zero byte out again, so the next refusal can come only from the length of name 4.
    f.rename(3, "P-47D");
    // 33000 lies above 32767, the highest signed 16-bit number, but below 65535, so a limit set at
    // the unsigned end would let this table through.
    f.rename(4, std::string(33000, 'x'));
    EXPECT_FALSE(f.save());
    EXPECT_EQ(f.gameFile("pnames.str"), stringFileBytes(slotNames(), false));
    EXPECT_EQ(f.messageCount(), 2u);
}

}  // namespace
}  // namespace zek::gamedata
