/*
 * Pins down when option buttons, check boxes and text boxes raise their events, and what state a
 * handler sees at that moment. A test sets a starting state, attaches handlers that append to a
 * log, changes controls from code or as the player, and compares the log. The order matters:
 * handlers attached after the starting state keep the setup's own events out of the log. The two
 * routes differ for an option that is already selected: a player's click raises Click, assigning
 * the same value does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {
namespace {

using Log = std::vector<std::string>;

// Three groups of option buttons: two on the form itself, two in a frame, and one on each
// of two pages of a tab control.
struct ButtonsForm : Form {
    // The body runs after the member controls are built, so frame and tabs exist when the options
    // are placed in them.
    explicit ButtonsForm(Application& app) : Form(app, "Buttons") {
        inFrameA.placeIn(frame);
        inFrameB.placeIn(frame);
        onPage0.placeIn(tabs, 0);
        onPage0b.placeIn(tabs, 0);
        onPage1.placeIn(tabs, 1);
    }
    platform::Frame frame{*this, "Frame1"};
    TabControl tabs{*this, "SSTab1"};
    OptionButton a{*this, "OptA"};
    OptionButton b{*this, "OptB"};
    OptionButton inFrameA{*this, "OptFrameA"};
    OptionButton inFrameB{*this, "OptFrameB"};
    OptionButton onPage0{*this, "OptPage0"};
    OptionButton onPage0b{*this, "OptPage0b"};
    OptionButton onPage1{*this, "OptPage1"};
    CheckBox check{*this, "Check1"};
    TextBox text{*this, "Text1"};
    Label label{*this, "Label1"};
};

// Members are built in this order and destroyed in reverse: app needs the desktop, and the form
// needs app.
struct ButtonsTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    ButtonsForm form{app};
    Log log;

    // The name is captured by value because the handler runs after this call has returned.
    void logClicks(OptionButton& button, const std::string& name) {
        button.onClick = [this, name] { log.push_back(name); };
    }
    void logAllOptionClicks() {
        logClicks(form.a, "a");
        logClicks(form.b, "b");
        logClicks(form.inFrameA, "inFrameA");
        logClicks(form.inFrameB, "inFrameB");
        logClicks(form.onPage0, "onPage0");
        logClicks(form.onPage0b, "onPage0b");
        logClicks(form.onPage1, "onPage1");
    }
};

TEST_F(ButtonsTest, OptionSetTrueFromCodeClicksInsideTheAssignment) {
    // b starts selected, so the F that a's handler reads for it proves the sibling was cleared
    // before Click ran.
    form.b.setValue(true);
    form.a.onClick = [this] {
        // The handler runs within the assignment and already sees the new state.
        log.push_back(std::string("a clicked: a=") + (form.a.value() ? "T" : "F") +
                      " b=" + (form.b.value() ? "T" : "F"));
        form.label.setCaption("set by a");
    };
    form.b.onClick = [this] { log.push_back("b clicked"); };
    log.push_back("before");
    form.a.setValue(true);
    log.push_back("after: " + form.label.caption());
    EXPECT_EQ(log, (Log{"before", "a clicked: a=T b=F", "after: set by a"}));
}

TEST_F(ButtonsTest, OptionClearsOnlyTheSiblingsOfItsContainerAndPage) {
    // One option on the form, one in the frame and one on each page. All four stay selected
    // together, because for a tab control the page is part of what makes a group.
    form.a.setValue(true);
    form.inFrameA.setValue(true);
    form.onPage0.setValue(true);
    form.onPage1.setValue(true);
    logAllOptionClicks();

    form.b.setValue(true);
    EXPECT_EQ(log, Log{"b"});  // the cleared sibling raises no Click
    EXPECT_FALSE(form.a.value());
    EXPECT_TRUE(form.inFrameA.value());
    EXPECT_TRUE(form.onPage0.value());
    EXPECT_TRUE(form.onPage1.value());

    log.clear();
    form.inFrameB.setValue(true);
    EXPECT_EQ(log, Log{"inFrameB"});
    EXPECT_FALSE(form.inFrameA.value());
    EXPECT_TRUE(form.b.value());

    log.clear();
    form.onPage0b.setValue(true);
    EXPECT_EQ(log, Log{"onPage0b"});
    EXPECT_FALSE(form.onPage0.value());
    EXPECT_TRUE(form.onPage1.value());  // another page of the same tab control
    EXPECT_TRUE(form.inFrameB.value());
    EXPECT_TRUE(form.b.value());
}

TEST_F(ButtonsTest, OptionSetToTheValueItHasRaisesNothing) {
    form.a.setValue(true);
    logAllOptionClicks();
    form.a.setValue(true);
    form.b.setValue(false);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(form.a.value());
    EXPECT_FALSE(form.b.value());

    // Through the property interface, with the spellings Basic code uses.
    form.a.setProperty("VALUE", {}, Value("True"));
    form.a.setProperty("VALUE", {}, Value(-1));
    EXPECT_TRUE(log.empty());
    // The same -1 is a change for b, which clicks once and clears a.
    form.b.setProperty("VALUE", {}, Value(-1));
    EXPECT_EQ(log, Log{"b"});
    EXPECT_FALSE(form.a.value());
}

TEST_F(ButtonsTest, OptionClearedFromCodeRaisesNoClick) {
    form.a.setValue(true);
    logAllOptionClicks();
    // Clearing from code leaves the group with nothing selected; no sibling takes over.
    form.a.setValue(false);
    EXPECT_FALSE(form.a.value());
    EXPECT_FALSE(form.b.value());
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonsTest, ClearingThenSettingRunsTheHandlerOfASelectedControlAgain) {
    // The idiom that runs the handler of an option that is selected already.
    form.a.setValue(true);
    logAllOptionClicks();
    // The clearing is silent but makes the next assignment a real change. Without it
    // setValue(true) would find the value already there and run nothing.
    form.a.setValue(false);
    form.a.setValue(true);
    EXPECT_EQ(log, Log{"a"});

    // For a check box, unticking is a change too: its handler runs with Value 0 first.
    form.check.setValue(1);
    std::vector<int> seen;
    form.check.onClick = [this, &seen] { seen.push_back(form.check.value()); };
    form.check.setValue(0);
    form.check.setValue(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST_F(ButtonsTest, PlayerClickOnAnOptionClicksAlsoWhenAlreadySelected) {
    form.b.setValue(true);
    logAllOptionClicks();
    // The first click selects a and clears b without a Click from b. The second changes nothing
    // and still runs the handler.
    form.a.playerClick();
    EXPECT_TRUE(form.a.value());
    EXPECT_FALSE(form.b.value());
    form.a.playerClick();
    EXPECT_TRUE(form.a.value());
    EXPECT_EQ(log, (Log{"a", "a"}));
}

TEST_F(ButtonsTest, CheckBoxClicksOnEveryChangeOfValueOnly) {
    std::vector<int> seen;  // the value the handler reads
    form.check.onClick = [this, &seen] { seen.push_back(form.check.value()); };
    struct Step {
        int value;
        bool clicks;
    };
    // A new box holds 0, and each step starts from the value the step before it left: 1 after 1 is
    // silent, while 2 after 1 clicks.
    const Step steps[] = {{0, false}, {1, true}, {1, false}, {2, true}, {0, true}, {0, false}};
    for (const Step& step : steps) {
        seen.clear();
        form.check.setValue(step.value);
        EXPECT_EQ(seen, step.clicks ? std::vector<int>{step.value} : std::vector<int>{})
            << "setting Value " << step.value;
    }
    seen.clear();
    // The last step left 0, so the text 1, converted to a number, is a change.
    form.check.setProperty("VALUE", {}, Value("1"));
    EXPECT_EQ(seen, std::vector<int>{1});
    // The accepted values are 0 to 2. A refused one leaves the box as it was.
    EXPECT_THROW(form.check.setValue(3), RuntimeError);
    EXPECT_EQ(form.check.value(), 1);
}

TEST_F(ButtonsTest, PlayerClickTogglesTheCheckBox) {
    std::vector<int> seen;
    form.check.onClick = [this, &seen] { seen.push_back(form.check.value()); };
    form.check.playerClick();
    form.check.playerClick();
    form.check.playerClick();
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(form.check.ticked());
}

TEST_F(ButtonsTest, TextBoxRaisesChangeOnlyWhenTheTextDiffers) {
    Log seen;
    form.text.onChange = [this, &seen] { seen.push_back(form.text.text()); };
    form.text.setText("eaw.ini");
    form.text.setText("eaw.ini");
    form.text.setText("");
    // The number 12 is stored as text, so the assignment of the text 12 that follows finds no
    // difference.
    form.text.setProperty("TEXT", {}, Value(12));
    form.text.setProperty("TEXT", {}, Value("12"));
    // The result tells whether the box took the typing, not whether the text changed: the second
    // call returns true without a Change.
    EXPECT_TRUE(form.text.playerType("typed"));
    EXPECT_TRUE(form.text.playerType("typed"));
    EXPECT_EQ(seen, (Log{"eaw.ini", "", "12", "typed"}));

    form.text.setLocked(true);
    EXPECT_FALSE(form.text.playerType("refused"));
    EXPECT_EQ(form.text.text(), "typed");
}

}  // namespace
}  // namespace zek::platform
