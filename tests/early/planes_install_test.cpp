// A click on an alternative of the Planes grid installs it into its slot's game files.

#include <gtest/gtest.h>

#include "early/planes_grid.h"
#include "early/planes_set_fixture.h"

namespace zek::early {
namespace {

using test::SetsScreen;

// The game files an installation may change, as they stand.
struct GameFiles {
    std::string planes, pnames, loadout;
    bool operator==(const GameFiles&) const = default;
};
GameFiles gameFiles(const SetsScreen& s) {
    return {s.dir.read("EAW/planes.dat"), s.dir.read("EAW/pnames.str"),
            s.dir.read("EAW/loadout.dat")};
}

std::string alphaPlanesWith(int slot, const std::vector<int>& values) {
    std::string bytes = test::planesDat(test::kAlphaFuel);
    bytes.replace(static_cast<std::size_t>(4 + 216 * slot), 168, test::valuesAsBytes(values));
    return bytes;
}

TEST(PlanesInstall, AClickWritesTheRecordTheNameTableTheLoadoutAndTheFlightFile) {
    SetsScreen s;
    s.pickFm(0);
    PlanesPage& p = s.planes();
    s.calls.clear();
    s.clickCell(5, 2);
    EXPECT_TRUE(s.messageTexts().empty()) << s.messageTexts().front();

    // planes.dat: bytes 0 to 167 of record 5 are the aircraft file's values; the rest stays.
    EXPECT_EQ(s.dir.read("EAW/planes.dat"), alphaPlanesWith(5, test::aircraftValues(5, 1)));
    // pnames.str is written whole, the name without its blank, the whole length in front.
    std::vector<std::string> names = test::stockNames();
    names[5] = "MustangIII";
    const std::string pnames = s.dir.read("EAW/pnames.str");
    EXPECT_EQ(pnames, test::pnamesStr(names));
    EXPECT_EQ(pnames.substr(0, 4), test::u32(pnames.size()));
    // loadout.dat: position 5 gets 200, position 10 gets 7; nothing else changes.
    std::string loadout = test::kLoadout;
    loadout[4] = static_cast<char>(200);
    loadout[9] = 7;
    EXPECT_EQ(s.dir.read("EAW/loadout.dat"), loadout);
    EXPECT_EQ(s.dir.read("EAW/p51d.flt"), "FLIGHT-MUSTANG");
    // The record of the game files kept during the installation is gone with it.
    EXPECT_FALSE(s.dir.exists("ZEK/.zek-work-copies"));

    EXPECT_EQ(p.G1.cellBackColor(5, 2), kInstalledColour);
    EXPECT_EQ(p.G1.cellBackColor(5, 1), 0);
    EXPECT_EQ(p.G1.textMatrix(5, 2), "Mustang III");
    EXPECT_EQ(p.installedEntries(), std::vector<std::string>{s.pFolder("F-Alpha", "P-Mustang")});
    EXPECT_EQ(s.screen().SSTab1.tab(), 12);
    EXPECT_EQ(s.calls, std::vector<std::string>{"ShowWhatsLoaded"});

    // Another alternative of the slot: the first one's flight file goes, its cell loses its
    // colour, and the second one's files are written over the first one's.
    s.clickCell(5, 1);
    EXPECT_FALSE(s.dir.exists("EAW/p51d.flt"));
    EXPECT_EQ(s.dir.read("EAW/a51.flt"), "FLIGHT-APACHE");
    EXPECT_EQ(p.G1.cellBackColor(5, 2), 0);
    EXPECT_EQ(p.G1.cellBackColor(5, 1), kInstalledColour);
    EXPECT_EQ(s.dir.read("EAW/planes.dat"), alphaPlanesWith(5, test::aircraftValues(5, 2)));
    names[5] = "Apache";
    EXPECT_EQ(s.dir.read("EAW/pnames.str"), test::pnamesStr(names));
    EXPECT_EQ(s.dir.read("EAW/loadout.dat"), loadout);  // Apache carries no patch

    // One installed cell per row, rows in order.
    s.clickCell(10, 1);
    EXPECT_EQ(p.installedEntries(), (std::vector<std::string>{s.pFolder("F-Alpha", "P-Apache"),
                                                              s.pFolder("F-Alpha", "P-Spit")}));
    // A click on the name column or an empty cell changes nothing.
    const GameFiles before = gameFiles(s);
    s.clickCell(10, 0);
    EXPECT_EQ(gameFiles(s), before);
    EXPECT_EQ(p.G1.cellBackColor(10, 1), kInstalledColour);
}

// The start-up and an AutoScript install a listed alternative while FormReady is false: the
// files are written, the front tab stays.
TEST(PlanesInstall, AListedAlternativeIsInstalledWithoutChangingTheTab) {
    SetsScreen s;
    s.pickFm(0);
    PlanesPage& p = s.planes();
    s.screen().FormReady = false;
    s.program->dispatch([&] {
        EXPECT_TRUE(p.InstallListedPlane(s.pFolder("F-Alpha", "P-Mustang")));
        EXPECT_FALSE(p.InstallListedPlane(s.pFolder("F-Alpha", "P-Gone")));
        EXPECT_FALSE(p.InstallListedPlane("/elsewhere/P-Mustang"));
    });
    EXPECT_EQ(s.screen().SSTab1.tab(), SelectionScreen::kGeneralTab);
    EXPECT_EQ(s.dir.read("EAW/p51d.flt"), "FLIGHT-MUSTANG");
    EXPECT_EQ(p.G1.cellBackColor(5, 2), kInstalledColour);
    EXPECT_EQ(p.installedEntries(), std::vector<std::string>{s.pFolder("F-Alpha", "P-Mustang")});
}

// Policy: the aircraft file, the slot and every game file are checked before the first byte
// is written; a refusal is told and changes no file and no cell.
TEST(PlanesInstall, ARefusedInstallationLeavesEveryFileAsItWas) {
    struct Case {
        const char* what;
        std::function<void(const zek::test::TestDir&)> spoil;
    };
    const std::vector<Case> cases = {
        {
            "a value above 255",
            [](const zek::test::TestDir& d) {
                auto values = test::aircraftValues(5, 1);
                values[40] = 300;
                d.createFile("ZEK/F-Alpha/P-Mustang/mustang.zek",
                             test::aircraftFile("Mustang III", values));
            },
        },
        {
            "a short aircraft file",
            [](const zek::test::TestDir& d) {
                d.createFile("ZEK/F-Alpha/P-Mustang/mustang.zek", "Mustang III\r\n5\r\n1\r\n");
            },
        },
        {
            "no loadout.dat for the patch",
            [](const zek::test::TestDir& d) { std::filesystem::remove(d.path("EAW/loadout.dat")); },
        },
        {
            "a patch past the end of loadout.dat",
            [](const zek::test::TestDir& d) {
                d.createFile("ZEK/F-Alpha/P-Mustang/m51.lox", "5\r\n200\r\n65\r\n7\r\n");
            },
        },
        {
            "an odd patch",
            [](const zek::test::TestDir& d) {
                d.createFile("ZEK/F-Alpha/P-Mustang/m51.lox", "5\r\n200\r\n10\r\n");
            },
        },
        {
            "no pnames.str",
            [](const zek::test::TestDir& d) { std::filesystem::remove(d.path("EAW/pnames.str")); },
        },
        // The file changed since the grid was built: it now names slot 6.
        {
            "an aircraft file for another slot",
            [](const zek::test::TestDir& d) {
                d.createFile("ZEK/F-Alpha/P-Mustang/mustang.zek",
                             test::aircraftFile("Mustang III", test::aircraftValues(6, 1)));
            },
        },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetsScreen s;
        s.pickFm(0);
        PlanesPage& p = s.planes();
        s.clickCell(5, 1);  // Apache installed first
        ASSERT_TRUE(s.dir.exists("EAW/a51.flt"));
        c.spoil(s.dir);
        const bool hadLoadout = s.dir.exists("EAW/loadout.dat");
        const bool hadPnames = s.dir.exists("EAW/pnames.str");
        const std::string planes = s.dir.read("EAW/planes.dat");
        const std::string pnames = hadPnames ? s.dir.read("EAW/pnames.str") : "";
        const std::string loadout = hadLoadout ? s.dir.read("EAW/loadout.dat") : "";
        const std::size_t told = s.messageTexts().size();

        s.clickCell(5, 2);
        const auto messages = s.messageTexts();
        ASSERT_EQ(messages.size(), told + 1);
        EXPECT_NE(messages.back().find("Mustang III was not installed"), std::string::npos)
            << messages.back();
        EXPECT_EQ(s.dir.read("EAW/planes.dat"), planes);
        EXPECT_EQ(s.dir.exists("EAW/pnames.str"), hadPnames);
        if (hadPnames) {
            EXPECT_EQ(s.dir.read("EAW/pnames.str"), pnames);
        }
        EXPECT_EQ(s.dir.exists("EAW/loadout.dat"), hadLoadout);
        if (hadLoadout) {
            EXPECT_EQ(s.dir.read("EAW/loadout.dat"), loadout);
        }
        EXPECT_FALSE(s.dir.exists("EAW/p51d.flt"));
        EXPECT_TRUE(s.dir.exists("EAW/a51.flt"));
        EXPECT_EQ(p.G1.cellBackColor(5, 1), kInstalledColour);
        EXPECT_EQ(p.G1.cellBackColor(5, 2), 0);
    }
}

}  // namespace
}  // namespace zek::early
