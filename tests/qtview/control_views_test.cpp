// Each kind of control drawn as its widget: the model's state shows at once, and the
// player's actions reach the model once, through the application's event dispatch.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <stdexcept>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"
#include "qt_test_support.h"
#include "qtview/form_window.h"
#include "qtview/qt_view.h"
#include "qtview/tab_strip.h"
#include "support/test_dir.h"

namespace zek::test {
namespace {

namespace p = zek::platform;

// A window with one or more controls of every kind the program uses.
class TestForm : public p::Form {
  public:
    // The name is handed to the base constructor, and the tests that unload or look up the form
    // spell it out again as "TestForm", so a change here has to be made there too.
    static constexpr const char* kName = "TestForm";
    // The controls are members declared below, yet they are already constructed when this body
    // runs, so it may place and caption them. Places are in twips, and the tests expect them at 15
    // twips to the pixel.
    explicit TestForm(p::Application& app) : p::Form(app, kName) {
        setCaption("Controls");
        move(0, 0, 9120, 7605);  // an inner area of 9000 x 7200 twips
        Frame1.move(150, 150, 3000, 1500);
        Frame1.setCaption("Mode");
        // An element of a control array has to be added before it can be indexed, so add(0) comes
        // ahead of each use of Option1[0]. Elements 0 and 1 both go into Frame1, which makes them
        // one group, and their positions count from the frame's corner instead of the window's.
        Option1.add(0).setCaption("First");
        Option1[0].placeIn(Frame1);
        Option1[0].move(150, 300, 1200, 300);
        Option1.add(1).setCaption("Second");
        Option1[1].placeIn(Frame1);
        Option1[1].move(1500, 300, 1200, 300);
        FrameLabel.placeIn(Frame1);
        FrameLabel.move(150, 900, 2000, 300);
        // Not placed in any container, so it belongs to the form itself and forms a group apart
        // from the two buttons in Frame1.
        Option2.move(3300, 150, 1500, 300);
        Option2.setCaption("Alone");
        Check1.move(3300, 600, 1500, 300);
        Check1.setCaption("Tick");
        Text1.move(3300, 1050, 1500, 300);
        Text2.setMultiLine(true);
        Text2.move(3300, 1500, 1500, 900);
        List1.move(5100, 150, 1800, 1500);
        Combo1.move(5100, 1800, 1800, 300);
        Label1.move(7050, 150, 1800, 450);
        Label1.setCaption("&Address:");
        Command1.move(7050, 750, 1800, 450);
        Command1.setCaption("Go");
        Grid1.move(150, 2700, 4500, 1800);
        Tabs.move(4800, 2700, 4050, 2400);
        // The number of tabs is set first, so that indexes 0 to 2 exist when their captions are
        // given.
        Tabs.setTabs(3);
        Tabs.setTabCaption(0, "One");
        Tabs.setTabCaption(1, "Two");
        Tabs.setTabCaption(2, "Three");
        // Pages count from 0: page 1 is the tab captioned "Two", so this label stays out of sight
        // while tab 0 is in front.
        OnPage1.placeIn(Tabs, 1);
        OnPage1.move(300, 600, 1500, 300);
        OnPage1.setCaption("On page two");
        Picture.move(150, 4650, 1500, 1500);
        Bar.move(1800, 4650, 2700, 600);
        // Kept off so that no tick falls into the other tests; the timer test switches it on
        // itself.
        Timer1.setEnabled(false);
    }

    p::Frame Frame1{*this, "Frame1"};
    // The one array on the form. Its handlers get the index of the element, and the widget of
    // element 2 is found under the object name "Option1(2)".
    p::ControlArray<p::OptionButton> Option1{*this, "Option1"};
    p::Label FrameLabel{*this, "FrameLabel"};
    p::OptionButton Option2{*this, "Option2"};
    p::CheckBox Check1{*this, "Check1"};
    p::TextBox Text1{*this, "Text1"};
    p::TextBox Text2{*this, "Text2"};
    p::ListBox List1{*this, "List1"};
    p::ComboBox Combo1{*this, "Combo1"};
    p::Label Label1{*this, "Label1"};
    p::CommandButton Command1{*this, "Command1"};
    p::Grid Grid1{*this, "Grid1"};
    p::TabControl Tabs{*this, "Tabs"};
    p::Label OnPage1{*this, "OnPage1"};
    p::Image Picture{*this, "Picture"};
    p::Toolbar Bar{*this, "Bar"};
    p::Timer Timer1{*this, "Timer1"};
};

using ControlViewsTest = ShownFormTest<TestForm>;

TEST_F(ControlViewsTest, controlsArePlacedInTwipsOverFifteenWithinTheirContainer) {
    auto* first = widget<QRadioButton>(form_->Option1[0]);
    auto* frame = widget<QGroupBox>(form_->Frame1);
    ASSERT_TRUE(first && frame);
    // The radio button must be a child of the group box, because its geometry below is relative to
    // its parent. From 150, 300, 1200 and 300 twips come 10, 20, 80 and 20 pixels; measured from
    // the window the same button would lie at 20, 30.
    EXPECT_EQ(first->parentWidget(), frame);
    EXPECT_EQ(first->geometry(), QRect(10, 20, 80, 20));
    EXPECT_EQ(frame->geometry(), QRect(10, 10, 200, 100));
    // The window's size is that of its inner area: 9000 / 15 = 600 and 7200 / 15 = 480. The 120
    // and 405 twips that the outer size has in addition are left to the frame and caption.
    EXPECT_EQ(window_->size(), QSize(600, 480));
    // Labels lie under the windowed controls of their container.
    EXPECT_EQ(widget<QLabel>(form_->Label1)->text(), "Address:");
}

TEST_F(ControlViewsTest, optionButtonsOfOneContainerExcludeEachOtherThroughTheModel) {
    // Both groups get a choice before the click counter is attached, so these two assignments
    // leave the count at 0.
    form_->Option1[0].setValue(true);
    form_->Option2.setValue(true);
    auto* first = widget<QRadioButton>(form_->Option1[0]);
    auto* second = widget<QRadioButton>(form_->Option1[1]);
    auto* alone = widget<QRadioButton>(form_->Option2);
    int clicks = 0;
    form_->Option1.onClick = [&](int) { ++clicks; };

    QTest::mouseClick(second, Qt::LeftButton);
    // One click changes two buttons, since the second goes on and the first goes off, but the
    // handler runs once. The button that loses its choice raises no Click of its own.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form_->Option1[1].value());
    EXPECT_FALSE(form_->Option1[0].value());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    // Another container keeps its own choice.
    EXPECT_TRUE(form_->Option2.value());
    // Qt makes radio buttons exclusive among the children of one parent, and the model does so by
    // container. The widget is checked along with the model to show that the two agree on where a
    // group ends.
    EXPECT_TRUE(alone->isChecked());

    // Clicking the chosen one again raises Click and keeps it chosen.
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(second->isChecked());
}

TEST_F(ControlViewsTest, checkBoxFollowsTheModelAndAClickTicksItOnce) {
    auto* box = widget<QCheckBox>(form_->Check1);
    int clicks = 0;
    form_->Check1.onClick = [&] { ++clicks; };
    // The box starts at 0, so one click brings the model to 1. A count of 1 shows that the
    // widget's new state, set from the model, did not return as a second click.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(form_->Check1.value(), 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(clicks, 1);

    form_->Check1.setValue(2);  // the program greys it: its own Click, none from the widget
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    // One Click came from the mouse and one from the assignment. A third would mean that the
    // widget had reported the model's own change back to it.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlViewsTest, typingIsThePlayersTextAndTheModelsTextComesBackWithoutAnEcho) {
    auto* line = widget<QLineEdit>(form_->Text1);
    ASSERT_NE(line, nullptr);
    int changes = 0;
    std::vector<int> keys;
    form_->Text1.onChange = [&] { ++changes; };
    // The handler takes the key by reference and only records it here, so the character goes on
    // into the text unchanged.
    form_->Text1.onKeyPress = [&](int& key) { keys.push_back(key); };
    // Key events are sent with the focus on the line, as they would be for a player typing.
    line->setFocus();
    QTest::keyClicks(line, "ab");
    EXPECT_EQ(form_->Text1.text(), "ab");
    // Each of the two characters is a change of its own: "a", then "ab".
    EXPECT_EQ(changes, 2);

    // The model keeps one byte to a character, 0xE9 for the accented e, while the widget holds
    // Unicode. The expected text is written as the UTF-8 pair C3 A9 so that the test does not
    // depend on the encoding of its source.
    form_->Text1.setText("caf\xe9");
    EXPECT_EQ(line->text(), QString::fromUtf8("caf\xc3\xa9"));
    // The assignment counts as the third change. If the line's own change signal were passed on as
    // typing, it would be four.
    EXPECT_EQ(changes, 3);

    QTest::keyClick(line, Qt::Key_Return);
    // Return arrives as 13, the carriage return, after the two letters. The text assigned by the
    // program adds no keys to the list.
    EXPECT_EQ(keys, (std::vector<int>{'a', 'b', 13}));
}

TEST_F(ControlViewsTest, multiLineTextKeepsCrLfInTheModel) {
    auto* edit = widget<QPlainTextEdit>(form_->Text2);
    ASSERT_NE(edit, nullptr);
    form_->Text2.setText("one\r\ntwo");
    // Qt separates the lines of a plain text edit with a single "\n", so the carriage returns
    // exist on the model's side only and are converted in both directions.
    EXPECT_EQ(edit->toPlainText(), "one\ntwo");
    edit->setFocus();
    // Typing goes in at the cursor, so it is moved behind "two" first; otherwise the new line
    // could split the text.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "3");
    // The whole text is compared: the old line break must survive the round trip through the
    // widget as one "\r\n", neither reduced to "\n" nor doubled, and the typed one must have the
    // same form.
    EXPECT_EQ(form_->Text2.text(), "one\r\ntwo\r\n3");
}

TEST_F(ControlViewsTest, listEntriesShowAtOnceAndEveryClickChooses) {
    auto* list = widget<QListWidget>(form_->List1);
    ASSERT_NE(list, nullptr);
    // The entries are added while the window is shown, and the count is read straight afterwards
    // without a turn of the event loop, so the view has to pass on each addition at once.
    for (const char* entry : {"Alpha", "Beta", "Gamma"}) {
        form_->List1.addItem(entry);
    }
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "Gamma");
    int clicks = 0;
    form_->List1.onClick = [&] { ++clicks; };

    // An item view gets its mouse events on its viewport, and visualItemRect() is in the
    // viewport's coordinates. The click therefore goes there and not to the list widget itself.
    const QPoint beta = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beta);
    EXPECT_EQ(form_->List1.listIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // The second click leaves the current row as it is, so a view that listened only for a change
    // of row would miss it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beta);
    EXPECT_EQ(clicks, 2) << "a click on the chosen entry is a Click too";

    form_->List1.removeItem(0);
    EXPECT_EQ(list->count(), 2);
    // Beta was chosen at index 1. With Alpha gone it moves up to index 0 and the choice moves with
    // it.
    EXPECT_EQ(list->currentRow(), 0);
    form_->List1.clear();
    EXPECT_EQ(list->count(), 0);
}

TEST_F(ControlViewsTest, scrollingAListMovesItsTopIndex) {
    auto* list = widget<QListWidget>(form_->List1);
    ASSERT_NE(list, nullptr);
    // The list is 1500 twips high, which is 100 pixels, so forty entries cannot all fit and there
    // is something to scroll.
    for (int i = 0; i < 40; ++i) {
        form_->List1.addItem("Entry " + std::to_string(i));
    }
    // The view sets its scroll range when it lays out its items, which Qt defers.
    list->doItemsLayout();
    QCoreApplication::processEvents();
    // A scroll bar clamps its value to its range. Without a maximum above 3 the next step would
    // set less than 3, and the test would fail for a reason other than the one it looks for.
    ASSERT_GT(list->verticalScrollBar()->maximum(), 3);
    list->verticalScrollBar()->setValue(3);
    // The bar counts in entries, not in pixels, so a value of 3 puts entry 3 at the top.
    EXPECT_EQ(form_->List1.topIndex(), 3);
    list->verticalScrollBar()->setValue(0);
    EXPECT_EQ(form_->List1.topIndex(), 0);
}

TEST_F(ControlViewsTest, comboPickTypeAndEnter) {
    auto* combo = widget<QComboBox>(form_->Combo1);
    ASSERT_NE(combo, nullptr);
    form_->Combo1.addItem("Help file");
    form_->Combo1.addItem("Home page");
    // This text names neither entry, so nothing is chosen yet, and the Down key has the first
    // entry to go to.
    form_->Combo1.setText("Click on the down arrow");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Click on the down arrow");
    int clicks = 0;
    std::vector<int> keys;
    form_->Combo1.onClick = [&] { ++clicks; };
    form_->Combo1.onKeyPress = [&](int& key) { keys.push_back(key); };
    combo->setFocus();

    QTest::keyClick(combo, Qt::Key_Down);  // picks the first entry
    EXPECT_EQ(form_->Combo1.listIndex(), 0);
    EXPECT_EQ(form_->Combo1.text(), "Help file");
    EXPECT_EQ(clicks, 1);

    // Selecting everything first makes the typed characters replace "Help file" instead of being
    // added to it.
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);  // the player types over it
    QTest::keyClicks(combo, "Home page");
    EXPECT_EQ(form_->Combo1.text(), "Home page");
    // The choice moves from entry 0 to entry 1 by the text alone. No Click goes with it, as the
    // count below is still 1 from the Down key.
    EXPECT_EQ(form_->Combo1.listIndex(), 1) << "typed text that names an entry chooses it";

    // By default an editable QComboBox answers Return by picking the matching entry or inserting
    // the text as a new one. Neither may reach the model, which gets the key alone.
    QTest::keyClick(combo, Qt::Key_Return);
    // The typed letters may stand in the list as well, so only the last key is looked at.
    EXPECT_EQ(keys.back(), 13);
    EXPECT_EQ(clicks, 1) << "Enter is only a key, the widget picks nothing";
    EXPECT_EQ(combo->count(), 2) << "and adds nothing";
}

TEST_F(ControlViewsTest, gridShowsCellsColoursHiddenRowsAndItsHeader) {
    p::Grid& grid = form_->Grid1;
    grid.setRows(4);
    grid.setCols(3);
    // One fixed row and no fixed column: the model's row 0 becomes the table's header, its row r
    // is table row r - 1, and its columns keep their numbers. Tests that use the table's own
    // indexes have to allow for this shift.
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setTextMatrix(0, 0, "Folder");
    grid.setTextMatrix(1, 0, "Fone");
    grid.setTextMatrix(2, 0, "Ftwo");
    grid.setTextMatrix(3, 0, "hidden");
    grid.setCellBackColor(2, 0, p::rgb(192, 255, 192));
    // A system colour is not an RGB value, so the view has to look it up in the palette; the check
    // below compares it with the palette's button colour.
    grid.setCellBackColor(1, 1, p::SystemColour::ButtonFace);
    // A height of 0 hides the row. The model's row 3 is table row 2, and it still counts among the
    // three rows of the table.
    grid.setRowHeight(3, 0);
    grid.setColWidth(0, 1500);
    auto* table = widget<QTableWidget>(grid);
    ASSERT_NE(table, nullptr);

    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Folder");
    EXPECT_EQ(table->item(0, 0)->text(), "Fone");
    EXPECT_EQ(table->item(1, 0)->background().color(), QColor(192, 255, 192));
    EXPECT_EQ(table->item(0, 0)->background().style(), Qt::NoBrush) << "colour 0 is normal";
    EXPECT_EQ(table->item(0, 1)->background().color(),
              QApplication::palette().color(QPalette::Button));
    EXPECT_TRUE(table->isRowHidden(2));
    // 1500 twips / 15 = 100 pixels.
    EXPECT_EQ(table->columnWidth(0), 100);

    int clicks = 0;
    grid.onClick = [&] { ++clicks; };
    // Table row 1 and column 2 stand for row 2 and column 2 of the model. The click makes that
    // cell the current one and also the one under the mouse, which the grid keeps as separate
    // values.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 2)).center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(grid.mouseRow(), 2);

    // The program's own colour change shows at once.
    grid.setCellBackColor(2, 0, 0);
    // Colour 0 removes the green of the cell. The brush must be gone altogether, since a black
    // brush would also have a colour of 0.
    EXPECT_EQ(table->item(1, 0)->background().style(), Qt::NoBrush);
    grid.setRowHeight(3, 240);
    EXPECT_FALSE(table->isRowHidden(2));
}

// A column of width 0 is hidden: making one of its cells current, as the install does with
// the mark column of the flight-model grid, leaves the columns shown where they were instead
// of scrolling them aside.
TEST_F(ControlViewsTest, aCurrentCellInAColumnOfWidthZeroScrollsNothing) {
    p::Grid& grid = form_->Grid1;
    grid.setRows(12);
    grid.setCols(5);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // Only columns 2 and 3 have a width: 600 / 15 = 40 and 3900 / 15 = 260 pixels. Together they
    // fill the grid's 300 pixels, so a scroll towards column 4 would show at once in the position
    // of column 2.
    const int widths[] = {0, 0, 600, 3900, 0};
    for (int c = 0; c < 5; ++c) {
        grid.setColWidth(c, widths[c]);
    }
    auto* table = widget<QTableWidget>(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isColumnHidden(4));
    EXPECT_FALSE(table->isColumnHidden(2));
    // Row and column are set one after the other, so the current cell moves twice before it rests
    // in the last row of the hidden column.
    grid.setRow(11);
    grid.setCol(4);
    grid.setTextMatrix(11, 4, "S");
    EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
    // Columns 0 and 1 are hidden and take up no room, which is why column 2 starts at the left
    // edge.
    EXPECT_EQ(table->columnViewportPosition(2), 0) << "the slot column stays in view";

    // Given a width again, the column shows again.
    grid.setColWidth(4, 300);
    EXPECT_FALSE(table->isColumnHidden(4));
    // 300 twips / 15 = 20 pixels: the column takes its new width and not one left over from before
    // it was hidden.
    EXPECT_EQ(table->columnWidth(4), 20);
}

TEST_F(ControlViewsTest, movingOverAGridCellIsAMouseMoveWithThatCell) {
    p::Grid& grid = form_->Grid1;
    grid.setRows(3);
    grid.setCols(2);  // row 0 and column 0 are fixed: the table shows one column
    int moves = 0;
    grid.onMouseMove = [&] { ++moves; };
    auto* table = widget<QTableWidget>(grid);
    ASSERT_NE(table, nullptr);
    // Cell 1, 0 of the table is row 2, column 1 of the model, because here a fixed row and a fixed
    // column both come off.
    const QPoint cell = table->visualRect(table->model()->index(1, 0)).center();
    QTest::mouseMove(table->viewport(), cell);
    // How many move events Qt delivers for one jump of the pointer is left open, so the count has
    // only a lower bound. The cell is exact.
    EXPECT_GE(moves, 1);
    EXPECT_EQ(grid.mouseRow(), 2);
    EXPECT_EQ(grid.mouseCol(), 1);
}

TEST_F(ControlViewsTest, tabPagesShowTheControlsOfTheTabInFrontAndUnavailableTabsAreGrey) {
    p::TabControl& tabs = form_->Tabs;
    tabs.setTabEnabled(2, false);
    // The strip is part of the tab control's widget, so it is looked up among the window's
    // children by its type.
    auto* bar = window_->findChild<qtview::TabStrip*>();
    auto* onPage = widget<QLabel>(form_->OnPage1);
    ASSERT_TRUE(bar && onPage);
    EXPECT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tab(1).caption, "Two");
    EXPECT_FALSE(bar->tab(2).enabled);
    // isVisibleTo() asks whether the label would show along with the window. Page 1 is behind tab
    // 0 here, so it does not.
    EXPECT_FALSE(onPage->isVisibleTo(window_));
    // Placed relative to the tab control's own corner.
    EXPECT_EQ(onPage->mapTo(window_, QPoint(0, 0)), QPoint((4800 + 300) / 15, (2700 + 600) / 15));

    int clicks = 0;
    tabs.onClick = [&] { ++clicks; };
    // The strip draws its tabs itself, so the place to click is asked from tabRect() and not
    // worked out from the captions.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs.tab(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(onPage->isVisibleTo(window_));

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(tabs.tab(), 1) << "an unavailable tab cannot be chosen";
    EXPECT_EQ(clicks, 1);

    // This change comes from the program: the strip has to follow, and the page of tab 1 has to go
    // out of sight again.
    tabs.setTab(0);
    EXPECT_EQ(bar->current(), 0);
    EXPECT_FALSE(onPage->isVisibleTo(window_));
}

TEST_F(ControlViewsTest, labelsAndFramesTakeTheirClicksFromTheMouse) {
    auto* label = widget<QLabel>(form_->FrameLabel);
    int labelClicks = 0, labelDouble = 0, frameClicks = 0;
    form_->FrameLabel.onClick = [&] { ++labelClicks; };
    form_->FrameLabel.onDblClick = [&] { ++labelDouble; };
    form_->Frame1.onClick = [&] { ++frameClicks; };
    // A label and a group box have no clicked signal for a plain press, so the view has to make
    // Click and DblClick out of mouse events.
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseDClick(label, Qt::LeftButton);
    // A single click and then a double click were made, and each handler ran once: the double
    // click is not counted as a further Click.
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(labelDouble, 1);
    EXPECT_EQ(frameClicks, 0) << "the label's clicks are not the frame's";
    // The frame is 200 by 100 pixels, and the point 190, 90 near its lower right corner is clear
    // of the label and of both option buttons, so the press lands on the frame itself.
    QTest::mouseClick(widget<QGroupBox>(form_->Frame1), Qt::LeftButton, {}, QPoint(190, 90));
    EXPECT_EQ(frameClicks, 1);
}

TEST_F(ControlViewsTest, aLabelThatSizesItselfTakesTheSizeTheModelMeasured) {
    auto* label = widget<QLabel>(form_->Label1);
    form_->Label1.setAutoSize(true);
    form_->Label1.setCaption("A caption much longer than the label was drawn");
    // The model measures the text through the desktop and sets its own width; the widget takes
    // that width over and does not measure again.
    EXPECT_EQ(
        form_->Label1.width(),
        desktop_.textWidth(form_->Label1.font(), "A caption much longer than the label was drawn"));
    // Adding 7 before the division rounds to the nearest pixel: 1807 twips give 120 pixels and
    // 1808 give 121.
    EXPECT_EQ(label->width(), (form_->Label1.width() + 7) / 15);
    // The label was placed 1800 twips wide, 120 pixels. A larger width shows that it really grew
    // and that the match above is not merely the old size.
    EXPECT_GT(label->width(), 1800 / 15);
    EXPECT_FALSE(label->wordWrap());
}

TEST_F(ControlViewsTest, picturesAreReadFromTheirFileWhateverItsName) {
    TestDir dir;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The name has no extension, so the format is named when saving, and the reader has to tell it
    // from the content of the file.
    ASSERT_TRUE(image.save(QString::fromStdString(dir.path("mypic")), "BMP"));
    auto* label = widget<QLabel>(form_->Picture);
    form_->Picture.setPicture(dir.path("MYPIC"));  // names match case-blind
    // Without stretching, the picture keeps its own 30 by 20 pixels in the 100 by 100 control.
    EXPECT_EQ(label->pixmap().size(), QSize(30, 20));
    // Stretched over the square control, the 3:2 picture fills its width and keeps its
    // proportions: centred, with the control's own background above and below it.
    form_->Picture.setStretch(true);
    // The drawn widget is grabbed because the pixmap alone does not tell where it lies. At a width
    // of 100 the picture is about 67 high, leaving bands of some 16 pixels: rows 5 and 95 fall
    // into them, and the points in row 50 fall on the picture.
    const QImage shown = label->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(100, 100));
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(2, 50), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(50, 5), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(50, 95), QColor(Qt::red));
    form_->Picture.setStretch(false);
    form_->Picture.setPicture(dir.path("missing.jpg"));
    // A file that cannot be found clears the picture; the red one must not stay behind.
    EXPECT_TRUE(label->pixmap().isNull());
}

TEST_F(ControlViewsTest, toolbarButtonsRaiseButtonClickWithTheirKey) {
    form_->Bar.addButton({"Back", "Back", "Back"});
    form_->Bar.addButton({"Home", "Home", "Home"});
    auto* bar = widget<QToolBar>(form_->Bar);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    std::string pressed;
    form_->Bar.onButtonClick = [&](const std::string& key) { pressed = key; };
    // The action is triggered directly, so the test does not depend on where the toolbar puts its
    // buttons. Index 1 is the second button added, and its key is what the handler gets.
    bar->actions()[1]->trigger();
    EXPECT_EQ(pressed, "Home");
}

TEST_F(ControlViewsTest, anEnabledTimerTicksThroughTheModel) {
    int ticks = 0;
    form_->Timer1.onTimer = [&] { ++ticks; };
    form_->Timer1.setInterval(5);
    form_->Timer1.setEnabled(true);
    // Two ticks show that the timer repeats and does not stop after its first. The 2000 ms are
    // only a limit for a slow machine; the wait ends as soon as the condition holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
    form_->Timer1.setEnabled(false);
    const int stopped = ticks;
    // Fifty milliseconds are ten intervals of 5 ms, time enough for a timer still running to give
    // itself away.
    QTest::qWait(50);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(ControlViewsTest, anArrayMemberLoadedLaterGetsItsWidgetAndLosesItWhenUnloaded) {
    // The window is already up, so the view has to notice a control that was not there when it
    // built the others.
    p::OptionButton& third = form_->Option1.add(2);
    third.placeIn(form_->Frame1);
    third.setCaption("Third");
    // The widget is looked for after a turn of the event loop, which gives the view the chance to
    // create it.
    QCoreApplication::processEvents();
    auto* added = window_->findChild<QRadioButton*>("Option1(2)");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(), "Third");
    EXPECT_EQ(added->parentWidget(), widget<QGroupBox>(form_->Frame1));

    form_->Option1.remove(2);
    // The next event finds the control gone: its widget neither acts nor stays.
    QTest::mouseClick(widget<QRadioButton>(form_->Option1[0]), Qt::LeftButton);
    EXPECT_TRUE(form_->Option1[0].value());
    EXPECT_EQ(view_->widgetOf(form_->Option1[0])->isVisible(), true);
    // The widget may outlive its control until the loop runs once more, so its absence is checked
    // only after that.
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->findChild<QRadioButton*>("Option1(2)"), nullptr);
}

TEST_F(ControlViewsTest, anErrorInAHandlerIsReportedAndTheWindowGoesOn) {
    // An exception must not travel through Qt's event loop, so it has to be caught between the
    // handler and the widget. It ends up as one message on the desktop, and the program stays
    // alive.
    form_->Command1.onClick = [] { throw p::RuntimeError(p::BasicError::SubscriptOutOfRange); };
    QTest::mouseClick(widget<QPushButton>(form_->Command1), Qt::LeftButton);
    ASSERT_EQ(desktop_.messages().size(), 1u);
    EXPECT_NE(desktop_.messages()[0].text.find("Subscript out of range"), std::string::npos);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(app_.ended());
}

TEST_F(ControlViewsTest, aHandlerThatUnloadsItsOwnWindowEndsTheProgramWhenNoneIsLeft) {
    // The button is still handling its mouse event while its form is unloaded, so the window
    // cannot be destroyed on the spot. The view gives it up at once, as window() shows by
    // returning null, and the object itself goes later. From here on form_ must not be used.
    form_->Command1.onClick = [this] { app_.unload("TestForm"); };
    QTest::mouseClick(widget<QPushButton>(form_->Command1), Qt::LeftButton);
    EXPECT_FALSE(app_.isLoaded("TestForm"));
    EXPECT_EQ(view_->window("TestForm"), nullptr);
    EXPECT_TRUE(app_.ended()) << "no window of the program is left";
    EXPECT_TRUE(desktop_.processEnded());
    QCoreApplication::processEvents();  // the window goes once its event is over
}

TEST_F(ControlViewsTest, thePlayersResizeReachesTheModel) {
    int resizes = 0;
    form_->onResize = [&] { ++resizes; };
    // The resize starts at the widget, as it does when the player drags the border. 700 and 500
    // pixels become 10500 and 7500 twips, and a count of 1 shows that the model's new size did not
    // return as a second resize.
    window_->resize(700, 500);
    EXPECT_EQ(form_->scaleWidth(), 700 * 15);
    EXPECT_EQ(form_->scaleHeight(), 500 * 15);
    EXPECT_EQ(resizes, 1);
    // The program's own change of something else leaves the player's size alone.
    form_->setCaption("Still big");
    // A caption change makes the view update the window, and that update must not put back the 600
    // by 480 pixels the form was given at first.
    EXPECT_EQ(window_->size(), QSize(700, 500));
}

TEST_F(ControlViewsTest, aClosedWindowWithACloseBoxIsUnloaded) {
    int unloads = 0;
    form_->onUnload = [&] { ++unloads; };
    window_->close();
    // close() goes through Qt's close event, from which the view unloads the form. The handler
    // must run once, though both the window and the form are going away.
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(app_.isLoaded("TestForm"));
}

TEST(ControlViewsHidden, aHiddenFormFillsItsListsWhenItIsShown) {
    // Set up by hand, because the form has to stay hidden at first. The desktop outlives the
    // application and the application outlives the view, since locals are destroyed in reverse
    // order.
    p::ScriptedDesktop desktop;
    p::Application app(desktop);
    app.registerForm("TestForm", [](p::Application& a) { return std::make_unique<TestForm>(a); });
    qtview::QtView view(app);
    // Asking for the form loads it without showing it, so the view already has a window and
    // widgets for it while nothing is visible.
    auto& form = app.form<TestForm>("TestForm");
    for (int i = 0; i < 50; ++i) {
        form.List1.addItem("Entry " + std::to_string(i));
    }
    form.List1.setListIndex(7);
    auto* list = qobject_cast<QListWidget*>(view.widgetOf(form.List1));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(view.window("TestForm")->isVisible());
    form.show();
    // The entries and the choice were made before the form was visible. Both have to be there once
    // show() returns, without a turn of the event loop.
    EXPECT_EQ(list->count(), 50);
    EXPECT_EQ(list->currentRow(), 7);
}

}  // namespace
}  // namespace zek::test
