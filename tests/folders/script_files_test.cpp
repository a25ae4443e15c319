/*
 * Checks where AutoScripts and GUP packages are listed and saved, which bytes a saved script
 * holds, and how saving, reading and deleting behave on disk. The edition decides whether packages
 * share the Autoscripts folder or have GUPS below it. A save goes in three steps: scriptSavePath
 * checks the name and picks the folder, scriptBytes forms the content, and saveScript writes it.
 * Reading and deleting take a folder and a name instead.
 */
#include "folders/script_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "edition/edition.h"
#include "folders/complete_set.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "support/test_dir.h"

namespace zek::folders {
namespace {

using zek::test::TestDir;

const ScriptOptions kNewest = ScriptOptions::of(Edition(45));
// Edition 24 still keeps packages among the scripts; the folder of their own appears with edition
// 25.
const ScriptOptions kOctober2005 = ScriptOptions::of(Edition(24));

// Expected paths are joined by the platform's own function, so the comparisons do not depend on
// its separator.
std::string join(std::string_view a, std::string_view b) {
    return platform::joinPath(a, b);
}

TEST(ScriptFiles, TheListShowsScriptsOrPackagesWhereTheEditionKeepsThem) {
    const std::string autoscripts = join("Z", "Autoscripts");
    const std::string gups = join(autoscripts, "GUPS");
    EXPECT_EQ(scriptListView(ScriptKind::AllFiles, "Z", kNewest),
              (ScriptListView{autoscripts, "*.*"}));
    // The script list narrows packages to names starting with M or P, while packageRunView offers
    // every .gup file in the same folder.
    EXPECT_EQ(scriptListView(ScriptKind::GupFiles, "Z", kNewest),
              (ScriptListView{gups, "M*.gup;P*.gup"}));
    EXPECT_EQ(packageRunView("Z", kNewest), (ScriptListView{gups, "*.gup"}));
    EXPECT_EQ(scriptListView(ScriptKind::AllFiles, "Z", kOctober2005),
              (ScriptListView{autoscripts, "*.*"}));
    EXPECT_EQ(scriptListView(ScriptKind::GupFiles, "Z", kOctober2005),
              (ScriptListView{autoscripts, "*.gup"}));
    EXPECT_EQ(packageRunView("Z", kOctober2005), (ScriptListView{autoscripts, "*.gup"}));
    EXPECT_FALSE(ScriptOptions::of(Edition(23)).packagesInOwnFolder);
    EXPECT_TRUE(ScriptOptions::of(Edition(25)).packagesInOwnFolder);
}

TEST(ScriptFiles, APackageNameSavesIntoThePackageFolder) {
    const std::string autoscripts = join("Z", "Autoscripts");
    const std::string gups = join(autoscripts, "GUPS");
    struct Case {
        const char* name;
        // A reference is enough because both option sets are constants of the whole file and
        // outlive the table.
        const ScriptOptions& options;
        std::string path;
    };
    // Only a name ending in .gup, in any case, counts as a package: Winter.gup2 stays with the
    // scripts, and a bare .gup still goes to GUPS. In edition 24 the ending makes no difference.
    const Case cases[] = {
        {"Winter.Gup", kNewest, join(gups, "Winter.Gup")},
        {"M03.gup", kNewest, join(gups, "M03.gup")},
        {"Winter.gup2", kNewest, join(autoscripts, "Winter.gup2")},
        {"My set.set", kNewest, join(autoscripts, "My set.set")},
        {".gup", kNewest, join(gups, ".gup")},
        {"Winter.GUP", kOctober2005, join(autoscripts, "Winter.GUP")},
        {"Enter the filename", kNewest, join(autoscripts, "Enter the filename")},
    };
    for (const Case& c : cases) {
        auto path = scriptSavePath("Z", c.name, c.options);
        ASSERT_TRUE(path.ok()) << c.name;
        EXPECT_EQ(*path, c.path) << c.name;
    }
}

TEST(ScriptFiles, ANameThatIsNoPlainFileNameIsRefusedWithAMessage) {
    // These are names that would lead out of the folder, hold a character Windows forbids, or end
    // in a dot or blank, which Windows drops, so the file would get another name.
    for (const char* name : {"", ".", "..", "..\\eaw.ini", "../eaw.ini", "GUPS/M03.gup", "C:evil",
                             "a*b", "name.", "name "}) {
        auto path = scriptSavePath("Z", name, kNewest);
        ASSERT_FALSE(path.ok()) << name;
        EXPECT_FALSE(path.error().message.empty());
    }
    // An empty name gets its own request to type one; for other names, such as the two dots, the
    // message quotes what was typed.
    EXPECT_EQ(scriptSavePath("Z", "", kNewest).error().message,
              "Please type a name for the AutoScript first.");
    EXPECT_NE(scriptSavePath("Z", "..", kNewest).error().message.find("\"..\""), std::string::npos);
}

TEST(ScriptFiles, TheSavedBytesAreTheTextAndItsLines) {
    EXPECT_EQ(scriptBytes("F-Set\r\nG-Clouds\r\n0312S"), "F-Set\r\nG-Clouds\r\n0312S\r\n");
    // A line end is added after the text even when it is empty, so the result is one blank line
    // and not an empty file.
    EXPECT_EQ(scriptBytes(""), "\r\n");
    // The braces hold a switch and a code for the AI line, then a switch and a name for the KC
    // line.
    EXPECT_EQ(scriptBytes("F-Set", {true, "01020304", true, "Keys 3"}),
              "F-Set\r\nAI01020304\r\nKCKeys 3\r\n");
    // Eight zeros mean no aircraft chosen, so the AI line is left out although its switch is on.
    // An empty KC name still writes its line.
    EXPECT_EQ(scriptBytes("F-Set", {true, "00000000", true, ""}), "F-Set\r\nKC\r\n");
    EXPECT_EQ(scriptBytes("F-Set", {false, "01020304", false, "Keys 3"}), "F-Set\r\n");
}

TEST(ScriptFiles, SaveReadAndDeleteAScript) {
    TestDir dir;
    dir.createDir("ZEK/Autoscripts/GUPS");
    const std::string zek = dir.path("ZEK");
    dir.createFile("ZEK/Autoscripts/Old", "old text that is longer\r\n");

    auto path = scriptSavePath(zek, "Old", kNewest);
    ASSERT_TRUE(path.ok());
    ASSERT_TRUE(saveScript(*path, scriptBytes("C:\\Games\\F-Set\r\nA,\"B, C\"")).ok());
    EXPECT_EQ(dir.read("ZEK/Autoscripts/Old"), "C:\\Games\\F-Set\r\nA,\"B, C\"\r\n");

    auto entries = readScript(autoscriptsFolder(zek), "Old");
    ASSERT_TRUE(entries.ok());
    // The lines come back as entries, not as the saved text: the path before F-Set is cut off, and
    // the quotes keep B, C together as one.
    EXPECT_EQ(*entries, (std::vector<std::string>{"F-Set", "A", "B, C"}));

    auto package = scriptSavePath(zek, "P12.GUP", kNewest);
    ASSERT_TRUE(package.ok());
    ASSERT_TRUE(saveScript(*package, scriptBytes("T-Alps")).ok());
    EXPECT_EQ(dir.read("ZEK/Autoscripts/GUPS/P12.GUP"), "T-Alps\r\n");

    ASSERT_TRUE(deleteScript(autoscriptsFolder(zek), "Old").ok());
    EXPECT_FALSE(dir.exists("ZEK/Autoscripts/Old"));
    EXPECT_TRUE(dir.exists("ZEK/Autoscripts/GUPS/P12.GUP"));
}

TEST(ScriptFiles, AScriptThatCannotBeReadOrDeletedGivesAMessage) {
    TestDir dir;
    dir.createDir("ZEK/Autoscripts");
    const std::string folder = dir.path("ZEK/Autoscripts");

    auto gone = readScript(folder, "Gone");
    EXPECT_FALSE(gone.ok());

    // The name exists but belongs to a folder, so reading must fail instead of giving an empty
    // script.
    dir.createDir("ZEK/Autoscripts/AFolder");
    EXPECT_FALSE(readScript(folder, "AFolder").ok());

    // Two dots would mean the parent folder, so both calls refuse them; the last line checks that
    // nothing was removed.
    EXPECT_FALSE(readScript(folder, "..").ok());
    EXPECT_FALSE(deleteScript(folder, "..").ok());
    EXPECT_FALSE(deleteScript(folder, "Gone").ok());
    EXPECT_TRUE(dir.exists("ZEK/Autoscripts"));
}

TEST(ScriptFiles, AScriptOrSetLargerThanATextFileMayBeIsRefusedUnread) {
    TestDir dir;
    dir.createDir("ZEK/Autoscripts");
    const std::string folder = dir.path("ZEK/Autoscripts");
    std::string huge;
    // Whole lines of 9 bytes are added until the size first passes the limit, so the content is a
    // normal script and only its size can be the reason for refusal.
    while (huge.size() <= platform::kTextFileLimit) {
        huge += "M-Alpha\r\n";
    }
    dir.createFile("ZEK/Autoscripts/Huge", huge);
    dir.createFile("ZEK/Autoscripts/Huge.gup", huge);
    EXPECT_FALSE(readScript(folder, "Huge").ok());
    EXPECT_FALSE(readScript(folder, "Huge.gup").ok());
    // readCompleteSet reads packages by a path of its own, so the limit is checked there as well.
    EXPECT_FALSE(
        readCompleteSet(folder, "Huge.gup", dir.path("ZEK"), CompleteSetsForm::GupList23).ok());
    // Just under the cap still reads.
    dir.createFile("ZEK/Autoscripts/Big", huge.substr(0, platform::kTextFileLimit));
    // The file holds exactly kTextFileLimit bytes, so the limit itself is still allowed.
    EXPECT_TRUE(readScript(folder, "Big").ok());
}

TEST(ScriptFiles, AFailedSaveLeavesTheOldScriptWhole) {
    TestDir dir;
    dir.createFile("ZEK/Autoscripts/Kept", "F-Set\r\n");
    const std::string path = dir.path("ZEK/Autoscripts/Kept");
    // Without write permission the save has to fail before it touches the content. Opening the
    // file must not empty it first, or the old script would be lost. Root would not be stopped by
    // this mode.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(saveScript(path, scriptBytes("G-Clouds")).ok());
    EXPECT_EQ(dir.read("ZEK/Autoscripts/Kept"), "F-Set\r\n");
}

}  // namespace
}  // namespace zek::folders
