/*
 * Drives folder loads, unloads and resets against files in a test directory, with the main
 * window's hooks replaced by recorders. The Grid fixture lays out the EAW and ZEK directories,
 * fills the Unigrid control and installs the recorders; click() then toggles one row through the
 * window. The recorders only append, so a test compares the whole sequence of calls in order, or
 * clears the record first to see one step alone. Marks, copied files, messages and
 * FoldersLoaded.txt show whether the step itself took effect. The edition number given to the
 * fixture decides which calls are expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/main_window_under_test.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"
#include "support/write_protected.h"

// What the folder grid asks of its neighbours when folders load and unload: the save-folder
// swaps of campaign folders, the list of applied patch files, the flight-model grid.

namespace zek::app {
namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// The recorders capture this, so a Grid has to stay where it was built. The desktop is declared
// before the program and the program before the window, because each is handed to the next one's
// constructor.
struct Grid {
    explicit Grid(int edition, const std::vector<std::string>& folders)
        : program(Edition(edition), desktop), main(program) {
        // Each digit stands at its own offset, so a patched byte shows at once where it was
        // written.
        dir.createFile("EAW/eaw.exe", "0123456789");
        dir.createFile("ZEK/eaw.exe", "0123456789");
        dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\n");
        dir.createDir("EAW/Savedata");
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        platform::Grid& grid = *main.window.control<platform::Grid>("Unigrid");
        // Row 0 is the heading, so folder i goes to row i + 1: two folders give three rows, and
        // click(1) means the first folder.
        grid.setRows(1 + static_cast<int>(folders.size()));
        for (std::size_t i = 0; i < folders.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            // Every folder holds one file named after itself, so EAW/Q-Alpha.dat tells whether
            // Q-Alpha's files were copied in.
            dir.createFile("ZEK/" + folders[i] + "/" + folders[i] + ".dat", folders[i]);
            grid.setTextMatrix(r, 0, dir.path("ZEK/" + folders[i]));
            grid.setTextMatrix(r, 1, folders[i]);
        }
        core::MainWindow& w = main.window;
        w.SwapSetSaves.replace(
            [this](const std::string& from, const std::string& to, platform::Status& swapped) {
                // The swap is recorded before it may be refused, so refused attempts appear in
                // swaps too.
                swaps.emplace_back(from, to);
                if (refusedSwaps > 0) {
                    --refusedSwaps;
                    swapped = platform::fail("The saves cannot be switched.");
                }
            });
        w.LdrFilesApplied.replace([this](const std::vector<std::string>& paths) {
            for (const auto& path : paths) {
                ldrCalls.emplace_back("applied", path);
            }
        });
        w.LdrFilesRemoved.replace([this](const std::vector<std::string>& paths) {
            for (const auto& path : paths) {
                ldrCalls.emplace_back("removed", path);
            }
        });
        w.ForgetAppliedLdrs.replace([this] { ldrCalls.emplace_back("forget", ""); });
        w.GridSet.replace(
            [this](const std::string& path) { frames.emplace_back("GridSet", path); });
        w.SeeFrames.replace(
            [this](bool shown) { frames.emplace_back("SeeFrames", shown ? "true" : "false"); });
        // With this flag false a click still marks the row but copies no files, as the
        // flight-model test shows, so the fixture sets it once the recorders are in place.
        w.FormReady = true;
    }
    void click(int row) {
        program.dispatch([&] {
            main.window.ToggleAddonFolder(
                main.window.control<platform::Grid>("Unigrid")->textMatrix(row, 0));
        });
    }
    // Column 2 holds "S" for a loaded folder and is empty otherwise.
    std::string mark(int row) const {
        return main.window.control<platform::Grid>("Unigrid")->textMatrix(row, 2);
    }

    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
    test::MainWindowUnderTest main;
    Calls swaps;
    int refusedSwaps = 0;  ///< how many of the next swaps are refused
    Calls ldrCalls;
    Calls frames;
};

// Going from one campaign folder straight to another is a single swap, {"Q-Alpha", "Q-Beta"}, not
// an unload followed by a load. Five changes therefore give five swaps, the last of them from
// ResetAll, which finds Q-Alpha still loaded.
TEST(FolderGridCalls, campaignFoldersSwapTheirSaveFoldersOnEveryChange) {
    Grid g(34, {"Q-Alpha", "Q-Beta"});
    g.click(1);
    g.click(2);
    EXPECT_EQ(g.mark(1), "");
    EXPECT_EQ(g.mark(2), "S");
    g.click(2);
    g.click(1);
    g.program.dispatch([&] { g.main.window.ResetAll(); });
    EXPECT_EQ(g.swaps, (Calls{{"", "Q-Alpha"},
                              {"Q-Alpha", "Q-Beta"},
                              {"Q-Beta", ""},
                              {"", "Q-Alpha"},
                              {"Q-Alpha", ""}}));
    // The newest editions keep career saves by folder instead.
    Grid newest(45, {"Q-Alpha"});
    newest.click(1);
    newest.click(1);
    EXPECT_TRUE(newest.swaps.empty());
}

TEST(FolderGridCalls, aCampaignFolderThatCannotLoadLeavesThePlayersOwnSaves) {
    Grid g(34, {"Q-Alpha", "Q-Beta"});
    // The explicit length keeps the zero bytes; without it the string would end after the first
    // byte. Three bytes are less than the seven of the patch file that loads in a later test.
    g.dir.createFile("ZEK/Q-Beta/bad.LDR", std::string("\x01\x00\x00", 3));
    g.click(1);
    g.click(2);
    EXPECT_EQ(g.mark(1), "");
    EXPECT_EQ(g.mark(2), "");
    EXPECT_EQ(g.desktop.messages().size(), 1u);
    // Q-Alpha has already given way when Q-Beta fails, so the last swap leaves Q-Beta for no
    // folder at all and does not return to Q-Alpha.
    EXPECT_EQ(g.swaps, (Calls{{"", "Q-Alpha"}, {"Q-Alpha", "Q-Beta"}, {"Q-Beta", ""}}));
    EXPECT_EQ(g.dir.read("ZEK/FoldersLoaded.txt"), "\r\n");
}

TEST(FolderGridCalls, aCampaignFolderWhoseSavesCannotBeSwitchedIsNeitherLoadedNorUnloaded) {
    Grid g(34, {"Q-Alpha", "Q-Beta"});
    // One refusal is used up by the next swap, so the same click succeeds when it is repeated
    // below.
    g.refusedSwaps = 1;
    g.click(1);  // the first load: nothing is loaded
    EXPECT_EQ(g.mark(1), "");
    EXPECT_FALSE(g.dir.exists("EAW/Q-Alpha.dat"));
    EXPECT_EQ(g.desktop.messages().back().text,
              "The saves cannot be switched.\r\nNo campaign folder is loaded.");

    g.click(1);
    EXPECT_EQ(g.mark(1), "S");
    g.refusedSwaps = 1;
    g.click(2);  // the switch: Q-Alpha stays with its files
    EXPECT_EQ(g.mark(1), "S");
    EXPECT_EQ(g.mark(2), "");
    // The refusal comes before any file moves: Q-Alpha's file is still there and Q-Beta's was
    // never copied.
    EXPECT_TRUE(g.dir.exists("EAW/Q-Alpha.dat"));
    EXPECT_FALSE(g.dir.exists("EAW/Q-Beta.dat"));
    EXPECT_EQ(g.desktop.messages().back().text,
              "The saves cannot be switched.\r\nThe campaign folder Q-Alpha stays loaded.");
    // A loaded folder puts its name on a line ahead of the closing empty line; with nothing loaded
    // only that empty line is written.
    EXPECT_EQ(g.dir.read("ZEK/FoldersLoaded.txt"), "Q-Alpha\r\n\r\n");

    g.refusedSwaps = 1;
    g.click(1);  // the unload
    EXPECT_EQ(g.mark(1), "S");
    EXPECT_TRUE(g.dir.exists("EAW/Q-Alpha.dat"));
    // Four attempts, of which only the second was accepted: first load refused, load, switch
    // refused, unload refused.
    EXPECT_EQ(g.swaps,
              (Calls{{"", "Q-Alpha"}, {"", "Q-Alpha"}, {"Q-Alpha", "Q-Beta"}, {"Q-Alpha", ""}}));

    // Files that cannot go keep the folder loaded, and its saves come back.
    const test::WriteProtected locked(g.dir.path("EAW/Q-Alpha.dat"));
    // Where the protection has no effect the file could be deleted and the switch would succeed,
    // so the rest is skipped; the checks above have already run.
    if (!locked.locked()) {
        GTEST_SKIP() << "files cannot be write-protected here";
    }
    // No refusal is pending here, so it is the locked file that stops the switch, after the saves
    // have moved to Q-Beta.
    g.click(2);
    EXPECT_EQ(g.mark(1), "S");
    EXPECT_EQ(g.mark(2), "");
    EXPECT_EQ(g.swaps.back(), (std::pair<std::string, std::string>{"Q-Beta", "Q-Alpha"}));
}

TEST(FolderGridCalls, appliedPatchFilesAreReportedWhereTheEditionKeepsTheirList) {
    Grid g(34, {"E-Fix"});
    g.dir.createFile("ZEK/E-Fix/fix.LDR", std::string("\x01\x00\x00\x01\x00\x00\xAA", 7));
    const std::string ldr = g.dir.path("ZEK/E-Fix/fix.LDR");
    g.click(1);
    // The patch changes offset 1 from '1' to 0xAA. The literal is split because a hex escape takes
    // in every hex digit that follows, and "23456789" would become part of it.
    EXPECT_EQ(g.dir.read("EAW/eaw.exe"),
              "0\xAA"
              "23456789");
    g.click(1);
    // The E unload puts the pristine program back, and with it every patch goes.
    EXPECT_EQ(g.ldrCalls, (Calls{{"applied", ldr}, {"removed", ldr}, {"forget", ""}}));
    // Nothing is loaded any more, yet ResetAll still sends "forget"; no "removed" comes with it.
    g.ldrCalls.clear();
    g.program.dispatch([&] { g.main.window.ResetAll(); });
    EXPECT_EQ(g.ldrCalls, (Calls{{"forget", ""}}));

    Grid newest(45, {"E-Fix"});
    newest.dir.createFile("ZEK/E-Fix/fix.LDR", std::string("\x01\x00\x00\x01\x00\x00\xAA", 7));
    newest.click(1);
    newest.click(1);
    newest.program.dispatch([&] { newest.main.window.ResetAll(); });
    // The newer edition makes none of the three calls, although the program file is still
    // restored.
    EXPECT_TRUE(newest.ldrCalls.empty());
    EXPECT_EQ(newest.dir.read("EAW/eaw.exe"), "0123456789");
}

TEST(FolderGridCalls, aFlightModelFolderBuildsItsGridOnlyWithAircraftFolders) {
    Grid g(45, {"F-Plain", "F-Set"});
    g.dir.createDir("ZEK/F-Set/P-51 Mk3");
    g.click(1);
    EXPECT_EQ(g.frames, (Calls{{"SeeFrames", "false"}}));
    g.frames.clear();
    g.click(2);
    EXPECT_EQ(g.mark(1), "");
    // The first call belongs to the unloading of F-Plain. GridSet then comes before the grid is
    // shown, so it is filled when it appears.
    EXPECT_EQ(g.frames, (Calls{{"SeeFrames", "false"},
                               {"GridSet", g.dir.path("ZEK/F-Set")},
                               {"SeeFrames", "true"}}));
    g.frames.clear();
    g.click(2);
    EXPECT_EQ(g.frames, (Calls{{"SeeFrames", "false"}}));

    // While the window starts up the replayed folder's grid is built, and nothing is copied.
    g.frames.clear();
    g.main.window.FormReady = false;
    g.click(2);
    EXPECT_EQ(g.mark(2), "S");
    // F-Set was unloaded just before, so this file could only be here if the click had copied it.
    EXPECT_FALSE(g.dir.exists("EAW/F-Set.dat"));
    EXPECT_EQ(g.frames, (Calls{{"GridSet", g.dir.path("ZEK/F-Set")}, {"SeeFrames", "true"}}));
}

TEST(FolderGridCalls, beforeTheNewestEditionOnlyPFoldersAreAircraftFolders) {
    Grid g(44, {"F-Set"});
    g.dir.createDir("ZEK/F-Set/Spare");
    g.click(1);
    EXPECT_EQ(g.frames, (Calls{{"SeeFrames", "false"}}));
    // This unloads F-Set again, so that the next click is a fresh load that finds the new P-
    // folder.
    g.click(1);
    g.dir.createDir("ZEK/F-Set/P-51 Mk3");
    g.frames.clear();
    g.click(1);
    EXPECT_EQ(g.frames, (Calls{{"GridSet", g.dir.path("ZEK/F-Set")}, {"SeeFrames", "true"}}));
}

// The caption is sampled at each repaint, so the lists also prove that there is exactly one
// repaint per file. Edition 45 leaves the folder name out and shows "copying: :b.ter", while
// edition 8 shows "copying: T-Hills:b.ter".
TEST(FolderGridProgress, theCaptionNamesEachFileAsItIsCopiedAndComesBackAfterwards) {
    for (const auto& [edition, folderName] :
         std::vector<std::pair<int, std::string>>{{45, ""}, {8, "T-Hills"}}) {
        Grid g(edition, {"T-Hills"});
        g.dir.createFile("ZEK/T-Hills/b.ter", "b");
        g.main.window.setCaption("ZEKSelect");
        std::vector<std::string> shown;
        g.desktop.onRepaint = [&] { shown.push_back(g.main.window.caption()); };
        g.click(1);
        // The order ignores letter case: by plain byte values "T-Hills.dat" would come before
        // "b.ter".
        EXPECT_EQ(shown, (std::vector<std::string>{
                             "Please wait- copying: " + folderName + ":b.ter",
                             "Please wait- copying: " + folderName + ":T-Hills.dat"}))
            << edition;
        EXPECT_EQ(g.main.window.caption(), "ZEKSelect");
        shown.clear();
        g.click(1);
        EXPECT_EQ(shown, (std::vector<std::string>{"Deleting b.ter", "Deleting T-Hills.dat"}));
    }
}

TEST(FolderGridReset, theKeyControlByteOfFltCdfGoesBackToZeroInAnyLetterCase) {
    Grid g(45, {});
    // Filling the file with 5 and running eight bytes past the offset makes a write to a
    // neighbouring byte, or a cut-off file, fail the comparison.
    std::string cdf(0x9571 + 8, '\x05');
    g.dir.createFile("EAW/FLT.CDF", cdf);
    g.program.dispatch([&] { g.main.window.ResetAll(); });
    cdf[0x9571] = '\0';
    EXPECT_EQ(g.dir.read("EAW/FLT.CDF"), cdf);
    EXPECT_TRUE(g.desktop.messages().empty());
}

}  // namespace
}  // namespace zek::app
