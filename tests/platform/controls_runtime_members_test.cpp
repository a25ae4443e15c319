// Control-array members loaded while the program runs: copies of the lowest member's design,
// hidden, and removable again; design members stay.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {
namespace {

// The constructor body runs after the members declared below it are built, so it can place and
// style them. Slot00[0] sits in Frame6, which itself sits on page 2 of Tabs, and carries values
// chosen to differ from one another, so a loaded copy can be checked property by property.
struct SlotsForm : Form {
    explicit SlotsForm(Application& app) : Form(app, "ZEKForm") {
        Tabs.setTabs(3);
        Frame6.move(120, 30, 8335, 6715);
        Frame6.placeIn(Tabs, 2);
        Slot00.add(0);
        Slot00[0].placeIn(Frame6);
        Slot00[0].move(100, 360, 2400, 195);
        Slot00[0].setBackColor(0xC0FFFF);
        Slot00[0].setForeColor(0x800000);
        Slot00[0].setFontSize(10);
        Slot00[0].setFontBold(true);
        Slot00[0].setCaption("A-00 Blue");
        Slot00[0].setToolTipText("skin");
        // Loose[0] is never placed in a container here, so it belongs to the form's own option
        // group, apart from the group inside Frame6.
        Loose.add(0);
        Labels.add(0);
        // These two settings belong to the label kind, so they show whether loading copies more
        // than the properties shared with Slot00.
        Labels[0].setAutoSize(true);
        Labels[0].setBackStyle(0);
    }
    TabControl Tabs{*this, "SSTab1"};
    platform::Frame Frame6{*this, "Frame6"};
    ControlArray<OptionButton> Slot00{*this, "Slot00"};
    ControlArray<OptionButton> Loose{*this, "Option1"};
    ControlArray<Label> Labels{*this, "Label2"};
};

// Members are built in this order and destroyed in reverse: the application needs the desktop and
// the form needs the application. GoogleTest builds a new fixture for each test, so members loaded
// in one test are gone in the next.
struct RuntimeMembersTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    SlotsForm form{app};
};

TEST_F(RuntimeMembersTest, ALoadedMemberCopiesTheLowestMembersDesignAndStartsHidden) {
    // The model is chosen before the load; otherwise the check that the copy is not chosen would
    // prove nothing.
    form.Slot00[0].setValue(true);
    OptionButton& loaded = form.Slot00.load(3);
    // load returns a reference to the stored element, not to a temporary, so changes made through
    // it reach the array.
    EXPECT_EQ(&loaded, &form.Slot00[3]);
    EXPECT_EQ(loaded.reference(), "Slot00(3)");
    EXPECT_EQ(form.findControl("Slot00(3)"), &loaded);
    EXPECT_EQ(loaded.container(), &form.Frame6);
    // The page is -1 because the direct container is a frame. Page 2 belongs to Frame6 and is not
    // passed down to the controls inside it.
    EXPECT_EQ(loaded.containerPage(), -1);
    EXPECT_EQ(loaded.left(), 100);
    EXPECT_EQ(loaded.top(), 360);
    EXPECT_EQ(loaded.width(), 2400);
    EXPECT_EQ(loaded.height(), 195);
    EXPECT_EQ(loaded.backColor(), 0xC0FFFF);
    EXPECT_EQ(loaded.foreColor(), 0x800000);
    EXPECT_EQ(loaded.fontSize(), 10);
    EXPECT_TRUE(loaded.fontBold());
    EXPECT_EQ(loaded.caption(), "A-00 Blue");
    EXPECT_EQ(loaded.toolTipText(), "skin");
    EXPECT_FALSE(loaded.visible());
    // A choice is no design: the copy is not chosen, and member 0 keeps its choice.
    EXPECT_FALSE(loaded.value());
    EXPECT_TRUE(form.Slot00[0].value());
}

TEST_F(RuntimeMembersTest, ALoadedMemberCopiesTheTabPageOfItsModel) {
    // This move happens after the form was built, and the copy still gets page 1: load takes the
    // model's state at the moment of the call.
    form.Loose[0].placeIn(form.Tabs, 1);
    EXPECT_EQ(form.Loose.load(1).containerPage(), 1);
    EXPECT_EQ(form.Loose[1].container(), &form.Tabs);
}

TEST_F(RuntimeMembersTest, ALoadedOptionJoinsTheGroupOfItsModelsContainer) {
    // The fault: a member made with the defaults sat on the form and cleared the form's
    // options instead of its own frame's.
    form.Loose[0].setValue(true);
    form.Slot00.load(1).setVisible(true);
    // Three choices are made in turn: Loose[0], Slot00[0], Slot00[1]. The last must clear
    // Slot00[0], which shares Frame6, and leave Loose[0] alone.
    form.Slot00[0].setValue(true);
    form.Slot00[1].setValue(true);
    EXPECT_FALSE(form.Slot00[0].value());
    EXPECT_TRUE(form.Loose[0].value()) << "an option of another container was cleared";
}

TEST_F(RuntimeMembersTest, ALoadedLabelKeepsTheKindsDesign) {
    // Index 5 is loaded while only 0 exists, so indexes may have gaps and the model is still
    // member 0.
    Label& loaded = form.Labels.load(5);
    EXPECT_TRUE(loaded.autoSize());
    EXPECT_EQ(loaded.backStyle(), 0);
}

TEST_F(RuntimeMembersTest, LoadAndUnloadRefuseWhatBasicRefuses) {
    // Index 1 is taken first, so the first case meets a member loaded at run time and the second
    // one made at design time. Both must give the same error.
    form.Slot00.load(1);
    struct Case {
        const char* what;
        std::function<void()> act;
        // A fragment of the error text, searched for with find, so the full text may say more
        // around it.
        const char* message;
        BasicError number;
    };
    const Case cases[] = {
        {"load an index in use", [&] { form.Slot00.load(1); }, "Object already loaded: Slot00(1)",
         BasicError::ObjectAlreadyLoaded},
        {"load a design index", [&] { form.Slot00.load(0); }, "Object already loaded: Slot00(0)",
         BasicError::ObjectAlreadyLoaded},
        {"load a negative index", [&] { form.Slot00.load(-1); }, "Invalid control array index",
         BasicError::InvalidControlArrayIndex},
        {"unload a design member", [&] { form.Slot00.unload(0); }, "created at design time",
         BasicError::CannotUnloadDesignControl},
        {"unload a missing member", [&] { form.Slot00.unload(7); }, "doesn't exist: Slot00(7)",
         BasicError::ControlArrayElementMissing},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const RuntimeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
            EXPECT_TRUE(error.is(c.number)) << c.what << ": " << error.number();
        }
    }
    // The two are design member 0 and loaded member 1: no refused call added or removed anything.
    EXPECT_EQ(form.Slot00.count(), 2);
}

TEST_F(RuntimeMembersTest, AnUnloadedMemberLeavesTheFormAndItsIndexCanBeLoadedAgain) {
    form.Slot00.load(2);
    // Counted after the load, so one less is the number the form held before index 2 was loaded.
    const auto before = form.controls().size();
    form.Slot00.unload(2);
    EXPECT_EQ(form.controls().size(), before - 1);
    EXPECT_EQ(form.findControl("Slot00(2)"), nullptr);
    EXPECT_FALSE(form.Slot00.has(2));
    // This would raise ObjectAlreadyLoaded if unload had left the index in use.
    form.Slot00.load(2);
    EXPECT_TRUE(form.Slot00.has(2));
}

TEST_F(RuntimeMembersTest, ALoadedMemberRaisesTheArraysEventsWithItsIndex) {
    std::vector<std::string> events;
    // The handlers are set on the array before member 4 exists, so a member loaded later must
    // still report through them, with its own index as the first argument.
    form.Slot00.onClick = [&](int i) { events.push_back("Click " + std::to_string(i)); };
    form.Slot00.onMouseMove = [&](int i, int button, int, int x, int y) {
        events.push_back("MouseMove " + std::to_string(i) + " " + std::to_string(button) + " " +
                         std::to_string(x) + "," + std::to_string(y));
    };
    form.Slot00.load(4).setVisible(true);
    form.Slot00[4].playerMouseMove(MouseButton::None, ShiftState::None, 30, 40);
    form.Slot00[4].playerClick();
    // MouseButton::None is printed as 0, and the order of the entries shows that the move was
    // reported before the click.
    EXPECT_EQ(events, (std::vector<std::string>{"MouseMove 4 0 30,40", "Click 4"}));
}

}  // namespace
}  // namespace zek::platform
