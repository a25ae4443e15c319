/*
 * Checks swapFolders, which carries out a list of folder renames as one step, and
 * recoverFolderSwap, which cleans up after a swap that was cut short. Both work with the journal
 * file .zek-swap in the game folder: it records the renames, the direction and how many were done,
 * and its presence means a swap did not finish. The tests write such journals by hand to stand for
 * a crash, run the recovery and compare the folders and the message with what is expected.
 */
#include "platform/files/folder_swap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "support/test_dir.h"
#include "support/write_protected.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;
using Names = std::vector<std::string>;

// This text is also the second line of the journals below, and it returns with a capital letter at
// the start of the recovery message.
constexpr const char* kWhat = "the switch of music sets";

// The music switch of Music.ini: the active set gets its name back, the chosen one plays.
const std::vector<FolderRename> kNamedSwitch = {{"Music", "Standard"}, {"Jazz", "Music"}};
// The switch of the older editions through a temporary folder.
const std::vector<FolderRename> kTempSwap = {
    {"MUSIC#2", "Musictemp"}, {"Music", "MUSIC#2"}, {"Musictemp", "Music"}};

// Three music folders with one distinct file in each. After a swap, the file found inside tells
// which folder now bears a name.
struct GameFolder {
    GameFolder() {
        dir.createFile("EAW/Music/standard.bgm", "S");
        dir.createFile("EAW/Jazz/jazz.bgm", "J");
        dir.createFile("EAW/MUSIC#2/swing.bgm", "W");
    }
    std::string eaw() const { return dir.path("EAW"); }
    Names folders() const { return listFolders(eaw()); }
    // True while a swap is unfinished; both a completed and a recovered swap must make it false.
    bool journalLeft() const { return dir.exists("EAW/.zek-swap"); }
    TestDir dir;
};

// The second swap starts from the result of the first. After kNamedSwitch, Music holds J and
// Standard holds S; kTempSwap then moves W to Musictemp, J to MUSIC#2 and W on to Music.
TEST(FolderSwap, makesEveryRenameAndLeavesNoJournal) {
    GameFolder g;
    ASSERT_TRUE(swapFolders(g.eaw(), kWhat, kNamedSwitch));
    EXPECT_EQ(g.dir.read("EAW/Music/jazz.bgm"), "J");
    EXPECT_EQ(g.dir.read("EAW/Standard/standard.bgm"), "S");
    EXPECT_FALSE(g.journalLeft());

    ASSERT_TRUE(swapFolders(g.eaw(), kWhat, kTempSwap));
    EXPECT_EQ(g.dir.read("EAW/Music/swing.bgm"), "W");
    EXPECT_EQ(g.dir.read("EAW/MUSIC#2/jazz.bgm"), "J");
    // The listing is ordered without regard to case, so Music comes before MUSIC#2; by byte values
    // it would be the other way round.
    EXPECT_EQ(g.folders(), (Names{"Music", "MUSIC#2", "Standard"}));
    EXPECT_FALSE(g.journalLeft());
}

// The whole list is judged before anything moves, with each rename seen in the state the earlier
// ones would leave. That is why Jazz may become Music once Music has become Standard, while a bad
// second entry must also stop a good first one.
TEST(FolderSwap, checksEveryRenameBeforeTheFirst) {
    struct Case {
        const char* name;
        std::vector<FolderRename> renames;
        const char* reason;
    };
    // Names are compared without regard to case, so music#2 is taken by MUSIC#2, and Music to
    // MUSIC is no rename at all. The control character matters because the journal separates its
    // fields by tabs and line ends.
    const std::vector<Case> cases = {
        {"second source missing",
         {{"Music", "Standard"}, {"Swing", "Music"}},
         "\"Swing\" is missing"},
        {"a later name taken", {{"Music", "Old"}, {"Jazz", "music#2"}}, "\"music#2\" is taken"},
        {"a file, not a folder", {{"Music", "Standard"}, {"notes.txt", "Music"}}, "is a file"},
        {"outside the folder", {{"Music", "..\\Music"}}, "not a rename inside one folder"},
        {"a control character", {{"Music", "Sta\x01ndard"}}, "not a rename inside one folder"},
        {"the same name", {{"Music", "MUSIC"}}, "would keep its name"},
        {"no renames", {}, "from 1 to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder g;
        g.dir.createFile("EAW/notes.txt", "n");
        const Status status = swapFolders(g.eaw(), kWhat, c.renames);
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().describe().find(c.reason), std::string::npos)
            << status.error().describe();
        EXPECT_NE(status.error().describe().find("Nothing was renamed"), std::string::npos);
        EXPECT_EQ(g.folders(), (Names{"Jazz", "Music", "MUSIC#2"}));
        EXPECT_FALSE(g.journalLeft());
        // The name ..\Music would lead to the folder above EAW, so nothing may have appeared
        // there.
        EXPECT_FALSE(g.dir.exists("Music"));
    }
}

TEST(FolderSwap, aRenameThatFailsAfterTheChecksUndoesTheOnesBefore) {
    GameFolder g;
    // A folder that cannot be renamed although every check passes: only the superuser can
    // make one (an immutable folder); for others the permissions do not stop a rename.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs an immutable folder";
    }
    test::WriteProtected stuck(g.dir.path("EAW/Jazz"));
    // Even the superuser may be on a file system without this protection, and then the rename
    // would simply succeed.
    if (!stuck.locked()) {
        GTEST_SKIP() << "no immutable folders here";
    }
    // Music becomes Standard, then Jazz cannot be renamed, so Standard has to become Music again
    // before the call returns its error.
    const Status status = swapFolders(g.eaw(), kWhat, kNamedSwitch);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().describe().find("Every folder has its name from before"),
              std::string::npos)
        << status.error().describe();
    EXPECT_EQ(g.folders(), (Names{"Jazz", "Music", "MUSIC#2"}));
    EXPECT_EQ(g.dir.read("EAW/Music/standard.bgm"), "S");
    EXPECT_FALSE(g.journalLeft());
}

TEST(FolderSwap, aJournalLeftBehindStopsTheNextSwapUntilItIsRecovered) {
    GameFolder g;
    // The journal has a title, the description, the direction, the number of renames made and then
    // one rename per line with a tab between the names.
    g.dir.createFile("EAW/.zek-swap",
                     "ZEKSelect folder swap\r\nthe switch of music sets\r\nforward\r\n1\r\n"
                     "Music\tStandard\r\nJazz\tMusic\r\n");
    // The requested renames are valid in themselves; the journal alone is the reason to refuse.
    // Starting anyway would overwrite the only record of the unfinished swap.
    ASSERT_FALSE(swapFolders(g.eaw(), kWhat, kNamedSwitch));
    EXPECT_EQ(g.folders(), (Names{"Jazz", "Music", "MUSIC#2"}));
}

// Stands the folders where a crash could have left them: `made` renames carried out, the
// journal written with `recorded` and the direction given.
void crashAt(const GameFolder& g, const std::vector<FolderRename>& renames, std::size_t made,
             std::size_t recorded, bool undoing) {
    // These are real renames in the order of the list, so the folders stand exactly as after that
    // many steps.
    for (std::size_t i = 0; i < made; ++i) {
        ASSERT_TRUE(
            renamePath(joinPath(g.eaw(), renames[i].from), joinPath(g.eaw(), renames[i].to)));
    }
    // The lines must match the layout swapFolders uses, or the recovery would take the journal for
    // a damaged one.
    std::string journal = "ZEKSelect folder swap\r\nthe switch of music sets\r\n";
    journal += undoing ? "undo\r\n" : "forward\r\n";
    journal += std::to_string(recorded) + "\r\n";
    for (const FolderRename& r : renames) {
        journal += r.from + "\t" + r.to + "\r\n";
    }
    g.dir.createFile("EAW/.zek-swap", journal);
}

// Goes through each possible number of renames made for both lists. The count in the journal may
// be one off, so the recovery has to look at the folders themselves to find out how far the swap
// really got.
TEST(FolderSwap, theNextStartUndoesOrFinishesASwapCutShortAtAnyMoment) {
    for (const auto* renames : {&kNamedSwitch, &kTempSwap}) {
        const std::size_t n = renames->size();
        // A forward journal counts the renames made, or one fewer (the last rename made but
        // not yet recorded); an undo journal counts them, or one more.
        for (std::size_t made = 0; made <= n; ++made) {
            // With one of two renames made, the pairs are 1 and 0 for a forward journal, 1 and 2
            // for an undo journal. At the ends of the range the limits make two pairs equal, which
            // only repeats a case.
            for (const auto& [recorded, undoing] :
                 std::vector<std::pair<std::size_t, bool>>{{made, false},
                                                           {made > 0 ? made - 1 : 0, false},
                                                           {made, true},
                                                           {std::min(made + 1, n), true}}) {
                SCOPED_TRACE(std::to_string(n) + " renames, " + std::to_string(made) +
                             " made, journal " + std::to_string(recorded) +
                             (undoing ? " undo" : " forward"));
                GameFolder g;
                crashAt(g, *renames, made, recorded, undoing);
                const std::string message = recoverFolderSwap(g.eaw());
                EXPECT_FALSE(g.journalLeft());
                // Whatever the moment of the crash, the game must find a Music folder again and no
                // temporary one may remain.
                EXPECT_TRUE(g.dir.exists("EAW/Music"));
                EXPECT_FALSE(g.dir.exists("EAW/Musictemp"));
                // Only a forward swap with all its renames made is kept, even if the journal
                // counts one fewer. An undo that was cut short is carried on to its end, also when
                // all renames are still in place.
                if (made == n && !undoing) {
                    EXPECT_NE(message.find("it is complete"), std::string::npos) << message;
                    EXPECT_FALSE(g.dir.exists("EAW/Music/standard.bgm"));
                } else {
                    EXPECT_NE(message.find("has been undone"), std::string::npos) << message;
                    EXPECT_EQ(g.folders(), (Names{"Jazz", "Music", "MUSIC#2"}));
                    EXPECT_EQ(g.dir.read("EAW/Music/standard.bgm"), "S");
                }
                EXPECT_EQ(message.find("The switch of music sets was interrupted"), 0u) << message;
                // The first recovery removed the journal, so a second one finds nothing to do and
                // has nothing to say.
                EXPECT_EQ(recoverFolderSwap(g.eaw()), "");
            }
        }
    }
}

TEST(FolderSwap, aDamagedOrForeignJournalIsRemovedAndNothingIsRenamed) {
    // In turn: an empty file, no title, a count of 9 with a single rename, a target outside the
    // folder, and an unknown direction. A journal is used as a whole or not at all, so one bad
    // line is enough to discard it.
    const std::vector<std::string> journals = {
        "",
        "garbage\r\n",
        "ZEKSelect folder swap\r\nthe switch\r\nforward\r\n9\r\nMusic\tStandard\r\n",
        "ZEKSelect folder swap\r\nthe switch\r\nforward\r\n1\r\nMusic\t..\\Outside\r\n",
        "ZEKSelect folder swap\r\nthe switch\r\nsideways\r\n1\r\nMusic\tStandard\r\n",
    };
    for (const std::string& journal : journals) {
        SCOPED_TRACE(journal);
        GameFolder g;
        g.dir.createFile("EAW/.zek-swap", journal);
        // Gives the journal that points to ..\Outside a real folder there, which must still exist
        // afterwards.
        g.dir.createDir("Outside");
        const std::string message = recoverFolderSwap(g.eaw());
        EXPECT_NE(message.find("could not be read"), std::string::npos) << message;
        EXPECT_FALSE(g.journalLeft());
        EXPECT_EQ(g.folders(), (Names{"Jazz", "Music", "MUSIC#2"}));
        EXPECT_TRUE(g.dir.exists("Outside"));
    }
}

TEST(FolderSwap, foldersChangedByHandSinceTheCrashAreLeftAlone) {
    GameFolder g;
    // Leaves Music renamed to Standard and Jazz not yet renamed, with a journal that says so.
    crashAt(g, kNamedSwitch, 1, 1, false);
    // Music gets its name back by hand and a new, empty Standard is made. Jazz, Music and Standard
    // now exist together, which fits no step of the swap: after one rename Music would be missing,
    // after two Jazz.
    ASSERT_TRUE(renamePath(g.dir.path("EAW/Standard"), g.dir.path("EAW/Music")));
    ASSERT_TRUE(createFolder(g.dir.path("EAW/Standard")));
    const std::string message = recoverFolderSwap(g.eaw());
    EXPECT_NE(message.find("check the folders there by hand"), std::string::npos) << message;
    // The journal goes even though nothing could be repaired; otherwise it would block later swaps
    // after the user has sorted out the folders.
    EXPECT_FALSE(g.journalLeft());
    EXPECT_EQ(g.folders(), (Names{"Jazz", "Music", "MUSIC#2", "Standard"}));
}

}  // namespace
}  // namespace zek::platform
