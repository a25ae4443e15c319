/*
 * Runs the slot filter over a skin grid and an aircraft grid filled from temporary folders. The
 * fixture writes the files, builds the program and lets the window fill both grids; choosing a
 * list entry then hides the rows that do not fit by giving them height 0. Choosing a slot also
 * picks the record the fuel options write to, so a slot has to be chosen before an option changes
 * planes.dat.
 */
#include "aircraft/slot_filter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/flight_model_grid.h"
#include "app/main_window_under_test.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::aircraft {
namespace {

using test::aircraftFileText;
using test::aircraftValues;

// ZEKSelect37: the slot filter over two skins of slot 5, one of slot 9 and a flight-model set
// with aircraft for slots 5 and 9; the fuel options act on planes.dat afterwards.
class SlotFilterWindowTest : public ::testing::Test {
  protected:
    // The order counts: files first, then the program and its directories, then the grids that
    // read them, and FormReady only when the grids are filled.
    void SetUp() override {
        const auto names = test::slotNames();
        dir.createFile("EAW/planes.dat", test::planesDatBytes());
        dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
        dir.createFile("ZEK/FoldersLoaded.txt", "F-Mustangs\r\n");
        dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");
        std::string setPlanes = test::planesDatBytes();
        // Two little-endian bytes, 36 into the record that follows the 4-byte header and five
        // 216-byte records: 232 + 3 * 256 = 1000, the figure Label26 shows once slot 5 is chosen.
        setPlanes[4 + 216 * 5 + 36] = static_cast<char>(232);
        setPlanes[4 + 216 * 5 + 37] = 3;
        dir.createFile("ZEK/F-Mustangs/planes.dat", setPlanes);
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/m.zek",
                       aircraftFileText("Mustang", aircraftValues(5, 1000, "p51d")));
        dir.createFile("ZEK/F-Mustangs/P-09 Hurricane/h.zek",
                       aircraftFileText("Hurricane", aircraftValues(9, 500, "hurr")));
        dir.createFile("ZEK/Skinfolder/A-05 Mustang/pp51d.3dz", "olive");
        dir.createFile("ZEK/Skinfolder/A-05x/pp51d.3dz", "x");
        dir.createFile("ZEK/Skinfolder/A-09 Hurricane/phurr.3dz", "h");

        program = std::make_unique<core::Program>(Edition(37), desktop);
        main = std::make_unique<zek::test::MainWindowUnderTest>(*program);
        program->state().EAWDir = dir.path("EAW");
        program->state().ZEKDir = dir.path("ZEK");
        run([&] {
            window().SkinRefresh();
            window().GridSet(dir.path("ZEK/F-Mustangs"));
            window().SeeFrames(true);
        });
        window().FormReady = true;
        filter = window().page<SlotFilter>();
        ASSERT_NE(filter, nullptr);
    }

    core::MainWindow& window() { return main->window; }
    platform::Grid& grid(const char* name) { return *window().control<platform::Grid>(name); }
    platform::Label& label(const char* name) { return *window().control<platform::Label>(name); }

    // An error that escapes the event is read back from the program, so checking after each
    // dispatch ties a failure to the event that caused it.
    void run(const std::function<void()>& event) {
        program->dispatch(event);
        ASSERT_EQ(program->lastUnhandledError(), "");
    }

    // The first column of the rows in sight.
    std::vector<std::string> shown(const char* name) {
        platform::Grid& g = grid(name);
        std::vector<std::string> rows;
        for (int r = 1; r < g.rows(); ++r) {
            if (g.rowHeight(r) > 0) {
                rows.push_back(g.textMatrix(r, 0));
            }
        }
        return rows;
    }

    zek::test::TestDir dir;
    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
    std::unique_ptr<zek::test::MainWindowUnderTest> main;
    SlotFilter* filter = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(SlotFilterWindowTest, EntriesHideTheRowsThatDoNotFit) {
    run([&] {
        grid("SK1").setTextMatrix(3, 1, "S");  // A-09 Hurricane loaded
        grid("G1").setTextMatrix(1, 4, "S");   // P-05 Mustang installed
    });
    run([&] { filter->List1.playerSelect(1); });
    EXPECT_EQ(shown("SK1"), Names{"A-09 Hurricane"});
    EXPECT_EQ(shown("G1"), Names{"P-05 Mustang"});
    EXPECT_EQ(grid("SK1").cellBackColor(3, 0), 0xC0E0FF);

    // Entry 0 is everything and entry 1 the marked rows, so slot 5 is entry 5 + 2 = 7.
    run([&] { filter->List1.playerSelect(7); });  // P51D
    // The digits after "A-" decide, with or without a space behind them. The loaded Hurricane is
    // hidden now, since marks do not count for a slot entry.
    EXPECT_EQ(shown("SK1"), (Names{"A-05 Mustang", "A-05x"}));
    EXPECT_EQ(shown("G1"), Names{"P-05 Mustang"});
    // The slot becomes the target of the fuel options.
    EXPECT_EQ(label("Label26").caption(), "1000");
    // A position counted from 1: the fuel bytes start at offset 4 + 1080 + 36 = 1120, shown as
    // 1121.
    EXPECT_EQ(label("Label27").caption(), std::to_string(216 * 5 + 41));

    run([&] { filter->AllSlots.playerClick(); });
    EXPECT_EQ(filter->List1.listIndex(), 0);
    EXPECT_EQ(shown("SK1").size(), 3u);
    EXPECT_EQ(shown("G1").size(), 2u);
}

TEST_F(SlotFilterWindowTest, FuelOptionWritesTwoBytesOnlyIntoAnExistingPlanesDat) {
    auto option = [&](int i) {
        return window().control<platform::OptionButton>("Option1(" + std::to_string(i) + ")");
    };
    ASSERT_NE(option(5), nullptr);  // six options in this edition
    // Before a slot is chosen the options change nothing.
    run([&] { option(3)->playerClick(); });
    EXPECT_EQ(dir.read("EAW/planes.dat"), test::planesDatBytes());

    run([&] { filter->List1.playerSelect(7); });
    run([&] { option(1)->playerClick(); });
    std::string expected = test::planesDatBytes();
    // 238 + 2 * 256 = 750 for option 1; option 0 further down gives 232 + 3 * 256 = 1000. The rest
    // of the string is the file as first written, so a change to another byte fails the
    // comparison.
    expected[216 * 5 + 40] = static_cast<char>(238);
    expected[216 * 5 + 41] = 2;
    EXPECT_EQ(dir.read("EAW/planes.dat"), expected);
    run([&] { option(0)->playerClick(); });
    expected[216 * 5 + 40] = static_cast<char>(232);
    expected[216 * 5 + 41] = 3;
    EXPECT_EQ(dir.read("EAW/planes.dat"), expected);
    EXPECT_TRUE(desktop.messages().empty());

    // Without the file an option must not create one; the player gets a single message instead.
    std::filesystem::remove(dir.path("EAW/planes.dat"));
    run([&] { option(2)->playerClick(); });
    EXPECT_FALSE(std::filesystem::exists(dir.path("EAW/planes.dat")));
    EXPECT_EQ(desktop.messages().size(), 1u);
}

}  // namespace
}  // namespace zek::aircraft
