// The AutoScripts tab: its controls in each edition, the item rules of the replay, the second
// edition's second "Reset Completely", and a collection without `Autoscripts`.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "early/autoscripts_page.h"
#include "early/autoscripts_replay.h"
#include "pages_fixture.h"

namespace zek::early {
namespace {

using test::PagesScreen;

// The expected direct container and position of one control; the numbers are compared with the
// control's own values as they stand.
struct Place {
    const char* name;
    const char* container;
    int left, top, width, height;
};

// A failed ASSERT leaves this helper but not the calling test, so a missing control skips the
// remaining places and the test goes on after the call.
void expectPlaces(const SelectionScreen& screen, std::initializer_list<Place> places) {
    for (const Place& p : places) {
        const platform::Control* c = screen.findControl(p.name);
        ASSERT_NE(c, nullptr) << p.name;
        ASSERT_NE(c->container(), nullptr) << p.name;
        EXPECT_EQ(c->container()->name(), p.container) << p.name;
        EXPECT_EQ(c->left(), p.left) << p.name;
        EXPECT_EQ(c->top(), p.top) << p.name;
        EXPECT_EQ(c->width(), p.width) << p.name;
        EXPECT_EQ(c->height(), p.height) << p.name;
    }
}

TEST(AutoScriptsTab, EachEditionHasItsOwnControlsInTheirPlaces) {
    const auto nothing = [](const zek::test::TestDir&) {};
    {
        const PagesScreen s(1, nothing);
        expectPlaces(s.screen(), {{"Frame3", "SSTab1", 300, 930, 4080, 5775},
                                  {"File10", "Frame3", 360, 390, 2175, 5160},
                                  {"Frame8", "SSTab1", 4740, 900, 5625, 5805},
                                  {"Text1", "Frame8", 90, 360, 2115, 375},
                                  {"Command7", "Frame8", 3090, 300, 2445, 495},
                                  {"Label5", "Frame8", 360, 900, 5025, 855},
                                  {"Text2", "Frame8", 750, 1860, 3765, 3735}});
        // The first edition runs a script on a click: no preview, no button, no second reset.
        for (const char* name : {"List2", "Label13", "Command6", "Command11"}) {
            EXPECT_EQ(s.screen().findControl(name), nullptr) << name;
        }
        // Page 13 of SSTab1 is the same index that the tests below pass to playerSelect to open
        // this tab.
        EXPECT_EQ(s.screen().findControl("Frame3")->containerPage(), 13);
    }
    {
        const PagesScreen s(2, nothing);
        expectPlaces(s.screen(), {{"Frame3", "SSTab1", 300, 930, 4080, 6135},
                                  {"File10", "Frame3", 360, 270, 3345, 2625},
                                  {"Label13", "Frame3", 390, 3000, 3105, 240},
                                  {"List2", "Frame3", 390, 3240, 3315, 2205},
                                  {"Command6", "Frame3", 1140, 5610, 1635, 435},
                                  {"Frame8", "SSTab1", 4410, 930, 6495, 6165},
                                  {"Text1", "Frame8", 90, 360, 2115, 375},
                                  {"Command7", "Frame8", 3090, 300, 2445, 495},
                                  {"Label5", "Frame8", 810, 870, 5025, 855},
                                  {"Text2", "Frame8", 240, 1800, 6135, 3735},
                                  {"Command11", "Frame8", 2610, 5670, 1545, 375}});
        // The page's replay part is there in the second edition and can be absent otherwise, so
        // code that serves both editions has to test it before use.
        const AutoScriptsPage& page = *s.screen().page<AutoScriptsPage>();
        EXPECT_EQ(page.replay->Command6.caption(), "OK load this one!");
        EXPECT_EQ(page.replay->Command11.caption(), "Reset Completely");
        EXPECT_EQ(page.Command7.caption(), "Save current settings");
        EXPECT_EQ(page.Text1.text(), "Enter Autoscript Filename");
    }
}

TEST(AutoScriptsTab, TheSecondResetRunsTheCompleteResetAndBringsTheTabBack) {
    const PagesScreen s(2, [](const zek::test::TestDir&) {});
    SelectionScreen& screen = s.screen();
    int resets = 0;
    // The reset's page handlers bring the General tab to the front.
    screen.ResetAll.replace([&] {
        ++resets;
        screen.SSTab1.setTab(SelectionScreen::kGeneralTab);
    });
    // The tab is opened first, so that 13 is the page the player was on. Actions go through
    // dispatch, as the program's own events do, and an exception would become a message.
    s.program->dispatch([&] { screen.SSTab1.playerSelect(13); });
    s.program->dispatch([&] { screen.page<AutoScriptsPage>()->replay->Command11.playerClick(); });
    EXPECT_EQ(resets, 1);
    // The replaced reset left the General tab in front, so finding 13 here shows that the click
    // handler itself went back.
    EXPECT_EQ(screen.SSTab1.tab(), 13);
}

// Policy: a collection without `Autoscripts` is told when the tab opens and lists nothing; a
// save there is refused with the message, and the folder is not made.
TEST(AutoScriptsTab, ACollectionWithoutAutoscriptsIsToldAndNothingIsMade) {
    for (const int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        const PagesScreen s(edition, [](const zek::test::TestDir&) {});
        SelectionScreen& screen = s.screen();
        AutoScriptsPage& page = *screen.page<AutoScriptsPage>();
        // Building the screen may already have told something, so the checks count from here and
        // not from zero.
        const std::size_t before = s.messageCount();
        s.program->dispatch([&] { screen.SSTab1.playerSelect(13); });
        ASSERT_EQ(s.messageCount(), before + 1);
        EXPECT_NE(s.desktop.messages().back().text.find("Autoscripts is missing"),
                  std::string::npos)
            << s.desktop.messages().back().text;
        EXPECT_EQ(page.File10.listCount(), 0);

        // Both boxes are filled, so the refusal cannot come from an empty name or an empty script.
        s.program->dispatch([&] {
            page.Text1.setText("mine");
            page.Text2.setText("S-Alpha\r\n");
            page.Command7.playerClick();
        });
        // One message came from opening the tab and one from the refused save.
        EXPECT_EQ(s.messageCount(), before + 2);
        EXPECT_FALSE(s.dir.exists("ZEK/Autoscripts"));
        // A click on the empty list, or on "OK load this one!", does nothing.
        s.program->dispatch([&] {
            // The first edition has no such button, so there this step does nothing and the count
            // below holds trivially.
            if (page.replay) {
                page.replay->Command6.playerClick();
            }
        });
        EXPECT_EQ(s.messageCount(), before + 2);
    }
}

// The key is the first character of the compared name, with its letter case kept: "s-alpha" gives
// 's', not 'S'. The form decides whether the name is the whole item or its last path part.
TEST(AutoScriptReplay, AnItemsKeyAndTheNameItIsComparedWith) {
    struct Case {
        const char* item;
        ReplayForm form;
        // Empty when the item names nothing that can be replayed.
        std::optional<std::pair<char, std::string>> expected;
    };
    constexpr auto first = ReplayForm::WholeItems01;
    constexpr auto second = ReplayForm::LastPathParts02;
    // The second form cuts at the last slash of either kind, so "C:\ZEK\F-Set\P-Mustang" gives
    // "P-Mustang" with key P and not F. A path ending in a slash leaves an empty name, and ".." is
    // no name, so both give no result.
    const Case cases[] = {
        {"S-Alpha", first, std::pair{'S', "S-Alpha"}},
        {"S-Alpha", second, std::pair{'S', "S-Alpha"}},
        {"C:\\ZEK\\S-Alpha", second, std::pair{'S', "S-Alpha"}},
        {"/home/zek/SkinFolder/A-05 Red", second, std::pair{'A', "A-05 Red"}},
        {"C:\\ZEK\\F-Set\\P-Mustang", second, std::pair{'P', "P-Mustang"}},
        {"s-alpha", first, std::pair{'s', "s-alpha"}},
        {"Default EAW", second, std::pair{'D', "Default EAW"}},
        // The first edition compares whole items: one with a path can only point elsewhere.
        {"C:\\ZEK\\S-Alpha", first, std::nullopt},
        {"..\\S-Alpha", first, std::nullopt},
        {"..", first, std::nullopt},
        {"C:\\ZEK\\..", second, std::nullopt},
        {"C:\\ZEK\\", second, std::nullopt},
        {"", first, std::nullopt},
        {"", second, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = replayItemOf(c.item, c.form);
        // Both sides must agree on having a value before the comparison below reads expected; a
        // mismatch ends the test here.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.item;
        if (got) {
            EXPECT_EQ(got->key, c.expected->first) << c.item;
            EXPECT_EQ(got->name, c.expected->second) << c.item;
        }
    }
}

}  // namespace
}  // namespace zek::early
