/*
 * Checks how a tab control switches pages and how its front page decides which controls a player
 * can reach. Code switches with setTab or the TAB property, the player with playerSelect; a real
 * change by either route raises one click. Reachability is then asked of controls at different
 * depths, from directly on the form to inside a frame on a page, while one condition at a time is
 * broken and restored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {
namespace {

// A tab control with a button on page 0, and on page 1 a frame holding a check box.
struct TabsForm : Form {
    explicit TabsForm(Application& app) : Form(app, "Tabs") {
        tabs.setTabs(3);
        onPage0.placeIn(tabs, 0);
        frame.placeIn(tabs, 1);
        inFrame.placeIn(frame);
    }
    TabControl tabs{*this, "SSTab1"};
    CommandButton onPage0{*this, "Command1"};
    platform::Frame frame{*this, "Frame1"};
    CheckBox inFrame{*this, "Check1"};
    // Never placed in a container, so it stays directly on the form and no tab can cover it.
    CommandButton onForm{*this, "Command2"};
};

struct TabsTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    TabsForm form{app};
};

TEST_F(TabsTest, SettingTabFromCodeClicksWithThePreviousTab) {
    std::vector<std::string> clicks;
    // The handler reads both tabs from the control, so both must be updated before the click is
    // raised.
    form.tabs.onClick = [this, &clicks] {
        clicks.push_back(std::to_string(form.tabs.previousTab()) + "->" +
                         std::to_string(form.tabs.tab()));
    };
    form.tabs.setTab(2);
    // Selecting the tab already in front raises no click, which is why four settings give three
    // entries.
    form.tabs.setTab(2);
    form.tabs.setProperty("TAB", {}, Value(1));
    form.tabs.setTab(0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"0->2", "2->1", "1->0"}));
    Value previous;
    ASSERT_TRUE(form.tabs.getProperty("PREVIOUSTAB", {}, previous));
    EXPECT_EQ(previous.asLong(), 1);
    // Three tabs are numbered 0 to 2, so 3 and -1 are both out of range. The throw must leave the
    // current tab at 0.
    EXPECT_THROW(form.tabs.setTab(3), RuntimeError);
    EXPECT_THROW(form.tabs.setTab(-1), RuntimeError);
    EXPECT_EQ(form.tabs.tab(), 0);
}

TEST_F(TabsTest, ThePlayerCannotSelectAnUnavailableTab) {
    int clicks = 0;
    form.tabs.onClick = [&clicks] { ++clicks; };
    form.tabs.setTabEnabled(1, false);
    form.tabs.setTabVisible(2, false);
    EXPECT_FALSE(form.tabs.playerSelect(1));
    EXPECT_FALSE(form.tabs.playerSelect(2));
    // An index out of range is a plain false for the player, where setTab throws for code.
    EXPECT_FALSE(form.tabs.playerSelect(3));
    EXPECT_EQ(form.tabs.tab(), 0);
    EXPECT_EQ(clicks, 0);

    form.tabs.setTabEnabled(1, true);
    EXPECT_TRUE(form.tabs.playerSelect(1));
    EXPECT_EQ(form.tabs.tab(), 1);
    EXPECT_EQ(clicks, 1);
    // Code may still switch to a tab the player cannot choose.
    form.tabs.setTab(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TabsTest, ReachableOnlyWhenShownVisibleEnabledAndInFront) {
    std::string why;
    EXPECT_FALSE(form.onForm.reachable(&why));  // the form is not shown yet
    EXPECT_FALSE(why.empty());
    form.show();
    EXPECT_TRUE(form.onForm.reachable());
    EXPECT_TRUE(form.onPage0.reachable());
    EXPECT_FALSE(form.inFrame.reachable());  // its page is behind page 0

    // Bringing page 1 to the front swaps the two: Command1 is now covered and the check box in the
    // frame is uncovered. The reason given must name the control that was asked about.
    form.tabs.setTab(1);
    EXPECT_FALSE(form.onPage0.reachable(&why));
    EXPECT_NE(why.find("Command1"), std::string::npos);
    EXPECT_TRUE(form.inFrame.reachable());

    // Each change from here is undone before the next, so each refusal has a single cause. The
    // conditions climb from the frame to the check box itself and then to the tab control two
    // levels up.
    form.frame.setVisible(false);
    EXPECT_FALSE(form.inFrame.reachable());
    form.frame.setVisible(true);
    form.frame.setEnabled(false);
    EXPECT_FALSE(form.inFrame.reachable());
    form.frame.setEnabled(true);
    form.inFrame.setEnabled(false);
    EXPECT_FALSE(form.inFrame.reachable());
    form.inFrame.setEnabled(true);
    form.inFrame.setVisible(false);
    EXPECT_FALSE(form.inFrame.reachable());
    form.inFrame.setVisible(true);
    form.tabs.setEnabled(false);
    EXPECT_FALSE(form.inFrame.reachable());
    form.tabs.setEnabled(true);
    EXPECT_TRUE(form.inFrame.reachable());

    form.hide();
    EXPECT_FALSE(form.inFrame.reachable());
    EXPECT_FALSE(form.onForm.reachable());
}

}  // namespace
}  // namespace zek::platform
