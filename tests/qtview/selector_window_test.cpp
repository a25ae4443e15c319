// The selector drawn with Qt: the locator waits or hands over at once, the player's clicks
// reach the model and the model's changes show at once.

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/app_forms.h"
#include "app/form2.h"
#include "app/main_pages.h"
#include "core/program.h"
#include "edition/edition.h"
#include "qt_test_support.h"
#include "qtview/form_window.h"
#include "qtview/qt_view.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::test {
namespace {

// A game folder and a collection folder the selector can start on.
class SelectorWindowTest : public testing::Test {
  protected:
    // Writes only the files and starts nothing, so that a test can add or replace files before it
    // calls start().
    void SetUp() override {
        dir_.createFile("EAW/eaw.exe", "MZ pretend game");
        dir_.createFile("EAW/eaw.ini", "[Main]\r\nScreenWidth=800\r\n");
        // The presence of linkscreen is what makes the locator accept a folder as a collection.
        dir_.createFile("ZEK/linkscreen", "<html><title>Links</title></html>");
        dir_.createFile("ZEK/zek.ini", "Flight models:F\r\n");
        // The folder name begins with the F that zek.ini gives for flight models.
        dir_.createDir("ZEK/Fdemo set");
    }

    // Builds desktop, program and view in the order in which each needs the one before. The view
    // is attached before the program starts, so it is there when the first form is shown. The lock
    // lies in the test's own folder, which keeps a selector running on the same machine from being
    // taken for a previous instance.
    void start() {
        desktop_ = std::make_unique<RecordingQtDesktop>(
            qtview::QtDesktop::Options{.currentDirectory = dir_.path("EAW"),
                                       .lockPath = QString::fromStdString(dir_.path("lock"))});
        program_ = selector::makeProgram(Edition(45), *desktop_);
        view_ = std::make_unique<qtview::QtView>(*program_);
        program_->start();
    }

    // Takes things down against the order of start(): the view refers to the program, and the
    // program refers to the desktop.
    void TearDown() override {
        view_.reset();
        program_.reset();
        desktop_.reset();
    }

    // Finds a drawn control by the form's name and the control's name; an element of a control
    // array carries its index, as in "Option1(0)". Gives null when the form has no window, or when
    // no child has both that name and the type W, so callers check the result before using it.
    template <typename W>
    W* widget(const char* formName, const char* control) {
        qtview::FormWindow* window = view_->window(formName);
        return window ? window->findChild<W*>(control) : nullptr;
    }

    TestDir dir_;
    std::unique_ptr<RecordingQtDesktop> desktop_;
    std::unique_ptr<core::Program> program_;
    std::unique_ptr<qtview::QtView> view_;
};

// Without a LastZEKDir file in the game folder the locator has to stay open and ask.
TEST_F(SelectorWindowTest, locatorWaitsWithItsControlsDrawn) {
    start();
    qtview::FormWindow* locator = view_->window("Form2");
    ASSERT_NE(locator, nullptr);
    EXPECT_TRUE(locator->isVisible());
    EXPECT_EQ(locator->windowTitle(), "ZEK/EAW Directory Locator");
    // 5595 x 7500 twips outside; the inner area is laid out at 15 twips to the pixel.
    EXPECT_EQ(locator->width(), app::locator(*program_).scaleWidth() / 15);

    auto* zekMode = widget<QRadioButton>("Form2", "Option1(0)");
    auto* eawMode = widget<QRadioButton>("Form2", "Option1(1)");
    auto* ok = widget<QPushButton>("Form2", "Command1");
    auto* eawLabel = widget<QLabel>("Form2", "Label3");
    ASSERT_TRUE(zekMode && eawMode && ok && eawLabel);
    EXPECT_EQ(eawMode->text(), "EAW Folder");
    EXPECT_TRUE(zekMode->isChecked());
    // OK stays unavailable because no collection has been chosen yet.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(eawLabel->text(), QString::fromStdString(dir_.path("EAW")));
    // The twips 120, 6360, 5235 and 615 divide by 15 to the pixels 8, 424, 349 and 41.
    EXPECT_EQ(ok->geometry(), QRect(120 / 15, 6360 / 15, 5235 / 15, 615 / 15));
    EXPECT_EQ(eawMode->palette().color(QPalette::Window), QColor(192, 192, 255));

    EXPECT_TRUE(saveScreenshot(*locator, "locator"));
    EXPECT_TRUE(desktop_->messages.empty());
}

TEST_F(SelectorWindowTest, clickingAnOptionButtonSetsTheModelAndOnlyTheModelClearsItsSibling) {
    start();
    auto* zekMode = widget<QRadioButton>("Form2", "Option1(0)");
    auto* eawMode = widget<QRadioButton>("Form2", "Option1(1)");
    ASSERT_TRUE(zekMode && eawMode);

    // The click goes in as a mouse event on the widget, and the checks below read both the model
    // and the widgets, since the sibling's change has to travel through the model and back.
    QTest::mouseClick(eawMode, Qt::LeftButton);
    app::Form2& form2 = app::locator(*program_);
    EXPECT_TRUE(form2.Option1[1].value());
    EXPECT_FALSE(form2.Option1[0].value());
    EXPECT_TRUE(eawMode->isChecked());
    EXPECT_FALSE(zekMode->isChecked());

    // A click on the option already chosen leaves it chosen, although the widget alone
    // would toggle it off.
    eawMode->click();
    EXPECT_TRUE(form2.Option1[1].value());
    EXPECT_TRUE(eawMode->isChecked());
}

TEST_F(SelectorWindowTest, modelChangesShowAtOnce) {
    start();
    app::Form2& form2 = app::locator(*program_);
    auto* instruction = widget<QLabel>("Form2", "Label2");
    auto* ok = widget<QPushButton>("Form2", "Command1");
    ASSERT_TRUE(instruction && ok);

    // No events are processed between a change and its check in this test, so the view has to
    // update the widget within the setter's own call.
    form2.Label2.setCaption("Pick the folders && press OK");
    EXPECT_EQ(instruction->text(), "Pick the folders & press OK");
    form2.Label2.setCaption("Caf\xe9 &Links");  // Windows-1252; a single & marks the access key
    EXPECT_EQ(instruction->text(), QString::fromUtf8("Caf\xc3\xa9 Links"));
    form2.Command1.setEnabled(true);
    EXPECT_TRUE(ok->isEnabled());
    form2.Command1.setVisible(false);
    // isHidden tells whether this widget itself was hidden, whatever the state of its parents,
    // which isVisible would mix in.
    EXPECT_TRUE(ok->isHidden());
    // 1500 x 450 twips become 100 x 30 pixels.
    form2.Command1.move(0, 0, 1500, 450);
    EXPECT_EQ(ok->geometry(), QRect(0, 0, 100, 30));
    form2.setCaption("Somewhere else");
    EXPECT_EQ(view_->window("Form2")->windowTitle(), "Somewhere else");
}

TEST_F(SelectorWindowTest, openingTheCollectionEnablesOkAndOkShowsTheMainWindow) {
    start();
    auto* folders = widget<QListWidget>("Form2", "Dir1");
    auto* ok = widget<QPushButton>("Form2", "Command1");
    ASSERT_TRUE(folders && ok);

    // The folder list starts in the game folder: open the folder above it, then the
    // collection beside it.
    auto open = [folders](const QString& name) {
        const auto found = folders->findItems(name, Qt::MatchEndsWith);
        // Exactly one entry must match, otherwise the click could land on the wrong folder. A
        // failed ASSERT in a lambda leaves only the lambda, so the checks after each call also
        // show that the opening worked.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // A double-click is a click and then the second press.
        const QPoint at = folders->visualItemRect(found.front()).center();
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    };
    // The temporary folder gets its name at run time, so the entry to open is taken from the path.
    const QString testFolder =
        QString::fromStdString(std::filesystem::path(dir_.path()).filename().string());
    open(testFolder);
    EXPECT_EQ(app::locator(*program_).Dir1.path(), dir_.path());
    // The folder in between holds no linkscreen, so choosing it must not be enough.
    EXPECT_FALSE(ok->isEnabled());
    open("ZEK");
    EXPECT_EQ(app::locator(*program_).Label1.caption(), dir_.path("ZEK"));
    EXPECT_TRUE(ok->isEnabled()) << "the collection holds linkscreen";

    QTest::mouseClick(ok, Qt::LeftButton);
    qtview::FormWindow* main = view_->window("ZEKForm");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QString::fromStdString(Edition(45).caption()));
    // The locator is hidden but still loaded, so its window can still be looked up.
    EXPECT_FALSE(view_->window("Form2")->isVisible());
    // OK has stored the chosen collection in the game folder, where the next start finds it.
    EXPECT_TRUE(dir_.exists("EAW/LastZEKDir"));
}

TEST_F(SelectorWindowTest, lastZekDirHandsOverToTheMainWindowAtOnce) {
    // Has to be written before start(), because the choice between waiting and handing over is
    // made while the program starts.
    dir_.createFile("EAW/LastZEKDir", dir_.path("ZEK") + "\r\n");
    start();
    qtview::FormWindow* main = view_->window("ZEKForm");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QString::fromStdString(Edition(45).caption()));
    EXPECT_FALSE(view_->window("Form2")->isVisible()) << "loaded but hidden";
    EXPECT_TRUE(saveScreenshot(*main, "main_window"));
}

TEST_F(SelectorWindowTest, theLinksLabelOpensTheBrowserOnTheStartPage) {
    dir_.createFile("EAW/LastZEKDir", dir_.path("ZEK") + "\r\n");
    // Writes the file of SetUp anew with a title that the test can recognise in the window's
    // caption.
    dir_.createFile("ZEK/linkscreen",
                    "<html><head><title>ZEK start page</title></head>"
                    "<body><h1>Welcome to ZEK</h1></body></html>");
    dir_.createFile("ZEK/helpfile.txt", "Help\r\n");
    // A link takes two lines, its name and then its address; the address box is expected to show
    // the name.
    dir_.createFile("ZEK/links.txt", "ZEK home\r\nhttp://zek.example.com/\r\n");
    start();
    auto* links = widget<QLabel>("ZEKForm", "Label3");
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->text(), "Click here for Links, Support and Downloads!");
    QTest::mouseClick(links, Qt::LeftButton);

    qtview::FormWindow* browser = view_->window("frmBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    // The caption shows the page's title once the start page has loaded.
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->windowTitle() == "ZEK start page"; }, 30000))
        << browser->windowTitle().toStdString();
    auto* address = browser->findChild<QComboBox*>("cboAddress");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->count(), 2);
    EXPECT_EQ(address->itemText(1), "ZEK home");
    EXPECT_TRUE(saveScreenshot(*browser, "links_browser"));
}

TEST_F(SelectorWindowTest, theMainWindowHasNoCloseBoxAndStaysOpen) {
    dir_.createFile("EAW/LastZEKDir", dir_.path("ZEK") + "\r\n");
    start();
    qtview::FormWindow* main = view_->window("ZEKForm");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The missing close box does not stop a close request from elsewhere, so the window itself
    // must refuse this one, and the form must stay loaded with the program running.
    main->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(program_->isLoaded("ZEKForm"));
    EXPECT_FALSE(program_->ended());
}

TEST_F(SelectorWindowTest, minimiseAndExitButtonsActOnTheWindows) {
    dir_.createFile("EAW/LastZEKDir", dir_.path("ZEK") + "\r\n");
    start();
    qtview::FormWindow* main = view_->window("ZEKForm");
    ASSERT_NE(main, nullptr);
    auto* minimise = widget<QPushButton>("ZEKForm", "Command8");
    auto* exit = widget<QPushButton>("ZEKForm", "Command3");
    ASSERT_TRUE(minimise && exit);

    QTest::mouseClick(minimise, Qt::LeftButton);
    // State 1 is the model's minimised state; model and real window are both checked, as either
    // could change without the other.
    EXPECT_EQ(app::mainPages(*program_).window.windowState(), 1);
    EXPECT_TRUE(main->windowState().testFlag(Qt::WindowMinimized));

    // "Exit quickly" is ticked at start: Exit ends at once, from inside the window's own
    // event, and every window goes.
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_TRUE(program_->ended());
    EXPECT_TRUE(desktop_->endRequested());
    // The windows are looked up by name again because the pointers fetched earlier may no longer
    // be valid once the program has ended.
    EXPECT_EQ(view_->window("ZEKForm"), nullptr);
    EXPECT_EQ(view_->window("Form2"), nullptr);
    // Runs events that the closed windows may have left in the queue, so that trouble in them
    // shows up within this test.
    QCoreApplication::processEvents();
}

TEST_F(SelectorWindowTest, closingTheWaitingLocatorEndsTheProgram) {
    start();
    qtview::FormWindow* locator = view_->window("Form2");
    ASSERT_NE(locator, nullptr);
    EXPECT_TRUE(locator->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Unlike the main window, the locator accepts the close request: its form is unloaded, and the
    // program ends with it.
    locator->close();
    EXPECT_FALSE(program_->isLoaded("Form2"));
    EXPECT_EQ(view_->window("Form2"), nullptr);
    EXPECT_TRUE(program_->ended());
    EXPECT_TRUE(desktop_->endRequested());
}

TEST_F(SelectorWindowTest, aSecondSelectorOfTheSameUserShowsTheDuplicateMessageAndEnds) {
    start();
    // The fixture's selector is still running and holds the lock, and this desktop is given the
    // same lock path.
    RecordingQtDesktop second(
        qtview::QtDesktop::Options{.currentDirectory = dir_.path("EAW"),
                                   .lockPath = QString::fromStdString(dir_.path("lock"))});
    const auto selector = selector::makeProgram(Edition(45), second);
    core::Program& program = *selector;
    qtview::QtView view(program);
    program.start();
    ASSERT_EQ(second.messages.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this compares the
    // beginning of the text. RecordingQtDesktop puts the title and a colon before the message.
    EXPECT_EQ(second.messages[0].rfind("Hang On...........: We know you would love", 0), 0u);
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(view.window("Form2"), nullptr);
    // The refused selector must end before it writes anything into the game folder.
    EXPECT_FALSE(dir_.exists("EAW/LastZEKDir"));
}

}  // namespace
}  // namespace zek::test
