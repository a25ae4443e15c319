// A click on a value of the fuel grid writes it into the slot's record of planes.dat.

#include <gtest/gtest.h>

#include "early/planes_set_fixture.h"

namespace zek::early {
namespace {

using test::SetsScreen;

TEST(PlanesFuel, AValueClickedIsWrittenAndMarkedAloneInItsRow) {
    for (const int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        SetsScreen s(edition);
        PlanesPage& p = s.planes();
        s.dir.createFile("EAW/planes.dat", test::planesDat(test::kAlphaFuel));
        // The first edition's Planes tab is not built by its pick yet: its fuel grid is
        // filled here as the second edition's build fills it.
        s.program->dispatch([&] { p.GridSet(s.pFolder("", "F-Alpha")); });
        const std::string before = s.dir.read("EAW/planes.dat");
        const auto click = [&](int row, int col) {
            s.program->dispatch([&] { p.Fuel.playerCell(row, col); });
        };

        click(1, 12);  // slot 0, 50% of 1000
        std::string expected = before;
        expected[40] = '\xF4';
        expected[41] = '\x01';
        EXPECT_EQ(s.dir.read("EAW/planes.dat"), expected);
        click(1, 3);  // 95%: the mark moves
        expected[40] = static_cast<char>(950 % 256);
        expected[41] = static_cast<char>(950 / 256);
        EXPECT_EQ(s.dir.read("EAW/planes.dat"), expected);
        for (int c = 2; c <= 20; ++c) {
            EXPECT_EQ(p.Fuel.cellBackColor(1, c), c == 3 ? 0xC0FFC0 : 0) << c;
        }
        click(6, 20);  // slot 5, 10% of 1234
        expected[216 * 5 + 40] = 123;
        expected[216 * 5 + 41] = 0;
        EXPECT_EQ(s.dir.read("EAW/planes.dat"), expected);
        EXPECT_EQ(p.Fuel.cellBackColor(1, 3), 0xC0FFC0);

        // The names and the header write nothing.
        click(3, 0);
        click(0, 5);
        EXPECT_EQ(s.dir.read("EAW/planes.dat"), expected);
        EXPECT_TRUE(s.messageTexts().empty());
    }
}

TEST(PlanesFuel, AGameFolderWithoutPlanesDatIsToldAndGetsNone) {
    SetsScreen s;
    s.pickFm(0);
    std::filesystem::remove(s.dir.path("EAW/planes.dat"));
    s.program->dispatch([&] { s.planes().Fuel.playerCell(1, 2); });
    EXPECT_FALSE(s.dir.exists("EAW/planes.dat"));
    ASSERT_EQ(s.messageTexts().size(), 1u);
    EXPECT_EQ(s.planes().Fuel.cellBackColor(1, 2), 0);
}

}  // namespace
}  // namespace zek::early
