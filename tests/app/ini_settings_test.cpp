/*
 * Drives the settings controls of the main window against files in a test directory and checks
 * what each click leaves on disk. start() lays out a game folder (EAW) and a collection (ZEK),
 * builds a Program on a scripted desktop and sets FormReady; from then on a changed option
 * rebuilds the game's eaw.ini. A rebuild takes its lines from the template in ZEK, not from the
 * file it replaces, and one byte each in V1V1.FLT and flt.cdf follows the key-control choice. The
 * edition given to start() decides details of this behaviour, so some tests start a second time
 * with another number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_forms.h"
#include "app/main_pages.h"
#include "app/main_window_under_test.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::app {
namespace {

// Position of the byte in flt.cdf that takes the key-control code. The file made by start() is
// eight bytes longer than this, so the position exists.
constexpr std::size_t kCdfOffset = 0x9571;

// Two resolutions are 1280 wide, so the height is needed to tell them apart. After "[REMAP]" the
// order Padlock, Map, View gives the positions 1, 2 and 3 that the KC codes refer to.
const std::string kTemplate =
    "[GRAPHICS]\r\nWidth=1280\r\nHeight=960\r\nDetail=3\r\n"
    "[NETOPTION]\r\nStartOnGround=1\r\nNoAI=0\r\nAllowRespawn=1\r\nTimeOfDay=2\r\n"
    "AI_PlaneUpdateRate=350\r\nPlayerPlaneUpdateRate=35\r\nClockSyncRate=140\r\n"
    "[EAW]\r\nExtraSquads=3\r\n"
    "[OTHER]\r\nDisplayInfoSetting=1\r\n"
    "[SOUND]\r\nMusicVol=8\r\n"
    "[REMAP]\r\nPadlock=p\r\nMap=m\r\nView=v\r\n"
    "[DISPLAY]\r\nHudRed=1\r\n";

// A game folder and a collection with the template, the two key-control files and a KC file,
// and the selector started on them with the main window open.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { start(45); }

    void start(int edition) {
        // The form is reached through the program, so the pointer is cleared before the old
        // program goes and is set again only from the new one.
        form_ = nullptr;
        program_.reset();
        dir_.createFile("ZEK/linkscreen");
        dir_.createFile("ZEK/zek.ini", "Show ALL\r\n");
        // An eaw.ini already present is kept, so a test can start again on its own or a rebuilt
        // file. The other files in this function are written afresh each time, which puts the two
        // code bytes back to 'x' and 'y'.
        if (!dir_.exists("ZEK/eaw.ini")) {
            dir_.createFile("ZEK/eaw.ini", kTemplate);
        }
        if (!dir_.exists("EAW/eaw.ini")) {
            dir_.createFile("EAW/eaw.ini", kTemplate);
        }
        dir_.createFile("EAW/V1V1.FLT", std::string(8, 'x'));
        dir_.createFile("EAW/flt.cdf", std::string(kCdfOffset + 8, 'y'));
        dir_.createFile("EAW/KC", "Padlock\t1\r\nNo map\t2\tS75\r\nHUD and views\t3\tC255\tD3\r\n");
        program_ = std::make_unique<Program>(Edition(edition), desktop_);
        selector::registerWindows(*program_);
        core::ModuleState& state = program_->state();
        state.EAWDir = dir_.path("EAW");
        state.ZEKDir = dir_.path("ZEK");
        state.PrevZEKDir = state.ZEKDir;
        form_ = &mainPages(*program_);
        // A failing ASSERT leaves only start(). When a test calls start() itself, its body goes on
        // after such a failure.
        ASSERT_TRUE(form_->keys.fillKeyControls().ok());
        ASSERT_TRUE(form_->settings.readBackStartupIni().ok());
        // Set only after the KC file and eaw.ini have been read, because option changes write
        // nothing while it is false.
        form_->window.FormReady = true;
        // The desktop lives on through a second start() and keeps its messages, so tests count
        // from this mark and not from zero.
        messagesBefore_ = desktop_.messages().size();
    }

    MainPages& form() { return *form_; }
    std::string ini() const { return dir_.read("EAW/eaw.ini"); }
    // at() throws if the file has fewer than two bytes, so a damaged file fails the test instead
    // of giving a random value.
    char v1Byte() const { return dir_.read("EAW/V1V1.FLT").at(1); }
    // Works only while flt.cdf reaches past the offset; the test with a short file reads the whole
    // text instead.
    char cdfByte() const { return dir_.read("EAW/flt.cdf").at(kCdfOffset); }
    std::size_t newMessages() const { return desktop_.messages().size() - messagesBefore_; }
    // Needs at least one message, which is why tests check newMessages() with ASSERT_EQ before
    // they call this.
    const std::string& lastMessage() const { return desktop_.messages().back().text; }

    test::TestDir dir_;
    platform::ScriptedDesktop desktop_;
    // Declared after desktop_, so it is destroyed first and the desktop it was built with is still
    // there at that moment.
    std::unique_ptr<Program> program_;
    MainPages* form_ = nullptr;
    std::size_t messagesBefore_ = 0;
};

TEST_F(SettingsTest, startupReadingSetsTheOptionsFromTheGamesIni) {
    // The option's index is the resolution number used for the rebuild, so 4 is 1280 x 960 and not
    // 3, which is 1280 x 1024.
    EXPECT_TRUE(form().general.Option2[4].value());  // 1280 x 960
    EXPECT_TRUE(form().general.Check1.ticked());
    EXPECT_FALSE(form().general.Check2.ticked());
    EXPECT_TRUE(form().general.Check3.ticked());
    EXPECT_TRUE(form().general.Option8[0].value());
    EXPECT_TRUE(form().general.Option4[3].value());
    EXPECT_EQ(ini(), kTemplate);  // reading rebuilds nothing
}

// Each click starts from the state the reading left. Check1 was ticked, so a click turns
// StartOnGround to 0, while Check2 goes from 0 to NoAI=1. Check12 gives TimeOfDay=3, Option8[1]
// the 300/30/120 rates and Option4[0] no extra squads. Check3 is not clicked, so AllowRespawn
// stays 1.
TEST_F(SettingsTest, everyOptionClickRebuildsTheIniByteForByte) {
    form().general.Option2[2].playerClick();
    form().general.Check1.playerClick();
    form().general.Check2.playerClick();
    form().general.Check12.playerClick();
    form().general.Option8[1].playerClick();
    form().general.Option4[0].playerClick();
    EXPECT_EQ(ini(),
              "[GRAPHICS]\r\nWidth=1024\r\nHeight=768\r\nDetail=3\r\n"
              "[NETOPTION]\r\nStartOnGround=0\r\nNoAI=1\r\nAllowRespawn=1\r\nTimeOfDay=3\r\n"
              "AI_PlaneUpdateRate=300\r\nPlayerPlaneUpdateRate=30\r\nClockSyncRate=120\r\n"
              "[EAW]\r\nExtraSquads=0\r\n"
              "[OTHER]\r\nDisplayInfoSetting=1\r\n[SOUND]\r\nMusicVol=8\r\n"
              "[REMAP]\r\nPadlock=p\r\nMap=m\r\nView=v\r\n[DISPLAY]\r\nHudRed=1\r\n");
    // Check4 is not ticked, so the rebuilds write code 0 over the filler bytes.
    EXPECT_EQ(v1Byte(), 0);
    EXPECT_EQ(cdfByte(), 0);
    EXPECT_EQ(newMessages(), 0u);
}

TEST_F(SettingsTest, pcResolutionWritesTheTypedSize) {
    // The size is typed before the option is clicked, as the click is what rebuilds the file with
    // it.
    form().general.ScreenWidth[0].setText("1920");
    form().general.ScreenWidth[1].setText("1200");
    form().general.Option2[7].playerClick();
    EXPECT_NE(ini().find("[GRAPHICS]\r\nWidth=1920\r\nHeight=1200\r\n"), std::string::npos);
}

// Tries three ways in: a value set by code, a player's click and a direct call of inisave().
// FormReady has to stop each of them, for the code bytes as well as for eaw.ini.
TEST_F(SettingsTest, nothingIsTouchedWhileTheWindowIsNotReady) {
    dir_.createFile("EAW/flt.cdf", std::string(kCdfOffset + 8, 'y'));  // start-up cleared it
    form().window.FormReady = false;
    form().general.Check4.setValue(1);
    form().general.Option2[0].playerClick();
    form().settings.inisave();
    EXPECT_EQ(ini(), kTemplate);
    EXPECT_EQ(v1Byte(), 'x');
    EXPECT_EQ(cdfByte(), 'y');
}

// Without the template there is nothing to rebuild from, so the game's file keeps its old content
// instead of being emptied.
TEST_F(SettingsTest, aMissingTemplateIsReportedAndTheIniStays) {
    std::filesystem::remove(dir_.path("ZEK/eaw.ini"));
    form().general.Check2.playerClick();
    EXPECT_EQ(ini(), kTemplate);
    ASSERT_EQ(newMessages(), 1u);
    EXPECT_NE(lastMessage().find("template of eaw.ini"), std::string::npos);
    // The cheatcheck byte still follows the box.
    EXPECT_EQ(v1Byte(), 0);
}

// A rebuild lifts the write protection without a message. The editor treats the same file
// differently and refuses to save.
TEST_F(SettingsTest, aReadOnlyIniIsMadeWritableAndRebuilt) {
    std::filesystem::permissions(dir_.path("EAW/eaw.ini"), std::filesystem::perms::owner_read);
    form().general.Check2.playerClick();
    EXPECT_NE(ini().find("NoAI=1\r\n"), std::string::npos);
    EXPECT_EQ(newMessages(), 0u);
}

TEST_F(SettingsTest, keyControlChoiceAndCheatcheckSetTheCodeAndTheBytes) {
    // The KC file has three lines, so options 0 to 2 are shown and the fourth is hidden. Captions
    // and KCNumber count from 1, so index 2 is number 3.
    ASSERT_TRUE(form().general.Option13[2].visible());
    EXPECT_FALSE(form().general.Option13[3].visible());
    EXPECT_EQ(form().general.Option13[2].caption(), "# 3");

    form().general.Option13[2].playerClick();
    EXPECT_EQ(form().general.Label21.caption(), "# 3");
    // Choosing a line changes eaw.ini at once, but the code stays "00" and the bytes 0 until
    // Check4 is ticked.
    EXPECT_EQ(form().general.Label40.caption(), "00");
    EXPECT_EQ(program_->state().KCNumber, 3);
    EXPECT_NE(ini().find("View=\r\n"), std::string::npos);
    EXPECT_NE(ini().find("HudRed=255\r\n"), std::string::npos);
    EXPECT_NE(ini().find("DisplayInfoSetting=3\r\n"), std::string::npos);
    EXPECT_EQ(v1Byte(), 0);
    EXPECT_EQ(cdfByte(), 0);

    form().general.Check4.playerClick();
    EXPECT_EQ(form().general.Label40.caption(), "03");
    // The byte holds the number 3 itself, not the character '3' shown in the label.
    EXPECT_EQ(v1Byte(), 3);
    EXPECT_EQ(cdfByte(), 3);

    form().general.Check4.playerClick();
    EXPECT_EQ(form().general.Label40.caption(), "00");
    EXPECT_EQ(v1Byte(), 0);
    EXPECT_EQ(cdfByte(), 0);
    EXPECT_NE(ini().find("View=\r\n"), std::string::npos);  // the line still applies

    form().general.Check4.playerClick();
    form().general.Option13[1].playerClick();  // ticked: the code and bytes follow at once
    EXPECT_EQ(form().general.Label40.caption(), "02");
    EXPECT_EQ(v1Byte(), 2);
    EXPECT_NE(ini().find("MusicVol=5\r\n"), std::string::npos);
    EXPECT_NE(ini().find("View=v\r\n"), std::string::npos);
    // The second line has no colour or display code: the template's values come back.
    EXPECT_NE(ini().find("HudRed=1\r\n"), std::string::npos);
    EXPECT_NE(ini().find("DisplayInfoSetting=1\r\n"), std::string::npos);
}

// Ticking the box alone gives no code: with no line chosen, 0 is written just as when the box is
// empty.
TEST_F(SettingsTest, cheatcheckWithoutAChoiceWritesZero) {
    form().general.Check4.playerClick();
    EXPECT_EQ(form().general.Label40.caption(), "00");
    EXPECT_EQ(v1Byte(), 0);
    EXPECT_EQ(cdfByte(), 0);
}

// The two files are handled apart from each other: a missing V1V1.FLT is passed over without a
// message, and flt.cdf still gets its code, 1.
TEST_F(SettingsTest, keyControlFilesThatAreMissingAreNeverCreated) {
    std::filesystem::remove(dir_.path("EAW/V1V1.FLT"));
    form().general.Option13[0].playerClick();
    form().general.Check4.playerClick();
    EXPECT_FALSE(dir_.exists("EAW/V1V1.FLT"));
    EXPECT_EQ(cdfByte(), 1);
    EXPECT_EQ(newMessages(), 0u);
}

// The write goes into the file that exists under its own spelling, and no second file appears
// under the other one.
TEST_F(SettingsTest, keyControlFilesAreFoundInAnyLetterCase) {
    std::filesystem::rename(dir_.path("EAW/V1V1.FLT"), dir_.path("EAW/v1v1.flt"));
    std::filesystem::rename(dir_.path("EAW/flt.cdf"), dir_.path("EAW/FLT.CDF"));
    form().general.Option13[0].playerClick();
    form().general.Check4.playerClick();
    EXPECT_EQ(dir_.read("EAW/v1v1.flt").at(1), 1);
    EXPECT_EQ(dir_.read("EAW/FLT.CDF").at(kCdfOffset), 1);
    EXPECT_FALSE(dir_.exists("EAW/V1V1.FLT"));
}

// Three clicks meet the short file, yet the player sees a single message. The file is not padded
// to reach the offset, and V1V1.FLT still gets its code.
TEST_F(SettingsTest, aFileTooShortForItsByteIsLeftAsItIsAndReportedOnce) {
    dir_.createFile("EAW/flt.cdf", "short");
    form().general.Option13[0].playerClick();
    form().general.Check4.playerClick();
    form().general.Check2.playerClick();
    EXPECT_EQ(dir_.read("EAW/flt.cdf"), "short");
    EXPECT_EQ(v1Byte(), 1);
    ASSERT_EQ(newMessages(), 1u);
    EXPECT_NE(lastMessage().find("flt.cdf"), std::string::npos);
}

TEST_F(SettingsTest, aKeyControlNumberBeyondTheLinesChoosesNothing) {
    form().general.Option13[1].playerClick();
    form().general.Check4.playerClick();
    // Index 20 would be number 21, but the KC file has three lines. The refused option does not
    // stay set, and the earlier choice, its label, code and byte remain as they were.
    form().general.Option13[20].setValue(true);  // as an online code from another collection would
    EXPECT_FALSE(form().general.Option13[20].value());
    EXPECT_TRUE(form().general.Option13[1].value());
    EXPECT_EQ(form().general.Label21.caption(), "# 2");
    EXPECT_EQ(program_->state().KCNumber, 2);
    EXPECT_EQ(form().general.Label40.caption(), "02");
    EXPECT_EQ(v1Byte(), 2);
    form().keys.SelectKeyControl(44);  // a two-digit code beyond the thirty options
    EXPECT_EQ(program_->state().KCNumber, 2);
}

TEST_F(SettingsTest, hoveringAnOptionShowsItsDescription) {
    // Hovering only shows the text and chooses nothing; moving onto the frame around the options
    // empties the label again.
    form().general.Option13[2].playerHover();
    EXPECT_EQ(form().general.Label18.caption(), "HUD and views");
    form().general.Frame13.playerHover();
    EXPECT_EQ(form().general.Label18.caption(), "");
}

TEST_F(SettingsTest, kcFileLimitsAndAbsence) {
    std::string text;
    // Five lines more than there are options. The extra ones are left out, and the grid has 31
    // rows: one heading row and thirty lines.
    for (int k = 1; k <= 35; ++k) {
        text += "line " + std::to_string(k) + "\r\n";
    }
    dir_.createFile("EAW/KC", text);
    ASSERT_TRUE(form().keys.fillKeyControls().ok());
    EXPECT_TRUE(form().general.Option13[29].visible());
    EXPECT_EQ(form().general.Option13[29].caption(), "# 30");
    EXPECT_EQ(form().hidden.G7.rows(), 31);

    std::filesystem::remove(dir_.path("EAW/KC"));
    // A missing KC file is no error. The options are hidden and the grid keeps its heading, so
    // lines of the earlier file cannot be chosen any more.
    ASSERT_TRUE(form().keys.fillKeyControls().ok());
    int shown = 0;
    form().general.Option13.forEach(
        [&shown](int, const MainPages::Option& o) { shown += o.visible(); });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(form().hidden.G7.textMatrix(0, 0), "Feature to be disabled:");
}

TEST_F(SettingsTest, restoreCopiesTheTemplateAndSetsTheOptionsBack) {
    // Each line probes one rule of the restore: a lower-case key, a missing StartOnGround, NoAI
    // set, and a squad number outside 0 to 4.
    dir_.createFile("ZEK/eaw.ini",
                    "[GRAPHICS]\r\nwidth=1024\r\n[NETOPTION]\r\nNoAI=1\r\n[EAW]\r\n"
                    "ExtraSquads=5\r\n");
    form().general.Option2[0].playerClick();
    form().general.Check1.setValue(1);
    form().general.Option8[2].playerClick();
    form().general.Option4[2].playerClick();
    form().general.Option13[2].playerClick();
    form().general.Check4.playerClick();
    // Code 3 is in the file at this point, from the chosen line and the ticked box.
    const char byteBefore = v1Byte();

    form().general.Command2.playerClick();
    // Restoring copies the template byte for byte instead of rebuilding it, so "width=1024" and
    // ExtraSquads=5 arrive unchanged.
    EXPECT_EQ(ini(), dir_.read("ZEK/eaw.ini"));
    EXPECT_TRUE(form().general.Option2[2].value());  // width=1024, read in any case by the restore
    EXPECT_FALSE(form().general.Check1.ticked());
    EXPECT_TRUE(form().general.Check2.ticked());
    EXPECT_TRUE(form().general.Option8[2].value());  // sync rates are not read back
    EXPECT_TRUE(form().general.Option4[2].value());  // ExtraSquads=5 leaves the choice
    // The choice is cleared, so the label shows "00", but the restore does not write the code
    // bytes: Check4 stays ticked and the file still holds 3 until a later rebuild.
    EXPECT_EQ(form().general.Label21.caption(), "");
    EXPECT_EQ(form().general.Label40.caption(), "00");
    EXPECT_FALSE(form().general.Option13[2].value());
    EXPECT_TRUE(form().general.Check4.ticked());
    EXPECT_EQ(v1Byte(), byteBefore);
    EXPECT_TRUE(form().window.FormReady);
    EXPECT_FALSE(dir_.exists("EAW/eaw.exe"));  // this edition restores eaw.ini only
}

// 1920 matches none of the fixed sizes, so reading the template back selects no option and the
// earlier choice of index 7 stands.
TEST_F(SettingsTest, restoreKeepsPcWhenTheTemplatesWidthIsNoFixedResolution) {
    dir_.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\nWidth=1920\r\n");
    form().general.Option2[7].playerClick();
    form().general.Command2.playerClick();
    EXPECT_TRUE(form().general.Option2[7].value());
}

// Shows that a failed restore leaves the boxes as the player set them and makes the window ready
// again, so later clicks still work.
TEST_F(SettingsTest, restoreWithoutTemplateChangesNothing) {
    std::filesystem::remove(dir_.path("ZEK/eaw.ini"));
    form().general.Check2.setValue(1);
    form().general.Command2.playerClick();
    EXPECT_EQ(ini().find("NoAI=1"), std::string::npos);  // the last rebuild stands
    EXPECT_TRUE(form().general.Check2.ticked());
    EXPECT_GE(newMessages(), 1u);
    EXPECT_TRUE(form().window.FormReady);
}

TEST_F(SettingsTest, olderEditionsRestoreThePristineProgramAndForgetAppliedPatches) {
    dir_.createFile("ZEK/eaw.exe", "pristine");
    dir_.createFile("EAW/eaw.exe", "patched");
    dir_.createFile("EAW/LDRsLoaded.txt", "E-patch\\a.LDR\r\n");
    // start() does not write eaw.exe or LDRsLoaded.txt, so the files made above are still there
    // for edition 29.
    start(29);
    form().general.Command2.playerClick();
    EXPECT_EQ(dir_.read("EAW/eaw.exe"), "pristine");
    // The record of loaded patches is emptied along with the copy of the program, since the
    // restored program no longer contains them.
    EXPECT_EQ(dir_.read("EAW/LDRsLoaded.txt"), "");
    EXPECT_EQ(ini(), kTemplate);
}

TEST_F(SettingsTest, editorSavesWhatItShowsAndAddsOneLineEndPerSave) {
    dir_.createFile("EAW/eaw.ini", "a=1\r\nb=2");
    form().general.IniEdit.playerClick();
    EXPECT_TRUE(form().general.Frame21.visible());
    // The box shows a line end after the last line even though the file has none.
    EXPECT_EQ(form().general.Text14.text(), "a=1\r\nb=2\r\n");
    form().general.InSaver.playerClick();
    // Saving writes the shown text plus one line end and then loads the file again, so each save
    // without typing adds an empty line.
    EXPECT_EQ(ini(), "a=1\r\nb=2\r\n\r\n");
    EXPECT_EQ(form().general.Text14.text(), ini());
    form().general.InSaver.playerClick();
    EXPECT_EQ(ini(), "a=1\r\nb=2\r\n\r\n\r\n");
    EXPECT_EQ(dir_.read("ZEK/eaw.ini"), kTemplate);

    // Ticking Check13 saves to the template too. The text gains a line end at each of the two
    // steps: "c=3" goes to the game's file with one, and the template gets two, which is also what
    // the box shows afterwards.
    form().general.Check13.playerClick();
    form().general.Text14.playerType("c=3");
    form().general.InSaver.playerClick();
    EXPECT_EQ(ini(), "c=3\r\n");
    EXPECT_EQ(dir_.read("ZEK/eaw.ini"), "c=3\r\n\r\n");
    EXPECT_EQ(form().general.Text14.text(), "c=3\r\n\r\n");

    // Clicking the frame closes the editor but does not reset its text.
    form().general.Frame21.playerClick();
    EXPECT_FALSE(form().general.Frame21.visible());
    EXPECT_EQ(form().general.Text14.text(), "c=3\r\n\r\n");
}

// Typed lines go only to the game's file here. The next option click builds that file from the
// template again, so changes meant to last have to be saved there as well.
TEST_F(SettingsTest, editorChangesLastUntilTheNextRebuild) {
    form().general.IniEdit.playerClick();
    form().general.Text14.playerType("edited=1");
    form().general.InSaver.playerClick();
    form().general.Check2.playerClick();
    EXPECT_EQ(ini().find("edited=1"), std::string::npos);
    EXPECT_NE(ini().find("NoAI=1"), std::string::npos);
}

// Check13 is ticked to show that the refusal stops the template's copy too. The typed text stays
// in the box, so the player does not lose it.
TEST_F(SettingsTest, editorRefusesAReadOnlyIniAndSavesNothing) {
    std::filesystem::permissions(dir_.path("EAW/eaw.ini"), std::filesystem::perms::owner_read);
    form().general.IniEdit.playerClick();
    form().general.Check13.setValue(1);
    form().general.Text14.playerType("x=1");
    form().general.InSaver.playerClick();
    EXPECT_EQ(ini(), kTemplate);
    EXPECT_EQ(dir_.read("ZEK/eaw.ini"), kTemplate);
    EXPECT_EQ(form().general.Text14.text(), "x=1");
    EXPECT_EQ(newMessages(), 1u);
}

TEST_F(SettingsTest, editionsBeforeTheKcCodeOnlyRebuildOnAChoice) {
    // Edition 7 writes the number straight to the byte once the box is ticked, while the code
    // label stays at "00".
    start(7);
    form().general.Option13[2].playerClick();
    form().general.Check4.playerClick();
    EXPECT_EQ(form().general.Label40.caption(), "00");
    EXPECT_EQ(v1Byte(), 3);
    // "Eaw.ini Sync Rate" keeps the template's own rates; there is no night line.
    EXPECT_NE(ini().find("[NETOPTION]\r\nStartOnGround=1\r\nNoAI=0\r\nAllowRespawn=1\r\n"
                         "TimeOfDay=2\r\nAI_PlaneUpdateRate=350\r\n"),
              std::string::npos);
}

// Clearing undoes the whole choice: label, option, Check4, code and both bytes, followed by a
// rebuild without the line. Restoring the template, by contrast, leaves Check4 ticked.
TEST_F(SettingsTest, doubleClickOnTheCurrentSelectionClearsTheChoiceInEdition38) {
    start(38);
    EXPECT_EQ(form().general.Frame13.caption(),
              "Key Controls (KC)   Double click in the Current Selection box to clear");
    form().general.Option13[2].playerClick();
    form().general.Check4.playerClick();
    ASSERT_EQ(form().general.Label40.caption(), "03");
    ASSERT_EQ(v1Byte(), 3);

    form().general.Label21.playerDblClick();
    EXPECT_EQ(form().general.Label21.caption(), "");
    EXPECT_EQ(form().general.Check4.value(), 0);
    EXPECT_FALSE(form().general.Option13[2].value());
    EXPECT_EQ(form().general.Label40.caption(), "00");
    EXPECT_EQ(v1Byte(), 0);
    EXPECT_EQ(cdfByte(), 0);
    // The line is no longer applied: the template's binding and display value are back.
    EXPECT_NE(ini().find("View=v\r\n"), std::string::npos);
    EXPECT_NE(ini().find("DisplayInfoSetting=1\r\n"), std::string::npos);

    // With nothing chosen it only rebuilds.
    dir_.createFile("EAW/eaw.ini", "stale");
    form().general.Label21.playerDblClick();
    EXPECT_NE(ini().find("[GRAPHICS]"), std::string::npos);
    EXPECT_EQ(newMessages(), 0u);
}

TEST_F(SettingsTest, otherEditionsIgnoreADoubleClickOnTheCurrentSelection) {
    // 37 is the edition just before the one that reacts. The second pass begins with the eaw.ini
    // of the first, which has no effect on the captions and options checked here.
    for (int edition : {37, 45}) {
        start(edition);
        EXPECT_EQ(form().general.Frame13.caption(), "Key Controls (KC)") << edition;
        form().general.Option13[2].playerClick();
        form().general.Label21.playerDblClick();
        EXPECT_EQ(form().general.Label21.caption(), "# 3") << edition;
        EXPECT_TRUE(form().general.Option13[2].value()) << edition;
    }
}

}  // namespace
}  // namespace zek::app
