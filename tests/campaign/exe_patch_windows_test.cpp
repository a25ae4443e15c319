/*
 * Plays a user's clicks, picks and typing on the forms that patch eaw.exe, then compares the file
 * byte for byte with an expected image. Window supplies a temporary game folder, a scripted
 * desktop that collects messages, the program and its main window. The tests reach controls
 * through a page or form, send input through event(), and read back captions, the file and the
 * message count. A refused write must leave eaw.exe as it was and add one message. Later steps in
 * a test build on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_under_test.h"
#include "campaign/ldr_page.h"
#include "campaign/night_form.h"
#include "campaign/target_area_table.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::TestDir;

// The main window of one edition over a game folder, not loaded: the pages and handlers.
struct Window {
    // The EAW folder starts without eaw.exe, so a test that needs one creates it, and one that
    // does not meets the missing file. ZEKDir is set to a path whose folder is not made here.
    explicit Window(int edition) : program(Edition(edition), desktop), main(program) {
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        dir.createDir("EAW");
    }
    void event(const std::function<void()>& handler) { program.dispatch(handler); }
    std::size_t messageCount() const { return desktop.messages().size(); }

    // Declaration order is construction order, whatever the initialiser list says: program takes
    // desktop and main takes program, so each must stay below what it uses.
    TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
    test::MainWindowUnderTest main;
};

// --- Target areas -----------------------------------------------------------------------------

std::string le(std::uint32_t value, int bytes) {
    // Low byte first whatever the host's byte order: le(307, 2) gives 0x33 0x01. The count must
    // not exceed 4, because shifting a 32-bit value by 32 is undefined.
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// An eaw.exe that ends right after the table; the records hold (town, first, second).
std::string exeWithTable(const std::array<std::array<std::uint32_t, 3>, 6>& records) {
    // Filler up to the table, then six records of 2 + 4 + 4 = 10 bytes without padding, sixty in
    // all. The filler is not zero, so a stray write in front of the table can show up.
    std::string exe(kTargetTableOffset, '\x11');
    for (const auto& r : records) {
        exe += le(r[0], 2) + le(r[1], 4) + le(r[2], 4);
    }
    return exe;
}

// Values at the edges: 307 is the last town of the built-in list, 400 lies beyond it, and
// 0xFFFFFFFF and 0x80000000 turn negative when read as signed 32-bit numbers.
const std::array<std::array<std::uint32_t, 3>, 6> kRecords = {{{0, 1, 2},
                                                               {307, 0xFFFFFFFF, 300},
                                                               {39, 0x80000000, 0},
                                                               {270, 5, 6},
                                                               {400, 7, 8},
                                                               {141, 9, 10}}};

TEST(TargetPanelWindow, showEditAndSetWritesTheSixtyBytesAndKeepsUnlistedTowns) {
    Window w(34);
    w.dir.createFile("EAW/eaw.exe", exeWithTable(kRecords));
    TargetPanel& panel = *w.main.window.page<LdrPage>()->targets;
    EXPECT_FALSE(panel.Frame20.visible());
    w.event([&] { panel.TAMod->playerClick(); });
    ASSERT_TRUE(panel.Frame20.visible());

    // A town picked before a row is chosen goes nowhere.
    w.event([&] { panel.Tarshow.playerClick(); });
    ASSERT_EQ(panel.List8.listCount(), 308);
    w.event([&] { panel.List8.playerSelect(5); });
    EXPECT_EQ(panel.Label45[0].caption(), "000: Aachen");
    EXPECT_EQ(panel.Label45[1].caption(), "307: Andrews Field");
    // The boxes show the stored four bytes as a signed number, so 0xFFFFFFFF reads -1. They sit
    // behind a pointer because the panel of edition 11 has none.
    EXPECT_EQ((*panel.Text12)[1].text(), "-1");
    EXPECT_EQ((*panel.Text12)[2].text(), "-2147483648");
    EXPECT_EQ(panel.Label45[3].caption(), "270: Dunkirk");

    // Show, then Set at once: eaw.exe stays byte for byte, the unlisted town 400 included.
    w.event([&] { panel.TargSet.playerClick(); });
    EXPECT_EQ(w.dir.read("EAW/eaw.exe"), exeWithTable(kRecords));

    // Row 3 chosen by its box; of three towns picked the last stays.
    w.event([&] { panel.Label45[3].playerClick(); });
    EXPECT_EQ(panel.Label46.caption(), "3");
    for (int town : {10, 66, 39}) {
        w.event([&] { panel.List8.playerSelect(town); });
    }
    // Town 270 was called Dunkirk too, so a name cannot identify a town; the number in front has
    // to decide what is written.
    EXPECT_EQ(panel.Label45[3].caption(), "039: Dunkirk");
    w.event([&] { (*panel.Text13)[3].playerType("-2"); });
    w.event([&] { panel.TargSet.playerClick(); });
    auto expected = kRecords;
    // Town 270 becomes 39, the untouched 5 stays, and the -2 typed into Text13 replaces 6 as
    // 0xFFFFFFFE, its 32-bit two's complement.
    expected[3] = {39, 5, 0xFFFFFFFE};
    EXPECT_EQ(w.dir.read("EAW/eaw.exe"), exeWithTable(expected));
    EXPECT_EQ(w.messageCount(), 0u);

    // Hidden by a click on the frame, shown again with every box as it was.
    w.event([&] { panel.Frame20.playerClick(); });
    EXPECT_FALSE(panel.Frame20.visible());
    w.event([&] { panel.TAMod->playerClick(); });
    EXPECT_EQ(panel.Label45[3].caption(), "039: Dunkirk");
}

TEST(TargetPanelWindow, oneInvalidBoxOrAShortEawExeWritesNothingAndSaysWhy) {
    Window w(23);
    w.dir.createFile("EAW/eaw.exe", exeWithTable(kRecords));
    TargetPanel& panel = *w.main.window.page<LdrPage>()->targets;
    EXPECT_TRUE(panel.Frame20.visible());
    w.event([&] { panel.Tarshow.playerClick(); });
    // Box 0 gets a valid number, so a Set that wrote row by row would change the first record
    // before it met the bad box 4.
    w.event([&] { (*panel.Text12)[0].playerType("123"); });
    // One above 2147483647, the largest signed 32-bit value.
    w.event([&] { (*panel.Text12)[4].playerType("2147483648"); });
    w.event([&] { panel.TargSet.playerClick(); });
    EXPECT_EQ(w.dir.read("EAW/eaw.exe"), exeWithTable(kRecords));
    ASSERT_EQ(w.messageCount(), 1u);

    // Holds 59 of the table's 60 bytes: just the last byte of the last record is missing.
    const std::string shortExe = exeWithTable(kRecords).substr(0, kTargetTableOffset + 59);
    w.dir.createFile("EAW/eaw.exe", shortExe);
    // Replaces the bad number first, so that the second refusal is due to the file's length.
    w.event([&] { (*panel.Text12)[4].playerType("1"); });
    w.event([&] { panel.TargSet.playerClick(); });
    EXPECT_EQ(w.dir.read("EAW/eaw.exe"), shortExe);
    EXPECT_EQ(w.messageCount(), 2u);
}

TEST(TargetPanelWindow, theTownListComesFromTarnamesWhenThereIsOne) {
    Window w(34);
    w.dir.createFile("EAW/eaw.exe", exeWithTable(kRecords));
    // Two strings, "Alpha" and "B": data size 12, offsets 8 and 14 from offset 8.
    w.dir.createFile("EAW/tarnames.str",
                     le(16, 4) + le(2, 4) + le(8, 4) + le(14, 4) + "Alpha" + '\0' + "B" + '\0');
    // In the file above, offset 8 steps over the two 4-byte offsets to "Alpha", and 14 adds its
    // five letters and closing zero. The zeros are added as chars because a "\0" literal would
    // append nothing.
    TargetPanel& panel = *w.main.window.page<LdrPage>()->targets;
    w.event([&] { panel.Tarshow.playerClick(); });
    ASSERT_EQ(panel.List8.listCount(), 2);
    EXPECT_EQ(panel.List8.list(0), "000: Alpha");
    EXPECT_EQ(panel.List8.list(1), "001: B");
    EXPECT_EQ(panel.Label45[0].caption(), "000: Alpha");
    // A second click gives the same list, not a doubled one.
    w.event([&] { panel.Tarshow.playerClick(); });
    EXPECT_EQ(panel.List8.listCount(), 2);
}

TEST(TargetPanelWindow, theEditionsPanels) {
    {
        // The first: always shown, towns only.
        Window w(11);
        w.dir.createFile("EAW/eaw.exe", exeWithTable(kRecords));
        TargetPanel& panel = *w.main.window.page<LdrPage>()->targets;
        EXPECT_TRUE(panel.Frame20.visible());
        // Both pointers are null in this edition, so code shared between editions must test them
        // before use.
        EXPECT_EQ(panel.TAMod, nullptr);
        EXPECT_EQ(panel.Text12, nullptr);
        EXPECT_EQ(panel.AreaName[2].caption(), "North Germany");
        w.event([&] { panel.Frame20.playerClick(); });
        EXPECT_TRUE(panel.Frame20.visible());
        w.event([&] { panel.Tarshow.playerClick(); });
        w.event([&] { panel.AreaName[0].playerClick(); });
        w.event([&] { panel.List8.playerSelect(266); });
        w.event([&] { panel.TargSet.playerClick(); });
        // Only the town of record 0 changes. Its values 1 and 2 have no boxes in this panel and
        // must be kept all the same.
        auto expected = kRecords;
        expected[0][0] = 266;
        EXPECT_EQ(w.dir.read("EAW/eaw.exe"), exeWithTable(expected));
    }
    {
        // October 2005: hidden at start, only a double-click hides it again.
        Window w(17);
        TargetPanel& panel = *w.main.window.page<LdrPage>()->targets;
        EXPECT_FALSE(panel.Frame20.visible());
        w.event([&] { panel.TAMod->playerClick(); });
        w.event([&] { panel.Frame20.playerClick(); });
        EXPECT_TRUE(panel.Frame20.visible());
        w.event([&] { panel.Frame20.playerDblClick(); });
        EXPECT_FALSE(panel.Frame20.visible());
    }
}

// --- Night switch -------------------------------------------------------------------------------

TEST(NightSwitchWindow, writesTheChosenVersionsBytesAndReopensOnVersion12) {
    Window w(9);
    // The file ends right after 0xAAC04, the second of the two bytes that choice 2 patches.
    const std::string day(0xAAC03 + 2, '\x94');
    w.dir.createFile("EAW/eaw.exe", day);
    auto* button = w.main.window.page<NightButtonPage>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Command14.caption(), "Night switch");
    w.event([&] { button->Command14.playerClick(); });
    auto& night = w.program.form<NightForm>("niteform");
    ASSERT_TRUE(night.visible());
    EXPECT_TRUE(night.niteopt[0].value());

    w.event([&] { night.niteopt[2].playerClick(); });
    w.event([&] { night.nitebut.playerClick(); });
    std::string expected = day;
    expected[0xAAC03] = static_cast<char>(0xEB);
    expected[0xAAC04] = 0x5F;
    EXPECT_EQ(w.dir.read("EAW/eaw.exe"), expected);
    w.event([&] { night.daybut.playerClick(); });
    // The filler was 0x94 in both places, so 0x07 shows that the day button writes its own fixed
    // pair and does not put back what was there before.
    expected[0xAAC04] = 0x07;
    expected[0xAAC03] = static_cast<char>(0x94);
    EXPECT_EQ(w.dir.read("EAW/eaw.exe"), expected);

    // Choice 2 was left selected, so unloading has to drop the form's state for choice 0 to be
    // selected again on reopening.
    w.program.unload("niteform");
    w.event([&] { button->Command14.playerClick(); });
    EXPECT_TRUE(w.program.form<NightForm>("niteform").niteopt[0].value());
    EXPECT_EQ(w.messageCount(), 0u);
}

// The window keeps its outer size; its frame lies inside the inner area and holds the versions
// and both buttons clear of its edges, "Reset to normal" included.
TEST(NightSwitchWindow, everythingFitsInsideTheWindowOfItsOwnSize) {
    Window w(3);
    auto& night = w.program.form<NightForm>("niteform");
    EXPECT_EQ(night.width(), 3240);
    EXPECT_EQ(night.height(), 3615);
    const platform::Control& frame = night.NPframe;
    EXPECT_LE(frame.left() + frame.width(), night.scaleWidth());
    EXPECT_LE(frame.top() + frame.height(), night.scaleHeight());
    constexpr int kFrameEdge = 45;
    std::vector<const platform::Control*> inside;
    for (const platform::Control* c : night.controls()) {
        if (c->container() == &frame) {
            inside.push_back(c);
        }
    }
    ASSERT_EQ(inside.size(), 6U);
    // Sorted from top to bottom, each control needs checking only against the one before it.
    // Touching edges are allowed.
    std::sort(inside.begin(), inside.end(),
              [](const auto* a, const auto* b) { return a->top() < b->top(); });
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const platform::Control* c = inside[i];
        SCOPED_TRACE(c->reference());
        EXPECT_GE(c->top(), 240) << "over the frame's caption";
        EXPECT_LE(c->top() + c->height(), frame.height() - kFrameEdge);
        EXPECT_LE(c->left() + c->width(), frame.width() - kFrameEdge);
        if (i > 0) {
            EXPECT_GE(c->top(), inside[i - 1]->top() + inside[i - 1]->height());
        }
    }
    EXPECT_EQ(inside.back(), &night.daybut);
}

TEST(NightSwitchWindow, aMissingOrShortEawExeIsRefusedAndNeverCreated) {
    Window w(3);
    auto* button = w.main.window.page<NightButtonPage>();
    ASSERT_NE(button, nullptr);
    w.event([&] { button->Command14.playerClick(); });
    auto& night = w.program.form<NightForm>("niteform");
    w.event([&] { night.nitebut.playerClick(); });
    EXPECT_FALSE(w.dir.exists("EAW/eaw.exe"));
    // A write past the end would lengthen the file, so comparing the whole content catches that as
    // well as changed bytes.
    w.dir.createFile("EAW/eaw.exe", std::string(0x912B8, '\0'));
    w.event([&] { night.nitebut.playerClick(); });
    EXPECT_EQ(w.dir.read("EAW/eaw.exe"), std::string(0x912B8, '\0'));
    EXPECT_EQ(w.messageCount(), 2u);
}

TEST(NightSwitchWindow, onlyTheEditionsWithTheSwitchHaveItsButton) {
    for (int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        Window w(edition);
        // page() gives null when the window has no such page, so this catches both a missing
        // button and one too many.
        EXPECT_EQ(w.main.window.page<NightButtonPage>() != nullptr,
                  Edition(edition).hasNightSwitch());
    }
}

}  // namespace
}  // namespace zek::campaign
