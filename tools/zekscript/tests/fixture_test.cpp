/*
 * Checks how a script gets its own throwaway copy of a fixture folder. fixturesBeside finds the
 * folders that belong to a script, FixtureCopy::make lays them over each other in a temporary
 * folder, and the copy is removed when its owner goes, unless keep was called. copyFixture is also
 * tested alone, with a made-up root for the templates.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/test_dir.h"
#include "zekscript/fixture.h"

namespace zek::script {
namespace {

namespace fs = std::filesystem;

// Covers the three kinds of file: .keep is left out, .in is filled in and loses its ending, and
// the rest is copied byte for byte.
TEST(Fixture, CopiesTheTreeWithoutKeepFilesAndFillsTemplates) {
    test::TestDir source;
    source.createFile("EAW/.keep");
    source.createFile("ZEK/linkscreen");
    source.createFile("ZEK/Sub/data.bin", std::string("\x00\xFF\r\n", 4));
    source.createFile("EAW/LastZEKDir.in", "@FIXTURE@/ZEK\r\n@FIXTURE@\r\n");
    test::TestDir target;

    // The third argument is the text put in for @FIXTURE@. It differs from the target here, which
    // shows that the two are independent.
    ASSERT_TRUE(copyFixture(source.path(), target.path("copy"), "/x/y").ok());

    // The folder held only .keep and a template, and it must still be made.
    EXPECT_TRUE(fs::is_directory(target.path("copy/EAW")));
    EXPECT_FALSE(target.exists("copy/EAW/.keep"));
    EXPECT_TRUE(target.exists("copy/ZEK/linkscreen"));
    EXPECT_EQ(target.read("copy/ZEK/Sub/data.bin"), std::string("\x00\xFF\r\n", 4));
    EXPECT_FALSE(target.exists("copy/EAW/LastZEKDir.in"));
    EXPECT_EQ(target.read("copy/EAW/LastZEKDir"), "/x/y/ZEK\r\n/x/y\r\n");
}

// The order of the sources matters: the shared folder comes first and the script's own second, so
// on a clash the own file wins and the other shared files stay.
TEST(Fixture, AScriptsOwnFolderOverlaysTheSharedOne) {
    test::TestDir topic;
    topic.createFile("fixture/EAW/eaw.ini", "shared");
    topic.createFile("fixture/ZEK/linkscreen");
    topic.createFile("remembered.fixture/EAW/eaw.ini", "own");
    topic.createFile("remembered.fixture/EAW/LastZEKDir.in", "@FIXTURE@/ZEK\r\n");
    topic.createFile("first.zek");
    topic.createFile("remembered.zek");

    // There is no first.fixture, so this script gets the shared folder alone.
    const auto forFirst = fixturesBeside(topic.path("first.zek"));
    ASSERT_EQ(forFirst.size(), 1u);
    EXPECT_EQ(forFirst[0], fs::path(topic.path("fixture")));

    const auto sources = fixturesBeside(topic.path("remembered.zek"));
    ASSERT_EQ(sources.size(), 2u);
    auto copy = FixtureCopy::make(sources);
    ASSERT_TRUE(copy.ok()) << copy.error().message;
    const fs::path root = (*copy)->path();
    std::ifstream ini(root / "EAW/eaw.ini");
    std::string text;
    std::getline(ini, text);
    EXPECT_EQ(text, "own");
    EXPECT_TRUE(fs::exists(root / "ZEK/linkscreen"));
    // Binary mode keeps the \r\n that the comparison expects.
    std::ifstream last(root / "EAW/LastZEKDir", std::ios::binary);
    std::string line{std::istreambuf_iterator<char>(last), std::istreambuf_iterator<char>()};
    // With FixtureCopy the placeholder becomes the root of the copy itself.
    EXPECT_EQ(line, root.string() + "/ZEK\r\n");
}

TEST(Fixture, TheCopyGoesAwayUnlessKept) {
    test::TestDir source;
    source.createFile("EAW/locked/file.txt", "x");
    // Declared outside the block, because the path is needed after the copy has been destroyed.
    fs::path gone;
    {
        auto copy = FixtureCopy::make({source.path()});
        ASSERT_TRUE(copy.ok());
        gone = (*copy)->path();
        // A folder the program made unwritable must not keep the copy alive.
        fs::permissions(gone / "EAW/locked", fs::perms::owner_read | fs::perms::owner_exec);
        // Confirms that the file was there before the block ends, so its absence afterwards is the
        // work of the cleanup.
        EXPECT_TRUE(fs::exists(gone / "EAW/locked/file.txt"));
    }
    EXPECT_FALSE(fs::exists(gone));

    fs::path kept;
    {
        auto copy = FixtureCopy::make({source.path()});
        ASSERT_TRUE(copy.ok());
        kept = (*copy)->path();
        (*copy)->keep();
    }
    EXPECT_TRUE(fs::exists(kept / "EAW/locked/file.txt"));
    // After keep the folder belongs to the caller, so the test has to remove it.
    fs::remove_all(kept);
}

// Another script's folder, other.fixture, must not be picked up, and having no folder gives an
// empty list.
TEST(Fixture, AScriptWithoutFixtureFoldersHasNone) {
    test::TestDir topic;
    topic.createFile("alone.zek");
    topic.createFile("other.fixture/x");
    EXPECT_TRUE(fixturesBeside(topic.path("alone.zek")).empty());
}

}  // namespace
}  // namespace zek::script
