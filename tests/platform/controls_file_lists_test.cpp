/*
 * Checks the file and folder list boxes against real folders. A test builds a small tree in
 * TestDir, points a list at it by setPath or narrows it by setPattern, and reads the entries back.
 * Both lists take their content from the disk when the path is set, so files made later show up
 * only after another assignment. Handlers record the list's size at the time of the event, which
 * shows whether the list was read first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;
using Names = std::vector<std::string>;

struct FileListsForm : Form {
    explicit FileListsForm(Application& app) : Form(app, "FileLists") {}
    FileListBox files{*this, "File1"};
    DirListBox dirs{*this, "Dir1"};
};

struct FileListsTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    FileListsForm form{app};
    TestDir dir;

    static Names entries(const FileListBox& list) {
        Names out;
        for (int i = 0; i < list.listCount(); ++i) {
            out.push_back(list.list(i));
        }
        return out;
    }
    // Walks from 0 to listCount() - 1, so the negative indexes, which stand for the path itself
    // and its parent, stay out of the result.
    static Names entries(const DirListBox& list) {
        Names out;
        for (int i = 0; i < list.listCount(); ++i) {
            out.push_back(list.list(i));
        }
        return out;
    }
};

TEST_F(FileListsTest, PatternElementsJoinedBySemicolonsListVisibleFilesCaseBlind) {
    for (const char* name : {"b.txt", "A.TXT", "c.dat", "Zeta.Txt", "LinkScreen", "linkscreen.htm",
                             ".hidden.txt", "M01.gup"}) {
        dir.createFile(std::string("ZEK/") + name, "x");
    }
    // A folder whose name matches *.txt; the file list must still leave it out.
    dir.createDir("ZEK/folder.txt");
    form.files.setPath(dir.path("ZEK"));
    struct Case {
        const char* pattern;
        Names names;
    };
    // Results come in one case-blind order, not in the order of the pattern's elements:
    // LINKSCREEN;c.dat lists c.dat first. The pattern *.* also takes LinkScreen, which has no dot,
    // while linkscreen without a wildcard leaves out linkscreen.htm.
    const Case cases[] = {
        {"*.*", {"A.TXT", "b.txt", "c.dat", "LinkScreen", "linkscreen.htm", "M01.gup", "Zeta.Txt"}},
        {"*.txt", {"A.TXT", "b.txt", "Zeta.Txt"}},
        {"*.TXT;*.gup", {"A.TXT", "b.txt", "M01.gup", "Zeta.Txt"}},
        {"linkscreen", {"LinkScreen"}},  // no wildcard: one file, in any case
        {"LINKSCREEN;c.dat", {"c.dat", "LinkScreen"}},
        {".hidden.txt", {}},
        {"*.ini", {}},
    };
    for (const Case& c : cases) {
        form.files.setPattern(c.pattern);
        EXPECT_EQ(entries(form.files), c.names) << "pattern " << c.pattern;
    }
}

TEST_F(FileListsTest, PathAndPatternChangesRaiseTheirEventsAfterTheListIsRead) {
    dir.createFile("one/a.txt", "");
    dir.createFile("two/b.txt", "");
    dir.createFile("two/c.txt", "");
    dir.createFile("two/d.dat", "");
    std::vector<std::string> events;
    form.files.onPathChange = [this, &events] {
        // The count is read inside the handler, so a list filled after the event would give an old
        // number here.
        events.push_back("PathChange " + std::to_string(form.files.listCount()));
    };
    form.files.onPatternChange = [this, &events] {
        events.push_back("PatternChange " + std::to_string(form.files.listCount()));
    };
    form.files.setPath(dir.path("one"));
    form.files.setPath(dir.path("two"));
    form.files.setPath(dir.path("two"));
    form.files.setPattern("*.dat");
    form.files.setPattern("*.dat");
    form.files.setProperty("PATTERN", {}, Value("*.txt;*.dat"));
    // Folder one holds 1 file and folder two holds 3. *.dat leaves d.dat, and the joined pattern
    // brings back all 3. The two repeated assignments raise no event.
    EXPECT_EQ(events, (std::vector<std::string>{"PathChange 1", "PathChange 3", "PatternChange 1",
                                                "PatternChange 3"}));
}

TEST_F(FileListsTest, SettingThePathAgainReadsNewFiles) {
    dir.createFile("ZEK/a.txt", "");
    form.files.setPath(dir.path("ZEK"));
    // Made after the folder was read, so it can be listed only if assigning an unchanged path
    // reads the disk again.
    dir.createFile("ZEK/b.txt", "");
    form.files.setPath(dir.path("ZEK"));
    EXPECT_EQ(entries(form.files), (Names{"a.txt", "b.txt"}));
}

TEST_F(FileListsTest, APathToAMissingFolderIsARuntimeError) {
    dir.createFile("ZEK/a.txt", "");
    form.files.setPath(dir.path("ZEK"));
    int changes = 0;
    // Attached after the good path is set, so a count above 0 could come only from the failed
    // assignments.
    form.files.onPathChange = [&changes] { ++changes; };
    EXPECT_THROW(form.files.setPath(dir.path("nowhere")), RuntimeError);
    // The file exists but is no folder, which fails like a missing one.
    EXPECT_THROW(form.files.setPath(dir.path("ZEK/a.txt")), RuntimeError);
    EXPECT_THROW(form.dirs.setPath(dir.path("nowhere")), RuntimeError);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form.files.path(), dir.path("ZEK"));
    EXPECT_EQ(entries(form.files), Names{"a.txt"});
}

TEST_F(FileListsTest, DirListGivesSubfoldersAsFullPathsThenPathAndItsParent) {
    for (const char* name : {"gamma", "Alpha", "beta", ".wine"}) {
        dir.createDir(std::string("ZEK/") + name);
    }
    dir.createFile("ZEK/zek.ini", "");
    // A folder one level deeper: the list gives direct subfolders only.
    dir.createDir("ZEK/beta/inner");
    form.dirs.setPath(dir.path("ZEK"));
    EXPECT_EQ(entries(form.dirs),
              (Names{dir.path("ZEK/Alpha"), dir.path("ZEK/beta"), dir.path("ZEK/gamma")}));
    EXPECT_EQ(form.dirs.list(-1), dir.path("ZEK"));
    // dir.path() without an argument is the test folder, the parent of ZEK.
    EXPECT_EQ(form.dirs.list(-2), dir.path());
    // The entries are 0 to 2; the index just past them gives an empty text instead of an error.
    EXPECT_EQ(form.dirs.list(3), "");
    Value v;
    ASSERT_TRUE(form.dirs.getProperty("LIST", {Value(-1)}, v));
    EXPECT_EQ(v.toText(), dir.path("ZEK"));
    ASSERT_TRUE(form.dirs.getProperty("LISTCOUNT", {}, v));
    EXPECT_EQ(v.asLong(), 3);
}

TEST_F(FileListsTest, ThePlayerOpeningAnEntryChangesPathWithChange) {
    dir.createDir("ZEK/Alpha");
    dir.createDir("ZEK/beta/inner");
    form.dirs.setPath(dir.path("ZEK"));
    std::vector<std::string> changes;
    form.dirs.onChange = [this, &changes] {
        changes.push_back(form.dirs.path() + " " + std::to_string(form.dirs.listCount()));
    };
    // Index 1 is beta, because Alpha sorts before it.
    EXPECT_TRUE(form.dirs.playerSelect(1));
    EXPECT_EQ(form.dirs.path(), dir.path("ZEK/beta"));
    EXPECT_EQ(entries(form.dirs), Names{dir.path("ZEK/beta/inner")});
    // The list now belongs to beta, so -2 is beta's parent, ZEK.
    EXPECT_TRUE(form.dirs.playerSelect(-2));  // back up to the parent
    EXPECT_EQ(form.dirs.path(), dir.path("ZEK"));
    // Only two entries are left, so 5 is refused: the path stays and no Change is raised.
    EXPECT_FALSE(form.dirs.playerSelect(5));
    EXPECT_EQ(changes,
              (std::vector<std::string>{dir.path("ZEK/beta") + " 1", dir.path("ZEK") + " 2"}));
}

}  // namespace
}  // namespace zek::platform
