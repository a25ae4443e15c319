// Mouse events with their button, shift state and position, in the order a mouse raises
// them; the grid's cell under the pointer; the keyboard focus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {
namespace {

using Events = std::vector<std::string>;

// The members are declared below the constructor but are built before its body runs, so it can
// already place and fill them. The size of Command1 fixes the middle at 600,200, which the event
// texts rely on. The option buttons and InFrame sit in Frame1, so hiding the frame also puts them
// out of reach.
struct MouseForm : Form {
    explicit MouseForm(Application& app) : Form(app, "Main") {
        Command1.move(0, 0, 1200, 400);
        List1.addItem("alpha");
        List1.addItem("beta");
        Frame1.move(0, 0, 3000, 2000);
        Option1.add(0);
        Option1[0].placeIn(Frame1);
        Option1.add(1);
        Option1[1].placeIn(Frame1);
        InFrame.placeIn(Frame1);
    }
    CommandButton Command1{*this, "Command1"};
    CommandButton Command2{*this, "Command2"};
    CheckBox Check1{*this, "Check1"};
    ListBox List1{*this, "List1"};
    Label Label1{*this, "Label1"};
    Grid SG{*this, "SG"};
    platform::Frame Frame1{*this, "Frame1"};
    ControlArray<OptionButton> Option1{*this, "Option1"};
    TextBox InFrame{*this, "InFrame"};
};

struct MouseFocusTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    MouseForm form{app};
    Events events;

    // Shown before each test because a control on a hidden form refuses the focus, and the clicks
    // here begin by taking it.
    MouseFocusTest() { form.show(); }

    // Writes every mouse, click and focus event of the control into `events`.
    void log(Control& c) {
        // Copied into each handler, because the handlers run long after this call has returned. A
        // test that wants its own handler for one event must assign it after log, which replaces
        // whatever was there.
        const std::string name = c.reference();
        // Builds a handler for the event named by what. The text reads control, event, button,
        // shift, then x,y, as in "Command1 MouseDown 1 0 600,200".
        auto mouse = [this, name](const char* what) {
            return [this, name, what](int button, int shift, int x, int y) {
                events.push_back(name + " " + what + " " + std::to_string(button) + " " +
                                 std::to_string(shift) + " " + std::to_string(x) + "," +
                                 std::to_string(y));
            };
        };
        c.onMouseDown = mouse("MouseDown");
        c.onMouseUp = mouse("MouseUp");
        c.onMouseMove = mouse("MouseMove");
        c.onClick = [this, name] { events.push_back(name + " Click"); };
        c.onDblClick = [this, name] { events.push_back(name + " DblClick"); };
        c.onGotFocus = [this, name] { events.push_back(name + " GotFocus"); };
        c.onLostFocus = [this, name] { events.push_back(name + " LostFocus"); };
    }
};

TEST_F(MouseFocusTest, AMouseClickIsFocusMouseDownClickMouseUpInTheMiddle) {
    log(form.Command1);
    form.Command1.playerMouseClick();
    // The button is 1200 by 400, so its middle is 600,200. Click comes while the button is still
    // logically down, before MouseUp, and code in a Click handler therefore runs ahead of the
    // MouseUp handler.
    EXPECT_EQ(events, (Events{"Command1 GotFocus", "Command1 MouseDown 1 0 600,200",
                              "Command1 Click", "Command1 MouseUp 1 0 600,200"}));
}

TEST_F(MouseFocusTest, TheClickOfACheckBoxTicksItBetweenMouseDownAndMouseUp) {
    log(form.Check1);
    // This and the next handler replace those set by log, so the box's value is recorded on both
    // sides of the click: 0 at MouseDown, 1 at MouseUp.
    form.Check1.onMouseUp = [this] {
        events.push_back("up " + std::to_string(form.Check1.value()));
    };
    form.Check1.onMouseDown = [this] {
        events.push_back("down " + std::to_string(form.Check1.value()));
    };
    form.Check1.playerMouseClick();
    EXPECT_EQ(events, (Events{"Check1 GotFocus", "down 0", "Check1 Click", "up 1"}));
}

TEST_F(MouseFocusTest, AMouseClickOnAListEntryLandsOnThatEntry) {
    log(form.List1);
    form.List1.move(0, 0, 1800, 1500);
    // The pointer lands in the middle of the entry: x is half of 1800, and y is 195 plus half of
    // 195, rounded down, which gives 292.
    ASSERT_TRUE(form.List1.playerMouseSelect(1));
    // Entries are lines of 195 twips at 8 points: entry 1 spans 195 to 389.
    EXPECT_EQ(events, (Events{"List1 GotFocus", "List1 MouseDown 1 0 900,292", "List1 Click",
                              "List1 MouseUp 1 0 900,292"}));
    EXPECT_EQ(form.List1.listIndex(), 1);
    events.clear();
    // The list has two entries, so entry 5 cannot be clicked: the call reports false and the
    // choice stays at 1.
    EXPECT_FALSE(form.List1.playerMouseSelect(5));
    EXPECT_EQ(form.List1.listIndex(), 1);
}

TEST_F(MouseFocusTest, TheMousesOwnEventsCarryButtonShiftAndPosition) {
    log(form.Command1);
    // Shift and Ctrl combine as bits into 3, and the right button reports 2. The hover at the end
    // holds no button, so it reports 0 and takes the middle of the control as its position.
    form.Command1.playerMouseDown(MouseButton::Right, ShiftState::Shift | ShiftState::Ctrl, 15, 30);
    form.Command1.playerMouseMove(MouseButton::Right, ShiftState::None, 45, 60);
    form.Command1.playerMouseUp(MouseButton::Right, ShiftState::None, 45, 60);
    form.Command1.playerHover();
    EXPECT_EQ(events, (Events{"Command1 MouseDown 2 3 15,30", "Command1 MouseMove 2 0 45,60",
                              "Command1 MouseUp 2 0 45,60", "Command1 MouseMove 0 0 600,200"}));
}

TEST_F(MouseFocusTest, ArrayMembersReportTheirIndexWithTheMouse) {
    // The array's handler gets the member's index ahead of the mouse values, so "down 1 1 90"
    // means member 1, left button, x 90. The move handler below takes just the index, so a handler
    // may leave out the values it does not need.
    form.Option1.onMouseDown = [this](int index, int button, int, int x, int) {
        events.push_back("down " + std::to_string(index) + " " + std::to_string(button) + " " +
                         std::to_string(x));
    };
    int moves = 0;
    form.Option1.onMouseMove = [&moves](int) { ++moves; };
    form.Option1[1].playerMouseDown(MouseButton::Left, ShiftState::None, 90, 10);
    form.Option1[0].playerHover();
    EXPECT_EQ(events, (Events{"down 1 1 90"}));
    EXPECT_EQ(moves, 1);
}

// Grid of 1 fixed row (300 high) and 1 fixed column (500 wide); rows 240 high, columns
// 1000 wide, except row 2 (hidden) and column 2 (2000 wide).
TEST_F(MouseFocusTest, TheGridFindsTheCellUnderThePointer) {
    Grid& g = form.SG;
    g.setRows(6);
    g.setCols(4);
    g.setRowHeight(0, 300);
    // A row of height zero takes up no space, so row 1 ends at 539 and row 3 starts at 540; row 2
    // can never be under the pointer.
    g.setRowHeight(2, 0);
    g.setColWidth(0, 500);
    g.setColWidth(1, 1000);
    g.setColWidth(2, 2000);
    g.setColWidth(3, 1000);
    struct Case {
        int x, y, row, col;
    };
    // The points sit on the edges, where a cell's last unit and the next cell's first must differ.
    // Columns start at 0, 500, 1500 and 3500, and rows 0, 1, 3, 4 and 5 at 0, 300, 540, 780 and
    // 1020, so 1499,539 is still cell 1,1 while 1500,540 is cell 3,2.
    const Case cases[] = {
        {0, 0, 0, 0},         {499, 299, 0, 0},  {500, 300, 1, 1},  {1499, 539, 1, 1},
        {1500, 540, 3, 2},    {3499, 779, 3, 2}, {3500, 780, 4, 3}, {4400, 1020, 5, 3},
        {99999, 99999, 5, 3},  // past the last row and column: the last ones
    };
    for (const Case& c : cases) {
        g.playerMouseMove(MouseButton::None, ShiftState::None, c.x, c.y);
        EXPECT_EQ(g.mouseRow(), c.row) << c.x << "," << c.y;
        EXPECT_EQ(g.mouseCol(), c.col) << c.x << "," << c.y;
    }
    // Scrolled down to row 4, the first row under the fixed one is row 4.
    g.setTopRow(4);
    // y 310 is 10 below the fixed row of 300 and so hits the top row, 4. The fixed row does not
    // scroll: y 100 still finds row 0.
    g.playerMouseDown(MouseButton::Right, ShiftState::None, 600, 310);
    EXPECT_EQ(g.mouseRow(), 4);
    g.playerMouseDown(MouseButton::Right, ShiftState::None, 600, 100);
    EXPECT_EQ(g.mouseRow(), 0);
}

TEST_F(MouseFocusTest, ARightButtonOnTheGridMovesNoCellAndRaisesNoClick) {
    Grid& g = form.SG;
    g.setRows(5);
    g.setCols(3);
    int clicks = 0;
    g.onClick = [&clicks] { ++clicks; };
    // Starts at -1, which is no row, so the check for 3 also fails if MouseUp never reaches the
    // handler.
    int seenRow = -1;
    g.onMouseUp = [&](int button, int, int, int) {
        if (button == MouseButton::Right) {
            seenRow = g.mouseRow();
        }
    };
    int x = 0;
    int y = 0;
    // Fills x and y with the middle of cell 3,1, so the test does not depend on the default row
    // and column sizes.
    g.cellMiddle(3, 1, x, y);
    g.playerMouseDown(MouseButton::Right, ShiftState::None, x, y);
    g.playerMouseUp(MouseButton::Right, ShiftState::None, x, y);
    EXPECT_EQ(seenRow, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(g.row(), 1);
}

TEST_F(MouseFocusTest, AMouseClickOnACellMovesTheCellBetweenMouseDownAndMouseUp) {
    Grid& g = form.SG;
    g.setRows(5);
    g.setCols(3);
    log(g);
    // Shows both rows at MouseDown: the pointer is already at 3 while the current row is still 1.
    // The move follows, then Click, so a Click handler can rely on Row and Col being the clicked
    // cell.
    g.onMouseDown = [&](int, int, int, int) {
        events.push_back("down at " + std::to_string(g.mouseRow()) + " current " +
                         std::to_string(g.row()));
    };
    g.onEnterCell = [&] { events.push_back("EnterCell " + std::to_string(g.row())); };
    // The logged position fits rows of 240 and columns of 960: y is 3 * 240 + 120 = 840 and x is 2
    // * 960 + 480 = 2400.
    ASSERT_TRUE(g.playerMouseCell(3, 2));
    EXPECT_EQ(events, (Events{"SG GotFocus", "down at 3 current 1", "EnterCell 3", "SG Click",
                              "SG MouseUp 1 0 2400,840"}));
    EXPECT_FALSE(g.playerMouseCell(9, 0));
}

TEST_F(MouseFocusTest, FocusMovesWithLostFocusBeforeGotFocus) {
    log(form.Command1);
    log(form.Command2);
    form.Command1.setFocus();
    form.Command2.setFocus();
    form.Command2.setFocus();  // it has the focus already: nothing
    // One focus change gives LostFocus on the old control and then GotFocus on the new one; the
    // repeated call adds nothing.
    EXPECT_EQ(events, (Events{"Command1 GotFocus", "Command1 LostFocus", "Command2 GotFocus"}));
    EXPECT_EQ(form.activeControl(), &form.Command2);
    EXPECT_TRUE(form.Command2.hasFocus());
    EXPECT_FALSE(form.Command1.hasFocus());
}

TEST_F(MouseFocusTest, AControlThatCannotBeReachedCannotTakeTheFocus) {
    form.Command1.setFocus();
    form.Command2.setVisible(false);
    form.Check1.setEnabled(false);
    form.Frame1.setVisible(false);
    // Each refuses for a different reason: Command2 is hidden, Check1 is disabled, a label takes
    // no focus at all, and InFrame is visible itself but sits in a hidden frame.
    for (Control* c :
         std::vector<Control*>{&form.Command2, &form.Check1, &form.Label1, &form.InFrame}) {
        EXPECT_THROW(c->setFocus(), RuntimeError) << c->reference();
    }
    // The player's own focus skips what has none, and the focus stays where it was.
    form.Label1.playerFocus();
    EXPECT_EQ(form.activeControl(), &form.Command1);
    // Command1 is still visible and enabled in its own right, but the hidden form puts it out of
    // reach.
    form.hide();
    EXPECT_THROW(form.Command1.setFocus(), RuntimeError);
}

TEST_F(MouseFocusTest, AnUnloadedMemberWithTheFocusLeavesNoActiveControl) {
    form.Option1[0].setValue(true);
    // The new member is made visible before it gets the focus, since a hidden control would throw
    // there.
    form.Option1.load(2).setVisible(true);
    form.Option1[2].setFocus();
    form.Option1.unload(2);
    // The form must forget a member that is unloaded while it holds the focus, or activeControl
    // would go on pointing at a control that is gone.
    EXPECT_EQ(form.activeControl(), nullptr);
}

TEST_F(MouseFocusTest, RefreshAsksTheDesktopToPaintWhileTheHandlerRuns) {
    std::vector<std::string> painted;
    // Records the caption at the moment of painting. "Working" can appear only if refresh paints
    // at once, inside the handler; a paint put off until the handler ends would see "Done" alone.
    // Two repaints in total also mean that setting a caption requests none by itself.
    desktop.onRepaint = [&] { painted.push_back(form.Label1.caption()); };
    form.Command1.onClick = [&] {
        form.Label1.setCaption("Working");
        form.Label1.refresh();
        form.Label1.setCaption("Done");
        form.refresh();
    };
    form.Command1.playerClick();
    EXPECT_EQ(painted, (std::vector<std::string>{"Working", "Done"}));
    EXPECT_EQ(desktop.repaints(), 2);
}

}  // namespace
}  // namespace zek::platform
