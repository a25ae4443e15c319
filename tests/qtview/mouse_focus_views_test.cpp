// The mouse, the focus, lists of several choices and windows without a border, through real
// Qt events: the model hears each once, with its button and position, in the mouse's order.

#include <gtest/gtest.h>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"
#include "qt_test_support.h"
#include "qtview/form_window.h"
#include "qtview/qt_view.h"

namespace zek::test {
namespace {

namespace p = zek::platform;
using Events = std::vector<std::string>;

// A form for the mouse and focus tests: two buttons to move the focus between, a list that takes
// several choices, a grid and a label. Their positions matter only in that they do not overlap
// where the tests click.
class MouseForm : public p::Form {
  public:
    explicit MouseForm(p::Application& app) : p::Form(app, "MouseForm") {
        move(0, 0, 6120, 4605);
        Command1.move(150, 150, 1500, 450);
        Command1.setCaption("Go");
        Command2.move(1800, 150, 1500, 450);
        Multi.move(150, 900, 1800, 1500);
        // With 1, a plain click switches one entry on or off and leaves the others as they are.
        Multi.setMultiSelect(1);
        for (const char* entry : {"one", "two", "three"}) {
            Multi.addItem(entry);
        }
        SG.move(2100, 900, 3600, 2400);
        // Five rows and three columns include one fixed row and one fixed column, which the table
        // shows as headers, so its cells are four by two.
        SG.setRows(5);
        SG.setCols(3);
    }
    p::CommandButton Command1{*this, "Command1"};
    p::CommandButton Command2{*this, "Command2"};
    p::ListBox Multi{*this, "Multi"};
    p::Grid SG{*this, "SG"};
    // Left without a place or size here; the test that uses it lets the label size itself from its
    // caption.
    p::Label Label63{*this, "Label63"};
};

// A form with neither border nor entry in the taskbar, to set against MouseForm, which keeps the
// usual frame.
class Form1 : public p::Form {
  public:
    explicit Form1(p::Application& app) : p::Form(app, "Form1") {
        // The current settings are fetched, two of them changed and the whole handed back, so the
        // others keep their values.
        Frame f = frame();
        f.borderless = true;
        f.showInTaskbar = false;
        setFrame(f);
        move(0, 0, 5160, 3855);
    }
    p::Image Image1{*this, "Image1"};
};

// Shows MouseForm through a real view and keeps the form and its window at hand. Forms are
// registered before they are asked for, and the view exists before the first one is shown. The
// members are declared in the order in which they depend on each other, so the view is destroyed
// before the application and the application before the desktop.
class MouseViewsTest : public testing::Test {
  protected:
    void SetUp() override {
        app_.registerForm("MouseForm",
                          [](p::Application& a) { return std::make_unique<MouseForm>(a); });
        app_.registerForm("Form1", [](p::Application& a) { return std::make_unique<Form1>(a); });
        view_ = std::make_unique<qtview::QtView>(app_);
        // Shown inside dispatch(), the way a handler of the program would do it.
        app_.dispatch([this] { app_.form("MouseForm").show(); });
        form_ = &app_.form<MouseForm>("MouseForm");
        window_ = view_->window("MouseForm");
        // A failed assertion in SetUp() keeps the test body from running, so the tests may use
        // window_ without checking it.
        ASSERT_NE(window_, nullptr);
    }

    template <typename W>
    W* widget(const p::Control& control) {
        // The cast gives null when the control is drawn as another kind of widget, so a wrong type
        // shows up as a null pointer.
        return qobject_cast<W*>(view_->widgetOf(control));
    }

    // Writes the control's mouse and click events into `events`.
    void log(p::Control& c) {
        // Returns a handler for one kind of event. The label is kept as a pointer, which is fine
        // for the string literals passed below. An entry reads as kind, button, shift state and
        // point, for example "MouseDown 1 1 150,300".
        auto mouse = [this](const char* what) {
            return [this, what](int button, int shift, int x, int y) {
                events.push_back(std::string(what) + " " + std::to_string(button) + " " +
                                 std::to_string(shift) + " " + std::to_string(x) + "," +
                                 std::to_string(y));
            };
        };
        c.onMouseDown = mouse("MouseDown");
        c.onMouseUp = mouse("MouseUp");
        c.onClick = [this] { events.push_back("Click"); };
    }

    p::ScriptedDesktop desktop_;
    p::Application app_{desktop_};
    std::unique_ptr<qtview::QtView> view_;
    MouseForm* form_ = nullptr;
    qtview::FormWindow* window_ = nullptr;
    Events events;
};

TEST_F(MouseViewsTest, aButtonClickIsMouseDownClickMouseUpWithThePointInTwips) {
    log(form_->Command1);
    // The point is given in pixels and arrives in twips: 10 * 15 = 150 and 20 * 15 = 300. The
    // first 1 is the left button, the second the Shift key.
    QTest::mouseClick(widget<QPushButton>(form_->Command1), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(10, 20));
    // MouseUp comes through the event loop after the Click, so it may still be outstanding when
    // mouseClick() returns. The wait ends with the third event.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 3; }, 1000));
    EXPECT_EQ(events, (Events{"MouseDown 1 1 150,300", "Click", "MouseUp 1 1 150,300"}));
}

TEST_F(MouseViewsTest, aRightClickReachesTheModelWithoutAClick) {
    log(form_->Command1);
    // The right button is 2 and no key is held, so the shift state is 0; 4 and 6 pixels become 60
    // and 90 twips.
    QTest::mouseClick(widget<QPushButton>(form_->Command1), Qt::RightButton, {}, QPoint(4, 6));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, 1000));
    // Both expected events are in by now. The further 20 ms give a Click that should not come the
    // time to show itself.
    QTest::qWait(20);
    EXPECT_EQ(events, (Events{"MouseDown 2 0 60,90", "MouseUp 2 0 60,90"}));
}

TEST_F(MouseViewsTest, aMouseUpWaitsForAMessageBoxOfTheClick) {
    log(form_->Command1);
    // Replaces the Click handler that log() has just set, so the order of the two matters; the
    // mouse handlers stay.
    form_->Command1.onClick = [this] {
        events.push_back("Click");
        // The answerer has to exist before exec(), which does not return until the box is closed.
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        QMessageBox box(QMessageBox::Information, "Note", "wait", QMessageBox::Ok);
        // exec() runs an event loop of its own. A MouseUp that was merely queued would be
        // delivered in there, ahead of "box closed", so it must be held until the Click handler
        // has returned.
        box.exec();
        events.push_back("box closed");
    };
    QTest::mouseClick(widget<QPushButton>(form_->Command1), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 4; }, 2000));
    EXPECT_EQ(events, (Events{"MouseDown 1 0 30,30", "Click", "box closed", "MouseUp 1 0 30,30"}));
}

TEST_F(MouseViewsTest, aRightClickOnAGridCellNamesTheCellAndMovesNothing) {
    p::Grid& grid = form_->SG;
    auto* table = widget<QTableWidget>(grid);
    ASSERT_NE(table, nullptr);
    int clicks = 0;
    grid.onClick = [&] { ++clicks; };
    std::string up;
    // The cell is read inside the handler, where the program would ask for it, so the grid must
    // know the cell under the mouse before it raises MouseUp.
    grid.onMouseUp = [&](int button, int, int, int) {
        up = std::to_string(button) + " at " + std::to_string(grid.mouseRow()) + "," +
             std::to_string(grid.mouseCol());
    };
    // Table row 2 and column 1 are the model's row 3 and column 2 (row 0 and column 0 are
    // the headers).
    const QPoint cell = table->visualRect(table->model()->index(2, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, cell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !up.empty(); }, 1000));
    EXPECT_EQ(up, "2 at 3,2");
    EXPECT_EQ(clicks, 0);
    // The current row is still the 1 it started with: the right button tells the cell under the
    // mouse but does not choose it.
    EXPECT_EQ(grid.row(), 1);

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    // The text still begins with "2" from the right click, so waiting for a "1" in front waits for
    // the MouseUp of the left button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return up[0] == '1'; }, 1000));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 2);
}

TEST_F(MouseViewsTest, aMultiSelectListShowsEverySelectedEntryAndAClickTogglesOne) {
    p::ListBox& list = form_->Multi;
    auto* widgetList = widget<QListWidget>(list);
    ASSERT_NE(widgetList, nullptr);
    // Set from the program, two entries are selected side by side; the second call must not take
    // the first one's selection away.
    list.setSelected(0, true);
    list.setSelected(2, true);
    EXPECT_TRUE(widgetList->item(0)->isSelected());
    EXPECT_FALSE(widgetList->item(1)->isSelected());
    EXPECT_TRUE(widgetList->item(2)->isSelected());

    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    auto click = [&](int row) {
        QTest::mouseClick(widgetList->viewport(), Qt::LeftButton, {},
                          widgetList->visualItemRect(widgetList->item(row)).center());
    };
    // Entry 1 goes on and entry 2 goes off, without Ctrl being held. Entries 0 and 1 remain, which
    // makes selCount() 2 again, so the single entries are checked too.
    click(1);
    click(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(list.selected(1));
    EXPECT_FALSE(list.selected(2));
    EXPECT_EQ(list.selCount(), 2);
    // The widget also changes its selection on a click. Comparing each entry shows that it and the
    // model did not toggle it apart.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(widgetList->item(i)->isSelected(), list.selected(i)) << i;
    }
}

TEST_F(MouseViewsTest, aBorderlessWindowHasNeitherFrameNorCaption) {
    app_.dispatch([this] { app_.form("Form1").show(); });
    qtview::FormWindow* picture = view_->window("Form1");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The ordinary form is checked as well, so the flag must come from the form's own settings and
    // not from the view giving it to each window.
    EXPECT_FALSE(window_->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MouseViewsTest, theFocusFollowsTheModelAndThePlayersFocusReachesIt) {
    // In Qt a widget has the focus only while its window is active, so hasFocus() would be false
    // below without this.
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    // The starting focus is set before the handlers are attached and so leaves no entry in the
    // list.
    app_.dispatch([this] { form_->Command1.setFocus(); });
    EXPECT_TRUE(widget<QPushButton>(form_->Command1)->hasFocus());
    Events focus;
    form_->Command1.onGotFocus = [&] { focus.push_back("got 1"); };
    form_->Command1.onLostFocus = [&] { focus.push_back("lost 1"); };
    form_->Command2.onGotFocus = [&] { focus.push_back("got 2"); };
    app_.dispatch([this] { form_->Command2.setFocus(); });
    EXPECT_TRUE(widget<QPushButton>(form_->Command2)->hasFocus());
    // The model raises both events itself when it moves the focus. Qt's focus events that follow
    // from moving the widget's focus must not be reported again, or the entries would appear
    // twice.
    EXPECT_EQ(focus, (Events{"lost 1", "got 2"})) << "the model's own focus is no news to it";

    // This time the change starts at the widget, as with the player's Tab key, and the model has
    // to learn of it. Command2 has no handler for losing the focus, so just "got 1" is added.
    widget<QPushButton>(form_->Command1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form_->activeControl(), &form_->Command1);
    EXPECT_EQ(focus, (Events{"lost 1", "got 2", "got 1"}));
}

TEST(QtRepaint, aRepaintDuringAHandlerPaintsButRunsNoOtherEvent) {
    RecordingQtDesktop desktop;
    p::Application app{desktop};
    app.registerForm("MouseForm", [](p::Application& a) { return std::make_unique<MouseForm>(a); });
    qtview::QtView view(app);
    app.dispatch([&] { app.form("MouseForm").show(); });
    auto& form = app.form<MouseForm>("MouseForm");
    QWidget* button = view.widgetOf(form.Command1);
    // Qt paints nothing for a window that is not yet exposed, so the count would stay at 0 without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.window("MouseForm")));

    // Counts the paint events of the object it watches. Returning false lets each event go on to
    // the button, so the painting itself is not held back.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    button->installEventFilter(&counter);
    bool queuedRan = false;
    // A timer of 0 ms runs at the next turn of the event loop, which makes it a probe for whether
    // refresh() runs such a turn.
    QTimer::singleShot(0, button, [&] { queuedRan = true; });
    // refresh() has to paint the new caption before the handler ends, while input, timers and
    // other queued events wait; otherwise a second handler could start in the middle of this one.
    app.dispatch([&] {
        form.Command1.setCaption("Working");
        form.refresh();
    });
    EXPECT_GE(counter.paints, 1);
    EXPECT_FALSE(queuedRan) << "the repaint ran a queued event inside the handler";
    // The probe does run once the loop turns, so its silence above was not due to a timer that had
    // failed to start.
    QTest::qWait(10);
    EXPECT_TRUE(queuedRan);
    // The counter is declared after the view and so is destroyed before the button; its filter is
    // taken off first.
    button->removeEventFilter(&counter);
}

TEST(QtTextMeasures, aLabelSizedByTheModelFitsTheTextQtDraws) {
    RecordingQtDesktop desktop;
    p::Application app{desktop};
    app.registerForm("MouseForm", [](p::Application& a) { return std::make_unique<MouseForm>(a); });
    qtview::QtView view(app);
    app.dispatch([&] { app.form("MouseForm").show(); });
    p::Label& label = app.form<MouseForm>("MouseForm").Label63;
    label.setAutoSize(true);
    // With the label set to size itself, the new caption makes the model measure the text and
    // change its own width and height.
    label.setCaption("Selection by picture is Active!");
    QCoreApplication::processEvents();
    auto* shown = qobject_cast<QLabel*>(view.widgetOf(label));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->wordWrap());
    // The model's size was measured by the desktop and Qt's hint comes from the widget. Twips are
    // rounded to whole pixels on the way, so one pixel of difference is allowed; a label any
    // narrower would cut the text off.
    EXPECT_NEAR(shown->width(), shown->sizeHint().width(), 1);
    EXPECT_NEAR(shown->height(), shown->sizeHint().height(), 1);
    EXPECT_EQ(label.width(), desktop.textWidth(label.font(), "Selection by picture is Active!"));
}

}  // namespace
}  // namespace zek::test
