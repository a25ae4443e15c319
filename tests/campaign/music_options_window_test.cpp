/*
 * Checks the option buttons that exchange the game's Music folder with one of the MUSIC# folders
 * beside it. The fixture lays out a standard set, a named set and a set without music.txt;
 * FillMusicOptions then reads the folder names into the buttons, after which the tests point and
 * click through Program::dispatch. Results are read from the files' places on disk, from the
 * frame's caption and from the messages on the scripted desktop.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/main_window_under_test.h"
#include "campaign/music_options_part.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::TestDir;

struct Window {
    explicit Window(int edition) : program(Edition(edition), desktop), main(program) {
        program.state().EAWDir = dir.path("EAW");
        dir.createFile("EAW/Music/music.txt", "Standard\r\n");
        // Each set has one file with its own letter as content, so a test can tell which set a
        // folder holds after a swap.
        dir.createFile("EAW/Music/standard.bgm", "S");
        dir.createFile("EAW/MUSIC#1/music.txt", "Big Band\r\n");
        dir.createFile("EAW/MUSIC#1/bigband.bgm", "B");
        dir.createFile("EAW/music#x/x.bgm", "X");
        dir.createDir("EAW/Savedata");
        part = main.window.page<MusicOptionsPart>();
    }
    void event(const std::function<void()>& handler) { program.dispatch(handler); }

    // The program takes the desktop and the window takes the program when they are constructed, so
    // these members must stay in this order.
    TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
    test::MainWindowUnderTest main;
    MusicOptionsPart* part = nullptr;
};

TEST(MusicOptionsWindow, theButtonsNameTheMusicHashFoldersAndAClickSwapsOneWithMusic) {
    for (int edition : {2, 3}) {
        SCOPED_TRACE(edition);
        Window w(edition);
        ASSERT_NE(w.part, nullptr);
        w.part->FillMusicOptions();
        EXPECT_EQ(w.part->button(0).caption(), "MUSIC#1");
        EXPECT_EQ(w.part->button(1).caption(), "music#x");
        EXPECT_TRUE(w.part->button(1).visible());
        EXPECT_FALSE(w.part->button(2).visible());

        // Pointing shows the set's name; a set without music.txt leaves it; the frame clears it.
        w.event([&] { w.part->button(0).playerHover(); });
        EXPECT_EQ(w.part->frame().caption(), "Big Band");
        w.event([&] { w.part->button(1).playerHover(); });
        EXPECT_EQ(w.part->frame().caption(), "Big Band");
        w.event([&] { w.part->frame().playerHover(); });
        EXPECT_EQ(w.part->frame().caption(), "");

        // The contents trade places while the folder names stay, so the button still reads MUSIC#1
        // although that folder now holds the standard set. The button springs back to unset, and
        // no Musictemp may be left, since the next test shows that one blocks a switch.
        w.event([&] { w.part->button(0).playerClick(); });
        EXPECT_EQ(w.dir.read("EAW/Music/bigband.bgm"), "B");
        EXPECT_EQ(w.dir.read("EAW/MUSIC#1/standard.bgm"), "S");
        EXPECT_FALSE(w.dir.exists("EAW/Musictemp"));
        EXPECT_FALSE(w.part->button(0).value());
        EXPECT_EQ(w.part->button(0).caption(), "MUSIC#1");
        EXPECT_TRUE(w.desktop.messages().empty());
    }
}

// A Musictemp folder that is already there stops the switch before anything is moved, and the
// player gets one message.
TEST(MusicOptionsWindow, aSwitchThatCannotBeMadeIsRefusedAndMovesNothing) {
    Window w(3);
    w.dir.createDir("EAW/Musictemp");
    w.part->FillMusicOptions();
    w.event([&] { w.part->button(0).playerClick(); });
    EXPECT_EQ(w.dir.read("EAW/Music/standard.bgm"), "S");
    EXPECT_EQ(w.dir.read("EAW/MUSIC#1/bigband.bgm"), "B");
    EXPECT_EQ(w.desktop.messages().size(), 1u);
    EXPECT_FALSE(w.part->button(0).value());
}

TEST(MusicOptionsWindow, onlyTheFirstGridEditionsHaveTheButtons) {
    for (int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        Window w(edition);
        EXPECT_EQ(w.part != nullptr,
                  Edition(edition).musicSetForm() == MusicSetForm::OptionButtons);
    }
}

}  // namespace
}  // namespace zek::campaign
