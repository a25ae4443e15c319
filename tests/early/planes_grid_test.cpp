// The Planes grid and the fuel grid of a flight-model set with P-folders.

#include <gtest/gtest.h>

#include "early/planes_grid.h"
#include "early/planes_set_fixture.h"

namespace zek::early {
namespace {

using platform::Grid;
using test::SetsScreen;

// Checks how a set's P-folders become the Planes grid and how its planes.dat becomes the fuel
// grid, first through whole picks and then by calling layPlanesGrid directly. G1 shows the
// aircraft names, and its hidden twin G2 holds the matching path at the same row and column.
// Whether an alternative is installed is told by its cell colour in G1, which installedPaths turns
// into paths through G2. The two grids must therefore be laid and emptied together, or a mark
// would lead to the wrong path.
TEST(PlanesGrid, ASetWithPFoldersGivesARowPerSlotAndACellPerAlternative) {
    SetsScreen s(2, [](const zek::test::TestDir& dir) {
        dir.createFile("ZEK/F-Alpha/P-Empty/contents.txt", "no aircraft file");
    });
    s.pickFm(0);
    PlanesPage& p = s.planes();
    SelectionScreen& screen = s.screen();
    EXPECT_TRUE(screen.SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
    EXPECT_EQ(screen.SSTab1.tab(), SelectionScreen::kGeneralTab);
    EXPECT_EQ(p.Planetab.tab(), 0);

    ASSERT_EQ(p.G1.rows(), 30);
    // Column 0: the slot's number with its sign blank, then the stock name; the twin holds
    // the bare stock names.
    EXPECT_EQ(p.G1.textMatrix(0, 0), " 0 P-38H");
    EXPECT_EQ(p.G1.textMatrix(12, 0), " 12 Spitfire XIVE");
    EXPECT_EQ(p.G1.textMatrix(29, 0), " 29 V -1");
    EXPECT_EQ(p.G2.textMatrix(12, 0), "Spitfire XIVE");
    // Two alternatives for slot 5 in folder-list order, one for slot 10; "p-lower" and
    // "Other" are no P-folders, and the P-folder without an aircraft file is named.
    ASSERT_EQ(p.G1.cols(), 3);
    // The width follows the fullest slot: slot 5 has two alternatives, and with the name column
    // that makes three.
    ASSERT_EQ(p.G2.cols(), 3);
    EXPECT_EQ(p.G1.textMatrix(5, 1), "Apache");
    EXPECT_EQ(p.G1.textMatrix(5, 2), "Mustang III");
    EXPECT_EQ(p.G2.textMatrix(5, 1), s.pFolder("F-Alpha", "P-Apache"));
    EXPECT_EQ(p.G2.textMatrix(5, 2), s.pFolder("F-Alpha", "P-Mustang"));
    EXPECT_EQ(p.G1.textMatrix(10, 1), "Spit");
    EXPECT_EQ(p.G2.textMatrix(10, 1), s.pFolder("F-Alpha", "P-Spit"));
    EXPECT_EQ(p.G1.textMatrix(10, 2), "");
    EXPECT_TRUE(p.G1.cellFontBold(5, 2));
    EXPECT_FALSE(p.G1.cellFontBold(5, 0));
    for (int r = 0; r < 30; ++r) {
        // A slot without alternatives keeps its row and is hidden by a height of 0, so the row
        // number stays equal to the slot number.
        EXPECT_EQ(p.G1.rowHeight(r), r == 5 || r == 10 ? 240 : 0) << r;
        EXPECT_EQ(p.G1.textMatrix(r, 0).empty(), false) << r;
        for (int c = 1; c < p.G1.cols(); ++c) {
            // Colour 0 means not installed; a fresh build marks nothing.
            EXPECT_EQ(p.G1.cellBackColor(r, c), 0) << r << "," << c;
        }
    }
    EXPECT_EQ(p.G1.colWidth(0), 1600);
    // The column is as wide as its longest name plus a margin of 100.
    EXPECT_EQ(p.G1.colWidth(2), p.G1.textWidth("Mustang III") + 100);
    EXPECT_EQ(p.G2.colWidth(1), 6000);
    EXPECT_TRUE(p.installedEntries().empty());
    const auto messages = s.messageTexts();
    // Only P-Empty is reported; folders that are no P-folders are passed over without a message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("P-Empty"), std::string::npos) << messages[0];

    // The fuel of the set's own planes.dat, from 100% down to 10%.
    const Grid& fuel = p.Fuel;
    EXPECT_EQ(fuel.textMatrix(0, 2), "100%");
    EXPECT_EQ(fuel.textMatrix(0, 3), "95%");
    EXPECT_EQ(fuel.textMatrix(0, 20), "10%");
    EXPECT_EQ(fuel.textMatrix(0, 0), "");
    EXPECT_EQ(fuel.textMatrix(1, 0), "P-38H");
    EXPECT_EQ(fuel.textMatrix(30, 0), "V -1");
    // The hidden column 1 holds the position of the slot's fuel field, counted from 1: 4 header
    // bytes and 36 bytes of the record come before it, which gives 41. Slot 29 lies 29 records of
    // 216 bytes further on, at 6305.
    EXPECT_EQ(fuel.textMatrix(1, 1), "41");
    EXPECT_EQ(fuel.textMatrix(30, 1), std::to_string(216 * 29 + 41));
    EXPECT_EQ(fuel.colWidth(1), 0);
    const std::vector<std::string> thousand = {"1000", "950", "900", "850", "800", "750", "700",
                                               "650",  "600", "550", "500", "450", "400", "350",
                                               "300",  "250", "200", "150", "100"};
    const std::vector<std::string> ten = {"10", "9", "9", "8", "8", "7", "7", "6", "6", "5",
                                          "5",  "4", "4", "3", "3", "2", "2", "1", "1"};
    // Column c stands for 100 - 5 * (c - 2) percent, so column 2 is 100% and column 20 is 10%.
    // Fractions are cut off, not rounded: 95% of 10 is 9.5 and shows as 9.
    for (int c = 2; c <= 20; ++c) {
        EXPECT_EQ(fuel.textMatrix(1, c), thousand[static_cast<std::size_t>(c - 2)]) << c;
        EXPECT_EQ(fuel.textMatrix(30, c), ten[static_cast<std::size_t>(c - 2)]) << c;
    }
    // Row 0 is the header, so row 6 is slot 5, with a fuel of 1234: 95% is 1172.3 and 10% is
    // 123.4, both cut to whole numbers.
    EXPECT_EQ(fuel.textMatrix(6, 3), "1172");
    EXPECT_EQ(fuel.textMatrix(6, 20), "123");
}

TEST(PlanesGrid, ASetWithoutPFoldersLeavesThePlanesTabUnavailable) {
    SetsScreen s;
    s.pickFm(1);
    SelectionScreen& screen = s.screen();
    EXPECT_FALSE(screen.SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
    EXPECT_EQ(s.planes().G1.cols(), 1);
    EXPECT_EQ(screen.pageState(CategoryPage::Fm).PageCurrent, 1);
    // The set itself is loaded and marked like any other; only the Planes tab stays closed.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"Skinkill", "MoveIn F-Beta", "ShowWhatsLoaded"}));
}

// Both grids start every build empty: a wider set after a narrower one lists all its cells.
TEST(PlanesGrid, EveryBuildStartsFromEmptyGrids) {
    platform::ScriptedDesktop desktop;
    zek::test::TestDir dir;
    core::Program program(Edition(2), desktop);
    platform::Form form(program, "Planes");
    Grid G1(form, "G1");
    Grid G2(form, "G2");
    // A fixed width per character is enough, as no column width is checked in this test.
    const auto width = [](const std::string& text) { return static_cast<int>(text.size()) * 90; };
    std::vector<PlaneAlternative> two = {{"A", "/a", 3}, {"B", "/b", 3}};
    layPlanesGrid(G1, G2, two, width);
    // Marks the second alternative of slot 3 by hand, as an installed aircraft would be; the same
    // cell of G2 holds "/b".
    G1.setCellBackColor(3, 2, kInstalledColour);
    EXPECT_EQ(installedPaths(G1, G2), std::vector<std::string>{"/b"});
    std::vector<PlaneAlternative> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back({"N" + std::to_string(i), "/n" + std::to_string(i), 7});
    }
    // An empty result means that every alternative found a cell.
    EXPECT_TRUE(layPlanesGrid(G1, G2, five, width).empty());
    EXPECT_EQ(G1.cols(), 6);
    EXPECT_EQ(G1.textMatrix(7, 5), "N4");
    EXPECT_EQ(G2.textMatrix(7, 5), "/n4");
    EXPECT_EQ(G1.textMatrix(3, 1), "");
    EXPECT_EQ(G1.rowHeight(3), 0);
    // The mark set on slot 3 must go with the old cells, or the slot would still count as holding
    // an installed aircraft.
    EXPECT_TRUE(installedPaths(G1, G2).empty());

    // A row holds 50 alternatives; the 51st is handed back, not placed over another.
    std::vector<PlaneAlternative> many;
    for (int i = 0; i < 51; ++i) {
        many.push_back({"M" + std::to_string(i), "/m" + std::to_string(i), 0});
    }
    // M0 goes to column 1 and M49 to column 50, which fills the row, so M50 is the one returned.
    // The 51 columns are the name column and 50 alternatives.
    const auto left = layPlanesGrid(G1, G2, many, width);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "M50");
    EXPECT_EQ(G1.cols(), 51);
    EXPECT_EQ(G1.textMatrix(0, 50), "M49");

    emptyPlanesGrids(G1, G2);
    EXPECT_EQ(G1.cols(), 1);
    // This cell held the path of M0, so the twin was emptied too and not just G1.
    EXPECT_EQ(G2.textMatrix(0, 1), "");
}

TEST(PlanesGrid, HoverShowsTheAlternativesDescription) {
    SetsScreen s;
    s.pickFm(0);
    PlanesPage& p = s.planes();
    ASSERT_NE(p.Text3, nullptr);
    s.program->dispatch([&] { p.G1.playerHover(5, 2); });
    EXPECT_EQ(p.Text3->text(), "A Mustang\r\nwith a Merlin\r\n");
    // No contents.txt, the slot's name column: nothing.
    s.program->dispatch([&] { p.G1.playerHover(5, 1); });
    EXPECT_EQ(p.Text3->text(), "");
    // Fills the text again first, so that the empty text after the next hover comes from the name
    // column and not from the hover before.
    s.program->dispatch([&] { p.G1.playerHover(5, 2); });
    s.program->dispatch([&] { p.G1.playerHover(5, 0); });
    EXPECT_EQ(p.Text3->text(), "");
}

}  // namespace
}  // namespace zek::early

namespace zek::early {
namespace {

// The tab waits for a set with aircraft; its grids stand on the inner tabs.
TEST(PlanesGrid, ThePlanesTabStartsUnavailableWithItsGridsOnTheInnerTabs) {
    for (const int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        test::PlanesScreen s(edition);
        PlanesPage& p = s.planes();
        EXPECT_FALSE(s.screen().SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
        // The controls are nested: the frame sits on the Planes page of the main tab, and the
        // inner tab carries G1 on page 0 and the fuel grid on page 1.
        EXPECT_EQ(p.Frame5.container(), &s.screen().SSTab1);
        EXPECT_EQ(p.Frame5.containerPage(), SelectionScreen::kPlanesTab);
        EXPECT_EQ(p.Planetab.tabCaption(0), "Flight and Damage Model Scripts");
        EXPECT_EQ(p.Planetab.tabCaption(1), "Fuel Load");
        EXPECT_EQ(p.G1.container(), &p.Planetab);
        EXPECT_EQ(p.G1.containerPage(), 0);
        EXPECT_EQ(p.Fuel.containerPage(), 1);
        EXPECT_FALSE(p.G2.visible());
        EXPECT_FALSE(p.Command10.visible());
        EXPECT_EQ(p.G1.rows(), 30);
        // There is a header above the 30 slots, and the 21 columns are the name, the hidden
        // position and 19 steps from 100% to 10%.
        EXPECT_EQ(p.Fuel.rows(), 31);
        EXPECT_EQ(p.Fuel.cols(), 21);
        // Only the second edition has the description box, so code shared by both must allow for a
        // null Text3.
        EXPECT_EQ(p.Text3 != nullptr, edition == 2);
        EXPECT_NE(s.screen().port<InstalledPlanes>(), nullptr);
    }
}

}  // namespace
}  // namespace zek::early
