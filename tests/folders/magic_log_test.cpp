/*
 * Follows a log of numbers and aircraft names between its file and an edit box. Entries are built
 * as two CRLF lines and appended to the file; reading turns the file into box text with uniform
 * line ends, and saving replaces the file with the box text. The functions take the folder and
 * find the log inside it themselves.
 */
#include "folders/magic_log.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_dir.h"

namespace zek::folders {
namespace {

using zek::test::TestDir;

TEST(MagicLog, EntryLines) {
    // Each label loses its first three characters, the "03:" part. The space after the colon
    // stays, which is why two spaces follow each comma.
    EXPECT_EQ(magicLogEntry("25071203010205W",
                            {"03: Spitfire Mk1", "07: B-24", "12: Bf 109G", "25: Ju 88A"}),
              "25071203010205W\r\n Spitfire Mk1,  B-24,  Bf 109G,  Ju 88A\r\n");
    // After "Reset All": no number, and each label's placeholder from its fourth character.
    EXPECT_EQ(magicLogEntry("", {"PlaneName", "PlaneName", "PlaneName", "PlaneName"}),
              "\r\nneName, neName, neName, neName\r\n");
    // Labels of three characters or fewer give an empty name but keep their separator, so the line
    // still has four places.
    EXPECT_EQ(magicLogEntry("00S", {"", "ab", "abc", "abcd"}), "00S\r\n, , , d\r\n");
}

// Box text gets CRLF line ends and a final one if it is missing; empty text stays empty. Saving
// then adds a further CRLF, even to empty text.
TEST(MagicLog, BoxTextAndSavedBytes) {
    EXPECT_EQ(magicLogBoxText("00S\r\n P38H\r\n"), "00S\r\n P38H\r\n");
    EXPECT_EQ(magicLogBoxText("no end"), "no end\r\n");
    EXPECT_EQ(magicLogBoxText("linux\nlines\n"), "linux\r\nlines\r\n");
    EXPECT_EQ(magicLogBoxText(""), "");
    // Saving what was loaded adds one empty line at the end.
    EXPECT_EQ(magicLogFileBytes(magicLogBoxText("00S\r\n P38H\r\n")), "00S\r\n P38H\r\n\r\n");
    EXPECT_EQ(magicLogFileBytes(""), "\r\n");
}

TEST(MagicLog, ShowCreatesAMissingLogOnly) {
    TestDir dir;
    dir.createDir("ZEK");
    ASSERT_TRUE(ensureMagicLog(dir.path("ZEK")));
    EXPECT_TRUE(dir.exists("ZEK/MN.log"));
    EXPECT_EQ(dir.read("ZEK/MN.log"), "");

    TestDir other;
    // The log is found whatever the case of its name, so no second file may appear beside this
    // one.
    other.createFile("ZEK/mn.LOG", "00S\r\n");
    ASSERT_TRUE(ensureMagicLog(other.path("ZEK")));
    EXPECT_FALSE(other.exists("ZEK/MN.log"));
    EXPECT_EQ(other.read("ZEK/mn.LOG"), "00S\r\n");
    auto box = readMagicLog(other.path("ZEK"));
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, "00S\r\n");
}

TEST(MagicLog, AddSaveAndReload) {
    TestDir dir;
    dir.createDir("ZEK");
    const std::string zek = dir.path("ZEK");

    // A missing log reads as empty text, not as an error.
    auto empty = readMagicLog(zek);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");

    // "Add current" creates the file when missing, then appends.
    ASSERT_TRUE(
        appendMagicLogEntry(zek, magicLogEntry("010205W", {"00: A", "01: B", "02: C", "03: D"})));
    ASSERT_TRUE(
        appendMagicLogEntry(zek, magicLogEntry("00S", {"04: E", "05: F", "06: G", "07: H"})));
    const std::string log = "010205W\r\n A,  B,  C,  D\r\n00S\r\n E,  F,  G,  H\r\n";
    EXPECT_EQ(dir.read("ZEK/MN.log"), log);
    auto box = readMagicLog(zek);
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, log);

    // The player deletes the first entry and saves.
    ASSERT_TRUE(saveMagicLog(zek, "00S\r\n E,  F,  G,  H\r\n"));
    EXPECT_EQ(dir.read("ZEK/MN.log"), "00S\r\n E,  F,  G,  H\r\n\r\n");
}

// The folder "NoZek" is never created, so appending, saving and creating must each fail rather
// than make it.
TEST(MagicLog, UnwritableFolderIsReported) {
    TestDir dir;
    auto add = appendMagicLogEntry(dir.path("NoZek"), "00S\r\n\r\n");
    ASSERT_FALSE(add);
    EXPECT_NE(add.error().describe().find("MN.log"), std::string::npos);
    EXPECT_FALSE(saveMagicLog(dir.path("NoZek"), "x"));
    EXPECT_FALSE(ensureMagicLog(dir.path("NoZek")));
}

}  // namespace
}  // namespace zek::folders
