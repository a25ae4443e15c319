#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_forms.h"
#include "app/form2.h"
#include "app/main_pages.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"
#include "support/write_protected.h"

namespace zek::app {
namespace {

namespace fs = std::filesystem;
using zek::test::TestDir;

// A game folder and a collection that a selector has started in before, so that a start
// goes straight to the main window without a message; each test then puts in what a crash,
// a stranger's hand or an odd file system left.
class StartAfterCrash : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.createFile("EAW/eaw.exe", "MZ program");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        dir.createFile("EAW/Music.ini", "Standard\r\nJazz\r\n");
        dir.createFile("EAW/Music/standard.bgm", "S");
        dir.createFile("EAW/Jazz/jazz.bgm", "J");
        dir.createFile("EAW/LDRsLoaded.txt", "");
        dir.createDir("EAW/Savedata");
        dir.createDir("EAW/ZEKHexDumps");
        remember(zek());
        for (const char* name : {"ZEK", "Old"}) {
            const std::string folder = name;
            dir.createFile(folder + "/linkscreen", "");
            dir.createFile(folder + "/zek.ini", "Flight models:F\r\n");
            dir.createFile(folder + "/FoldersLoaded.txt", "");
            dir.createFile(folder + "/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
            dir.createFile(folder + "/eaw.exe", "MZ program");
            dir.createFile(folder + "/Skins.ini", "Original Skins\r\n");
            dir.createFile(folder + "/Planeset.txt", "");
            dir.createDir(folder + "/Autoscripts/GUPS");
            dir.createDir(folder + "/Planesets");
            dir.createDir(folder + "/Skinfolder");
        }
    }

    std::string eaw() const { return dir.path("EAW"); }
    std::string zek() const { return dir.path("ZEK"); }
    void remember(const std::string& folder) const {
        dir.createFile("EAW/LastZEKDir", folder + "\r\n");
    }

    void start() {
        program.reset();
        desktop = std::make_unique<platform::ScriptedDesktop>();
        desktop->setCurrentDirectory(eaw());
        program = selector::makeProgram(Edition(45), *desktop);
        program->start();
    }
    bool mainShown() const { return program->isLoaded("ZEKForm"); }
    MainPages& main() { return mainPages(*program); }
    void pick(const std::string& folder) {
        program->dispatch([&] {
            Form2& locator = app::locator(*program);
            locator.Dir1.setPath(folder);
            locator.Command1.playerClick();
        });
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop->messages()) {
            texts.push_back(m.text);
        }
        return texts;
    }
    bool told(const std::string& part) const {
        for (const std::string& text : messages()) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TestDir dir;
    std::unique_ptr<platform::ScriptedDesktop> desktop;
    std::unique_ptr<core::Program> program;
};

TEST_F(StartAfterCrash, anOrdinaryStartTellsNothing) {
    start();
    ASSERT_TRUE(mainShown());
    EXPECT_TRUE(messages().empty()) << messages().front();
}

// A kill between the two renames of a music switch left no Music folder; the start undoes the
// first rename instead of making an empty Music folder, says so once, and switches work again.
TEST_F(StartAfterCrash, aMusicSwitchCutShortIsUndoneBeforeAnEmptyMusicFolderIsMade) {
    fs::rename(dir.path("EAW/Music"), dir.path("EAW/Standard"));
    dir.createFile("EAW/.zek-swap",
                   "ZEKSelect folder swap\r\nthe switch of music sets\r\nforward\r\n0\r\n"
                   "Music\tStandard\r\nJazz\tMusic\r\n");
    start();
    ASSERT_TRUE(mainShown());
    EXPECT_EQ(dir.read("EAW/Music/standard.bgm"), "S");
    EXPECT_FALSE(dir.exists("EAW/Standard"));
    EXPECT_FALSE(dir.exists("EAW/.zek-swap"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("The switch of music sets was interrupted"), std::string::npos);
    EXPECT_EQ(main().window.control<platform::Label>("Label11")->caption(), "Standard");

    program->dispatch([&] { main().window.control<platform::ListBox>("List4")->playerSelect(0); });
    EXPECT_EQ(dir.read("EAW/Music/jazz.bgm"), "J");
    EXPECT_EQ(main().window.control<platform::Label>("Label11")->caption(), "Jazz");
    EXPECT_EQ(messages().size(), 1u);
}

// The sweep reaches every folder the program writes into, however deep: the game folder
// throughout, and of the ZEK folder its own files, Autoscripts, Planesets, the skin folders,
// the campaign save folders and the folders the loaded list names. An add-on folder that is
// not loaded is only ever read, and is not opened.
TEST_F(StartAfterCrash, temporaryFilesOfInterruptedWritesAreRemoved) {
    dir.createFile("ZEK/FoldersLoaded.txt", "GLoaded\r\n\r\n");
    dir.createDir("ZEK/GUnloaded/Sub");
    const std::vector<std::string> leftovers = {
        "EAW/.zek-0123456789ab.tmp",
        "EAW/Savedata/.zek-00000000abcd.tmp",
        "EAW/Gfx/Terrain/Tiles/Summer/.zek-0000000000aa.tmp",
        "ZEK/.zek-ffffffffffff.tmp",
        "ZEK/Autoscripts/.zek-123412341234.tmp",
        "ZEK/Autoscripts/GUPS/.zek-123412341235.tmp",
        "ZEK/Planesets/.zek-123412341236.tmp",
        "ZEK/Skinfolder/Spit/.zek-123412341237.tmp",
        "ZEK/C-Campaign/.zek-123412341238.tmp",
        "ZEK/GLoaded/Savedata/Deep/.zek-123412341239.tmp"};
    for (const std::string& name : leftovers) {
        dir.createFile(name, std::string(4096, 'x'));
    }
    start();
    ASSERT_TRUE(mainShown());
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(dir.exists(name)) << name;
    }
    EXPECT_TRUE(messages().empty()) << messages().front();
}

// LastZEKDir is followed only to a collection: a folder with "linkscreen" in it (any letter
// case) and a path without control characters. Anything else leaves the locator waiting, and
// the folder it names gets none of the collection's files.
TEST_F(StartAfterCrash, lastZekDirIsFollowedOnlyToACollection) {
    dir.createFile("Sibling/readme.txt", "someone else's folder");
    struct Case {
        const char* what;
        std::string remembered;
    };
    const std::vector<Case> cases = {
        {"a folder without the marker", dir.path("Sibling")},
        {"the game folder itself", eaw()},
        {"a relative path to the parent", ".."},
        {"a NUL byte in the path", zek() + std::string(1, '\0') + "x"},
        {"an escape character in the path", zek() + "\x1b"},
        {"a tab in the path", zek() + "\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remember(c.remembered);
        start();
        EXPECT_FALSE(mainShown());
        EXPECT_TRUE(messages().empty()) << messages().front();
        EXPECT_FALSE(dir.exists("Sibling/FoldersLoaded.txt"));
        EXPECT_FALSE(dir.exists("Sibling/eaw.ini"));
        EXPECT_FALSE(dir.exists("EAW/FoldersLoaded.txt"));
        EXPECT_FALSE(dir.exists("EAW/Autoscripts"));
        EXPECT_FALSE(dir.exists("FoldersLoaded.txt"));
    }
    // The player picks the collection; LastZEKDir then names it, and the next start opens it.
    pick(zek());
    ASSERT_TRUE(mainShown());
    EXPECT_EQ(dir.read("EAW/LastZEKDir"), zek() + "\r\n");

    fs::rename(dir.path("ZEK/linkscreen"), dir.path("ZEK/LinkScreen"));
    start();
    EXPECT_TRUE(mainShown());
}

TEST_F(StartAfterCrash, aPickedFolderWithoutTheMarkerCannotBeLaunched) {
    remember("None");
    start();
    ASSERT_FALSE(mainShown());
    pick(dir.path("Sibling"));
    EXPECT_FALSE(mainShown());
    EXPECT_FALSE(app::locator(*program).Command1.enabled());
}

// Policy under test: a read-only LastZEKDir keeps naming the collection it named, and the
// message says that the next start opens that one (it does), not that it will ask.
TEST_F(StartAfterCrash, aReadOnlyLastZekDirTellsWhichCollectionTheNextStartOpens) {
    remember(dir.path("Old"));
    ::chmod(dir.path("EAW/LastZEKDir").c_str(), 0444);
    start();
    ASSERT_TRUE(mainShown());
    EXPECT_TRUE(messages().empty()) << messages().front();

    pick(zek());
    ASSERT_TRUE(mainShown());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("opens the collection LastZEKDir still names"), std::string::npos)
        << messages()[0];
    EXPECT_NE(messages()[0].find(dir.path("Old")), std::string::npos);
    EXPECT_EQ(messages()[0].find("will ask"), std::string::npos);
    start();
    EXPECT_EQ(program->state().ZEKDir, dir.path("Old"));
}

// A pipe in place of a text file would block the start for ever; each is refused at once with
// a message, and the main window comes up.
TEST_F(StartAfterCrash, aPipeInPlaceOfATextFileIsRefusedAndTheStartGoesOn) {
    for (const char* name : {"EAW/eaw.ini", "EAW/KC", "EAW/Music.ini", "ZEK/Skins.ini"}) {
        fs::remove(dir.path(name));
        ASSERT_EQ(::mkfifo(dir.path(name).c_str(), 0644), 0) << name;
    }
    start();
    ASSERT_TRUE(mainShown());
    EXPECT_TRUE(told("not an ordinary file")) << messages().front();
}

TEST_F(StartAfterCrash, aWritableEawIniInAWriteProtectedGameFolderIsRebuiltInPlace) {
    start();
    ASSERT_TRUE(mainShown());
    test::WriteProtected folder(eaw());
    if (!folder.locked()) {
        GTEST_SKIP() << "the folder cannot be write-protected here";
    }
    program->dispatch([&] { main().general.Option2[2].playerClick(); });  // 1024 x 768
    EXPECT_NE(dir.read("EAW/eaw.ini").find("Width=1024\r\n"), std::string::npos)
        << dir.read("EAW/eaw.ini");
    EXPECT_TRUE(messages().empty()) << messages().front();

    // When the file cannot be written either, the player is told once, not at every click.
    test::WriteProtected file(dir.path("EAW/eaw.ini"));
    if (!file.locked()) {
        GTEST_SKIP() << "the file cannot be write-protected here";
    }
    program->dispatch([&] { main().general.Option2[1].playerClick(); });
    program->dispatch([&] { main().general.Option2[0].playerClick(); });
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_NE(dir.read("EAW/eaw.ini").find("Width=1024\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zek::app
