/*
 * Installs an aircraft into a throwaway game folder and compares the resulting files with bytes
 * put together from the test helpers. Each test makes an InstallFixture, changes its request or
 * its files, and calls installAircraft with the options of one edition, which decide how fuel,
 * menus, loadout and flight file are handled. Successful runs are checked file by file. Refused or
 * broken runs are checked by comparing snapshot() before and after, since a failed installation
 * must leave the game folder as it was.
 */
#include "aircraft/installation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/install_files.h"
#include "support/test_dir.h"
#include "support/write_protected.h"

namespace zek::aircraft {
namespace {

using gamedata::MenuNation;
using test::aircraftFileText;
using test::aircraftValues;

// The fixture creates these files and snapshot() compares them. A name added here also needs its
// own case in original(), which returns the loadout bytes for a name it does not test for.
constexpr const char* kGameFiles[] = {"planes.dat",  "pnames.str",  "picplnb.mnu",
                                      "picplna.mnu", "picplng.mnu", "loadout.dat"};

// A game folder, a ZEK folder with one loaded flight-model set, and one aircraft folder in
// it holding a Mustang for slot 5 with every kind of patch file.
struct InstallFixture {
    zek::test::TestDir dir;
    InstallRequest request;

    InstallFixture() {
        for (const char* name : kGameFiles) {
            dir.createFile(std::string("EAW/") + name, original(name));
        }
        // Two lines name flight-model sets and the last one counts, so F-Mustangs is the loaded
        // set; the A line is no such set.
        dir.createFile("ZEK/FoldersLoaded.txt", "F-Old set\r\nF-Mustangs\r\nA-05 skin\r\n");
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/mustang.zek",
                       aircraftFileText("  Mustang  Mk III  ", aircraftValues(5, 1000, "p51d")));
        // Lines go in pairs of 1-based position and value: 7 goes to position 101, 8 to position
        // 9000.
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/fix.lox", "101\r\n7\r\n9000\r\n8\r\n");
        // The first line of a *.lo1 or *.lo2 file is not written by the newer editions; the values
        // start on the second line.
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/load.lo1", "0\r\n1\r\n2\r\n3\r\n");
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/load.lo2", "0\r\n4\r\n5\r\n");
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/mustang.flt", "flight model");
        request.eawDir = dir.path("EAW");
        request.zekDir = dir.path("ZEK");
        request.aircraftFolder = dir.path("ZEK/F-Mustangs/P-05 Mustang");
        // Slot 5 is used as long as targetSlot stays empty.
        request.ownSlot = 5;
    }

    static std::string original(std::string_view name) {
        const auto names = test::slotNames();
        if (name == "planes.dat")
            return test::planesDatBytes();
        if (name == "pnames.str")
            return test::pnamesBytes(names);
        if (name == "picplnb.mnu")
            return test::menuFor(MenuNation::British, names);
        if (name == "picplna.mnu")
            return test::menuFor(MenuNation::American, names);
        if (name == "picplng.mnu")
            return test::menuFor(MenuNation::German, names);
        return test::loadoutBytes();
    }

    // A missing file gets an entry of its own, so a file that appears or disappears makes two
    // snapshots differ just as changed bytes do.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const char* name : kGameFiles) {
            files[name] = dir.exists(std::string("EAW/") + name)
                              ? dir.read(std::string("EAW/") + name)
                              : "<missing>";
        }
        // The fixture creates no p51d.flt in the game folder, so its presence alone shows that a
        // flight file was copied.
        files["p51d.flt"] = dir.exists("EAW/p51d.flt") ? "present" : "<missing>";
        return files;
    }
};

// Builds the 168 bytes that an installation writes into a record. The slot and the fuel are set
// after the values are copied, because they replace what the aircraft file says: 750 becomes 238
// and 2, as 2 * 256 + 238 = 750.
std::string expectedRecordBytes(int slot, int fuel, const std::array<int, 168>& values) {
    std::string bytes;
    for (int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    bytes[0] = static_cast<char>(slot);
    bytes[36] = static_cast<char>(fuel % 256);
    bytes[37] = static_cast<char>(fuel / 256);
    return bytes;
}

TEST(Installation, WritesEveryGameFileByteForByte) {
    InstallFixture f;
    // A share other than full makes the written fuel differ from the 1000 in the aircraft file, so
    // plan->maxFuel and plan->fuelWritten can be told apart.
    f.request.fuel = FuelOption::ThreeQuarters;
    auto plan = installAircraft(f.request, InstallOptions::of(Edition(45)));
    ASSERT_TRUE(plan.ok()) << plan.error().describe();
    EXPECT_EQ(plan->slot.number(), 5);
    EXPECT_EQ(plan->maxFuel, 1000);
    EXPECT_EQ(plan->fuelWritten, 750);
    EXPECT_TRUE(plan->notices.empty());

    // planes.dat: bytes 0 to 167 of record 5, fuel 750 = 238, 2; bytes 168 to 215 kept.
    std::string planes = test::planesDatBytes();
    planes.replace(4 + 216 * 5, 168, expectedRecordBytes(5, 750, aircraftValues(5, 1000, "p51d")));
    EXPECT_EQ(f.dir.read("EAW/planes.dat"), planes);
    // Checks the expected bytes themselves, so that a mistake in the helper cannot hide behind the
    // comparison above.
    EXPECT_EQ(static_cast<unsigned char>(planes[4 + 216 * 5 + 36]), 238);

    // pnames.str: the name, trimmed outside only, in string 5; the others kept.
    auto names = test::slotNames();
    names[5] = "Mustang  Mk III";
    EXPECT_EQ(f.dir.read("EAW/pnames.str"), test::pnamesBytes(names));

    // The menus with the new name where slot 5 stands (the American one only).
    EXPECT_EQ(f.dir.read("EAW/picplna.mnu"), test::menuFor(MenuNation::American, names));
    EXPECT_EQ(f.dir.read("EAW/picplnb.mnu"), test::menuFor(MenuNation::British, names));
    EXPECT_EQ(f.dir.read("EAW/picplng.mnu"), test::menuFor(MenuNation::German, names));

    // loadout.dat: the *.lox pairs, the *.lo1 values from slot 5's start (1545) with the slot
    // in the first byte, the *.lo2 values from 7929 + 300.
    std::string loadout = test::loadoutBytes();
    // Positions 101 and 9000 of the *.lox file are indexes 100 and 8999.
    loadout[100] = 7;
    loadout[8999] = 8;
    // Position 1545 is index 1544. The file's values are 1, 2, 3, and the slot number takes the
    // place of the 1. Braces make a string of these byte values, not a count and a character.
    loadout.replace(1544, 3, std::string{5, 2, 3});
    // Position 8229 is index 8228. The values are 4 and 5: the first 5 is the slot stamped over
    // the 4, the second is the file's own value.
    loadout.replace(8228, 2, std::string{5, 5});
    EXPECT_EQ(f.dir.read("EAW/loadout.dat"), loadout);

    // The flight file under the aircraft's code.
    EXPECT_EQ(f.dir.read("EAW/p51d.flt"), "flight model");
}

TEST(Installation, TargetSlotAndCodeDecideRecordNameAndFlightFile) {
    InstallFixture f;
    // The target slot takes precedence over ownSlot, which stays 5.
    f.request.targetSlot = "7";
    f.request.targetCode = "b24a";
    auto plan = installAircraft(f.request, InstallOptions::of(Edition(44)));
    ASSERT_TRUE(plan.ok()) << plan.error().describe();
    std::string planes = test::planesDatBytes();
    // Byte 0 becomes 7, but the code inside the record stays p51d: targetCode only names the
    // flight file. No fuel option was set, and the full 1000 is written.
    planes.replace(4 + 216 * 7, 168, expectedRecordBytes(7, 1000, aircraftValues(5, 1000, "p51d")));
    EXPECT_EQ(f.dir.read("EAW/planes.dat"), planes);
    auto names = test::slotNames();
    names[7] = "Mustang  Mk III";
    EXPECT_EQ(f.dir.read("EAW/pnames.str"), test::pnamesBytes(names));
    EXPECT_EQ(f.dir.read("EAW/b24a.flt"), "flight model");
    EXPECT_FALSE(f.dir.exists("EAW/p51d.flt"));
    // *.lo1 from slot 7's start 1985, stamped 7.
    EXPECT_EQ(f.dir.read("EAW/loadout.dat").substr(1984, 3), (std::string{7, 2, 3}));
}

TEST(Installation, LoadoutOffsetsOfTheLastLoadedSetMoveTheStart) {
    InstallFixture f;
    // One line for each of the 30 slots, with the default start everywhere but at slot 5.
    std::string offsets;
    for (int slot = 0; slot < 30; ++slot) {
        offsets += std::to_string(slot == 5 ? 3000 : defaultLoadoutStarts()[slot]) + "\r\n";
    }
    f.dir.createFile("ZEK/F-Mustangs/LoadoutOffsets", offsets);
    // The set listed earlier has a file that could not be parsed, so a successful installation
    // shows that it was not used.
    f.dir.createFile("ZEK/F-Old set/LoadoutOffsets", "garbage");
    ASSERT_TRUE(installAircraft(f.request, InstallOptions::of(Edition(45))).ok());
    EXPECT_EQ(f.dir.read("EAW/loadout.dat").substr(2999, 3), (std::string{5, 2, 3}));
    // The default start of slot 5 keeps its old byte, so the records were moved and not written
    // twice.
    EXPECT_EQ(f.dir.read("EAW/loadout.dat")[1544], static_cast<char>(200));
}

TEST(Installation, OlderEditionsWriteValuesAsReadAndKeepTheFlightFilesName) {
    InstallFixture f;
    f.request.fuel = FuelOption::Quarter;
    auto plan = installAircraft(f.request, InstallOptions::of(Edition(37)));
    ASSERT_TRUE(plan.ok()) << plan.error().describe();
    // The request asks for a quarter, but this edition does not scale the fuel.
    EXPECT_EQ(plan->fuelWritten, 1000);
    EXPECT_EQ(f.dir.read("EAW/mustang.flt"), "flight model");
    // The first value stays 1 here, where the newer editions put the slot number.
    EXPECT_EQ(f.dir.read("EAW/loadout.dat").substr(1544, 3), (std::string{1, 2, 3}));

    // A fresh fixture is needed, because the first one's loadout.dat has already been changed.
    // Edition 23 applies the *.lox pairs and leaves the *.lo1 and *.lo2 files aside.
    InstallFixture lox;
    ASSERT_TRUE(installAircraft(lox.request, InstallOptions::of(Edition(23))).ok());
    std::string loadout = test::loadoutBytes();
    loadout[100] = 7;
    loadout[8999] = 8;
    EXPECT_EQ(lox.dir.read("EAW/loadout.dat"), loadout);
}

TEST(Installation, AFlightFileNameThatIsNoPlainCodeIsNotCopied) {
    InstallFixture f;
    f.dir.createFile("ZEK/F-Mustangs/P-05 Mustang/mustang.zek",
                     aircraftFileText("Mustang", aircraftValues(5, 1000, "../x")));
    auto plan = installAircraft(f.request, InstallOptions::of(Edition(45)));
    ASSERT_TRUE(plan.ok()) << plan.error().describe();
    // The bad name costs only the flight file: the installation succeeds and reports the skipped
    // copy as a notice.
    ASSERT_EQ(plan->notices.size(), 1u);
    EXPECT_NE(plan->notices[0].find("not copied"), std::string::npos);
    // These are the places where ../x.flt would land, seen from the game folder and from the
    // aircraft folder.
    EXPECT_FALSE(f.dir.exists("x.flt"));
    EXPECT_FALSE(f.dir.exists("ZEK/F-Mustangs/x.flt"));
    // Everything else was installed.
    EXPECT_EQ(f.dir.read("EAW/planes.dat")[4 + 216 * 5 + 164], '.');
}

TEST(Installation, EveryRefusedInputLeavesEveryFileUnchanged) {
    // The function in spoil breaks one thing in a good fixture; message is a part of the error
    // text that must name the culprit.
    struct Case {
        const char* what;
        std::function<void(InstallFixture&)> spoil;
        const char* message;
    };
    const std::string zek = "ZEK/F-Mustangs/P-05 Mustang/";
    const Case cases[] = {
        {"no aircraft file",
         [&](InstallFixture& f) { f.request.aircraftFolder = f.dir.path("ZEK/F-Mustangs"); },
         "*.zek"},
        {"aircraft file of 168 lines",
         [&](InstallFixture& f) {
             std::string text = aircraftFileText("M", aircraftValues(5, 1, "p51d"));
             // Five characters are a three-digit value and a line end, so the cut leaves 168
             // lines: the name and 167 values.
             f.dir.createFile(zek + "mustang.zek", text.substr(0, text.size() - 5));
         },
         "168 lines"},
        {"value 256",
         [&](InstallFixture& f) {
             auto values = aircraftValues(5, 1, "p51d");
             values[100] = 256;
             f.dir.createFile(zek + "mustang.zek", aircraftFileText("M", values));
         },
         "Line 102"},
        {"blank name",
         [&](InstallFixture& f) {
             f.dir.createFile(zek + "mustang.zek",
                              aircraftFileText("   ", aircraftValues(5, 1, "p51d")));
         },
         "name"},
        {"own slot 30", [&](InstallFixture& f) { f.request.ownSlot = 30; }, "slot 30"},
        {"target slot 30", [&](InstallFixture& f) { f.request.targetSlot = "30"; }, "slot 30"},
        {"target slot not a number", [&](InstallFixture& f) { f.request.targetSlot = "7a"; },
         "\"7a\""},
        {"no planes.dat",
         [&](InstallFixture& f) { std::filesystem::remove(f.dir.path("EAW/planes.dat")); },
         "planes.dat"},
        {"short planes.dat",
         [&](InstallFixture& f) {
             f.dir.createFile("EAW/planes.dat", test::planesDatBytes().substr(0, 4 + 216 * 30 - 1));
         },
         "planes.dat"},
        {"no pnames.str",
         [&](InstallFixture& f) { std::filesystem::remove(f.dir.path("EAW/pnames.str")); },
         "pnames.str"},
        {"pnames.str without menu slot 24",
         [&](InstallFixture& f) {
             auto names = test::slotNames();
             // Names 0 to 23 remain. Slot 5 still has its string, but the German menu also shows
             // slot 24.
             names.resize(24);
             f.dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
         },
         "picplng.mnu"},
        {"pnames.str without the target slot",
         [&](InstallFixture& f) {
             auto names = test::slotNames();
             // Names 0 to 24 satisfy all three menus, so the refusal comes from the missing string
             // of target slot 27 alone.
             names.resize(25);
             f.dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
             f.request.targetSlot = "27";
         },
         "pnames.str"},
        {"no German menu",
         [&](InstallFixture& f) { std::filesystem::remove(f.dir.path("EAW/picplng.mnu")); },
         "picplng.mnu"},
        {"cut British menu",
         [&](InstallFixture& f) { f.dir.createFile("EAW/picplnb.mnu", "short"); }, "picplnb.mnu"},
        {"name too long for a menu",
         [&](InstallFixture& f) {
             // A name of 260 characters does not fit a length of one byte.
             f.dir.createFile(zek + "mustang.zek", aircraftFileText(std::string(260, 'M'),
                                                                    aircraftValues(5, 1, "p51d")));
         },
         "picpln"},
        {"no loadout.dat",
         [&](InstallFixture& f) { std::filesystem::remove(f.dir.path("EAW/loadout.dat")); },
         "loadout.dat"},
        {"loadout.dat too short for a *.lox position",
         [&](InstallFixture& f) { f.dir.createFile("EAW/loadout.dat", std::string(8999, 'x')); },
         "loadout.dat"},
        {"odd *.lox",
         [&](InstallFixture& f) { f.dir.createFile(zek + "fix.lox", "101\r\n7\r\n102\r\n"); },
         "fix.lox"},
        {"*.lo1 value 999",
         [&](InstallFixture& f) { f.dir.createFile(zek + "load.lo1", "0\r\n1\r\n999\r\n"); },
         "load.lo1"},
        {"*.lo2 value -1",
         [&](InstallFixture& f) { f.dir.createFile(zek + "load.lo2", "0\r\n-1\r\n"); }, "load.lo2"},
        {"LoadoutOffsets of 3 lines",
         [&](InstallFixture& f) {
             f.dir.createFile("ZEK/F-Mustangs/LoadoutOffsets", "1\r\n2\r\n3\r\n");
         },
         "LoadoutOffsets"},
        {"FoldersLoaded.txt naming a path",
         [&](InstallFixture& f) { f.dir.createFile("ZEK/FoldersLoaded.txt", "F-..\\..\\EAW\r\n"); },
         "FoldersLoaded.txt"},
    };
    // Each case gets its own fixture, so the damage of one cannot reach the next.
    for (const auto& c : cases) {
        InstallFixture f;
        c.spoil(f);
        // Taken after the damage, so the comparison is with the spoiled folder and not with a good
        // one.
        const auto before = f.snapshot();
        auto plan = installAircraft(f.request, InstallOptions::of(Edition(45)));
        ASSERT_FALSE(plan.ok()) << c.what;
        EXPECT_NE(plan.error().describe().find(c.message), std::string::npos)
            << c.what << ": " << plan.error().describe();
        EXPECT_EQ(f.snapshot(), before) << c.what;
        EXPECT_FALSE(f.dir.exists("EAW/planes.dat") && before.at("planes.dat") == "<missing>")
            << c.what;
    }
}

TEST(Installation, AWriteThatFailsPartWayPutsTheFilesWrittenBeforeBack) {
    // A failure at planes.dat finds nothing written yet, while the other two files come later and
    // need the earlier ones restored. The message has to tell these situations apart.
    const std::pair<const char*, const char*> cases[] = {
        {"planes.dat", "No game file was changed."},
        {"picplng.mnu", "The game files written before were put back."},
        {"loadout.dat", "The game files written before were put back."},
    };
    for (const auto& [file, outcome] : cases) {
        SCOPED_TRACE(file);
        InstallFixture f;
        const auto before = f.snapshot();
        // The optional lets the protection end at a chosen point, right after the installation and
        // before the files are compared.
        std::optional<zek::test::WriteProtected> locked;
        locked.emplace(f.dir.path(std::string("EAW/") + file));
        if (!locked->locked()) {
            // This leaves the whole test, so the remaining cases are skipped too.
            GTEST_SKIP() << "files cannot be write-protected here";
        }
        auto plan = installAircraft(f.request, InstallOptions::of(Edition(45)));
        locked.reset();
        ASSERT_FALSE(plan.ok());
        EXPECT_NE(plan.error().describe().find(outcome), std::string::npos)
            << plan.error().describe();
        EXPECT_EQ(f.snapshot(), before);
    }
}

// The editions with built-in menu layouts write each menu whole from its layout: a missing
// file is made, a longer one keeps its tail, a damaged one is simply written anew, and the
// names are those of the rewritten table without their outer blanks.
TEST(Installation, BuiltInLayoutsWriteTheMenusWhole) {
    // Both editions must give the same menus, so one set of expectations serves for the two.
    for (int number : {3, 7}) {
        SCOPED_TRACE(number);
        InstallFixture f;
        auto names = test::slotNames();
        // Slot 17 appears in the German menu, where the outer blanks must be gone.
        names[17] = "  Gustav  ";
        f.dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
        // The three menus start in different states: the British one missing, the American one 300
        // bytes too long, the German one only three bytes of text.
        std::filesystem::remove(f.dir.path("EAW/picplnb.mnu"));
        const std::string americanOld = f.dir.read("EAW/picplna.mnu") + std::string(300, 'o');
        f.dir.createFile("EAW/picplna.mnu", americanOld);
        f.dir.createFile("EAW/picplng.mnu", "cut");

        auto plan = installAircraft(f.request, InstallOptions::of(Edition(number)));
        ASSERT_TRUE(plan.ok()) << plan.error().describe();
        ASSERT_EQ(plan->menus.size(), 3u);
        // The plan lists the menus as German, British, American.
        EXPECT_EQ(plan->menus[0].name, "picplng.mnu");
        EXPECT_EQ(plan->menus[1].name, "picplnb.mnu");
        EXPECT_EQ(plan->menus[2].name, "picplna.mnu");

        const auto textsOf = [&](MenuNation nation, const std::string& file) {
            auto menu = gamedata::readMenuFile(nation, f.dir.read("EAW/" + file));
            std::vector<std::string> texts;
            // An unreadable menu gives an empty list, so the comparison fails with a clear message
            // instead of reading a missing value. The conditional makes a temporary vector, which
            // the loop keeps alive.
            for (const auto& entry : menu ? menu->entries : std::vector<gamedata::MenuEntry>{}) {
                texts.push_back(entry.text);
            }
            return texts;
        };
        using Texts = std::vector<std::string>;
        EXPECT_EQ(textsOf(MenuNation::American, "picplna.mnu"),
                  (Texts{"Mustang  Mk III", "Name 3", "Name 4", "Name 2", "Name 0", "Name 1",
                         "GERMANY", "BRITAIN", "EXIT"}));
        EXPECT_EQ(textsOf(MenuNation::British, "picplnb.mnu"),
                  (Texts{"Name 13", "Name 11", "Name 10", "Name 9", "Name 14", "Name 12", "GERMANY",
                         "USA", "EXIT"}));
        EXPECT_EQ(textsOf(MenuNation::German, "picplng.mnu"),
                  (Texts{"Name 18", "Gustav", "Name 22", "Name 23", "Name 16", "Name 24", "Name 20",
                         "Name 19", "BRITAIN", "USA", "EXIT"}));
        // Made whole; written over the damaged one; the longer one keeps its tail.
        EXPECT_EQ(f.dir.read("EAW/picplnb.mnu").size(), 231u + 5 * 7 + 6);
        // The size is a fixed part plus the lengths of the names: 271 bytes, seven names of 7
        // characters and the 6 of Gustav make 326. With its blanks kept, that name would add 10.
        EXPECT_EQ(f.dir.read("EAW/picplng.mnu").size(), 271u + 7 * 7 + 6);
        const std::string american = f.dir.read("EAW/picplna.mnu");
        // The new name has 15 characters and the five others 6 each, so the written part ends at
        // 280.
        const std::size_t written = 235 + 15 + 5 * 6;
        EXPECT_EQ(american.size(), americanOld.size());
        // The last three bytes of the written part come directly before the old tail. The braces
        // keep the two zero bytes in the string.
        EXPECT_EQ(american.substr(written - 3, 3), std::string({3, 0, 0}));
        EXPECT_EQ(american.substr(written), americanOld.substr(written));
    }
}

TEST(Installation, BuiltInLayoutsCheckTheNamesFirstAndTakeAMadeMenuAwayOnFailure) {
    // A menu slot's name that the one-byte length cannot hold refuses before any write.
    {
        InstallFixture f;
        auto names = test::slotNames();
        // Slot 24 is the sixth entry of the German menu, hence item 6 in the expected message.
        names[24] = std::string(255, 'x');
        f.dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
        // With the British menu missing, one made before the refusal would show up in the second
        // snapshot.
        std::filesystem::remove(f.dir.path("EAW/picplnb.mnu"));
        const auto before = f.snapshot();
        auto plan = installAircraft(f.request, InstallOptions::of(Edition(4)));
        ASSERT_FALSE(plan.ok());
        EXPECT_NE(plan.error().describe().find("picplng.mnu cannot take the aircraft: picplng.mnu "
                                               "cannot be written: item 6: "),
                  std::string::npos)
            << plan.error().describe();
        EXPECT_EQ(f.snapshot(), before);
    }
    // A write that fails after the menus: the menu the installation made is gone again.
    {
        InstallFixture f;
        // The snapshot records this menu as missing, so putting things back has to mean deleting
        // the file that was made, not restoring old bytes.
        std::filesystem::remove(f.dir.path("EAW/picplnb.mnu"));
        const auto before = f.snapshot();
        // loadout.dat is written after the menus, so by the time it fails the British menu has
        // been made.
        zek::test::WriteProtected locked(f.dir.path("EAW/loadout.dat"));
        if (!locked.locked()) {
            GTEST_SKIP() << "files cannot be write-protected here";
        }
        auto plan = installAircraft(f.request, InstallOptions::of(Edition(5)));
        ASSERT_FALSE(plan.ok());
        EXPECT_NE(plan.error().describe().find("The game files written before were put back."),
                  std::string::npos)
            << plan.error().describe();
        EXPECT_EQ(f.snapshot(), before);
    }
}

TEST(Installation, NoPatchesNeedNoLoadoutDat) {
    InstallFixture f;
    for (const char* name : {"fix.lox", "load.lo1", "load.lo2"}) {
        // With these three gone nothing has to be written to loadout.dat, so its absence is no
        // error, and it must not be created either.
        std::filesystem::remove(f.dir.path(std::string("ZEK/F-Mustangs/P-05 Mustang/") + name));
    }
    std::filesystem::remove(f.dir.path("EAW/loadout.dat"));
    ASSERT_TRUE(installAircraft(f.request, InstallOptions::of(Edition(45))).ok());
    EXPECT_FALSE(f.dir.exists("EAW/loadout.dat"));
}

TEST(InstallSlot, TargetSlotTextMustBeASlotNumber) {
    // An empty text means the aircraft's own slot, blanks around the number are ignored, and a
    // leading zero does not matter.
    EXPECT_EQ(installSlot(5, "")->number(), 5);
    EXPECT_EQ(installSlot(5, " 29 ")->number(), 29);
    EXPECT_EQ(installSlot(5, "07")->number(), 7);
    // The last text is too large for a 32-bit integer and must be refused, not wrapped into some
    // valid slot.
    for (const char* bad : {"30", "-1", "7.5", "x", "99999999999"}) {
        EXPECT_FALSE(installSlot(5, bad).ok()) << bad;
    }
    // The own slot is checked too when no target is given.
    EXPECT_FALSE(installSlot(-1, "").ok());
}

}  // namespace
}  // namespace zek::aircraft
