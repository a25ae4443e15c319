#include "aircraft/plane_set_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/flight_model_grid.h"
#include "aircraft/plane_set_forms.h"
#include "aircraft/skin_grid.h"
#include "app/main_window_under_test.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/desktop/text_metrics.h"
#include "support/test_dir.h"

namespace zek::aircraft {
namespace {

using gamedata::MenuNation;
using test::aircraftFileText;
using test::aircraftValues;

// A game folder with the game's files, a flight-model set "F-Mustangs" with aircraft for
// slots 5 and 9, and two skins.
void writeCollection(const zek::test::TestDir& dir) {
    const auto names = test::slotNames();
    dir.createFile("EAW/planes.dat", test::planesDatBytes());
    dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
    dir.createFile("EAW/picplnb.mnu", test::menuFor(MenuNation::British, names));
    dir.createFile("EAW/picplna.mnu", test::menuFor(MenuNation::American, names));
    dir.createFile("EAW/picplng.mnu", test::menuFor(MenuNation::German, names));
    dir.createFile("EAW/loadout.dat", test::loadoutBytes());
    dir.createFile("ZEK/FoldersLoaded.txt", "F-Mustangs\r\n");
    dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");
    dir.createFile("ZEK/Planeset.txt", "");
    dir.createDir("ZEK/Planesets");
    dir.createFile("ZEK/F-Mustangs/planes.dat", test::planesDatBytes());
    dir.createFile("ZEK/F-Mustangs/P-05 Mustang/mustang.zek",
                   aircraftFileText("Mustang III", aircraftValues(5, 1000, "p51d")));
    dir.createFile("ZEK/F-Mustangs/P-05 Mustang/fix.lox", "101\r\n7\r\n");
    dir.createFile("ZEK/F-Mustangs/P-05 Mustang/mustang.flt", "flight model");
    dir.createFile("ZEK/F-Mustangs/P-09 Hurricane/h.zek",
                   aircraftFileText("Hurricane", aircraftValues(9, 500, "hurr")));
    dir.createFile("ZEK/Skinfolder/A-05 Red Tail/pp51d.3dz", "red");
    dir.createFile("ZEK/Skinfolder/A-05 Red Tail/pp51d01.tpc", "red paint");
    dir.createFile("ZEK/Skinfolder/A-05 Red Tail/mypic", "picture");
    dir.createFile("ZEK/Skinfolder/A-05 Red Tail/contents.txt", "Red tails");
    dir.createFile("ZEK/Skinfolder/A-09 Desert/phurr.3dz", "sand");
}

// The main window of one edition over such a folder, with the set's aircraft in `G1` and the
// skins in `SK1`, ready as after the start-up.
struct Selector {
    Selector(const zek::test::TestDir& dir, int edition) {
        program = std::make_unique<core::Program>(Edition(edition), desktop);
        main = std::make_unique<zek::test::MainWindowUnderTest>(*program);
        program->state().EAWDir = dir.path("EAW");
        program->state().ZEKDir = dir.path("ZEK");
        if (auto* label2 = window().control<platform::Label>("Label2")) {
            label2->setCaption(dir.path("ZEK/F-Mustangs") + "/");
        }
        run([&] {
            window().SkinRefresh();
            window().GridSet(dir.path("ZEK/F-Mustangs"));
            window().SeeFrames(true);
        });
        window().FormReady = true;
        page = window().page<PlaneSetPage>();
    }

    core::MainWindow& window() { return main->window; }
    platform::Grid& G1() { return *window().control<platform::Grid>("G1"); }
    platform::Grid& SK1() { return *window().control<platform::Grid>("SK1"); }

    void run(const std::function<void()>& event) {
        program->dispatch(event);
        ASSERT_EQ(program->lastUnhandledError(), "");
    }

    int fmRow(const std::string& folder) {
        for (int r = 1; r < G1().rows(); ++r) {
            if (G1().textMatrix(r, 0) == folder) {
                return r;
            }
        }
        return -1;
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop.messages()) {
            texts.push_back(m.text);
        }
        return texts;
    }

    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
    std::unique_ptr<zek::test::MainWindowUnderTest> main;
    PlaneSetPage* page = nullptr;
};

// The game files of the EAW folder by name, without the selector's own state.
std::map<std::string, std::string> gameFiles(const zek::test::TestDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path("EAW"))) {
        const std::string name = entry.path().filename().string();
        if (name != "eaw.ini") {
            files[name] = dir.read("EAW/" + name);
        }
    }
    return files;
}

class PlaneSetWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { writeCollection(dir); }
    zek::test::TestDir dir;
};

// "OK" on a set of three slots writes exactly what three single installations write, and
// copies the row's skin without its picture and description.
TEST_F(PlaneSetWindowTest, OkInstallsEverySlotCellByteForByteAsSingleInstallations) {
    zek::test::TestDir reference;
    writeCollection(reference);
    {
        Selector one(reference, 44);
        const auto codes = gamedata::FillAircraftCodes();
        auto install = [&](const std::string& folder, int slot, int fuel) {
            one.run([&] {
                const auto target = *gamedata::AircraftSlot::from(slot);
                one.window().control<platform::Label>("Label27")->setCaption(std::to_string(slot));
                one.window().control<platform::Label>("PcLabel")->setCaption(
                    std::string(codes.code(target)));
                one.window()
                    .control<platform::OptionButton>("Option1(" + std::to_string(fuel) + ")")
                    ->setValue(true);
                one.G1().setRow(one.fmRow(folder));
                one.window().G1DC();
            });
        };
        install("P-05 Mustang", 3, 2);
        install("P-05 Mustang", 7, 2);
        install("P-09 Hurricane", 9, 0);
        ASSERT_TRUE(one.messages().empty()) << one.messages().front();
    }
    const auto expected = gameFiles(reference);
    ASSERT_NE(expected.at("planes.dat"), test::planesDatBytes());
    // The flight file goes by the target slot's code.
    ASSERT_EQ(expected.count("p47d.flt"), 1u);

    Selector s(dir, 44);
    ASSERT_NE(s.page, nullptr);
    s.run([&] {
        s.page->RefreshPlaneSetGrid();
        platform::Grid& sg = s.page->SG;
        sg.setTextMatrix(6, 1, "A-05 Red Tail");
        sg.setTextMatrix(6, 2, "P-05 Mustang");
        sg.setTextMatrix(6, 3, "50");
        sg.setTextMatrix(6, 4, "3");
        sg.setTextMatrix(6, 5, "7");
        sg.setTextMatrix(10, 2, "P-09 Hurricane");
        sg.setTextMatrix(10, 3, "100");
        sg.setTextMatrix(10, 4, "9");
    });
    s.run([&] { s.page->Label47.playerClick(); });
    EXPECT_TRUE(s.messages().empty()) << s.messages().front();

    auto actual = gameFiles(dir);
    EXPECT_EQ(actual.erase("pp51d.3dz"), 1u);
    EXPECT_EQ(actual.erase("pp51d01.tpc"), 1u);
    EXPECT_EQ(dir.read("EAW/pp51d01.tpc"), "red paint");
    EXPECT_EQ(actual, expected);
    EXPECT_FALSE(std::filesystem::exists(dir.path("EAW/mypic")));
    EXPECT_FALSE(std::filesystem::exists(dir.path("EAW/contents.txt")));

    EXPECT_EQ(s.SK1().textMatrix(1, 1), "S");
    EXPECT_EQ(s.SK1().cellBackColor(1, 0), SkinGrid::kLoadedColour);
    EXPECT_EQ(s.page->Label47.caption(), "OK");
    // The fuel is full again, the target pair names the last slot installed.
    EXPECT_TRUE(s.window().control<platform::OptionButton>("Option1(0)")->value());
    EXPECT_EQ(s.window().control<platform::Label>("Label27")->caption(), "9");
    // Planeset.txt holds the table as applied.
    auto bytes = planeSetFileBytes(s.page->table());
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(dir.read("ZEK/Planeset.txt"), *bytes);
    EXPECT_NE(bytes->find(" 5 p51d\tA-05 Red Tail\tP-05 Mustang\t50\t3\t7\t\t\t\r\n"),
              std::string::npos);
}

// Cells that name nothing listed, and slot cells that are no slot, are skipped with a message;
// nothing is installed for them, whatever row of the grid is current.
TEST_F(PlaneSetWindowTest, UnlistedNamesAndBadSlotsInstallNothing) {
    const auto before = gameFiles(dir);
    Selector s(dir, 44);
    s.run([&] {
        s.page->RefreshPlaneSetGrid();
        s.G1().setRow(s.fmRow("P-09 Hurricane"));
        platform::Grid& sg = s.page->SG;
        sg.setTextMatrix(2, 1, "A-01 Gone");
        sg.setTextMatrix(2, 2, "P-01 Gone");
        sg.setTextMatrix(2, 4, "1");
        sg.setTextMatrix(3, 2, "P-09 Hurricane");
        sg.setTextMatrix(3, 4, "30");
        sg.setTextMatrix(3, 5, "x");
    });
    s.run([&] { s.page->Label47.playerClick(); });
    EXPECT_EQ(gameFiles(dir), before);
    ASSERT_EQ(s.messages().size(), 1u);
    const std::string text = s.messages().front();
    for (const char* named : {"A-01 Gone", "P-01 Gone", "\"30\"", "\"x\""}) {
        EXPECT_NE(text.find(named), std::string::npos) << named;
    }
    EXPECT_EQ(s.G1().textMatrix(s.fmRow("P-09 Hurricane"), 4), "");
}

TEST_F(PlaneSetWindowTest, SaveWritesTheLoadedSetThenTheTableAndRefusesBadNames) {
    dir.createFile("ZEK/FoldersLoaded.txt", "F Old\r\nA-05 Red Tail\r\nF-Mustangs\r\n");
    Selector s(dir, 44);
    s.run([&] {
        s.page->RefreshPlaneSetGrid();
        s.page->SG.setTextMatrix(1, 1, "A-00 Lightning");
        s.page->Text16.setText("Summer 44");
    });
    s.run([&] { s.page->SavSet.playerClick(); });
    auto table = planeSetFileBytes(s.page->table());
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(dir.read("ZEK/Planesets/Summer 44"), "F-Mustangs\r\n" + *table);
    EXPECT_EQ(s.page->SavSet.caption(), "Save this set-up>>");

    for (const char* bad : {"..", "../Planeset.txt", "a\\b", ""}) {
        s.run([&] { s.page->Text16.setText(bad); });
        s.run([&] { s.page->SavSet.playerClick(); });
    }
    EXPECT_EQ(s.messages().size(), 4u);
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path("ZEK/Planesets"))) {
        saved.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(saved, std::vector<std::string>{"Summer 44"});
    EXPECT_EQ(dir.read("ZEK/Planeset.txt"), "");
}

TEST_F(PlaneSetWindowTest, OpeningASetFillsTheTableAndAMalformedOneChangesNothing) {
    PlaneSetTable set = emptyPlaneSetTable();
    set[0][0] = "Skinslot";
    set[6][2] = "P-05 Mustang";
    dir.createFile("ZEK/Planesets/Good", "F-Mustangs\r\n" + *planeSetFileBytes(set));
    dir.createFile("ZEK/Planesets/Wide", "\r\n" + std::string(12, '\t') + "\r\n");
    Selector s(dir, 44);
    s.run([&] {
        s.page->RefreshPlaneSetGrid();
        s.page->SG.setTextMatrix(2, 1, "kept");
    });
    s.run([&] { s.page->Label59.playerClick(); });
    ASSERT_TRUE(s.page->SetFile.visible());
    ASSERT_EQ(s.page->SetFile.list(1), "Wide");
    s.run([&] { s.page->SetFile.playerSelect(1); });
    EXPECT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.page->SG.textMatrix(2, 1), "kept");

    s.run([&] { s.page->SetFile.playerSelect(0); });
    EXPECT_EQ(s.page->table(), set);
    EXPECT_FALSE(s.page->SetFile.visible());
    EXPECT_EQ(s.page->Label59.caption(), "Open a saved set-up");
    // Not applied: nothing installed.
    EXPECT_EQ(s.G1().textMatrix(s.fmRow("P-05 Mustang"), 4), "");
}

// Every slot label is read whole in the fixed slot column, and the nine columns fit beside the
// vertical scroll bar, so that the table never scrolls sideways.
TEST_F(PlaneSetWindowTest, TheSlotColumnHoldsItsLabelsAndTheColumnsFitTheGrid) {
    constexpr int kCellPadding = 120;      // the cell's margins and its grid line
    constexpr int kScrollAndBorder = 285;  // the vertical scroll bar and the grid's borders
    for (int edition : {40, 42, 43, 44}) {
        SCOPED_TRACE("ZEKSelect" + std::to_string(edition));
        Selector s(dir, edition);
        s.run([&] { s.page->RefreshPlaneSetGrid(); });
        const platform::Grid& sg = s.page->SG;
        for (int r = 1; r < sg.rows(); ++r) {
            const std::string& label = sg.textMatrix(r, 0);
            EXPECT_LE(platform::fixedTextWidth(sg.font(), label) + kCellPadding, sg.colWidth(0))
                << '"' << label << '"';
        }
        int columns = 0;
        for (int c = 0; c < sg.cols(); ++c) {
            columns += sg.colWidth(c);
        }
        EXPECT_LE(columns + kScrollAndBorder, sg.width());
    }
}

TEST_F(PlaneSetWindowTest, StartUpReaderPadsShortFilesAndRefusesMalformedOnes) {
    dir.createFile("ZEK/Planeset.txt", "Skinslot\tA folder\r\n 0 p38h\tA-00\r\n");
    {
        Selector s(dir, 43);
        s.run([&] { s.window().ReadPlaneSetFile(); });
        EXPECT_EQ(s.page->SG.rows(), 31);
        EXPECT_EQ(s.page->SG.textMatrix(1, 1), "A-00");
        // The rows the file lacks come with their slot labels.
        EXPECT_EQ(s.page->SG.textMatrix(30, 0), " 29 v1v1");
        EXPECT_EQ(s.page->SG.textMatrix(0, 2), "P folder");
        EXPECT_EQ(s.page->SG.fixedRows(), 1);
        EXPECT_EQ(s.page->SG.fixedCols(), 2);
        // The list shows the set's aircraft.
        EXPECT_EQ(s.page->List12.rows(), 2);
        EXPECT_EQ(s.page->List12.colWidth(0), 3000);
    }
    dir.createFile("ZEK/Planeset.txt", "a\tb\x02\r\n");
    Selector s(dir, 43);
    s.run([&] { s.window().ReadPlaneSetFile(); });
    EXPECT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.page->SG.textMatrix(0, 0), "Skinslot");
    EXPECT_EQ(s.page->SG.textMatrix(1, 1), "");
}

// Clicks, hover and typing fill the table; an empty list takes no click.
TEST_F(PlaneSetWindowTest, ClicksAndTypingFillTheTable) {
    Selector s(dir, 44);
    s.run([&] { s.page->RefreshPlaneSetGrid(); });
    platform::Grid& sg = s.page->SG;
    s.run([&] { sg.playerCell(6, 2); });
    s.run([&] { s.page->List12.playerCell(0, 0); });
    EXPECT_EQ(sg.textMatrix(6, 2), "P-05 Mustang");
    EXPECT_EQ(sg.textMatrix(6, 3), "100");
    EXPECT_EQ(sg.textMatrix(6, 4), "5");
    s.run([&] { sg.playerCell(6, 5); });
    for (int key : std::initializer_list<int>{'1', '2', 8, '7', 9, 13, 10}) {
        s.run([&] { sg.playerKey(key); });
    }
    EXPECT_EQ(sg.textMatrix(6, 5), "17");
    s.run([&] { sg.playerDblClick(); });
    EXPECT_EQ(sg.textMatrix(6, 5), "");

    // Hovering the list shows the aircraft's details.
    s.run([&] { s.page->List12.playerHover(1, 0); });
    EXPECT_TRUE(s.page->Frame22.visible());
    EXPECT_EQ(s.page->Label63.caption().substr(0, 16), "P-09 Hurricane\r\n");

    // After the set is gone the list is empty; a click there changes nothing.
    s.run([&] {
        s.G1().setRows(1);
        s.page->RefreshPlaneSetGrid();
        sg.playerCell(7, 2);
    });
    EXPECT_EQ(s.page->List12.rows(), 0);
    s.run([&] { s.page->List12.playerClick(); });
    EXPECT_EQ(sg.textMatrix(7, 2), "");
}

// ZEKSelect40: hovering a skin with a picture selects its row, targets its model code's slot
// and shows only the aircraft of that code; a skin without a picture leaves both as they were.
TEST_F(PlaneSetWindowTest, HoverSelectsTheSkinAndTargetsItsSlot) {
    Selector s(dir, 40);
    s.run([&] { s.SK1().playerHover(1, 0); });  // A-05 Red Tail, with mypic
    EXPECT_EQ(s.SK1().row(), 1);
    EXPECT_EQ(s.window().control<platform::Label>("skinlab1")->caption(), "P51D");
    EXPECT_EQ(s.window().control<platform::Label>("SkinLab2")->caption(), "5");
    EXPECT_EQ(s.window().control<platform::Label>("Label27")->caption(), "05");
    EXPECT_EQ(s.page->List11.listIndex(), 5);
    EXPECT_GT(s.G1().rowHeight(s.fmRow("P-05 Mustang")), 0);
    EXPECT_EQ(s.G1().rowHeight(s.fmRow("P-09 Hurricane")), 0);
    EXPECT_EQ(s.window().control<platform::TextBox>("Text10")->text(), "Red tails\r\n");

    s.run([&] { s.SK1().playerHover(2, 0); });  // A-09 Desert, no picture
    EXPECT_EQ(s.window().control<platform::Label>("skinlab1")->caption(), "P51D");
    EXPECT_EQ(s.window().control<platform::Label>("Label27")->caption(), "05");
    EXPECT_EQ(s.G1().rowHeight(s.fmRow("P-09 Hurricane")), 0);
    EXPECT_EQ(s.SK1().row(), 2);
}

// The editions with the details window: a click on the table gives that window the name of
// the current row's skin, whichever column is clicked; the later editions have no such window.
TEST_F(PlaneSetWindowTest, ClickNamesTheDetailsWindowAfterTheRowsSkin) {
    for (int edition : {40, 42}) {
        SCOPED_TRACE(edition);
        Selector s(dir, edition);
        platform::Grid& sg = s.page->SG;
        s.run([&] {
            s.page->RefreshPlaneSetGrid();
            sg.setTextMatrix(6, 1, "A-05 Red Tail");
        });
        s.run([&] { sg.playerCell(6, 3); });
        auto* details = s.program->loadedForm("Form3");
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->caption(), "A-05 Red Tail");
        EXPECT_FALSE(details->visible());
        s.run([&] { sg.playerCell(7, 3); });
        EXPECT_EQ(details->caption(), "");
    }
    Selector later(dir, 44);
    later.run([&] {
        later.page->RefreshPlaneSetGrid();
        later.page->SG.setTextMatrix(6, 1, "A-05 Red Tail");
    });
    later.run([&] { later.page->SG.playerCell(6, 1); });
    EXPECT_EQ(later.program->loadedForm("Form3"), nullptr);
}

// ZEKSelect42 with "Show details" ticked: the pointer over a flight-model cell shows that
// flight model's description in its own window beside the column, over a skin cell the skin's
// window instead; unticked, both stay hidden.
TEST_F(PlaneSetWindowTest, DetailsFollowThePointerAcrossSkinAndFlightModelCells) {
    dir.createFile("ZEK/F-Mustangs/P-05 Mustang/contents.txt", "Mustang III\r\nlong range");
    Selector s(dir, 42);
    platform::Grid& sg = s.page->SG;
    s.run([&] {
        s.page->RefreshPlaneSetGrid();
        sg.setTextMatrix(6, 1, "A-05 Red Tail");
        sg.setTextMatrix(6, 2, "P-05 Mustang");
        s.page->Check15.setValue(1);
    });
    s.run([&] { sg.playerHover(6, 2); });
    auto* details = s.program->loadedForm("Form3");
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->visible());
    EXPECT_EQ(s.program->form<Form3>("Form3").Text1.text(), "Mustang III\r\nlong range\r\n");
    EXPECT_EQ(details->left(),
              s.window().left() + sg.colWidth(0) + sg.colWidth(1) + sg.colWidth(2) - 400);
    EXPECT_EQ(details->left(), s.window().left() + 960 + 2145 + 2145 - 400);
    EXPECT_EQ(details->top(), s.window().top() + 1600);

    s.run([&] { sg.playerHover(6, 1); });
    EXPECT_FALSE(details->visible());
    EXPECT_TRUE(s.program->loadedForm("Form1")->visible());

    // Back on the flight model of the same row; then a row without one.
    s.run([&] { sg.playerHover(6, 2); });
    EXPECT_TRUE(details->visible());
    EXPECT_FALSE(s.program->loadedForm("Form1")->visible());
    s.run([&] { sg.playerHover(7, 2); });
    EXPECT_FALSE(details->visible());

    s.run([&] {
        s.page->Check15.setValue(0);
        sg.playerHover(6, 2);
    });
    EXPECT_FALSE(details->visible());
}

}  // namespace
}  // namespace zek::aircraft
