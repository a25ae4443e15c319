/*
 * Checks which names a wildcard pattern accepts and which directory entries a listing returns, in
 * which order. The pattern rules run first on bare strings through matchesPattern; the listing
 * tests then build real folders in a TestDir and compare complete result vectors, so an extra,
 * missing or misplaced name fails alike. Listings return bare names in their spelling on disk,
 * whatever spelling the folder or pattern had.
 */
#include "platform/files/listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_dir.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;
using Names = std::vector<std::string>;

TEST(FilePattern, MatchesWildcardElementsCaseBlind) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A semicolon separates elements, and one matching element is enough. A question mark takes
    // exactly one character: "misn4?.dat" accepts misn40.dat, but misn4.dat has none to give and
    // misn400.dat has one too many. The row with bytes E9 and C9 shows that case folding reaches
    // beyond ASCII.
    const Case cases[] = {
        {"planes.dat", "*.dat", true},
        {"PLANES.DAT", "*.dat", true},
        {"planes.dat", "*.DAT", true},
        {"planes.dat", "*.da", false},
        {"planes.data", "*.dat", false},
        {"M01.gup", "M*.gup;P*.gup", true},
        {"P12.GUP", "M*.gup;P*.gup", true},
        {"X12.gup", "M*.gup;P*.gup", false},
        {"misn40.dat", "misn4?.dat", true},
        {"misn4.dat", "misn4?.dat", false},
        {"misn400.dat", "misn4?.dat", false},
        {"a.b.c", "*.c", true},
        {"abc", "a*b*c", true},
        {"aXbYc", "a*b*c", true},
        {"aXbY", "a*b*c", false},
        {"", "*", true},
        {"anything", "*", true},
        {"linkscreen", "linkscreen", true},  // an element without wildcard names one file
        {"LinkScreen", "linkscreen", true},
        {"linkscreen.txt", "linkscreen", false},
        {"linkscreen", "*.*", true},  // as on Windows, "*.*" also lists names without a dot
        {"linkscreen", "link*.*", true},
        {"readme", "*.", true},
        {"readme.txt", "*.", false},
        {"planes.dat", "*.*", true},
        {"eaw.ini", " eaw.ini", false},  // blanks belong to the element
        {"eaw.ini", "eaw.ini ", false},
        {"eaw.ini", "", false},  // an empty element matches nothing
        {"eaw.ini", ";", false},
        {"eaw.ini", "*.txt;;eaw.ini", true},
        {"\xE9t\xE9.bmp", "\xC9T\xC9.*", true},
        {"file", "f?le;x", true},
    };
    // All rows share one expectation, so the message has to say which pair failed.
    for (const Case& c : cases) {
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches)
            << '"' << c.name << "\" against \"" << c.pattern << '"';
    }
}

// Plain byte order would put Zed.txt before b.txt; the expected order ignores case.
TEST(FileListing, ListsMatchingVisibleFilesSortedCaseBlind) {
    TestDir dir;
    for (const char* name : {"b.txt", "A.txt", "c.TXT", "notes.doc", ".hidden.txt", "Zed.txt"}) {
        dir.createFile(std::string("ZEK/") + name, "x");
    }
    dir.createDir("ZEK/folder.txt");  // a folder never counts as a file
    EXPECT_EQ(listFiles(dir.path("ZEK"), "*.txt"), (Names{"A.txt", "b.txt", "c.TXT", "Zed.txt"}));
    // The result is sorted as a whole, not element by element: A.txt comes first although "*.doc"
    // is the first element.
    EXPECT_EQ(listFiles(dir.path("ZEK"), "*.doc;a.*"), (Names{"A.txt", "notes.doc"}));
    EXPECT_EQ(listFiles(dir.path("ZEK"), "*.*"),
              (Names{"A.txt", "b.txt", "c.TXT", "notes.doc", "Zed.txt"}));
}

TEST(FileListing, AnElementWithoutWildcardFindsOneFileInAnyCase) {
    TestDir dir;
    dir.createFile("ZEK/LinkScreen", "");
    dir.createFile("ZEK/linkscreen.htm", "");
    EXPECT_EQ(listFiles(dir.path("ZEK"), "linkscreen"), Names{"LinkScreen"});
    EXPECT_TRUE(listFiles(dir.path("ZEK"), "linkscreen2").empty());
}

TEST(FileListing, HiddenFilesAreNotListedEvenWhenNamed) {
    TestDir dir;
    dir.createFile("ZEK/.FoldersLoaded.txt", "");
    EXPECT_TRUE(listFiles(dir.path("ZEK"), ".FoldersLoaded.txt").empty());
    EXPECT_TRUE(listFiles(dir.path("ZEK"), "*").empty());
}

TEST(FileListing, TheFolderIsFoundCaseBlindAndAMissingOneListsNothing) {
    TestDir dir;
    dir.createFile("ZEK/Autoscripts/M01.gup", "");
    // Backslashes work as separators, and both folder names are given in another case than on
    // disk.
    EXPECT_EQ(listFiles(dir.path() + "\\zek\\AUTOSCRIPTS", "*.gup"), Names{"M01.gup"});
    EXPECT_TRUE(listFiles(dir.path("nowhere"), "*").empty());
    // A path that leads to a file is treated like a missing folder: an empty list, not an error.
    EXPECT_TRUE(listFiles(dir.path("ZEK/Autoscripts/M01.gup"), "*").empty());
    EXPECT_TRUE(listFolders(dir.path("nowhere")).empty());
}

TEST(FileListing, SymbolicLinksAreListedAsWhatTheyPointTo) {
    TestDir dir;
    dir.createFile("store/real.dat", "x");
    dir.createDir("store/realdir");
    dir.createDir("ZEK");
    namespace fs = std::filesystem;
    fs::create_symlink(dir.path("store/real.dat"), dir.path("ZEK/link.dat"));
    fs::create_symlink(dir.path("store/realdir"), dir.path("ZEK/linkdir"));
    // The target of this link does not exist, so the link is neither file nor folder and both
    // listings leave it out.
    fs::create_symlink(dir.path("store/gone"), dir.path("ZEK/broken.dat"));
    EXPECT_EQ(listFiles(dir.path("ZEK"), "*"), Names{"link.dat"});
    EXPECT_EQ(listFolders(dir.path("ZEK")), Names{"linkdir"});
}

// The hyphen sorts before letters, which puts a-skin ahead of Autoscripts. The dot folder and the
// plain file are dropped.
TEST(FolderListing, ListsVisibleSubfoldersSortedCaseBlind) {
    TestDir dir;
    for (const char* name : {"F-Set", "a-skin", "B Music", ".wine", "Autoscripts"}) {
        dir.createDir(std::string("ZEK/") + name);
    }
    dir.createFile("ZEK/zek.ini", "");
    EXPECT_EQ(listFolders(dir.path("ZEK")), (Names{"a-skin", "Autoscripts", "B Music", "F-Set"}));
}

// Only the last part of the path counts, after a trailing separator is removed. The special names
// "." and ".." start with a dot but are not hidden.
TEST(HiddenEntries, ANameBeginningWithADotIsHidden) {
    EXPECT_TRUE(isHidden("/zek/.hidden"));
    EXPECT_TRUE(isHidden("C:\\zek\\.hidden\\"));
    EXPECT_FALSE(isHidden("/zek/visible.txt"));
    EXPECT_FALSE(isHidden("/zek/."));
    EXPECT_FALSE(isHidden(".."));
    EXPECT_FALSE(isHidden(""));
}

}  // namespace
}  // namespace zek::platform
