// What a player sees of the selector's windows: unavailable controls greyed, colours as the
// program gives them, every tab of every edition readable and clickable, the windows kept out
// of the task bar, the browser's frame on the screen, lists showing whole rows, and the
// aircraft table editor opening with no aircraft chosen.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>

#include "app/app_forms.h"
#include "app/form2.h"
#include "core/program.h"
#include "edition/edition.h"
#include "gamedata/airgrid.h"
#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"
#include "qt_test_support.h"
#include "qtview/colours.h"
#include "qtview/form_window.h"
#include "qtview/qt_view.h"
#include "qtview/tab_strip.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::test {
namespace {

namespace p = zek::platform;

// How many pixels of the picture are nearly black (a caption in the default text colour).
int darkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three comparisons together decide between 1 and 0. A pixel of 30, 30, 30 counts,
            // while pure red does not because of its red part, so a red button face adds nothing.
            count += c.red() < 40 && c.green() < 40 && c.blue() < 40 ? 1 : 0;
        }
    }
    return count;
}

// How many pixels of the picture have exactly this colour.
int pixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // rgb() leaves transparency out, so only red, green and blue are compared, and a
            // blended edge pixel does not count.
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// A small form with one control of each kind that the look tests examine. The controls are members
// with their own initialisers, so they exist before the constructor body sets them up.
class LookForm : public p::Form {
  public:
    // ShownFormTest registers the form and looks up its window under this name, so it must be the
    // name given to the base class.
    static constexpr const char* kName = "LookForm";
    explicit LookForm(p::Application& app) : p::Form(app, kName) {
        move(0, 0, 6120, 4605);
        // 1500 x 450 twips make a button of 100 x 30 pixels.
        Reset.move(150, 150, 1500, 450);
        Reset.setCaption("Reset All");
        Reset.setStyle(1);
        Reset.setBackColor(p::rgb(255, 0, 0));
        Cheat.move(150, 750, 2400, 300);
        Cheat.setCaption("Activate the cheatcheck");
        Cheat.setForeColor(p::rgb(255, 0, 0));
        // The list is 100 pixels high and gets twenty entries, more than fit at usual font sizes,
        // so its last visible row could be cut.
        Entries.move(3000, 150, 1800, 1500);
        for (int i = 0; i < 20; ++i) {
            Entries.addItem("Entry " + std::to_string(i));
        }
        Folders.move(150, 1650, 2700, 1500);
        Folders.setCols(2);
        Folders.setRows(30);
        Folders.setFixedRows(1);
        Folders.setFixedCols(0);
        // Starts at 1 because row 0 is the fixed row, which is drawn as the table's header.
        for (int r = 1; r < 30; ++r) {
            Folders.setTextMatrix(r, 0, "F-Set " + std::to_string(r));
        }
    }
    p::CommandButton Reset{*this, "Reset"};
    p::CheckBox Cheat{*this, "Cheat"};
    p::ListBox Entries{*this, "Entries"};
    p::Grid Folders{*this, "Folders"};
};

using WindowLookTest = ShownFormTest<LookForm>;

// Compares pictures of the button before and after it is made unavailable, since the colours that
// count are the ones drawn and not those set in a palette.
TEST_F(WindowLookTest, aColouredButtonShowsItsOwnColourAndGreysItsCaptionWhileUnavailable) {
    auto* button = widget<QPushButton>(form_->Reset);
    ASSERT_NE(button, nullptr);
    const QImage enabled = button->grab().toImage();
    // Red as given, not a lighter shade of it, over nearly the whole face.
    EXPECT_GT(pixelsOf(enabled, QColor(255, 0, 0)), enabled.width() * enabled.height() / 2);

    form_->Reset.setEnabled(false);
    const QImage disabled = button->grab().toImage();
    EXPECT_NE(disabled, enabled) << "an unavailable button must not look available";
    // Also proves that darkPixels can see this caption at all; without that, the zero expected of
    // the unavailable button would mean nothing.
    EXPECT_GT(darkPixels(enabled), 0) << "an available caption is black";
    EXPECT_EQ(darkPixels(disabled), 0) << "an unavailable caption is greyed";
    EXPECT_GT(pixelsOf(disabled, QColor(255, 0, 0)), disabled.width() * disabled.height() / 2);
}

TEST_F(WindowLookTest, aControlWithItsOwnTextColourGreysWhileUnavailable) {
    auto* box = widget<QCheckBox>(form_->Cheat);
    ASSERT_NE(box, nullptr);
    // The palette holds both colours from the start, one for each state, so Qt switches between
    // them by itself when the control becomes unavailable.
    EXPECT_EQ(box->palette().color(QPalette::Active, box->foregroundRole()), QColor(255, 0, 0));
    EXPECT_EQ(box->palette().color(QPalette::Disabled, box->foregroundRole()), qtview::greyText());
    const QImage enabled = box->grab().toImage();
    form_->Cheat.setEnabled(false);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_NE(box->grab().toImage(), enabled);
}

TEST_F(WindowLookTest, aListShowsWholeRowsOnly) {
    auto* list = widget<QListWidget>(form_->Entries);
    ASSERT_NE(list, nullptr);
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    // The frame is drawn at the top and at the bottom, hence twice its width.
    const int inside = list->height() - 2 * list->frameWidth();
    EXPECT_EQ(inside % row, 0) << "no half row at the bottom";
    // The list may shrink to fit whole rows but must not grow past its 100 pixels, and it must
    // lose less than one row. With rows of 17 pixels and a frame of 1, five rows fit in the 98
    // inside: the height is 87, which lies above 83.
    EXPECT_LE(list->height(), 1500 / 15);
    EXPECT_GT(list->height(), 1500 / 15 - row);
}

TEST_F(WindowLookTest, aGridShowsWholeRowsOnly) {
    auto* table = widget<QTableWidget>(form_->Folders);
    ASSERT_NE(table, nullptr);
    const int row = table->rowHeight(0);
    ASSERT_GT(row, 0);
    // The header takes height as well but is not one of the rows, so it is subtracted before the
    // remainder is taken.
    const int inside =
        table->height() - 2 * table->frameWidth() - table->horizontalHeader()->height();
    EXPECT_EQ(inside % row, 0) << "no half row at the bottom";
    EXPECT_LE(table->height(), 1500 / 15);
    EXPECT_GT(table->height(), 1500 / 15 - row);
}

TEST_F(WindowLookTest, aListThatGetsTheFocusChoosesNothingByItself) {
    int clicks = 0;
    // Counts the clicks that the model reports, since a choice made by the focus alone would reach
    // the program as if the player had clicked.
    form_->Entries.onClick = [&] { ++clicks; };
    auto* list = widget<QListWidget>(form_->Entries);
    ASSERT_NE(list, nullptr);
    window_->activateWindow();
    // Qt's item views make an item current when they get the focus and have none, and that must
    // not pass for a choice in the model.
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(form_->Entries.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST_F(WindowLookTest, aWindowThatTheProgramPlacesOffTheScreenKeepsItsFrameOnIt) {
    const QRect available = window_->screen()->availableGeometry();
    // -3000 and -1500 twips put the window 200 pixels left of the screen and 100 above it.
    app_.dispatch([this] { form_->move(-3000, -1500, 6120, 4605); });
    // The window's position may settle only after further events, so the loop runs for a moment
    // before the frame is measured.
    QTest::qWait(300);
    // The frame geometry includes the title bar, which the player needs in order to move the
    // window.
    EXPECT_GE(window_->frameGeometry().left(), available.left());
    EXPECT_GE(window_->frameGeometry().top(), available.top());
}

// The selector itself, each edition started on a small game folder and collection.
class EditionWindowsTest : public testing::Test {
  protected:
    // LastZEKDir is written here for all tests of this fixture, so editions that read it go
    // straight to the main window.
    void SetUp() override {
        dir_.createFile("EAW/eaw.exe", "MZ pretend game");
        dir_.createFile("EAW/eaw.ini", "[Main]\r\nScreenWidth=800\r\n");
        // The size is 4 + 30 * 216 = 6484 zero bytes.
        dir_.createFile("EAW/planes.dat", std::string(4 + 30 * 216, '\0'));
        dir_.createFile("EAW/LastZEKDir", dir_.path("ZEK") + "\r\n");
        dir_.createFile("ZEK/linkscreen", "<html><title>Links</title></html>");
        dir_.createFile("ZEK/zek.ini", "Flight models:F\r\n");
        dir_.createFile("ZEK/FoldersLoaded.txt", "");
        dir_.createDir("ZEK/Fdemo set");
    }

    // Can be called again within one test to go on to the next edition. The old view and program
    // go first, because they use the old desktop, which the assignment below destroys.
    void start(int edition) {
        view_.reset();
        program_.reset();
        desktop_ = std::make_unique<RecordingQtDesktop>(
            qtview::QtDesktop::Options{.currentDirectory = dir_.path("EAW"),
                                       .lockPath = QString::fromStdString(dir_.path("lock"))});
        program_ = selector::makeProgram(Edition(edition), *desktop_);
        view_ = std::make_unique<qtview::QtView>(*program_);
        program_->start();
        // An edition that keeps no last collection asks for the folders each time.
        p::Form* locator = program_->loadedForm("Form2");
        // The locator may be missing, or loaded but hidden after it has handed over; only a
        // visible one is still waiting for an answer.
        if (locator != nullptr && locator->visible()) {
            app::Form2& form2 = app::locator(*program_);
            form2.Label1.setCaption(dir_.path("ZEK"));
            form2.Label3.setCaption(dir_.path("EAW"));
            // The folders are put straight into the labels, and the OK button is then pressed
            // through dispatch, the way an event of the player reaches the program.
            program_->dispatch([&form2] { form2.Command1.playerClick(); });
        }
        // Lets the layout and paint events run, so that sizes and positions are final when a test
        // reads them.
        QApplication::processEvents();
    }

    // The view goes before the program it shows, and the program before the desktop it runs on.
    void TearDown() override {
        view_.reset();
        program_.reset();
        desktop_.reset();
    }

    TestDir dir_;
    std::unique_ptr<RecordingQtDesktop> desktop_;
    std::unique_ptr<core::Program> program_;
    std::unique_ptr<qtview::QtView> view_;

    // A player's click on a control of the main window.
    void clickMain(const char* control) {
        // A failed ASSERT leaves only this helper, so the tests check for the window they expect
        // after calling it.
        p::Control* found = program_->form("ZEKForm").findControl(control);
        ASSERT_NE(found, nullptr) << control;
        program_->dispatch([found] { found->playerClick(); });
    }
};

TEST_F(EditionWindowsTest, everyTabOfEveryEditionCanBeReadAndClicked) {
    for (int edition : Edition::deliverables()) {
        start(edition);
        const std::string name = Edition(edition).name();
        int strips = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Other top-level widgets may exist beside the form windows; the cast gives null for
            // these and they are skipped.
            auto* window = qobject_cast<qtview::FormWindow*>(top);
            if (window == nullptr || !window->isVisible()) {
                continue;
            }
            for (auto* strip : window->findChildren<qtview::TabStrip*>()) {
                // Asks whether the strip would show inside this window, which leaves out strips on
                // pages that are not in front.
                if (!strip->isVisibleTo(window)) {
                    continue;
                }
                ++strips;
                for (int i = 0; i < strip->count(); ++i) {
                    if (!strip->tab(i).visible) {
                        continue;
                    }
                    const QString caption = strip->tab(i).caption;
                    const QRect rect = strip->tabRect(i);
                    // The caption is measured in the strip's own font, so a tab narrower than its
                    // text counts as cut.
                    EXPECT_GE(rect.width(), strip->fontMetrics().horizontalAdvance(caption))
                        << name << ": tab \"" << caption.toStdString() << "\" is cut";
                    const QPoint centre = strip->mapTo(window, rect.center());
                    // childAt gives the topmost child at a point in window coordinates. Anything
                    // lying over the tab would be returned instead of the strip, and would take
                    // the player's click.
                    EXPECT_EQ(window->childAt(centre), strip)
                        << name << ": tab \"" << caption.toStdString() << "\" lies under "
                        << (window->childAt(centre)
                                ? window->childAt(centre)->objectName().toStdString()
                                : std::string("nothing"));
                    // A tab that reaches beyond the strip would be cut off at the edge, even if
                    // its own width is enough.
                    EXPECT_TRUE(strip->rect().contains(rect)) << name << " tab " << i;
                }
            }
        }
        // Without this count an edition that shows no strip would pass, because the loops above
        // would check nothing.
        EXPECT_GE(strips, 1) << name << " shows no tabs";
        // front() is safe on an empty list here, because gtest evaluates the streamed text only
        // when the check fails.
        EXPECT_TRUE(desktop_->messages.empty()) << name << ": " << desktop_->messages.front();
    }
}

// However many rows the tabs take at the font they are drawn in, what stands on a page
// starts below the last row: at the window's own font, and when a larger font makes the
// tabs take more rows.
TEST_F(EditionWindowsTest, pageContentStartsBelowTheLastRowOfTabs) {
    for (int edition : Edition::deliverables()) {
        start(edition);
        const std::string name = Edition(edition).name();
        qtview::FormWindow* window = view_->window("ZEKForm");
        ASSERT_NE(window, nullptr) << name;
        // The pointers belong to the windows of this edition and must not be used after the next
        // start().
        const auto strips = window->findChildren<qtview::TabStrip*>();
        ASSERT_FALSE(strips.empty()) << name;
        // The normal size comes first, because the enlarged font stays on the strip afterwards.
        for (const double scale : {1.0, 4.0}) {
            int checked = 0;
            for (auto* strip : strips) {
                // Read before the font changes, to compare with the number of rows after it.
                const int rows = strip->rowCount();
                if (scale != 1.0) {
                    QFont larger = strip->font();
                    // A font sized in points reports -1 as its pixel size, so it has to be
                    // enlarged by its point size instead: 9 points become 36.
                    if (larger.pixelSize() > 0) {
                        larger.setPixelSize(static_cast<int>(larger.pixelSize() * scale));
                    } else {
                        larger.setPointSizeF(larger.pointSizeF() * scale);
                    }
                    strip->setFont(larger);
                    // The new row count and the moved pages depend on events that the font change
                    // has queued.
                    QApplication::processEvents();
                    // Makes sure that the larger font really led to more rows; otherwise the
                    // second pass would repeat the first.
                    EXPECT_GT(strip->rowCount(), rows) << name;
                }
                QWidget* container = strip->parentWidget();
                for (QWidget* page :
                     container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // The pages are siblings of the strip and are recognised by "/page" in their
                    // object name; the strip itself and other siblings are passed over.
                    if (!page->objectName().contains("/page")) {
                        continue;
                    }
                    for (QWidget* child :
                         page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                        if (child->isHidden()) {
                            continue;
                        }
                        ++checked;
                        // Both sides are in the container's coordinates: the child's top is mapped
                        // to it, and the strip is a direct child of it. If the strip starts at 0
                        // and is 40 high, a child at 40 just passes.
                        EXPECT_GE(child->mapTo(container, QPoint(0, 0)).y(),
                                  strip->y() + strip->height())
                            << name << " at " << scale << ": " << child->objectName().toStdString()
                            << " on " << page->objectName().toStdString()
                            << " lies under the tabs (" << strip->rowCount() << " rows)";
                    }
                }
            }
            // Shows that at least one control was compared at this size, so that a change of page
            // names cannot empty the test unnoticed.
            EXPECT_GT(checked, 0) << name;
        }
    }
}

TEST_F(EditionWindowsTest, theLocatorAndTheBrowserStayOutOfTheTaskBar) {
    start(45);
    qtview::FormWindow* main = view_->window("ZEKForm");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowType(), Qt::Window) << "the main window has its task-bar entry";
    qtview::FormWindow* locator = view_->window("Form2");
    // The locator has handed over and is hidden, but it is still loaded, so its window type can be
    // read.
    ASSERT_NE(locator, nullptr);
    // A tool window gets no task-bar entry of its own on the usual desktops.
    EXPECT_EQ(locator->windowType(), Qt::Tool);

    // Label3 of the main window is the links label, and a click on it opens the browser.
    clickMain("Label3");
    qtview::FormWindow* browser = view_->window("frmBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_NE(browser->windowType(), Qt::Window);
    // Being out of the task bar must not cost the browser its close box.
    EXPECT_TRUE(browser->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(EditionWindowsTest, theBrowserFillsTheScreenWithItsFrameOnIt) {
    start(45);
    clickMain("Label3");
    qtview::FormWindow* browser = view_->window("frmBrowser");
    ASSERT_NE(browser, nullptr);
    // The frame's size is known only once the window system has placed the window, so the test
    // waits before it measures.
    QTest::qWait(300);
    const QRect available = browser->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(browser->frameGeometry()))
        << "frame " << browser->frameGeometry().x() << "," << browser->frameGeometry().y();
    // Containment alone would also hold for a small window in the middle, so the corner is checked
    // as well.
    EXPECT_EQ(browser->frameGeometry().topLeft(), available.topLeft());
}

TEST_F(EditionWindowsTest, theAircraftTableEditorOpensWithNoAircraftChosen) {
    start(45);
    clickMain("Command13");
    qtview::FormWindow* editor = view_->window("Airgrid");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    auto* list = editor->findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    editor->activateWindow();
    // Gives the list the focus for the reason Qt uses when a window becomes active, which is what
    // happens when a player opens the editor.
    list->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    // loadedForm gives the base type, and the cast reaches the editor's own list and its record
    // state; it yields null if another form type has that name.
    auto* airgrid = dynamic_cast<gamedata::Airgrid*>(program_->loadedForm("Airgrid"));
    ASSERT_NE(airgrid, nullptr);
    // Model, editor state and widget are checked one by one, since the focus could select a row in
    // the widget without the model knowing, or the other way round.
    EXPECT_EQ(airgrid->List1.listIndex(), -1);
    EXPECT_FALSE(airgrid->RecordShown());
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

}  // namespace
}  // namespace zek::test
