#include <gtest/gtest.h>

#include <string>

#include "core/program.h"
#include "edition/edition.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::core {
namespace {

struct FileHelpers : ::testing::Test {
    FileHelpers() : program(Edition(45), desktop) {
        dir.createDir("EAW/Music/Set One");
        dir.createFile("EAW/Music.ini", "Set One\r\n");
        dir.createFile("EAW/.hidden", "x");
    }

    zek::test::TestDir dir;
    platform::ScriptedDesktop desktop;
    Program program;
};

TEST_F(FileHelpers, eachExistenceTestAnswers) {
    struct Case {
        const char* path;
        bool file;
        bool folder;
    };
    const Case cases[] = {
        {"EAW/Music.ini", true, false},
        {"EAW/MUSIC.INI", true, false},  // letter case does not matter
        {"EAW/.hidden", true, false},    // a hidden file counts
        {"EAW/Music", false, true},
        {"eaw/music/set one", false, true},
        {"EAW/Nothing", false, false},
        {"EAW/Nothing/Music.ini", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string path = dir.path(c.path);
        EXPECT_EQ(program.CheckFileExists(path), c.file);
        EXPECT_EQ(program.CheckFolderExists(path), c.folder);
    }
}

TEST_F(FileHelpers, deletingTouchesOnlyAFileThatExists) {
    ASSERT_TRUE(program.CheckFileExists(dir.path("EAW/Music.ini")));
    EXPECT_FALSE(program.DeleteFileIfExists(dir.path("EAW/skin.bmp")));
    // A folder is not a file: it is neither deleted nor reported.
    EXPECT_FALSE(program.DeleteFileIfExists(dir.path("EAW/Music")));
    EXPECT_TRUE(dir.exists("EAW/Music/Set One"));

    ASSERT_FALSE(program.CheckFileExists(dir.path("EAW/skin.bmp")));
    EXPECT_TRUE(program.DeleteFileIfExists(dir.path("EAW/music.INI")));
    EXPECT_FALSE(dir.exists("EAW/Music.ini"));
    EXPECT_TRUE(program.DeleteFileIfExists(dir.path("EAW/.hidden")));
    EXPECT_FALSE(dir.exists("EAW/.hidden"));
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(FileHelpers, ensureFolderMakesOneMissingLevelAndAnswersWhetherItWasThere) {
    // There already, in any letter case: nothing is made, nothing told.
    EXPECT_TRUE(program.EnsureFolder(dir.path("EAW/MUSIC")));
    EXPECT_FALSE(dir.exists("EAW/MUSIC"));
    // Missing: made, and the answer is that it was not there.
    EXPECT_FALSE(program.EnsureFolder(dir.path("EAW/Savedata")));
    EXPECT_TRUE(program.CheckFolderExists(dir.path("EAW/Savedata")));
    EXPECT_TRUE(program.EnsureFolder(dir.path("EAW/Savedata")));
    EXPECT_TRUE(desktop.messages().empty());

    // A folder whose parent is gone is not made, the parent neither, and the player is told.
    EXPECT_FALSE(program.EnsureFolder(dir.path("Gone/Savedata")));
    EXPECT_FALSE(dir.exists("Gone"));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_NE(desktop.messages().back().text.find(dir.path("Gone/Savedata")), std::string::npos);

    // A file in the folder's place cannot become a folder: told, and the file stays.
    EXPECT_FALSE(program.EnsureFolder(dir.path("EAW/Music.ini")));
    EXPECT_EQ(desktop.messages().size(), 2u);
    EXPECT_TRUE(program.CheckFileExists(dir.path("EAW/Music.ini")));
}

}  // namespace
}  // namespace zek::core
