/*
 * Installs one aircraft, made for slot 5, into other slots through the slot switch and checks the
 * bytes that reach planes.dat. The fixture builds the folders and the window; a test chooses a
 * mode with Option11, picks target slots in List7 and double-clicks the aircraft. Picked slots
 * collect in List11, which the installation works through, and they stay there when the mode
 * changes. The mode decides the target slot and the four-letter code the record receives.
 */
#include "aircraft/slot_switch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "aircraft/aircraft_fixture.h"
#include "app/main_window_under_test.h"
#include "gamedata/aircraft_codes.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::aircraft {
namespace {

using test::aircraftFileText;
using test::aircraftValues;

// ZEKSelect38: one aircraft for slot 5 with a flight file, installed through the slot switch.
class SlotSwitchWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto names = test::slotNames();
        dir.createFile("EAW/planes.dat", test::planesDatBytes());
        dir.createFile("EAW/pnames.str", test::pnamesBytes(names));
        dir.createFile("EAW/picplnb.mnu", test::menuFor(gamedata::MenuNation::British, names));
        dir.createFile("EAW/picplna.mnu", test::menuFor(gamedata::MenuNation::American, names));
        dir.createFile("EAW/picplng.mnu", test::menuFor(gamedata::MenuNation::German, names));
        dir.createFile("EAW/loadout.dat", test::loadoutBytes());
        dir.createFile("ZEK/FoldersLoaded.txt", "F-Mustangs\r\n");
        dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");
        dir.createFile("ZEK/F-Mustangs/planes.dat", test::planesDatBytes());
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/m.zek",
                       aircraftFileText("Mustang", aircraftValues(5, 1000, "p51d")));
        dir.createFile("ZEK/F-Mustangs/P-05 Mustang/m.flt", "flight model");

        program = std::make_unique<core::Program>(Edition(38), desktop);
        main = std::make_unique<zek::test::MainWindowUnderTest>(*program);
        program->state().EAWDir = dir.path("EAW");
        program->state().ZEKDir = dir.path("ZEK");
        // No set folder is clicked here, so the label is given the path by hand, ending in a
        // slash, before the grid is set.
        window().control<platform::Label>("Label2")->setCaption(dir.path("ZEK/F-Mustangs") + "/");
        run([&] {
            window().GridSet(dir.path("ZEK/F-Mustangs"));
            window().SeeFrames(true);
        });
        window().FormReady = true;
        slotSwitch = window().page<SlotSwitch>();
        ASSERT_NE(slotSwitch, nullptr);
    }

    core::MainWindow& window() { return main->window; }

    void run(const std::function<void()>& event) {
        program->dispatch(event);
        ASSERT_EQ(program->lastUnhandledError(), "");
    }

    // Works as a toggle: a second pick of the same slot deselects it. PickSwitchSlots takes no
    // argument, so the selection and the list index must be set before it is called. The list
    // index equals the slot number, without the two leading entries of the slot filter.
    void pick(int slot) {
        run([&] {
            slotSwitch->List7.setSelected(slot, !slotSwitch->List7.selected(slot));
            slotSwitch->List7.setListIndex(slot);
            slotSwitch->PickSwitchSlots();
        });
    }

    void install() {
        run([&] {
            auto* g1 = window().control<platform::Grid>("G1");
            // The double-click acts on the current row; row 1 is the only aircraft in the set.
            g1->setRow(1);
            g1->playerDblClick();
        });
    }

    // Record `slot` of the game's planes.dat.
    std::string record(int slot) { return dir.read("EAW/planes.dat").substr(4 + 216 * slot, 216); }

    zek::test::TestDir dir;
    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
    std::unique_ptr<zek::test::MainWindowUnderTest> main;
    SlotSwitch* slotSwitch = nullptr;
};

TEST_F(SlotSwitchWindowTest, OnInstallsIntoEverySelectedSlot) {
    run([&] { slotSwitch->Option11[1].playerClick(); });
    EXPECT_TRUE(slotSwitch->List7.visible());
    pick(3);
    pick(7);
    EXPECT_EQ(slotSwitch->SwitchTo.caption(), "7");
    ASSERT_EQ(slotSwitch->List11.listCount(), 2);
    install();
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(desktop.messages().empty()) << desktop.messages().front().text;
    const std::string untouched = test::planesDatBytes();
    for (int slot : {3, 7}) {
        // Byte 0 of a record is its slot number: the aircraft was made for slot 5, but its copies
        // must say 3 and 7.
        EXPECT_EQ(record(slot)[0], static_cast<char>(slot));
        EXPECT_EQ(record(slot).substr(164, 4), "p51d");  // "On" keeps the aircraft's code
    }
    EXPECT_EQ(record(5), untouched.substr(4 + 216 * 5, 216));
    // The fuel options now act on the last slot.
    EXPECT_EQ(window().control<platform::Label>("Label27")->caption(),
              std::to_string(216 * 7 + 41));
}

TEST_F(SlotSwitchWindowTest, SkinTakesTheTargetCodeAndOffInstallsIntoTheOwnSlot) {
    run([&] { slotSwitch->Option11[2].playerClick(); });
    pick(9);
    install();
    ASSERT_TRUE(desktop.messages().empty()) << desktop.messages().front().text;
    const std::string code(gamedata::FillAircraftCodes().code(gamedata::AircraftSlot::fixed<9>()));
    EXPECT_EQ(record(9).substr(164, 4), code);
    // The aircraft's m.flt arrives in EAW under the target's code, the same one written at bytes
    // 164 to 167 of record 9.
    EXPECT_TRUE(std::filesystem::exists(dir.path("EAW/" + code + ".flt")));

    // Off: the slots still listed install the aircraft into its own slot, once per entry.
    run([&] { slotSwitch->Option11[0].playerClick(); });
    EXPECT_FALSE(slotSwitch->List7.visible());
    // Slot 9 is still listed, so this installs once, into slot 5 and with the aircraft's own code.
    install();
    EXPECT_EQ(record(5)[0], 5);
    EXPECT_EQ(record(5).substr(164, 4), "p51d");
}

}  // namespace
}  // namespace zek::aircraft
