/*
 * Covers the pages that work with campaign saves, from the career panel and the swap of save
 * folders to the season scripts and the beginner's packages. SaveWindow registers these pages,
 * builds a main window and gives it temporary game and collection folders; startCampaignSaves then
 * fills the lists from disk. Where a page calls on something outside its group, such as running a
 * script or resetting everything, the test puts a recorder in the window's hook and looks at what
 * was called. The swap of folders additionally depends on FormReady, which the fixture leaves for
 * the tests to set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/beginner_gup_page.h"
#include "campaign/career_panel_page.h"
#include "campaign/save_pages.h"
#include "campaign/seasonal_choices_page.h"
#include "core/main_window.h"
#include "core/program.h"
#include "core/script_list.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::allEntries;
using zek::test::TestDir;

// A career save of `length` bytes: the pilot at offset 5, the date 7860 bytes from the end.
std::string careerSave(const std::string& pilot, unsigned char month, unsigned char day,
                       std::size_t length = 100000) {
    std::string bytes(length, '\0');
    bytes.replace(5, pilot.size(), pilot);
    // For the default length this is offset 92140. The year takes two bytes with the low one
    // first: 1943 is 7 * 256 + 151. Month and day count from zero, so 8 and 20 mean September 21.
    const std::size_t at = length - 7860;
    bytes[at] = static_cast<char>(1943 % 256);
    bytes[at + 1] = static_cast<char>(1943 / 256);
    bytes[at + 2] = static_cast<char>(month);
    bytes[at + 3] = static_cast<char>(day);
    return bytes;
}

// The main window of an edition with the campaign-save pages alone, over a game folder and a
// collection in one temporary folder.
// The script page's list, as the career panel reaches it.
struct ScriptListStandIn : core::ScriptList {
    // Keeps a reference only, so the list box must outlive this object.
    explicit ScriptListStandIn(platform::FileListBox& list) : list_(list) {}
    platform::FileListBox& scripts() override { return list_; }
    // There is no such button in these tests, and the panel has to manage with null.
    platform::OptionButton* allFiles() override { return nullptr; }
    platform::FileListBox& list_;
};

struct SaveWindow {
    explicit SaveWindow(int edition) : program(Edition(edition), desktop) {
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        dir.createDir("EAW/Savedata");
        dir.createDir("ZEK/Autoscripts");
        // Registration comes before the window is built, since the window is where the tests look
        // the pages up.
        registerSavePages(program);
        window = std::make_unique<core::MainWindow>(program);
    }
    TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
    std::unique_ptr<core::MainWindow> window;
};

TEST(SavePages, theHoverShowsTheSaveUnderThePointerAlsoWhenTheListIsScrolled) {
    SaveWindow w(34);
    w.dir.createFile("EAW/Savedata/a.sve", careerSave("Able", 2, 20));
    w.dir.createFile("EAW/Savedata/b.sve", careerSave("Baker", 5, 20));
    w.dir.createFile("EAW/Savedata/c.sve", careerSave("Charlie", 8, 20));
    w.dir.createFile("EAW/Savedata/d.sve", "too short for a career save");
    auto& career = *w.window->page<CareerPanelPage>();
    startCampaignSaves(*w.window);
    ASSERT_EQ(career.carfile.listCount(), 4);

    // Rows are 180 high, and the entry is the top index plus y / 180 rounded down. 539 is the last
    // position on the third row and so gives entry 2, Charlie.
    const auto hover = [&](int y) { career.carfile.onMouseMove(platform::MouseArgs{0, 0, 0, y}); };
    hover(539);
    EXPECT_EQ(career.Label24.caption(), "Charlie");
    EXPECT_EQ(career.CareerDate.caption(), "September  21,  1943");
    EXPECT_EQ(career.CareerSeason.caption(), "Autumn");

    // With b.sve at the top, y = 0 is entry 1 and y = 180 entry 2. The position 3 * 180 would be
    // entry 4, one past the last.
    career.carfile.setTopIndex(1);
    hover(0);
    EXPECT_EQ(career.Label24.caption(), "Baker");
    EXPECT_EQ(career.CareerSeason.caption(), "Summer");
    hover(180);
    EXPECT_EQ(career.Label24.caption(), "Charlie");
    // Below the last entry in sight nothing changes.
    hover(3 * 180);
    EXPECT_EQ(career.Label24.caption(), "Charlie");
    // A file too small for a save empties the pilot and leaves the date alone.
    hover(2 * 180);
    EXPECT_EQ(career.Label24.caption(), "");
    EXPECT_EQ(career.CareerSeason.caption(), "Autumn");

    career.Label24.onClick();  // the list is read again and the labels emptied
    EXPECT_EQ(career.CareerDate.caption(), "");
    EXPECT_EQ(career.carfile.topIndex(), 0);
}

TEST(SavePages, aClickOnASaveResetsRunsTheCareerScriptAndPutsTheFrontlineInPlace) {
    SaveWindow w(34);
    w.dir.createFile("EAW/Savedata/galland.sve", careerSave("Galland", 2, 20));
    // One byte below the 100000 of the other save, to pin the size from which a file counts as a
    // career save.
    w.dir.createFile("EAW/Savedata/tiny.sve", careerSave("Tiny", 2, 20, 99999));
    w.dir.createFile("ZEK/Autoscripts/42S.txt", "");
    w.dir.createFile("ZEK/Autoscripts/43w.txt", "T-Winter\r\n");
    // Each file holds its own name, so the content of Frntline.dat later tells which one was
    // copied.
    for (const char* name : {"420601", "430101", "430601", "notes"}) {
        w.dir.createFile(std::string("ZEK/Frontlines/") + name, name);
    }
    platform::FileListBox scripts{*w.window, "File10"};
    ScriptListStandIn scriptList(scripts);
    w.window->ports().provide<core::ScriptList>(scriptList);
    // The pages are never handed this box or the button below; both are only built on the window
    // under the names Check1 and Command5, and the panel still has to read the one and enable the
    // other.
    platform::CheckBox startOnGround{*w.window, "Check1"};
    platform::CommandButton fly{*w.window, "Command5"};
    std::vector<std::string> ran;
    int resets = 0;
    // Notes the file selected at the moment of the call, which shows that the panel selects the
    // script in the list before it runs it.
    w.window->RunAutoScript.replace([&] { ran.push_back(scripts.fileName()); });
    w.window->ResetAll.replace([&] { ++resets; });
    fly.setEnabled(false);
    startCampaignSaves(*w.window);
    auto& career = *w.window->page<CareerPanelPage>();
    ASSERT_TRUE(career.frontlines);
    EXPECT_TRUE(career.frontlines->FrontlineFile.visible());

    // A file of 99999 bytes is no career save: nothing happens.
    career.carfile.setListIndex(1);
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(career.carfile.visible());

    // Without "Start on ground" the frontline stays as it is.
    career.carfile.setListIndex(0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"43w.txt"}));
    EXPECT_EQ(career.frontlines->CareerScript.caption(), "43W.TXT");
    // Joins year, month and day as the save stores them, still counted from zero: 43, 02 and 20.
    // FAWday is the same without the year and the leading zero.
    EXPECT_EQ(career.FAWDate, "430220");
    EXPECT_EQ(career.FAWday, "220");
    EXPECT_FALSE(w.dir.exists("EAW/Frntline.dat"));
    EXPECT_TRUE(fly.enabled());
    EXPECT_EQ(w.window->SSTab1.tab(), 3);
    EXPECT_TRUE(career.carfile.visible());

    startOnGround.setValue(1);
    // Entry 0 is already selected, so the selection is cleared first to make choosing it a change.
    // The date 430220 lies between the frontlines 430101 and 430601, and the earlier one is taken.
    career.carfile.setListIndex(-1);
    career.carfile.setListIndex(0);
    EXPECT_EQ(w.dir.read("EAW/Frntline.dat"), "430101");

    // A frontline file: its month names the script, November and December the winter one.
    w.dir.createFile("ZEK/Frontlines/421104", "421104");
    // The list has to be read again to show the new file. It becomes entry 1, which moves 430101
    // and 430601 to 2 and 3 and notes to 4.
    career.frontlines->FrontlineFile.refresh();
    ran.clear();
    career.frontlines->FrontlineFile.setListIndex(0);  // 420601
    EXPECT_EQ(ran, (std::vector<std::string>{"42S.txt"}));
    EXPECT_EQ(w.dir.read("EAW/Frntline.dat"), "420601");
    // A missing script does not stop the rest: nothing runs, but the script's name is shown and
    // the frontline is put in place.
    career.frontlines->FrontlineFile.setListIndex(1);  // 421104: no 42W script
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(career.frontlines->CareerScript.caption(), "42W.txt");
    EXPECT_EQ(w.dir.read("EAW/Frntline.dat"), "421104");
    const int before = resets;
    career.frontlines->FrontlineFile.setListIndex(4);  // notes: no date, nothing happens
    EXPECT_EQ(resets, before);
    EXPECT_EQ(w.dir.read("EAW/Frntline.dat"), "421104");
}

TEST(SavePages, theSwitchOfSaveFoldersRunsOnlyWhenTheWindowIsReadyAndSaysWhyItFailed) {
    SaveWindow w(9);
    w.dir.createFile("EAW/Savedata/own.sve", "own");
    w.dir.createFile("EAW/SD-A/a.sve", "a");
    // The hook gives its result through the third argument; a fresh Status for each call keeps an
    // earlier failure from showing in a later answer.
    const auto swap = [&](const std::string& from, const std::string& to) {
        platform::Status swapped;
        w.window->SwapSetSaves(from, to, swapped);
        return swapped;
    };
    EXPECT_TRUE(swap("", "Q-A"));  // still starting up: the replay renames nothing
    EXPECT_EQ(w.dir.read("EAW/Savedata/own.sve"), "own");

    w.window->FormReady = true;
    // Two renames: Savedata becomes SD Default, then SD-A becomes Savedata. That is why no SD-A
    // exists while Q-A is loaded.
    EXPECT_TRUE(swap("", "Q-A"));
    EXPECT_EQ(w.dir.read("EAW/Savedata/a.sve"), "a");
    EXPECT_EQ(w.dir.read("EAW/SD Default/own.sve"), "own");

    // Q-B has no SD folder: nothing is renamed and the error says why.
    const platform::Status refused = swap("Q-A", "Q-B");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().describe().find("SD-B"), std::string::npos);
    EXPECT_EQ(allEntries(w.dir.path("EAW")), (std::vector<std::string>{"SD Default", "Savedata"}));

    EXPECT_TRUE(swap("Q-A", ""));
    EXPECT_EQ(allEntries(w.dir.path("EAW")), (std::vector<std::string>{"SD-A", "Savedata"}));
    EXPECT_EQ(w.dir.read("EAW/Savedata/own.sve"), "own");
}

// In this edition the set's saves are copied from C-Battle in the collection, so the original must
// still be there after the load. Savedata holds only the set's save while it is loaded, and the
// player's own save is back after the unload.
TEST(SavePages, theEarlyCampaignFoldersCopyAndStartUpMakesTheirCompanions) {
    SaveWindow w(8);
    w.dir.createFile("EAW/Savedata/own.sve", "own");
    w.dir.createFile("ZEK/C-Battle/b.sve", "b");
    w.window->FormReady = true;
    platform::Status swapped;
    w.window->SwapSetSaves("", "Q-Battle", swapped);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(allEntries(w.dir.path("EAW/Savedata")), (std::vector<std::string>{"b.sve"}));
    EXPECT_EQ(w.dir.read("ZEK/C-Battle/b.sve"), "b");
    w.window->SwapSetSaves("Q-Battle", "", swapped);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(allEntries(w.dir.path("EAW/Savedata")), (std::vector<std::string>{"own.sve"}));
    EXPECT_TRUE(w.desktop.messages().empty());
}

TEST(SavePages, theSeasonBoxesSaveTheEditorTextAndTheBeginnersButtonNeedsTwoPackages) {
    SaveWindow w(23);
    auto& seasons = *w.window->page<SeasonalChoicesPage>();
    // Box 2 stands for summer. The editor is empty, and an empty text is still written as one line
    // end.
    seasons.SeasonBox[2].setValue(1);
    seasons.Command11.onClick();
    EXPECT_EQ(w.dir.read("ZEK/Autoscripts/SeaSum.txt"), "\r\n");
    EXPECT_FALSE(w.dir.exists("ZEK/Autoscripts/SeaWin.txt"));

    w.dir.createFile("ZEK/Autoscripts/M03.gup", "C:\\Sets\\T-Snow,F-Big\r\n");
    w.dir.createFile("ZEK/Autoscripts/P12.gup", "");
    auto& beginner = *w.window->page<BeginnerGupPage>();
    // Called after the two packages are made, so that the lists it fills contain them.
    startCampaignSaves(*w.window);
    int resets = 0;
    w.window->ResetAll.replace([&] { ++resets; });
    beginner.BegGupLoad.onClick();
    EXPECT_EQ(resets, 0);
    beginner.GUPM.setListIndex(0);
    // The package line is split at the comma and the folder part is dropped: C:\Sets\T-Snow,F-Big
    // becomes T-Snow and F-Big on lines of their own.
    EXPECT_EQ(beginner.GUPMTxt.text(), "T-Snow\r\nF-Big\r\n");
    beginner.BegGupLoad.onClick();
    EXPECT_EQ(resets, 0);  // still no P package
    // The P package is an empty file. It is enough that one is chosen from each list; only then
    // does the button reset and show both names.
    beginner.GUPP.setListIndex(0);
    beginner.BegGupLoad.onClick();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(beginner.loaded->Label49.caption(), "M03.gup");
    EXPECT_EQ(beginner.loaded->GupPLabel.caption(), "P12.gup");
}

}  // namespace
}  // namespace zek::campaign
