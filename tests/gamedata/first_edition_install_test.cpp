#include "gamedata/first_edition_install.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/test_dir.h"

namespace zek::gamedata {
namespace {

constexpr std::size_t kPlanesSize = 4 + 216 * 30;
constexpr std::size_t kNamesSize = 128 + 25 * 30;
constexpr std::size_t kLoadoutSize = 2000;

std::string pattern(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed)) % 251);
    }
    return bytes;
}

// An aircraft file: the name, then `values` value lines (value k is k + 20 modulo 200), with
// line `badLine` (1-based, counting the name line) replaced by `badText` when given.
std::string aircraftFile(const std::string& name, std::size_t values, std::size_t badLine = 0,
                         const std::string& badText = "") {
    std::string text = name + "\r\n";
    for (std::size_t k = 1; k <= values; ++k) {
        const std::string line = k + 1 == badLine ? badText : std::to_string((k + 20) % 200);
        text += line + "\r\n";
    }
    return text;
}

// A game folder with the three tables and an aircraft folder of the flight-model set.
struct Install {
    Install() {
        dir.createFile("EAW/planes.dat", pattern(kPlanesSize, 1));
        dir.createFile("EAW/PNAMES.STR", pattern(kNamesSize, 2));
        dir.createFile("EAW/loadout.dat", pattern(kLoadoutSize, 3));
        dir.createFile("EAW/spit.flt", "old flight file");
        dir.createFile("F-Set/P-Spit/contents.txt", "A Spitfire");
        dir.createFile("F-Set/P-Spit/planepic", "picture");
        dir.createFile("F-Set/P-Spit/SPIT.FLT", "new flight file");
        dir.createFile("F-Set/P-Spit/spit.lox", "5\r\n200\r\n10\r\n7.5\r\n");
    }
    platform::Result<FirstEditionInstall> run(int slot) const {
        return installFirstEditionAircraft(dir.path("EAW"), dir.path("F-Set/P-Spit"),
                                           *AircraftSlot::from(slot));
    }
    std::string game(const char* name) const { return dir.read(std::string("EAW/") + name); }

    test::TestDir dir;
};

TEST(FirstEditionInstall, writesSlot12ByteForByte) {
    Install s;
    std::string file = aircraftFile("Spit IX", 168, 4, "12.5");
    file += "13.5\r\n";  // a line after the 169th is not read
    s.dir.createFile("F-Set/P-Spit/Spit.zek", file);
    const auto done = s.run(12);
    ASSERT_TRUE(done.ok()) << done.error().describe();
    EXPECT_TRUE(done->installed);
    EXPECT_TRUE(done->recordWritten);
    EXPECT_TRUE(done->nameWritten);
    EXPECT_EQ(done->loadoutPatch, "spit.lox");

    std::string planes = pattern(kPlanesSize, 1);
    for (std::size_t k = 1; k <= 168; ++k) {
        planes[4 + 216 * 12 + k - 1] = static_cast<char>(k == 3 ? 12 : (k + 20) % 200);
    }
    EXPECT_EQ(s.game("planes.dat"), planes);
    // "SpitIX": six letters, nine blanks before and after, and the zero byte.
    std::string names = pattern(kNamesSize, 2);
    names.replace(128 + 25 * 12, 25, std::string(9, ' ') + "SpitIX" + std::string(9, ' ') + '\0');
    EXPECT_EQ(s.game("PNAMES.STR"), names);
    std::string loadout = pattern(kLoadoutSize, 3);
    loadout[4] = static_cast<char>(200);
    loadout[9] = 8;  // 7.5 rounds to the even neighbour
    EXPECT_EQ(s.game("loadout.dat"), loadout);
    // The companion replaces the game's file; description, picture, aircraft file and patch
    // stay in the folder.
    EXPECT_EQ(done->copied, std::vector<std::string>{"SPIT.FLT"});
    // The game's file of that name, in another letter case, is the one replaced.
    EXPECT_EQ(s.game("spit.flt"), "new flight file");
    for (const char* kept : {"contents.txt", "planepic", "Spit.zek", "spit.lox"}) {
        EXPECT_FALSE(s.dir.exists(std::string("EAW/") + kept)) << kept;
    }
}

TEST(FirstEditionInstall, longNamesAreCutAfterTheirBlanksGo) {
    EXPECT_EQ(fixedFieldName("Spit IX"), "SpitIX");
    EXPECT_EQ(fixedFieldName("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"),
              "ABCDEFGHIJKLMNOPQRSTUVWX");
    Install s;
    s.dir.createFile("F-Set/P-Spit/a.zek", aircraftFile("Supermarine Spitfire Mk IX LF", 168));
    ASSERT_TRUE(s.run(0).ok());
    EXPECT_EQ(s.game("PNAMES.STR").substr(128, 25),
              "SupermarineSpitfireMkIXL" + std::string(1, '\0'));
}

// A script file brings no record and no name: only its loadout patch and companions.
TEST(FirstEditionInstall, scriptFileInstallsItsPatchAndCompanionsOnly) {
    Install s;
    s.dir.createFile("F-Set/P-Spit/Spit.zek", aircraftFile("Spit IX", 99));  // 100 lines
    const auto done = s.run(12);
    ASSERT_TRUE(done.ok()) << done.error().describe();
    EXPECT_TRUE(done->installed);
    EXPECT_FALSE(done->recordWritten);
    EXPECT_FALSE(done->nameWritten);
    EXPECT_EQ(s.game("planes.dat"), pattern(kPlanesSize, 1));
    EXPECT_EQ(s.game("PNAMES.STR"), pattern(kNamesSize, 2));
    EXPECT_EQ(static_cast<unsigned char>(s.game("loadout.dat")[4]), 200);
    EXPECT_EQ(s.game("spit.flt"), "new flight file");
}

// Without an aircraft file, or without planes.dat, nothing happens and nothing is told.
TEST(FirstEditionInstall, nothingToInstallWritesNothing) {
    Install s;
    auto done = s.run(3);
    ASSERT_TRUE(done.ok());
    EXPECT_FALSE(done->installed);
    EXPECT_EQ(s.game("loadout.dat"), pattern(kLoadoutSize, 3));
    EXPECT_FALSE(s.dir.exists("EAW/SPIT.FLT"));

    test::TestDir bare;
    bare.createFile("EAW/loadout.dat", "xxxxxxxxxxxx");
    bare.createFile("P/a.zek", aircraftFile("Spit", 168));
    bare.createFile("P/a.lox", "1\r\n65\r\n");
    bare.createFile("P/a.flt", "flight");
    done = installFirstEditionAircraft(bare.path("EAW"), bare.path("P"), *AircraftSlot::from(0));
    ASSERT_TRUE(done.ok());
    EXPECT_FALSE(done->installed);
    EXPECT_EQ(bare.read("EAW/loadout.dat"), "xxxxxxxxxxxx");
    EXPECT_FALSE(bare.exists("EAW/a.flt"));
}

// Every refusal is found before the first byte is written: the game folder stays as it was.
TEST(FirstEditionInstall, refusedInstallationsLeaveEveryFileUnchanged) {
    struct Case {
        const char* what;
        std::string aircraft;
        std::string lox;
        int slot = 12;
        bool removeLoadout = false;
        std::size_t planesSize = kPlanesSize;
    };
    const std::vector<Case> cases = {
        {"101 lines", aircraftFile("Spit", 100), "5\r\n200\r\n"},
        {"168 lines", aircraftFile("Spit", 167), "5\r\n200\r\n"},
        {"a value of 256", aircraftFile("Spit", 168, 50, "256"), "5\r\n200\r\n"},
        {"a value below 0", aircraftFile("Spit", 168, 2, "-1"), "5\r\n200\r\n"},
        {"an odd patch", aircraftFile("Spit", 168), "5\r\n200\r\n10\r\n"},
        {"a patch value of 300", aircraftFile("Spit", 168), "5\r\n300\r\n"},
        {"a position that is no number", aircraftFile("Spit", 168), "five\r\n200\r\n"},
        {"a position past the end", aircraftFile("Spit", 168), "5\r\n1\r\n2001\r\n1\r\n"},
        {"a script file's odd patch", aircraftFile("Spit", 20), "5\r\n"},
        {"no loadout.dat", aircraftFile("Spit", 168), "5\r\n200\r\n", 12, true},
        {"a planes.dat too short", aircraftFile("Spit", 168), "5\r\n200\r\n", 29, false,
         4 + 216 * 29 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Install s;
        s.dir.createFile("EAW/planes.dat", pattern(c.planesSize, 1));
        s.dir.createFile("F-Set/P-Spit/Spit.zek", c.aircraft);
        s.dir.createFile("F-Set/P-Spit/spit.lox", c.lox);
        if (c.removeLoadout) {
            std::remove(s.dir.path("EAW/loadout.dat").c_str());
        }
        const auto done = s.run(c.slot);
        ASSERT_FALSE(done.ok());
        EXPECT_NE(done.error().describe().find("Nothing was installed."), std::string::npos)
            << done.error().describe();
        EXPECT_EQ(s.game("planes.dat"), pattern(c.planesSize, 1));
        EXPECT_EQ(s.game("PNAMES.STR"), pattern(kNamesSize, 2));
        EXPECT_EQ(s.dir.exists("EAW/loadout.dat"), !c.removeLoadout);
        if (!c.removeLoadout) {
            EXPECT_EQ(s.game("loadout.dat"), pattern(kLoadoutSize, 3));
        }
        EXPECT_EQ(s.game("spit.flt"), "old flight file");
    }
}

}  // namespace
}  // namespace zek::gamedata
