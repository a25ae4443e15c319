#include "aircraft/flight_model_grid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/slot_switch.h"
#include "app/main_window_under_test.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/desktop/text_metrics.h"
#include "support/test_dir.h"

namespace zek::aircraft {
namespace {

using gamedata::MenuNation;
using test::aircraftFileText;
using test::aircraftValues;

constexpr std::int64_t kGreen = platform::rgb(192, 255, 192);
constexpr const char* kGameFiles[] = {"planes.dat",  "pnames.str",  "picplnb.mnu",
                                      "picplna.mnu", "picplng.mnu", "loadout.dat"};

// Every column shown fits the grid beside its border and a vertical scroll bar, so that the
// grid never scrolls sideways, not even to show the cell a click made current.
void expectColumnsFit(const platform::Grid& g) {
    constexpr int kFrameAndScrollBar = 300;
    int shown = 0;
    for (int c = 0; c < g.cols(); ++c) {
        shown += g.colWidth(c);
    }
    EXPECT_LE(shown + kFrameAndScrollBar, g.width());
}

// A game folder with the game's files and a collection whose flight-model set "F-Mustangs"
// offers two aircraft for slot 5, one for slot 9 and a folder without an aircraft file.
class FlightModelGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto names = test::slotNames();
        dir.createFile("EAW/planes.dat", test::planesDatBytes());
        dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
        dir.createFile("EAW/picplnb.mnu", test::menuFor(MenuNation::British, names));
        dir.createFile("EAW/picplna.mnu", test::menuFor(MenuNation::American, names));
        dir.createFile("EAW/picplng.mnu", test::menuFor(MenuNation::German, names));
        dir.createFile("EAW/loadout.dat", test::loadoutBytes());
        dir.createFile("ZEK/FoldersLoaded.txt", "F-Mustangs\r\n");
        // The template the rebuild of eaw.ini after an installation starts from.
        dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");

        // The set's own planes.dat: slot 3 has the fuel 0x9001 (high byte above 127).
        std::string planes = test::planesDatBytes();
        planes[4 + 216 * 3 + 36] = 0x01;
        planes[4 + 216 * 3 + 37] = static_cast<char>(0x90);
        dir.createFile("ZEK/F-Mustangs/planes.dat", planes);
        dir.createFile("ZEK/F-Mustangs/contents.txt", "The whole set");
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/mustang.zek",
                       aircraftFileText("  Mustang  III ", aircraftValues(5, 1000, "p51d")));
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/fix.lox", "101\r\n7\r\n");
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/mustang.flt", "flight model");
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/contents.txt", "Fast\nand far");
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang B/b.zek",
                       aircraftFileText("Mustang B", aircraftValues(5, 900, "P51D")));
        dir.createFile("ZEK/F-Mustangs/P-09 Hurricane/h.zek",
                       aircraftFileText("Hurricane", aircraftValues(9, 500, "hurr")));
        dir.createDir("ZEK/F-Mustangs/Notes");
    }

    void open(int edition) {
        // A window of an earlier edition goes before the program it belongs to.
        window.reset();
        program = std::make_unique<core::Program>(Edition(edition), desktop);
        window = std::make_unique<zek::test::MainWindowUnderTest>(*program);
        program->state().EAWDir = dir.path("EAW");
        program->state().ZEKDir = dir.path("ZEK");
        grid = window->window.page<FlightModelGrid>();
        ASSERT_NE(grid, nullptr);
        run([&] {
            window->window.GridSet(dir.path("ZEK/F-Mustangs"));
            window->window.SeeFrames(true);
        });
        window->window.FormReady = true;
    }

    void run(const std::function<void()>& event) {
        program->dispatch(event);
        ASSERT_EQ(program->lastUnhandledError(), "");
    }

    platform::Grid& G1() { return grid->page.G1; }

    int rowOf(const std::string& folder) {
        for (int r = 1; r < G1().rows(); ++r) {
            if (G1().textMatrix(r, 0) == folder) {
                return r;
            }
        }
        return -1;
    }

    void doubleClick(const std::string& folder) {
        run([&] {
            G1().setRow(rowOf(folder));
            G1().playerDblClick();
        });
    }

    std::map<std::string, std::string> gameFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path("EAW"))) {
            files[entry.path().filename().string()] =
                dir.read("EAW/" + entry.path().filename().string());
        }
        return files;
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop.messages()) {
            texts.push_back(m.text);
        }
        return texts;
    }

    zek::test::TestDir dir;
    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
    std::unique_ptr<zek::test::MainWindowUnderTest> window;
    FlightModelGrid* grid = nullptr;
};

TEST_F(FlightModelGridTest, GridSetListsEveryAircraftFolderOfTheSet) {
    open(45);
    const platform::Grid& g = G1();
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 7);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.textMatrix(0, 2), "Slot");
    EXPECT_EQ(g.textMatrix(0, 3), "Aircraft");
    // Folder, line 2, the file's code, the name as read, no mark, the code upper-cased, slot.
    const std::vector<std::string> first = {"P-05 Mustang", "5", "p51d", "  Mustang  III ", "",
                                            "P51D",         "5"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.textMatrix(1, c), first[static_cast<std::size_t>(c)]) << c;
    }
    EXPECT_EQ(g.textMatrix(2, 0), "P-05 Mustang B");
    EXPECT_EQ(g.textMatrix(3, 0), "P-09 Hurricane");
    EXPECT_EQ(g.textMatrix(3, 6), "9");
    // The folder name and the mark share the grid's width; nothing waits behind a sideways
    // scroll bar.
    EXPECT_GE(g.colWidth(0), 1200);
    EXPECT_EQ(g.colWidth(4), 240);
    for (int c : {1, 2, 3, 5, 6}) {
        EXPECT_EQ(g.colWidth(c), 0) << c;
    }
    expectColumnsFit(g);
    EXPECT_EQ(window->window.control<platform::Label>("Label2")->caption(),
              dir.path("ZEK/F-Mustangs") + "\\");
    // The maximum fuel of the set's planes.dat, read unsigned.
    EXPECT_EQ(grid->MaxFuel[3], 0x9001);
    EXPECT_EQ(grid->FuelPosition[3], 216 * 3 + 41);
    // The folder without an aircraft file is named to the player.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("Notes"), std::string::npos);
    EXPECT_TRUE(grid->page.Frame6.visible());
    EXPECT_FALSE(grid->page.Label44.visible());

    // A set without subfolders leaves the grid as it was; hiding the frame shows the note.
    dir.createDir("ZEK/F-Empty");
    run([&] {
        window->window.GridSet(dir.path("ZEK/F-Empty"));
        window->window.SeeFrames(false);
    });
    EXPECT_EQ(g.rows(), 4);
    EXPECT_FALSE(grid->page.Frame6.visible());
    EXPECT_TRUE(grid->page.Label44.visible());
}

TEST_F(FlightModelGridTest, DoubleClickInstallsTheRowWithTheFuelChosen) {
    open(45);
    run([&] { grid->page.Option1[1].setValue(true); });  // 75%
    doubleClick("P-05 Mustang");
    ASSERT_EQ(messages().size(), 1u) << messages().back();  // only the note on "Notes"

    // Record 5: the file's values with the slot and 750 as the fuel.
    const std::string planes = dir.read("EAW/planes.dat");
    const auto values = aircraftValues(5, 1000, "p51d");
    for (int k = 0; k < 168; ++k) {
        const int expected = k == 36   ? 750 % 256
                             : k == 37 ? 750 / 256
                                       : values[static_cast<std::size_t>(k)];
        ASSERT_EQ(static_cast<unsigned char>(planes[4 + 216 * 5 + k]), expected) << k;
    }
    EXPECT_EQ(planes.substr(4 + 216 * 5 + 168), test::planesDatBytes().substr(4 + 216 * 5 + 168));
    auto names = test::slotNames();
    names[5] = "Mustang  III";
    EXPECT_EQ(dir.read("EAW/pnames.str"), test::pnamesBytes(names));
    EXPECT_EQ(dir.read("EAW/picplna.mnu"), test::menuFor(MenuNation::American, names));
    EXPECT_EQ(dir.read("EAW/loadout.dat")[100], 7);
    EXPECT_EQ(dir.read("EAW/p51d.flt"), "flight model");

    // The row is marked and green; the fuel option is back at 100%.
    const int row = rowOf("P-05 Mustang");
    EXPECT_EQ(G1().textMatrix(row, 4), "S");
    EXPECT_EQ(G1().cellBackColor(row, 0), kGreen);
    EXPECT_EQ(G1().cellBackColor(row, 3), kGreen);
    EXPECT_TRUE(grid->page.Option1[0].value());
    EXPECT_EQ(grid->CurrentSlot, 5);
    EXPECT_EQ(grid->MaxFuel[5], 1000);
    EXPECT_EQ(grid->Pflabel.caption(), "P-05 Mustang");

    // Another aircraft for slot 9 keeps slot 5's mark; the second Mustang (Enter) takes it.
    doubleClick("P-09 Hurricane");
    run([&] {
        G1().setRow(rowOf("P-05 Mustang B"));
        G1().playerKey(13);
    });
    EXPECT_EQ(G1().textMatrix(rowOf("P-09 Hurricane"), 4), "S");
    EXPECT_EQ(G1().textMatrix(rowOf("P-05 Mustang B"), 4), "S");
    EXPECT_EQ(G1().textMatrix(row, 4), "");
    EXPECT_EQ(G1().cellBackColor(row, 0), program->state().DefaultCellColour);
    EXPECT_EQ(static_cast<unsigned char>(dir.read("EAW/planes.dat")[4 + 216 * 5 + 36]), 900 % 256);
}

TEST_F(FlightModelGridTest, WhileTheWindowIsNotReadyNothingIsInstalledOrMarked) {
    open(45);
    window->window.FormReady = false;
    const auto before = gameFiles();
    doubleClick("P-05 Mustang");
    // The replay marks rows itself and then selects them: nothing is written.
    run([&] { window->window.SelectFlightModel(); });
    EXPECT_EQ(gameFiles(), before);
    EXPECT_EQ(G1().textMatrix(rowOf("P-05 Mustang"), 4), "");
}

TEST_F(FlightModelGridTest, ARefusedInstallationChangesNeitherFilesNorMarks) {
    open(45);
    doubleClick("P-09 Hurricane");
    ASSERT_EQ(G1().textMatrix(rowOf("P-09 Hurricane"), 4), "S");
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const std::string mustang = "ZEK/F-Mustangs/P-05 Mustang/";
    const Case cases[] = {
        {"a value above 255",
         [&] {
             auto values = aircraftValues(5, 1000, "p51d");
             values[10] = 300;
             dir.createFile(mustang + "mustang.zek", aircraftFileText("M", values));
         }},
        {"a cut menu", [&] { dir.createFile("EAW/picplng.mnu", "cut"); }},
        {"a *.lox beyond loadout.dat",
         [&] { dir.createFile(mustang + "fix.lox", "9801\r\n1\r\n"); }},
        {"a target slot 31",
         [&] { window->window.control<platform::Label>("Label27")->setCaption("31"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil();
        const auto before = gameFiles();
        const std::size_t shown = desktop.messages().size();
        // The AutoScript runner colours a row before it installs it.
        G1().setCellBackColor(rowOf("P-05 Mustang"), 0, kGreen);
        G1().setCellBackColor(rowOf("P-05 Mustang"), 3, kGreen);
        doubleClick("P-05 Mustang");
        EXPECT_EQ(gameFiles(), before);
        ASSERT_EQ(desktop.messages().size(), shown + 1);
        EXPECT_NE(messages().back().find("no game file was changed"), std::string::npos);
        EXPECT_EQ(G1().textMatrix(rowOf("P-05 Mustang"), 4), "");
        EXPECT_EQ(G1().cellBackColor(rowOf("P-05 Mustang"), 0), 0);
        EXPECT_EQ(G1().cellBackColor(rowOf("P-05 Mustang"), 3), 0);
        EXPECT_EQ(G1().textMatrix(rowOf("P-09 Hurricane"), 4), "S");
        EXPECT_EQ(G1().cellBackColor(rowOf("P-09 Hurricane"), 0), kGreen);
        window->window.control<platform::Label>("Label27")->setCaption("");
    }
}

TEST_F(FlightModelGridTest, PlaneSetEditionsInstallIntoTheTargetSlot) {
    open(44);
    // Column 2 holds the slot's own code there; the folder and the code in column 5 show.
    EXPECT_EQ(G1().textMatrix(rowOf("P-05 Mustang B"), 2), "P51D");
    EXPECT_EQ(G1().colWidth(4), 0);
    EXPECT_GT(G1().colWidth(0), 0);
    EXPECT_GT(G1().colWidth(5), 0);
    expectColumnsFit(G1());
    window->window.control<platform::Label>("Label27")->setCaption("7");
    window->window.control<platform::Label>("PcLabel")->setCaption("b24a");
    doubleClick("P-05 Mustang");
    EXPECT_EQ(static_cast<unsigned char>(dir.read("EAW/planes.dat")[4 + 216 * 7]), 7);
    EXPECT_EQ(dir.read("EAW/b24a.flt"), "flight model");
    EXPECT_FALSE(dir.exists("EAW/p51d.flt"));
    EXPECT_EQ(grid->CurrentSlot, 7);
}

// Where the grid shows the folder name beside the slot's code, its tools take a narrow column
// and the grid the room: a folder name of common length shows whole, not cut, and so does the
// code, with the cell's margins on both sides.
TEST_F(FlightModelGridTest, FolderNamesShowWholeBesideTheSlotCode) {
    constexpr int kCellMargins = 120;
    const auto shown = [](const std::string& text) {
        return platform::fixedTextWidth({8, false}, text) + kCellMargins;
    };
    for (int edition : {38, 39, 40, 42, 43, 44}) {
        SCOPED_TRACE(edition);
        open(edition);
        EXPECT_GE(G1().colWidth(0), shown("P-05 Mustang III"));
        EXPECT_GE(G1().colWidth(5), shown("P51D"));
        expectColumnsFit(G1());
    }
}

TEST_F(FlightModelGridTest, OlderEditionsInstallOnOneClickAtFullFuel) {
    open(37);
    EXPECT_EQ(G1().cols(), 5);
    EXPECT_EQ(G1().textMatrix(0, 2), "Slot");
    // The slot code and the name, side by side within the grid's width.
    EXPECT_EQ(G1().colWidth(2), 540);
    EXPECT_GE(G1().colWidth(3), 900);
    EXPECT_EQ(G1().colWidth(0) + G1().colWidth(1) + G1().colWidth(4), 0);
    expectColumnsFit(G1());
    EXPECT_EQ(rowOf("Notes"), -1);  // only P- folders are aircraft folders there
    EXPECT_EQ(grid->page.Label23.caption(), "Single-click to select");
    run([&] { grid->page.Option1[3].setValue(true); });
    run([&] { G1().playerCell(rowOf("P-05 Mustang"), 3); });
    const int row = rowOf("P-05 Mustang");
    EXPECT_EQ(G1().textMatrix(row, 4), "S");
    EXPECT_EQ(G1().cellBackColor(row, 3), kGreen);
    EXPECT_EQ(G1().cellBackColor(row, 0), 0);
    const std::string planes = dir.read("EAW/planes.dat");
    EXPECT_EQ(static_cast<unsigned char>(planes[4 + 216 * 5 + 36]), 1000 % 256);
    EXPECT_EQ(dir.read("EAW/mustang.flt"), "flight model");
    // The fuel options of these editions act afterwards on the slot shown.
    EXPECT_EQ(grid->page.Label26.caption(), "1000");
    EXPECT_EQ(window->window.control<platform::Label>("Label27")->caption(),
              std::to_string(216 * 5 + 41));
}

TEST_F(FlightModelGridTest, HoverShowsTheDescriptionOnceAndSortTogglesBack) {
    open(45);
    auto hover = [&](int row) { run([&] { G1().playerHover(row, 0); }); };
    hover(rowOf("P-05 Mustang"));
    EXPECT_EQ(grid->page.Text10.text(), "Fast\r\nand far\r\n");
    run([&] { grid->page.Text10.setText("typed"); });
    hover(rowOf("P-05 Mustang"));
    EXPECT_EQ(grid->page.Text10.text(), "typed");
    hover(rowOf("P-09 Hurricane"));  // no description: the text stays
    EXPECT_EQ(grid->page.Text10.text(), "typed");
    hover(0);  // the fixed row names the set folder itself
    EXPECT_EQ(grid->page.Text10.text(), "The whole set\r\n");

    run([&] { grid->page.Label50.playerClick(); });
    EXPECT_EQ(grid->page.Label50.caption(), "Sort by EAW slot");
    const int nameWidth = G1().colWidth(3);
    EXPECT_EQ(G1().colWidth(0), 0);
    EXPECT_GE(nameWidth, 1200);
    expectColumnsFit(G1());
    EXPECT_EQ(G1().textMatrix(1, 3), "  Mustang  III ");
    EXPECT_EQ(G1().textMatrix(2, 3), "Hurricane");
    run([&] { grid->page.Label50.playerClick(); });
    EXPECT_EQ(grid->page.Label50.caption(), "Sort by aircraft name");
    EXPECT_EQ(G1().colWidth(0), nameWidth);
    EXPECT_EQ(G1().colWidth(3), 0);
    EXPECT_EQ(G1().textMatrix(1, 0), "P-05 Mustang");
    EXPECT_EQ(G1().textMatrix(3, 0), "P-09 Hurricane");
}

// The older hover reads the description at every move and shows it in the skin frame's
// description box, the one place of these windows a description can show.
TEST_F(FlightModelGridTest, OlderHoverShowsTheDescriptionInTheDescriptionBox) {
    for (const int edition : {7, 8, 37}) {
        SCOPED_TRACE(edition);
        open(edition);
        run([&] { grid->page.Text10.setText("before"); });
        run([&] { G1().playerHover(rowOf("P-05 Mustang"), 0); });
        EXPECT_EQ(grid->page.Text10.text(), "Fast\r\nand far\r\n");
        EXPECT_EQ(grid->slotAndCode, nullptr);
    }
}

// ZEKSelect38 and 39: the hover shows the aircraft's slot and code beside "Planes.dat
// slot/skin"; the frame shows and hides them, and with "Find skin last!" ticked it also shows
// the slot switch's target. The General Settings credits are never touched.
TEST_F(FlightModelGridTest, SlotAndCodeOfTheHoveredAircraftShowWithTheFrame) {
    for (const int edition : {38, 39}) {
        SCOPED_TRACE(edition);
        open(edition);
        ASSERT_NE(grid->slotAndCode, nullptr);
        auto& labels = *grid->slotAndCode;
        EXPECT_EQ(labels.FmSlotCaption.caption(), "Planes.dat slot/skin");
        EXPECT_TRUE(labels.FmSlot.visible());
        run([&] { G1().playerHover(rowOf("P-09 Hurricane"), 0); });
        EXPECT_EQ(labels.FmSlot.caption(), "9");
        EXPECT_EQ(labels.FmCode.caption(), "HURR");
        EXPECT_EQ(grid->page.Text10.text(), "");

        auto* credits = window->window.control<platform::Label>("Label32");
        ASSERT_NE(credits, nullptr);
        run([&] { credits->setVisible(false); });
        auto* slotSwitch = window->window.page<SlotSwitch>();
        ASSERT_NE(slotSwitch, nullptr);
        run([&] {
            grid->page.Check16.setValue(1);
            window->window.SeeFrames(false);
            window->window.SeeFrames(true);
        });
        ASSERT_TRUE(grid->page.Check16.ticked());
        EXPECT_TRUE(labels.FmSlotCaption.visible());
        EXPECT_TRUE(slotSwitch->SwitchTo.visible());
        EXPECT_TRUE(grid->page.Label31.visible());
        EXPECT_FALSE(credits->visible());
        run([&] { window->window.SeeFrames(false); });
        EXPECT_FALSE(labels.FmSlot.visible());
        EXPECT_FALSE(credits->visible());
    }
}

}  // namespace
}  // namespace zek::aircraft
