/*
 * Runs the music-set list and its switch against real folders in a temporary directory, with a
 * scripted desktop collecting the messages. A test lays out files under `EAW`, calls
 * `ListMusicSets` to fill `List4` and the caption of `Label11`, then picks a row through the
 * dispatcher and checks both the disk and the controls. Edition 45 takes the set names from
 * `Music.ini`, edition 28 from a `music.txt` inside each folder. The files must exist before the
 * listing, and the listing must come before a pick, since the pick is by row.
 */
#include <gtest/gtest.h>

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

// The members depend on their order: `program` is built over `desktop`, `main` over `program`, and
// `form` and the control pointers are taken from `main`. Moving one up would use an object not yet
// constructed.
struct Selector {
    explicit Selector(int edition = 45) : program(Edition(edition), desktop), main(program) {
        dir.createDir("EAW");
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
    }
    // Runs a player's action through the program's dispatcher, whereas the tests call
    // `ListMusicSets` directly.
    void event(const std::function<void()>& handler) { program.dispatch(handler); }
    std::vector<std::string> offered() const {
        std::vector<std::string> names;
        for (int i = 0; i < List4->listCount(); ++i) {
            names.push_back(List4->list(i));
        }
        return names;
    }

    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    Program program;
    test::MainWindowUnderTest main;
    MainPages& form = main.form;
    // The folder page's music list.
    platform::ListBox* List4 = main.window.control<platform::ListBox>("List4");
    platform::Label* Label11 = main.window.control<platform::Label>("Label11");
};

// The active set lives in `Music` and has no folder under its own name, so a switch takes two
// renames: `Music` becomes `Standard`, then `Swing` becomes `Music`.
TEST(MusicSets, switchingGivesTheActiveSetItsNameBackAndMakesTheChosenOneMusic) {
    Selector s;
    s.dir.createFile("EAW/Music.ini", "Standard\r\nJazz\r\nSwing\r\n");
    s.dir.createFile("EAW/Music/standard.bgm", "S");
    s.dir.createFile("EAW/Jazz/jazz.bgm", "J");
    s.dir.createFile("EAW/Swing/swing.bgm", "W");
    s.form.music.ListMusicSets();
    EXPECT_EQ(s.Label11->caption(), "Standard");
    EXPECT_EQ(s.offered(), (std::vector<std::string>{"Jazz", "Swing"}));

    // Row 1 of Jazz, Swing is Swing.
    s.event([&] { s.List4->playerSelect(1); });
    EXPECT_EQ(s.dir.read("EAW/Music/swing.bgm"), "W");
    EXPECT_EQ(s.dir.read("EAW/Standard/standard.bgm"), "S");
    EXPECT_FALSE(s.dir.exists("EAW/Swing"));
    EXPECT_EQ(s.Label11->caption(), "Swing");
    EXPECT_EQ(s.offered(), (std::vector<std::string>{"Standard", "Jazz"}));
    EXPECT_TRUE(s.desktop.messages().empty());
}

// Here the chosen set's folder would be the active folder itself, so a switch must not move
// `Music` away to `Standard`.
TEST(MusicSets, anEntryNamedMusicIsListedButChangesNothing) {
    Selector s;
    s.dir.createFile("EAW/Music.ini", "Standard\r\nMusic\r\n");
    s.dir.createFile("EAW/Music/standard.bgm", "S");
    s.form.music.ListMusicSets();
    ASSERT_EQ(s.offered(), std::vector<std::string>{"Music"});
    s.event([&] { s.List4->playerSelect(0); });
    EXPECT_EQ(s.dir.read("EAW/Music/standard.bgm"), "S");
    EXPECT_FALSE(s.dir.exists("EAW/Standard"));
    EXPECT_TRUE(s.desktop.messages().empty());
}

TEST(MusicSets, aNameThatIsNoPlainFolderNameIsRefusedOnceAndNeverRenamed) {
    Selector s;
    s.dir.createFile("EAW/Music.ini", "Standard\r\n..\\Outside\r\nJazz\r\n../Outside\r\n");
    s.dir.createFile("EAW/Music/standard.bgm", "S");
    s.dir.createFile("EAW/Jazz/jazz.bgm", "J");
    // `Outside` lies beside `EAW`, exactly where `..\Outside` would lead from there, so a name
    // wrongly accepted would have a real folder to act on.
    s.dir.createFile("Outside/keep.txt", "K");
    s.form.music.ListMusicSets();
    EXPECT_EQ(s.offered(), std::vector<std::string>{"Jazz"});
    EXPECT_EQ(s.Label11->caption(), "Standard");
    ASSERT_EQ(s.desktop.messages().size(), 1u);
    EXPECT_NE(s.desktop.messages()[0].text.find("..\\Outside"), std::string::npos);

    // Listing again must not repeat the message: the count stays at 1, even with two bad names in
    // the file.
    s.form.music.ListMusicSets();
    EXPECT_EQ(s.desktop.messages().size(), 1u);
    EXPECT_EQ(s.dir.read("Outside/keep.txt"), "K");
}

// Jazz has a folder of its own and is not taken for the active set, so the caption stays empty.
// Without that name there is nothing to rename `Music` to, and the pick ends in one message.
TEST(MusicSets, withoutAKnownActiveSetTheSwitchIsRefusedAndNothingMoves) {
    Selector s;
    s.dir.createFile("EAW/Music.ini", "Jazz\r\n");
    s.dir.createFile("EAW/Music/standard.bgm", "S");
    s.dir.createFile("EAW/Jazz/jazz.bgm", "J");
    s.form.music.ListMusicSets();
    EXPECT_EQ(s.Label11->caption(), "");
    s.event([&] { s.List4->playerSelect(0); });
    ASSERT_EQ(s.desktop.messages().size(), 1u);
    EXPECT_EQ(s.dir.read("EAW/Music/standard.bgm"), "S");
    EXPECT_EQ(s.dir.read("EAW/Jazz/jazz.bgm"), "J");
}

// The first listing runs with no `Music.ini` at all, the second with one of zero bytes; both stay
// silent.
TEST(MusicSets, anEmptyOrMissingMusicIniOffersNothing) {
    Selector s;
    s.form.music.ListMusicSets();
    EXPECT_TRUE(s.offered().empty());
    s.dir.createFile("EAW/Music.ini", "");
    s.form.music.ListMusicSets();
    EXPECT_TRUE(s.offered().empty());
    EXPECT_EQ(s.Label11->caption(), "");
    EXPECT_TRUE(s.desktop.messages().empty());
}

// A set's name travels with its folder in `music.txt`, so after the swap `MUSIC#1` holds Standard
// and row 0 shows that name.
TEST(MusicSets, theMusicHashEditionsSwapThroughMusictemp) {
    Selector s(28);
    s.dir.createFile("EAW/Music/music.txt", "Standard\r\n");
    s.dir.createFile("EAW/MUSIC#1/music.txt", "Big Band\r\n");
    s.dir.createFile("EAW/MUSIC#1/bigband.bgm", "B");
    s.dir.createFile("EAW/music#2/other.bgm", "2");
    s.dir.createFile("EAW/MUSIC#3/music.txt", "");
    s.form.music.ListMusicSets();
    // `music#2` has no `music.txt` and is left out, while the empty one in `MUSIC#3` makes the
    // folder name stand in for the title.
    EXPECT_EQ(s.offered(), (std::vector<std::string>{"Big Band", "MUSIC#3"}));
    EXPECT_EQ(s.Label11->caption(), "Standard");

    s.event([&] { s.List4->playerSelect(0); });
    EXPECT_EQ(s.dir.read("EAW/Music/bigband.bgm"), "B");
    EXPECT_EQ(s.dir.read("EAW/MUSIC#1/music.txt"), "Standard\r\n");
    // The temporary folder exists only during the swap; one left behind would block the next
    // switch.
    EXPECT_FALSE(s.dir.exists("EAW/Musictemp"));
    EXPECT_EQ(s.Label11->caption(), "Big Band");
    EXPECT_EQ(s.offered(), (std::vector<std::string>{"Standard", "MUSIC#3"}));
}

// `Musictemp` must be free for the swap to pass through it. An existing one is kept with its
// contents, and the active set stays in place.
TEST(MusicSets, aLeftoverMusictempStopsTheSwap) {
    Selector s(28);
    s.dir.createFile("EAW/Music/music.txt", "Standard\r\n");
    s.dir.createFile("EAW/MUSIC#1/music.txt", "Big Band\r\n");
    s.dir.createFile("EAW/Musictemp/old.bgm", "O");
    s.form.music.ListMusicSets();
    s.event([&] { s.List4->playerSelect(0); });
    ASSERT_EQ(s.desktop.messages().size(), 1u);
    EXPECT_EQ(s.dir.read("EAW/Music/music.txt"), "Standard\r\n");
    EXPECT_EQ(s.dir.read("EAW/Musictemp/old.bgm"), "O");
}

}  // namespace
}  // namespace zek::app
