// The eaw.exe page's pick in the forms of both editions. The page's options are built here as
// the category pages build them: one per E folder, and in the second edition "Default EAW".

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "early/exe_page_handler.h"
#include "missions_screen.h"
#include "platform/files/file_ops.h"

namespace zek::early {
namespace {

using test::MissionsScreen;

void exeFolders(const zek::test::TestDir& dir) {
    dir.createFile("ZEK/eaw.exe", "MZ pristine program");
    dir.createFile("ZEK/E-Patch/patched.exe", "MZ patched program");
    dir.createFile("ZEK/E-Patch/contents.txt", "A patched program\r\n");
    dir.createFile("ZEK/E-Patch/mypic", "picture");
    dir.createFile("ZEK/E-Patch/readme.txt", "read me");
    dir.createFile("ZEK/E-Other/eaw.exe", "MZ other program");
}

// The page's entries, as the category pages give them.
struct ExePage {
    ExePage(MissionsScreen& s, const std::vector<std::string>& captions, bool withDefault)
        : screen(s.screen()) {
        PageState& page = screen.pageState(CategoryPage::Exe);
        // The screen keeps a pointer to this member and onClick below captures this, so an ExePage
        // has to stay at one address while picks are made.
        screen.PageOptions[static_cast<int>(CategoryPage::Exe)] = &Option7;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            Option7.add(static_cast<int>(i)).setCaption(captions[i]);
            page.PageHasFolders = true;
        }
        const int folders = static_cast<int>(captions.size());
        // PageCount is the highest option index, not the number of options: two folders plus the
        // default give 2, and three folders without it give 3 - 1 = 2.
        page.PageCount = static_cast<std::int16_t>(withDefault ? folders : folders - 1);
        if (withDefault) {
            Option7.add(folders).setCaption("Default EAW");
            Option7[folders].setValue(true);
            page.PageCurrent = static_cast<std::int16_t>(folders);
        }
        // Attached after the default entry is marked, so setting its value cannot start a pick.
        Option7.onClick = [this](int index) { screen.SelectExeFolder(index); };
    }
    void pick(int index) {
        screen.FormReady = true;
        Option7[index].playerClick();
    }
    SelectionScreen& screen;
    platform::ControlArray<platform::OptionButton> Option7{screen, "Option7"};
};

TEST(ExePageHandler, SecondEditionLoadsAFolderUnloadsItAtTheNextPickAndPutsThePristineProgramBack) {
    MissionsScreen s(2, exeFolders);
    const std::string pristine = s.dir.read("ZEK/eaw.exe");
    ExePage page(s, {"E-Other", "E-Patch"}, true);
    const PageState& state = s.screen().pageState(CategoryPage::Exe);

    // The program file of the folder becomes eaw.exe; its other files are copied, but not
    // contents.txt and mypic.
    page.pick(1);
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ patched program");
    EXPECT_EQ(s.dir.read("EAW/readme.txt"), "read me");
    EXPECT_FALSE(s.dir.exists("EAW/contents.txt"));
    EXPECT_FALSE(s.dir.exists("EAW/mypic"));
    EXPECT_FALSE(s.dir.exists("EAW/patched.exe"));
    EXPECT_TRUE(s.moves.empty());
    EXPECT_EQ(state.PageCurrent, 1);
    EXPECT_EQ(s.loadedListBuilt, 1);
    EXPECT_EQ(s.screen().SSTab1.tab(), SelectionScreen::kGeneralTab);

    // Another folder: the one loaded is unloaded first.
    page.pick(0);
    EXPECT_EQ(s.moves, (std::vector<std::string>{"out E-Patch"}));
    EXPECT_FALSE(s.dir.exists("EAW/readme.txt"));
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ other program");
    // Holds the folder just unloaded, not the one picked.
    EXPECT_EQ(s.screen().CopyCaptionName, "E-Patch");
    EXPECT_EQ(state.PageCurrent, 0);

    // "Default EAW": unloaded (its eaw.exe with it), then the pristine program put back byte
    // for byte.
    page.pick(2);
    EXPECT_EQ(s.moves, (std::vector<std::string>{"out E-Patch", "out E-Other"}));
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), pristine);
    EXPECT_EQ(state.PageCurrent, 2);
    EXPECT_TRUE(s.desktop.messages().empty()) << s.lastMessage();
}

TEST(ExePageHandler, SecondEditionIgnoresPicksUntilReadyAndAFolderThatHasGoneChangesNothing) {
    MissionsScreen s(2, exeFolders);
    ExePage page(s, {"E-Other", "E-Patch"}, true);
    const PageState& state = s.screen().pageState(CategoryPage::Exe);
    s.screen().FormReady = false;
    // Clicked directly because pick() would set FormReady first.
    page.Option7[1].playerClick();
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ pristine program");
    EXPECT_EQ(state.PageCurrent, 2);

    // Loads E-Other so that a wrongly ordered unload in the next pick would show. This load adds
    // nothing to moves, so the list must still be empty afterwards.
    page.pick(0);
    ASSERT_EQ(s.dir.read("EAW/eaw.exe"), "MZ other program");
    std::filesystem::remove_all(s.dir.path("ZEK/E-Patch"));
    page.pick(1);
    EXPECT_NE(s.lastMessage().find("E-Patch is no longer there"), std::string::npos)
        << s.lastMessage();
    EXPECT_TRUE(s.moves.empty());
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ other program");
    EXPECT_EQ(state.PageCurrent, 0);
    // The click went to E-Patch, so the mark has to be back on the folder that is still loaded.
    EXPECT_TRUE(page.Option7[0].value());
}

TEST(ExePageHandler, FirstEditionWritesThePickedProgramOverEawExeAtEachPick) {
    MissionsScreen s(1, [](const zek::test::TestDir& dir) {
        dir.createFile("ZEK/E-A/a.exe", "MZ program A");
        dir.createFile("ZEK/E-A/contents.txt", "A\r\n");
        // E-B's program has no .exe ending and its picture is named in capitals; the right file
        // must be found all the same.
        dir.createFile("ZEK/E-B/program", "MZ program B");
        dir.createFile("ZEK/E-B/MYPIC", "picture");
        dir.createFile("ZEK/E-C/one.dat", "one");
        dir.createFile("ZEK/E-C/two.dat", "two");
    });
    ExePage page(s, {"E-A", "E-B", "E-C"}, false);
    // A copy, not a reference, so it keeps the value from before the picks.
    const PageState before = s.screen().pageState(CategoryPage::Exe);
    for (const auto& [index, program] : std::vector<std::pair<int, std::string>>{
             {0, "MZ program A"}, {1, "MZ program B"}, {0, "MZ program A"}, {0, "MZ program A"}}) {
        page.pick(index);
        EXPECT_EQ(s.dir.read("EAW/eaw.exe"), program) << index;
    }
    EXPECT_FALSE(s.dir.exists("EAW/contents.txt"));
    EXPECT_FALSE(s.dir.exists("EAW/MYPIC"));
    EXPECT_TRUE(s.moves.empty());
    // The last two picks are the same entry, and the file's text cannot tell them apart; the count
    // of 4 shows that the repeated pick ran too.
    EXPECT_EQ(s.loadedListBuilt, 4);
    EXPECT_EQ(s.screen().pageState(CategoryPage::Exe).PageCurrent, before.PageCurrent);

    // A folder without one program file writes nothing over eaw.exe.
    page.pick(2);
    EXPECT_NE(s.lastMessage().find("no program file"), std::string::npos) << s.lastMessage();
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ program A");
}

TEST(ExePageHandler, FirstEditionPageWithoutFoldersIgnoresItsBlankEntry) {
    MissionsScreen s(1);
    platform::ControlArray<platform::OptionButton> Option7{s.screen(), "Option7"};
    Option7.add(0);
    // Set so that the missing folders, not the window's state, are what stops the call.
    s.screen().FormReady = true;
    s.screen().SelectExeFolder(0);
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ pristine program");
    EXPECT_EQ(s.loadedListBuilt, 0);
    EXPECT_TRUE(s.desktop.messages().empty());
}

}  // namespace
}  // namespace zek::early
