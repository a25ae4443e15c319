/*
 * Exercises the links browser that opens from a label on the main window. The fixture writes a
 * start page, a help file and a links file, registers the forms, and opens the browser by name
 * through the program. Tests then pick, type or press keys in the address box and compare the
 * browser's location, caption and busy timer. The links file is read when the form opens, so a
 * test that wants other links changes the file before calling open().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_forms.h"
#include "app/frm_browser.h"
#include "app/main_pages.h"
#include "app/main_window_under_test.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::app {
namespace {

struct Selector {
    Selector() : program(Edition(45), desktop), main(program) {
        dir.createFile("ZEK/linkscreen", "<html><title>ZEK start</title></html>");
        dir.createFile("ZEK/helpfile.txt", "help");
        // Captions and addresses alternate. With the help file at index 0, Home is 1, Forum 2,
        // Local 3 and Orphan 4; Local has a path instead of a web address, and Orphan has no
        // address line at all.
        dir.createFile("ZEK/links.txt",
                       "Home\r\nhttp://zek.example/\r\nForum\r\nhttp://forum.example/\r\n"
                       "Local\r\nC:\\Windows\\notepad.exe\r\nOrphan\r\n");
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        // Sizes are in twips, 15 to a pixel here, so a screen of 800 by 600 becomes 12000 by 9000.
        desktop.setScreenSizeTwips(800 * 15, 600 * 15);
        registerForms(program);
    }
    void event(const std::function<void()>& handler) { program.dispatch(handler); }
    // Opens the browser as a player would, then looks the form up by name. After an unload, call
    // this again and use the new reference.
    frmBrowser& open() {
        event([&] { form.general.Label3.playerClick(); });
        return *static_cast<frmBrowser*>(program.loadedForm("frmBrowser"));
    }

    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    Program program;
    test::MainWindowUnderTest main;
    MainPages& form = main.form;
};

TEST(LinksBrowser, opensOverTheWholeScreenOnTheStartPageWithTheLinksListed) {
    Selector s;
    frmBrowser& browser = s.open();
    EXPECT_TRUE(browser.visible());
    EXPECT_EQ(browser.left(), 0);
    EXPECT_EQ(browser.top(), 0);
    EXPECT_EQ(browser.width(), 800 * 15);
    EXPECT_EQ(browser.height(), 600 * 15);
    EXPECT_EQ(browser.brwWebBrowser.locationUrl(), s.dir.path("ZEK/linkscreen"));
    EXPECT_EQ(browser.caption(), "ZEK start");
    EXPECT_EQ(browser.cboAddress.text(), "Click on the down arrow to display the links");
    ASSERT_EQ(browser.cboAddress.listCount(), 5);
    EXPECT_EQ(browser.cboAddress.list(0), "Help file for this program!");
    EXPECT_EQ(browser.cboAddress.list(2), "Forum");
    EXPECT_EQ(browser.cboAddress.list(4), "Orphan");
    EXPECT_FALSE(browser.timTimer.enabled());
    EXPECT_EQ(browser.tbToolBar.buttons().size(), 6u);
}

TEST(LinksBrowser, aChoicePutsItsAddressInTheBoxAndGoesThere) {
    Selector s;
    frmBrowser& browser = s.open();
    s.event([&] { browser.cboAddress.playerSelect(2); });
    EXPECT_EQ(browser.cboAddress.text(), "http://forum.example/");
    EXPECT_EQ(browser.brwWebBrowser.locationUrl(), "http://forum.example/");
    // Going to a page starts the timer, and the tick below finds the page done and stops it. This
    // page has no title to show, so the caption falls back to its address.
    EXPECT_TRUE(browser.timTimer.enabled());
    s.event([&] { browser.timTimer.tick(); });
    EXPECT_FALSE(browser.timTimer.enabled());
    EXPECT_EQ(browser.caption(), "http://forum.example/");

    s.event([&] { browser.cboAddress.playerSelect(0); });
    EXPECT_EQ(browser.brwWebBrowser.locationUrl(), s.dir.path("ZEK/helpfile.txt"));
}

TEST(LinksBrowser, entriesWithoutAWebAddressLeadNowhere) {
    Selector s;
    frmBrowser& browser = s.open();
    // 3 is the local path and 4 the caption without an address. Both stay selectable, but the
    // start page remains and no program is started.
    for (int entry : {3, 4}) {
        s.event([&] { browser.cboAddress.playerSelect(entry); });
        EXPECT_EQ(browser.brwWebBrowser.locationUrl(), s.dir.path("ZEK/linkscreen")) << entry;
        EXPECT_FALSE(browser.timTimer.enabled()) << entry;
    }
    EXPECT_TRUE(s.desktop.startedPrograms().empty());
}

TEST(LinksBrowser, enterGoesOnlyToAChosenEntry) {
    Selector s;
    frmBrowser& browser = s.open();
    // A well-formed address that is not in the list: Enter (key 13) must not go there. Typing
    // "Home" below matches a listed caption, so Enter follows that entry's address.
    s.event([&] { browser.cboAddress.playerType("http://typed.example/"); });
    s.event([&] { browser.cboAddress.playerKey(13); });
    EXPECT_EQ(browser.brwWebBrowser.locationUrl(), s.dir.path("ZEK/linkscreen"));

    s.event([&] { browser.cboAddress.playerType("Home"); });
    s.event([&] { browser.cboAddress.playerKey(13); });
    EXPECT_EQ(browser.brwWebBrowser.locationUrl(), "http://zek.example/");
}

TEST(LinksBrowser, stopEndsTheBusyIndicatorAndShowsTheTitle) {
    Selector s;
    frmBrowser& browser = s.open();
    s.event([&] { browser.tbToolBar.playerSelect(4); });  // Refresh
    EXPECT_TRUE(browser.timTimer.enabled());
    // Set by hand to stand for a caption left by the busy indicator, so that Stop has something to
    // replace.
    browser.setCaption("Working...");
    s.event([&] { browser.tbToolBar.playerSelect(3); });  // Stop
    EXPECT_FALSE(browser.timTimer.enabled());
    EXPECT_EQ(browser.caption(), "ZEK start");
}

TEST(LinksBrowser, theBrowserAreaFollowsTheWindowSize) {
    Selector s;
    frmBrowser& browser = s.open();
    // The area starts below the two strips, at 540 + 495 = 1035, and keeps a margin of 100: 6000 -
    // 100 = 5900 wide and 4000 - 1035 - 100 = 2865 high.
    browser.resizedByPlayer(6000, 4000);
    EXPECT_EQ(browser.brwWebBrowser.width(), 5900);
    EXPECT_EQ(browser.brwWebBrowser.height(), 4000 - (540 + 495) - 100);
    EXPECT_EQ(browser.brwWebBrowser.left(), 45);
    EXPECT_EQ(browser.brwWebBrowser.top(), 1035);

    // The height would be 600 - 1035 - 100 = -535 and is held at 0, while the width becomes 2000 -
    // 100 = 1900. At a window width of 100 nothing is left for the area, so 1900 stays.
    browser.resizedByPlayer(2000, 600);  // too short for the strips: no negative height
    EXPECT_EQ(browser.brwWebBrowser.height(), 0);
    browser.resizedByPlayer(100, 600);  // too narrow: the area keeps its size
    EXPECT_EQ(browser.brwWebBrowser.width(), 1900);
}

TEST(LinksBrowser, reopeningAfterClosingReadsTheLinksAgain) {
    Selector s;
    frmBrowser& first = s.open();
    // Leaves the start page first, so that finding it again after reopening proves a fresh start
    // and not a kept location.
    s.event([&] { first.cboAddress.playerSelect(1); });
    s.program.unload("frmBrowser");
    s.dir.createFile("ZEK/links.txt", "Only\r\nhttp://only.example/\r\n");
    frmBrowser& second = s.open();
    // The help entry and "Only" make two; entries kept from the first opening would raise the
    // count.
    EXPECT_EQ(second.cboAddress.listCount(), 2);
    EXPECT_EQ(second.brwWebBrowser.locationUrl(), s.dir.path("ZEK/linkscreen"));
}

TEST(LinksBrowser, withoutLinksTxtOnlyTheHelpFileIsListed) {
    Selector s;
    // A missing links file is a normal case: the help entry remains and no message appears.
    std::filesystem::remove(s.dir.path("ZEK/links.txt"));
    frmBrowser& browser = s.open();
    EXPECT_EQ(browser.cboAddress.listCount(), 1);
    EXPECT_TRUE(s.desktop.messages().empty());
}

}  // namespace
}  // namespace zek::app
