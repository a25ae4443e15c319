/*
 * Drives the main window of a scripted selector through launching the game, leaving the program,
 * the window commands and the interface level. A fixture builds a game folder and a ZEK folder on
 * disk, and each test clicks a control inside a dispatched event. Results are then read from the
 * scripted desktop (started programs, messages, process end), from the window state and from the
 * files left in the folders. The edition number given to the fixture decides which controls exist
 * and how the same button behaves, so several tests repeat one action over a few editions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_pages.h"
#include "app/main_window_under_test.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::app {
namespace {

namespace fs = std::filesystem;

// Offset 0x9571 is the byte the orderly exit clears. With 16 bytes from there on, the last index
// is 0x9580, so the neighbours on both sides can be read.
constexpr std::size_t kFltCdfSize = 0x9571 + 16;
// The two texts differ in their width, so reading eaw.ini back tells whether the template was put
// back or the rebuilt file was left alone.
const std::string kTemplate = "[GRAPHICS]\r\nWidth=800\r\n";
const std::string kRebuilt = "[GRAPHICS]\r\nWidth=1024\r\n";

// A game folder with eaw.exe and the rebuilt eaw.ini, and a ZEK folder with the template.
struct Selector {
    // The member initialisers run before this body, so the window is constructed before the two
    // folders are filled and set in the program state. Tests that need other files add them
    // afterwards, before the click.
    explicit Selector(int edition = 45) : program(Edition(edition), desktop), main(program) {
        dir.createFile("EAW/eaw.exe", "MZ");
        dir.createFile("EAW/eaw.ini", kRebuilt);
        dir.createFile("ZEK/eaw.ini", kTemplate);
        dir.createFile("ZEK/linkscreen");
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        // Set last, once folders and files are in place; while it is false, a changed control does
        // not make its handler rebuild anything.
        form.window.FormReady = true;
    }
    // Runs one event as the desktop does.
    void event(const std::function<void()>& handler) { program.dispatch(handler); }
    bool ended() const { return desktop.processEnded(); }
    // Takes away the write bits and leaves the others as they are. An account that bypasses
    // permission checks, such as root, could still write to the file, so the tests using this need
    // an ordinary user.
    void makeReadOnly(const std::string& relative) const {
        fs::permissions(dir.path(relative),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    // The names are parameters so that a test can create the files in another letter case. Both
    // start with the byte set to 7, the state an orderly exit has to undo.
    void writeKeyControlFiles(const std::string& v1v1 = "V1V1.FLT",
                              const std::string& fltCdf = "flt.cdf") const {
        // Only the middle byte is to be cleared; 1 and 2 around it would reveal a write at the
        // wrong place or a rewritten file.
        dir.createFile("EAW/" + v1v1, std::string("\x01\x07\x02", 3));
        std::string cdf(kFltCdfSize, '\x05');
        // A single 7 among bytes of 5 makes a write that is off by one visible.
        cdf[0x9571] = '\x07';
        dir.createFile("EAW/" + fltCdf, cdf);
    }

    // The order of these members matters: program takes desktop, main takes program, and form
    // refers into main. They are built from top to bottom and destroyed in reverse, so each one
    // outlives those that use it.
    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    Program program;
    test::MainWindowUnderTest main;
    MainPages& form = main.form;
};

// --- Launching ------------------------------------------------------------------------------

TEST(LaunchGame, flyStartsTheGameThenMinimisesOrEndsAsExitZekSays) {
    Selector s;
    s.event([&] { s.form.row.Command5.playerClick(); });
    ASSERT_EQ(s.desktop.startedPrograms(), std::vector<std::string>{s.dir.path("EAW/eaw.exe")});
    // State 1 is minimised and 0 is the normal window.
    EXPECT_EQ(s.form.window.windowState(), 1);
    EXPECT_FALSE(s.ended());

    // Back to the normal state, so that the second click starts from the same point as the first,
    // now with Check14 ticked.
    s.form.window.setWindowState(0);
    s.form.row.Check14.setValue(1);
    s.event([&] { s.form.row.Command5.playerClick(); });
    // The count covers both clicks, as the desktop keeps the first start in its list.
    EXPECT_EQ(s.desktop.startedPrograms().size(), 2u);
    EXPECT_TRUE(s.ended());
    // The quick way out leaves the game set up as it was rebuilt.
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kRebuilt);
}

TEST(LaunchGame, aGameThatCannotStartIsReportedAndTheSelectorStays) {
    for (int edition : {45, 34, 28}) {
        Selector s(edition);
        // Ticked so that a successful start would end the program in edition 45; a failed one must
        // not.
        s.form.row.Check14.setValue(1);
        s.desktop.setStartFailure("eaw.exe cannot be started: Wine was not found.");
        s.event([&] { s.form.row.Command5.playerClick(); });
        ASSERT_EQ(s.desktop.messages().size(), 1u) << edition;
        EXPECT_EQ(s.desktop.messages()[0].text, "eaw.exe cannot be started: Wine was not found.");
        EXPECT_EQ(s.form.window.windowState(), 0) << edition;
        EXPECT_FALSE(s.ended()) << edition;
    }
}

TEST(LaunchGame, aMissingGameProgramIsReportedAndNothingIsStarted) {
    Selector s;
    // Unlike a start failure scripted on the desktop, here the file itself is gone, so no start
    // may be recorded at all.
    fs::remove(s.dir.path("EAW/eaw.exe"));
    s.event([&] { s.form.row.Command5.playerClick(); });
    EXPECT_TRUE(s.desktop.startedPrograms().empty());
    ASSERT_EQ(s.desktop.messages().size(), 1u);
    EXPECT_NE(s.desktop.messages()[0].text.find("eaw.exe"), std::string::npos);
    EXPECT_EQ(s.form.window.windowState(), 0);
}

TEST(LaunchGame, theGameProgramIsFoundInAnyLetterCase) {
    Selector s;
    fs::rename(s.dir.path("EAW/eaw.exe"), s.dir.path("EAW/EAW.EXE"));
    s.event([&] { s.form.row.Command5.playerClick(); });
    // The path must carry the spelling found on disk, since a file system that tells letter case
    // apart would not find eaw.exe under the usual name.
    EXPECT_EQ(s.desktop.startedPrograms(), std::vector<std::string>{s.dir.path("EAW/EAW.EXE")});
}

TEST(LaunchGame, theEarlyLaunchButtonOnlyMinimisesWhateverExitZekSays) {
    Selector s(28);
    EXPECT_EQ(s.form.row.Command5.caption(), "Launch EAW");
    EXPECT_FALSE(s.form.row.Check14.visible());
    // The box is hidden in edition 28 but still takes a value. Setting it shows that the value is
    // ignored: the window is minimised and the program goes on.
    s.form.row.Check14.setValue(1);
    s.event([&] { s.form.row.Command5.playerClick(); });
    EXPECT_EQ(s.desktop.startedPrograms().size(), 1u);
    EXPECT_EQ(s.form.window.windowState(), 1);
    EXPECT_FALSE(s.ended());
}

TEST(LaunchGame, theCompanionButtonsStartTheirProgramsInTheirEditionOnly) {
    Selector s(39);
    // The fixture creates only eaw.exe, so both companion programs have to be added before their
    // buttons are clicked.
    s.dir.createFile("EAW/VUX.exe");
    s.dir.createFile("EAW/VUXMSNFL.exe");
    // Editions other than 39 in this test have no companions, so this is asserted before the
    // pointer is followed.
    ASSERT_TRUE(s.form.row.companions);
    ASSERT_TRUE(s.form.row.companions->VUX.visible());
    ASSERT_TRUE(s.form.row.companions->Command11.visible());
    s.event([&] { s.form.row.companions->VUX.playerClick(); });
    s.event([&] { s.form.row.companions->Command11.playerClick(); });
    EXPECT_EQ(
        s.desktop.startedPrograms(),
        (std::vector<std::string>{s.dir.path("EAW/VUX.exe"), s.dir.path("EAW/VUXMSNFL.exe")}));
    EXPECT_EQ(s.form.window.windowState(), 1);

    // 38 and 40 lie directly on either side of 39, which pins the buttons to that one edition.
    for (int edition : {38, 40, 45}) {
        Selector later(edition);
        // The window of another edition holds neither button.
        EXPECT_FALSE(later.form.row.companions) << edition;
        EXPECT_EQ(later.form.window.findControl("VUX"), nullptr) << edition;
    }
}

// --- Exits ----------------------------------------------------------------------------------

TEST(ExitCommand, exitQuicklyEndsAndLeavesTheGameSetUp) {
    Selector s;
    s.writeKeyControlFiles();
    // The quick exit depends on this box, and edition 45 starts with it ticked; the test relies on
    // that default rather than setting it.
    ASSERT_TRUE(s.form.row.Check7.ticked());
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kRebuilt);
    EXPECT_EQ(s.dir.read("EAW/V1V1.FLT")[1], '\x07');
    EXPECT_EQ(s.dir.read("EAW/flt.cdf")[0x9571], '\x07');
}

TEST(ExitCommand, theOrderlyExitClearsBothBytesInAnyCaseAndPutsTheTemplateBack) {
    Selector s;
    s.writeKeyControlFiles("v1v1.flt", "FLT.CDF");
    // Clearing the box selects the orderly exit, which resets the key control bytes and restores
    // eaw.ini.
    s.form.row.Check7.setValue(0);
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_TRUE(s.ended());
    EXPECT_TRUE(s.desktop.messages().empty());
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kTemplate);
    const std::string v1v1 = s.dir.read("EAW/v1v1.flt");
    // The explicit length is needed because the literal holds a zero byte; without it the expected
    // string would end after the first byte.
    EXPECT_EQ(v1v1, std::string("\x01\x00\x02", 3));
    const std::string cdf = s.dir.read("EAW/FLT.CDF");
    // An unchanged size shows that the byte was altered in place, and it makes the indexing below
    // valid.
    ASSERT_EQ(cdf.size(), kFltCdfSize);
    EXPECT_EQ(cdf[0x9571], '\0');
    EXPECT_EQ(cdf[0x9570], '\x05');
    EXPECT_EQ(cdf[0x9572], '\x05');
}

TEST(ExitCommand, theOrderlyExitCreatesNoKeyControlFile) {
    // No key control files are created here. Their absence must neither hold up the exit nor lead
    // to new files being written.
    Selector s;
    s.form.row.Check7.setValue(0);
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_TRUE(s.ended());
    EXPECT_FALSE(s.dir.exists("EAW/V1V1.FLT"));
    EXPECT_FALSE(s.dir.exists("EAW/flt.cdf"));
}

TEST(ExitCommand, theCheatcheckQuestionCancelledChangesNothing) {
    Selector s;
    s.writeKeyControlFiles();
    s.form.row.Check7.setValue(0);
    s.form.window.FormReady = false;  // tick the box without its handler rebuilding anything
    s.form.general.Check4.setValue(1);
    s.form.window.FormReady = true;
    // The answer is queued before the click because the question is asked and answered while the
    // event runs.
    s.desktop.queueAnswer(platform::MessageAnswer::Cancel);
    s.event([&] { s.form.row.Command3.playerClick(); });
    ASSERT_EQ(s.desktop.messages().size(), 1u);
    const auto& question = s.desktop.messages()[0];
    EXPECT_EQ(question.title, "To continue with the current setting just minimise the ZEK form!");
    EXPECT_EQ(
        question.text,
        "This action will cancel the cheatcheck \r\nwhich is currently set to on.\r\nProceed?");
    EXPECT_EQ(question.buttons, platform::MessageButtons::OkCancel);
    EXPECT_FALSE(s.ended());
    // Cancel has to come before any change: the byte is still 7 and eaw.ini is still the rebuilt
    // one.
    EXPECT_EQ(s.dir.read("EAW/V1V1.FLT")[1], '\x07');
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kRebuilt);

    // The same window is used again, which shows that a cancelled exit leaves the command usable
    // and that Ok carries it through.
    s.desktop.queueAnswer(platform::MessageAnswer::Ok);
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.dir.read("EAW/V1V1.FLT")[1], '\0');
}

TEST(ExitCommand, aKeyControlFileThatCannotBeWrittenKeepsTheSelectorOpen) {
    Selector s;
    s.writeKeyControlFiles();
    // Only this one of the files is locked. flt.cdf and eaw.ini could still be written, so finding
    // them unchanged below shows that the failure stops the rest of the exit.
    s.makeReadOnly("EAW/V1V1.FLT");
    s.form.row.Check7.setValue(0);
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_FALSE(s.ended());
    ASSERT_EQ(s.desktop.messages().size(), 1u);
    EXPECT_NE(s.desktop.messages()[0].text.find("V1V1.FLT"), std::string::npos);
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kRebuilt);
    EXPECT_EQ(s.dir.read("EAW/flt.cdf")[0x9571], '\x07');
}

TEST(ExitCommand, aShortFltCdfIsNeverExtended) {
    Selector s;
    // Five bytes end far before offset 0x9571. Writing there would lengthen the file, so the exit
    // is refused and the content stays as it was.
    s.dir.createFile("EAW/flt.cdf", "short");
    s.form.row.Check7.setValue(0);
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_FALSE(s.ended());
    EXPECT_EQ(s.dir.read("EAW/flt.cdf"), "short");
}

// The editions whose Exit is always the orderly one have no other way out: a template that
// cannot be put back is told of and the exit still ends, the game's eaw.ini as it was.
TEST(ExitCommand, withoutATemplateTheExitSaysSoAndEnds) {
    for (int edition : {45, 7, 3}) {
        SCOPED_TRACE(edition);
        Selector s(edition);
        s.writeKeyControlFiles();
        fs::remove(s.dir.path("ZEK/eaw.ini"));
        s.form.row.Check7.setValue(0);
        s.event([&] { s.form.row.Command3.playerClick(); });
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kRebuilt);
        ASSERT_EQ(s.desktop.messages().size(), 1u);
        EXPECT_NE(s.desktop.messages()[0].text.find("no template of eaw.ini"), std::string::npos);
        // The missing template does not hold back the key control reset: the byte is cleared
        // although eaw.ini could not be restored.
        EXPECT_EQ(s.dir.read("EAW/V1V1.FLT")[1], '\0');
    }
}

TEST(ExitCommand, theEarlyExitButtonIsAlwaysOrderly) {
    Selector s(7);
    s.writeKeyControlFiles();
    // In edition 45 a ticked box means the quick exit; edition 7 must clear the byte all the same.
    s.form.row.Check7.setValue(1);
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.dir.read("EAW/V1V1.FLT")[1], '\0');
}

TEST(ExitCommand, campaignEditionsKeepTheSavesInTheLoadedCampaignsFolder) {
    Selector s(8);
    s.dir.createFile("EAW/Savedata/career1.sve", "one");
    s.dir.createFile("EAW/Savedata/Default1.msn", "two");
    auto& grid = *s.form.window.control<platform::Grid>("Unigrid");
    grid.setCols(3);
    grid.setRows(4);
    // Column 1 holds the campaign name behind "Q-", and column 2 holds "S" for a loaded one. Rows
    // 1 and 2 both carry the mark and the saves are expected under the later of them, so
    // "Q-Normandy" leads to the folder C-Normandy. Row 3 has no mark and does not count.
    grid.setTextMatrix(1, 1, "Q-Battle of Britain");
    grid.setTextMatrix(1, 2, "S");
    grid.setTextMatrix(2, 1, "Q-Normandy");
    grid.setTextMatrix(2, 2, "S");
    grid.setTextMatrix(3, 1, "Q-Unloaded");
    s.form.row.Check7.setValue(0);
    s.event([&] { s.form.row.Command3.playerClick(); });
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.dir.read("ZEK/C-Normandy/career1.sve"), "one");
    EXPECT_EQ(s.dir.read("ZEK/C-Normandy/Default1.msn"), "two");
    // The saves are copied, not moved, so the game still finds them in Savedata.
    EXPECT_TRUE(s.dir.exists("EAW/Savedata/career1.sve"));
    EXPECT_FALSE(s.dir.exists("ZEK/C-Battle of Britain"));

    // The same kind of grid in edition 45 must create no campaign folder, even with a marked row
    // and a save present.
    Selector later(45);
    later.dir.createFile("EAW/Savedata/career1.sve", "one");
    auto& laterGrid = *later.form.window.control<platform::Grid>("Unigrid");
    laterGrid.setCols(3);
    laterGrid.setRows(2);
    laterGrid.setTextMatrix(1, 1, "Q-Normandy");
    laterGrid.setTextMatrix(1, 2, "S");
    later.form.row.Check7.setValue(0);
    later.event([&] { later.form.row.Command3.playerClick(); });
    EXPECT_FALSE(later.dir.exists("ZEK/C-Normandy"));
}

// --- Window commands ------------------------------------------------------------------------

TEST(WindowCommands, minimiseOnlyMinimises) {
    Selector s;
    s.event([&] { s.form.row.Command8.playerClick(); });
    EXPECT_EQ(s.form.window.windowState(), 1);
    EXPECT_FALSE(s.ended());
    EXPECT_TRUE(s.desktop.startedPrograms().empty());
}

TEST(WindowCommands, delMsnDeletesEveryDefaultMissionSaveAndNothingElse) {
    Selector s;
    // The whole name has to match in any letter case: "default", then anything or nothing, then
    // ".msn".
    const std::vector<std::string> deleted = {"Default1.msn", "DEFAULT22.MSN", "default.msn",
                                              "Default 3.Msn"};
    // Each name breaks the pattern in one place: something after the extension, something before
    // the prefix, another extension, and no dot.
    const std::vector<std::string> kept = {"Default1.msn.bak", "MyDefault1.msn", "Default1.sve",
                                           "Default1msn"};
    for (const auto& name : deleted) {
        s.dir.createFile("EAW/Savedata/" + name, "x");
    }
    for (const auto& name : kept) {
        s.dir.createFile("EAW/Savedata/" + name, "x");
    }
    // A matching name outside Savedata, to show that the command stays within that folder.
    s.dir.createFile("EAW/Default9.msn", "x");
    s.event([&] { s.form.row.delmsn.playerClick(); });
    for (const auto& name : deleted) {
        EXPECT_FALSE(s.dir.exists("EAW/Savedata/" + name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_TRUE(s.dir.exists("EAW/Savedata/" + name)) << name;
    }
    EXPECT_TRUE(s.dir.exists("EAW/Default9.msn"));
    EXPECT_TRUE(s.desktop.messages().empty());
}

TEST(WindowCommands, delMsnReportsASaveThatStaysAndDeletesTheOthers) {
    Selector s;
    s.dir.createFile("EAW/Savedata/Default1.msn", "x");
    s.dir.createFile("EAW/Savedata/Default2.msn", "x");
    // On POSIX systems the folder's permissions decide whether a file can be removed, not the
    // file's own write bit. There the save stays only if the command itself respects that bit.
    s.makeReadOnly("EAW/Savedata/Default1.msn");
    s.event([&] { s.form.row.delmsn.playerClick(); });
    EXPECT_TRUE(s.dir.exists("EAW/Savedata/Default1.msn"));
    EXPECT_FALSE(s.dir.exists("EAW/Savedata/Default2.msn"));
    ASSERT_EQ(s.desktop.messages().size(), 1u);
    EXPECT_NE(s.desktop.messages()[0].text.find("Default1.msn"), std::string::npos);
}

TEST(WindowCommands, delMsnWithoutSavedataDoesNothing) {
    // Savedata is not created here, and the command must neither complain about that nor create
    // it.
    Selector s;
    s.event([&] { s.form.row.delmsn.playerClick(); });
    EXPECT_TRUE(s.desktop.messages().empty());
    EXPECT_FALSE(s.dir.exists("EAW/Savedata"));
}

// --- Interface level ------------------------------------------------------------------------

std::vector<bool> availableTabs(const MainPages& form) {
    std::vector<bool> tabs;
    // One flag per tab, in tab order, so comparing the whole list also checks how many tabs the
    // edition has.
    for (int i = 0; i < form.window.SSTab1.tabs(); ++i) {
        tabs.push_back(form.window.SSTab1.tabEnabled(i));
    }
    return tabs;
}

TEST(InterfaceLevel, theExpertsInterfaceOffersTheTabsOfItsEdition) {
    struct Row {
        int edition;
        std::vector<bool> basic;
        std::vector<bool> experts;
    };
    // Editions 45 and 22 have five tabs, 40 and 23 have six. Basic leaves two tabs open from
    // edition 23 on in this table, but only the first in edition 22.
    const Row rows[] = {
        {45, {true, true, false, false, false}, {true, true, true, true, true}},
        {40, {true, true, false, false, false, false}, {true, true, true, true, true, true}},
        {23, {true, true, false, false, false, false}, {true, true, true, true, true, true}},
        {22, {true, false, false, false, false}, {true, true, true, true, true}},
    };
    for (const Row& row : rows) {
        Selector s(row.edition);
        // Option 1 is the experts interface and option 0 the basic one. Going there and back shows
        // that tabs are closed again, not just opened.
        s.event([&] { s.form.general.Option10[1].playerClick(); });
        EXPECT_TRUE(s.form.launch.ExpertsInterface());
        EXPECT_EQ(availableTabs(s.form), row.experts) << row.edition;
        s.event([&] { s.form.general.Option10[0].playerClick(); });
        EXPECT_FALSE(s.form.launch.ExpertsInterface());
        EXPECT_EQ(availableTabs(s.form), row.basic) << row.edition;
    }
}

TEST(InterfaceLevel, choosingBasicOnAnExpertsTabBringsTheFirstTabToTheFront) {
    Selector s;
    s.form.general.Option10[1].setValue(true);
    // Tab 3 is open to experts only in edition 45, so returning to basic would otherwise leave a
    // disabled tab in front.
    s.form.window.SSTab1.setTab(3);
    s.form.general.Option10[0].setValue(true);
    EXPECT_EQ(s.form.window.SSTab1.tab(), 0);
}

TEST(InterfaceLevel, editionsWithoutItOfferEveryTab) {
    Selector s(17);
    EXPECT_FALSE(s.form.general.Option10.has(0));
    EXPECT_FALSE(s.form.general.Option10.has(1));
    // Edition 17 has no option buttons to click, so the level is applied directly.
    s.form.launch.ApplyInterfaceLevel();
    for (bool available : availableTabs(s.form)) {
        EXPECT_TRUE(available);
    }
}

}  // namespace
}  // namespace zek::app
