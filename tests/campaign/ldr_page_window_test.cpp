/*
 * Drives the LDR page through scripted player actions on a main window and checks that three
 * things stay in step: the bytes of eaw.exe, the names in LDRsLoaded.txt and what the page shows.
 * Each test builds the Window fixture, calls StartLdrPage to fill the page from the folders, and
 * then sends its clicks and hook calls through Program::dispatch. A click on a grid row applies
 * that row's file or takes it off again, while add-on files come and go through hooks on the main
 * window. The edition number given to the fixture decides which of these behaviours exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_under_test.h"
#include "campaign/ldr_page.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/byte_images.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::bytesOf;
using zek::test::programImage;
using zek::test::TestDir;

// Red sits in the low byte, so 0xFFFF00 is full blue and green without red. A cyan row is an
// applied file, a white row one that is not.
constexpr std::int64_t kCyan = 0xFFFF00;
constexpr std::int64_t kWhite = 0xFFFFFF;
// The image must reach past 0x1800, the highest address the records patch.
constexpr std::size_t kProgramSize = 0x2000;

// Two records: 90 90 at 0x1000..0x1001, then EB at 0x1800.
const std::string kTwoRecords = bytesOf({0x00, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90, 0x90,  //
                                         0x00, 0x18, 0x00, 0x00, 0x18, 0x00, 0xEB});
// One record: 77 at 0x0100.
const std::string kOneRecord = bytesOf({0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x77});

// The main window of an edition with the LDR page, over a game folder whose eaw.exe is the
// pristine copy of the ZEK folder, with two LDR files in ZEKHexDumps.
struct Window {
    // With a shared folder no files are made, so a window can open on a game folder as something
    // else left it. Without one, the fixture fills own and dir points there.
    explicit Window(int edition, TestDir* shared = nullptr) : dir(shared ? shared : &own) {
        if (shared == nullptr) {
            dir->createFile("EAW/eaw.exe", programImage(kProgramSize));
            dir->createFile("ZEK/eaw.exe", programImage(kProgramSize));
            dir->createFile("EAW/ZEKHexDumps/A.LDR", kTwoRecords);
            dir->createFile("EAW/ZEKHexDumps/B.LDR", kOneRecord);
        }
        start(edition);
    }
    // Doubles as a restart: called again, it builds a new program and window over the same folder.
    // The desktop and the messages it has gathered are kept, so messageCount goes on counting
    // across restarts.
    void start(int edition) {
        // The old window was built on the old program, so it has to go before program is replaced.
        main.reset();
        program = std::make_unique<core::Program>(Edition(edition), desktop);
        program->state().EAWDir = dir->path("EAW");
        program->state().ZEKDir = dir->path("ZEK");
        main = std::make_unique<test::MainWindowUnderTest>(*program);
        // Null in an edition without the page. The pointer leads into the window just built, so
        // one copied before a restart must not be used after it.
        page = main->window.page<LdrPage>();
    }
    void event(const std::function<void()>& handler) { program->dispatch(handler); }
    std::vector<std::int64_t> colours() const {
        std::vector<std::int64_t> found;
        for (int r = 0; r < page->LDRG.rows(); ++r) {
            found.push_back(page->LDRG.cellBackColor(r, 0));
        }
        return found;
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> found;
        for (int i = 0; i < page->List7.listCount(); ++i) {
            found.push_back(page->List7.list(i));
        }
        return found;
    }
    std::string exe() const { return dir->read("EAW/eaw.exe"); }
    std::string appliedFile() const { return dir->read("EAW/LDRsLoaded.txt"); }
    std::size_t messageCount() const { return desktop.messages().size(); }

    // The order of these members matters. own is constructed before dir takes its address, and
    // destruction runs upwards: first the window, then the program it uses, then the desktop the
    // program was given.
    TestDir own;
    TestDir* dir;
    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
    std::unique_ptr<test::MainWindowUnderTest> main;
    LdrPage* page = nullptr;
};

// Walks through the deliverable editions; where the page is null, the hook that would need it must
// be unset as well.
TEST(LdrPageWindow, onlyTheEditionsWithThePageHaveIt) {
    for (int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        Window w(edition);
        EXPECT_EQ(w.page != nullptr, Edition(edition).hasLdrPage());
        // The window's LDR routines are the page's.
        EXPECT_EQ(w.main->window.ForgetAppliedLdrs.isSet(), w.page != nullptr);
    }
}

TEST(LdrPageWindow, aClickAppliesAndASecondTakesOffByteForByteWithTheListAfterEach) {
    Window w(34);
    w.page->StartLdrPage();
    EXPECT_TRUE(w.dir->exists("EAW/LDRsLoaded.txt"));
    ASSERT_EQ(w.page->LDRG.rows(), 2);
    EXPECT_EQ(w.page->LDRG.textMatrix(0, 0), "A.LDR");
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kWhite, kWhite}));

    w.event([&] { w.page->LDRG.playerCell(0, 0); });
    // A record is a first and a last address, three bytes each with the low byte first, and then
    // the data. 00 10 00 and 01 10 00 span 0x1000 to 0x1001 inclusive, which calls for two data
    // bytes.
    std::string patched = programImage(kProgramSize);
    patched[0x1000] = patched[0x1001] = static_cast<char>(0x90);
    patched[0x1800] = static_cast<char>(0xEB);
    EXPECT_EQ(w.exe(), patched);
    EXPECT_EQ(w.appliedFile(), "A.LDR\r\n");
    EXPECT_EQ(w.listed(), (std::vector<std::string>{"A.LDR"}));
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kCyan, kWhite}));
    // The file is 8 + 7 = 15 bytes long, and the address shown is the one of the last record,
    // 0x1800, written in decimal as 6144.
    EXPECT_EQ(w.page->Label4a.caption(), std::to_string(kTwoRecords.size()));
    EXPECT_EQ(w.page->Label1a.caption(), std::to_string(0x1800));

    // The same click on a cyan row takes the file off: all three bytes return to the original
    // image, and the list file and the page's list are empty again.
    w.event([&] { w.page->LDRG.playerCell(0, 0); });
    EXPECT_EQ(w.exe(), programImage(kProgramSize));
    EXPECT_EQ(w.appliedFile(), "");
    EXPECT_TRUE(w.listed().empty());
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kWhite, kWhite}));
    EXPECT_EQ(w.messageCount(), 0u);
}

TEST(LdrPageWindow, theAppliedRowsSurviveARestartAndOnlyExactNamesColourARow) {
    Window w(34);
    w.page->StartLdrPage();
    w.event([&] { w.page->LDRG.playerCell(1, 0); });
    // An entry in another letter case and an add-on's full path stay listed, colour nothing.
    w.dir->createFile("EAW/LDRsLoaded.txt", "B.LDR\r\na.ldr\r\nC:\\ZEK\\E-Patch\\A.LDR\r\n");

    // The restarted page knows what is applied from LDRsLoaded.txt alone. B.LDR matches row 1
    // exactly; neither a.ldr nor the full path equals the A.LDR of row 0, so that row stays white.
    w.start(34);
    w.page->StartLdrPage();
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kWhite, kCyan}));
    EXPECT_EQ(w.listed(), (std::vector<std::string>{"B.LDR", "a.ldr", "C:\\ZEK\\E-Patch\\A.LDR"}));

    // Taking B off again rewrites the list with the other entries kept in their order.
    w.event([&] { w.page->LDRG.playerCell(1, 0); });
    EXPECT_EQ(w.appliedFile(), "a.ldr\r\nC:\\ZEK\\E-Patch\\A.LDR\r\n");
    // Only B's byte at 0x0100 was ever patched here, so removing B brings back the whole original
    // image although two entries are still listed.
    EXPECT_EQ(w.exe(), programImage(kProgramSize));
}

// The first record of the cut file is complete, yet its 90 90 must not reach eaw.exe either: one
// bad record refuses the whole file. The second spans 0x1800 to 0x1800 and needs one byte, but
// none is left.
TEST(LdrPageWindow, aMalformedFileIsRefusedWithAMessageAndChangesNothing) {
    Window w(34);
    // The second record ends inside its data.
    w.dir->createFile("EAW/ZEKHexDumps/A.LDR", kTwoRecords.substr(0, kTwoRecords.size() - 1));
    w.page->StartLdrPage();
    w.event([&] { w.page->LDRG.playerCell(0, 0); });
    EXPECT_EQ(w.exe(), programImage(kProgramSize));
    EXPECT_EQ(w.appliedFile(), "");
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kWhite, kWhite}));
    ASSERT_EQ(w.messageCount(), 1u);
    EXPECT_NE(w.desktop.messages().back().text.find("A.LDR was not applied"), std::string::npos);
}

// A row is hidden by giving it height 0, so row numbers do not shift under the filter and a click
// on row 1 still means B.LDR.
TEST(LdrPageWindow, selectedShowsOnlyCyanRowsUntilTheFilterIsChosenAgain) {
    Window w(34);
    w.page->StartLdrPage();
    w.event([&] { w.page->LDRG.playerCell(1, 0); });
    w.event([&] { w.page->Option6[1].playerClick(); });
    EXPECT_EQ(w.page->LDRG.rowHeight(0), 0);
    EXPECT_EQ(w.page->LDRG.rowHeight(1), 240);
    // Taken off under "Selected", the row stays in sight until a filter is chosen.
    w.event([&] { w.page->LDRG.playerCell(1, 0); });
    EXPECT_EQ(w.page->LDRG.rowHeight(1), 240);
    // The way back to "Selected" leads over the other option, so that choosing it is a change
    // again; B is white by now and gets hidden.
    w.event([&] { w.page->Option6[0].playerClick(); });
    w.event([&] { w.page->Option6[1].playerClick(); });
    EXPECT_EQ(w.page->LDRG.rowHeight(1), 0);
}

// The description is the .txt file with the same base name beside the LDR file, shown with its
// line breaks. B has no B.txt, so pointing at it must replace A's text rather than leave it
// standing.
TEST(LdrPageWindow, pointingAtARowShowsItsDescription) {
    Window w(34);
    w.dir->createFile("EAW/ZEKHexDumps/A.txt", "First\r\nSecond\r\nThird\r\n");
    w.page->StartLdrPage();
    w.event([&] { w.page->LDRG.playerHover(0, 0); });
    EXPECT_EQ(w.page->DescText.caption(), "First\r\nSecond\r\nThird\r\n");
    w.event([&] { w.page->LDRG.playerHover(1, 0); });
    EXPECT_EQ(w.page->DescText.caption(), "No description is available");
}

TEST(LdrPageWindow, addOnFilesEnterAndLeaveTheListAndForgettingPutsTheBytesBack) {
    Window w(34);
    w.dir->createFile("ZEK/E-Patch/P.LDR", kOneRecord);
    const std::string addOn = w.dir->path("ZEK/E-Patch/P.LDR");
    w.page->StartLdrPage();
    w.event([&] { w.page->LDRG.playerCell(0, 0); });

    // MoveIn has patched eaw.exe from the add-on's file and reports it, twice over.
    std::string patched = w.exe();
    patched[0x100] = 0x77;
    w.dir->createFile("EAW/eaw.exe", patched);
    w.event([&] { w.main->window.LdrFilesApplied({addOn}); });
    w.event([&] { w.main->window.LdrFilesApplied({addOn}); });
    // The second report adds no second entry. An add-on is listed by its full path after A.LDR,
    // and B's row stays white although P.LDR has the same content: colour follows the name, not
    // the bytes.
    EXPECT_EQ(w.appliedFile(), "A.LDR\r\n" + addOn + "\r\n");
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kCyan, kWhite}));

    w.event([&] { w.main->window.LdrFilesRemoved({addOn}); });
    EXPECT_EQ(w.appliedFile(), "A.LDR\r\n");
    // The add-on is listed once more, so that forgetting has to deal with a file from the grid and
    // an add-on file together.
    w.event([&] { w.main->window.LdrFilesApplied({addOn}); });

    // Reset All: nothing shows applied, and eaw.exe is the pristine copy again.
    w.event([&] { w.main->window.ForgetAppliedLdrs(); });
    EXPECT_EQ(w.exe(), programImage(kProgramSize));
    EXPECT_EQ(w.appliedFile(), "");
    EXPECT_TRUE(w.listed().empty());
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kWhite, kWhite}));
    EXPECT_EQ(w.messageCount(), 0u);
}

// The restore is started from the settings form, not from the page. The page's list, its colours
// and the list file must follow, or they would show A.LDR as applied to a program that no longer
// holds its bytes.
TEST(LdrPageWindow, restoringTheOriginalProgramForgetsTheAppliedFilesOnThePageToo) {
    Window w(23);
    w.dir->createFile("ZEK/eaw.ini", "[Main]\r\n");
    w.page->StartLdrPage();
    w.event([&] { w.page->LDRG.playerCell(0, 0); });
    w.event([&] { w.main->form.settings.RestoreOriginalIni(); });
    EXPECT_EQ(w.exe(), programImage(kProgramSize));
    EXPECT_EQ(w.appliedFile(), "");
    EXPECT_TRUE(w.listed().empty());
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kWhite, kWhite}));
}

TEST(LdrPageWindow, theAddOnHooksFollowTheEditionsMoveInAndMoveOut) {
    // The edition of October 2005 lists add-on files but does not take them off.
    Window w(17);
    w.page->StartLdrPage();
    // X is no file in either folder. The hook lists the text it is given without looking for the
    // file, and in this edition the removal leaves the entry where it is.
    w.event([&] { w.main->window.LdrFilesApplied({"X"}); });
    w.event([&] { w.main->window.LdrFilesRemoved({"X"}); });
    EXPECT_EQ(w.appliedFile(), "X\r\n");
}

// After this, eaw.exe still holds A's bytes while A's row is white. The page therefore no longer
// tells what the program contains, unlike after ForgetAppliedLdrs, which restores the bytes too.
TEST(LdrPageWindow, clearForgetsTheListWithoutTouchingEawExe) {
    Window w(34);
    w.page->StartLdrPage();
    w.event([&] { w.page->LDRG.playerCell(0, 0); });
    const std::string patched = w.exe();
    w.event([&] { w.page->Command16.playerClick(); });
    EXPECT_EQ(w.exe(), patched);
    EXPECT_EQ(w.appliedFile(), "");
    EXPECT_EQ(w.colours(), (std::vector<std::int64_t>{kWhite, kWhite}));
}

// Here the button only applies and never toggles: a second click writes the same byte again and
// adds a second B.LDR to the list. The list lives on the page alone, so no LDRsLoaded.txt may
// appear at any point.
TEST(LdrPageWindow, theFirstEditionAppliesFromTheFileListAndKeepsNoListFile) {
    Window w(11);
    w.page->StartLdrPage();
    EXPECT_TRUE(w.page->File6.visible());
    EXPECT_FALSE(w.page->LDRG.visible());
    EXPECT_FALSE(w.dir->exists("EAW/LDRsLoaded.txt"));
    // Nothing chosen yet: the button does nothing.
    w.event([&] { w.page->Command14.playerClick(); });
    EXPECT_EQ(w.exe(), programImage(kProgramSize));

    // Entry 1 of the file list is B.LDR, after A.LDR. Choosing it only shows its full path; the
    // button does the patching.
    w.event([&] { w.page->File6.playerSelect(1); });
    EXPECT_EQ(w.page->Label41.caption(), w.dir->path("EAW/ZEKHexDumps/B.LDR"));
    w.event([&] { w.page->Command14.playerClick(); });
    w.event([&] { w.page->Command14.playerClick(); });
    EXPECT_EQ(w.exe()[0x100], 0x77);
    EXPECT_EQ(w.listed(), (std::vector<std::string>{"B.LDR", "B.LDR"}));
    EXPECT_FALSE(w.dir->exists("EAW/LDRsLoaded.txt"));

    // Without ZEKHexDumps, which this edition does not make, the page lists nothing.
    std::filesystem::remove_all(w.dir->path("EAW/ZEKHexDumps"));
    w.start(11);
    w.event([&] { w.page->StartLdrPage(); });
    EXPECT_FALSE(w.dir->exists("EAW/ZEKHexDumps"));
    EXPECT_EQ(w.page->File6.listCount(), 0);
    EXPECT_EQ(w.messageCount(), 0u);
}

}  // namespace
}  // namespace zek::campaign
