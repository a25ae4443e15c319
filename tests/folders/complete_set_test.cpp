/*
 * Reads a set file into a description, a list of entries and the path of a picture. Parsing splits
 * the text into items; the items then serve as folder names in the search for a picture, and
 * reading a set from disk joins both steps. The form passed in decides whether the description
 * comes from the set file itself or from a text file beside it, and where a picture is looked for.
 * The same form also chooses the folder and pattern of the list the user picks from.
 */
#include "folders/complete_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/paths.h"
#include "support/test_dir.h"

namespace zek::folders {
namespace {

using zek::test::TestDir;
using Entries = std::vector<std::string>;

TEST(CompleteSet, TheItemsAboveTheMarkerDescribeTheSetAndEveryItemIsAnEntry) {
    // Items end at line breaks and also at commas, and blanks in front of an item are dropped. The
    // first line thus gives two items, and each becomes a description line of its own.
    const CompleteSet set = parseSetFile(
        "Battle of Britain, summer 1940\r\n"
        "  Both sides\r\n"
        "***** Folders\r\n"
        "C:\\ZEK\\F-BoB\r\n"
        "T-England\r\n");
    EXPECT_EQ(set.description, "Battle of Britain\r\nsummer 1940\r\nBoth sides\r\n");
    // Entries run through the whole file, so the description items and the marker are among them.
    // A path is cut to its last part: C:\ZEK\F-BoB becomes F-BoB.
    EXPECT_EQ(set.entries, (Entries{"Battle of Britain", "summer 1940", "Both sides",
                                    "***** Folders", "F-BoB", "T-England"}));
}

TEST(CompleteSet, DescriptionItemsKeepTheirPathsAndAFileWithoutMarkerIsAllDescription) {
    // Quotes protect the comma in "A, B", and the empty line counts as an item: a blank line in
    // the description and an empty entry. The path is shortened for the entry but stays whole in
    // the description.
    const CompleteSet set = parseSetFile("See C:\\ZEK\\Readme\r\n\r\n\"A, B\"\r\nT-England");
    EXPECT_EQ(set.description, "See C:\\ZEK\\Readme\r\n\r\nA, B\r\nT-England\r\n");
    EXPECT_EQ(set.entries, (Entries{"Readme", "", "A, B", "T-England"}));
    EXPECT_EQ(parseSetFile("").description, "");
    // Four asterisks are ordinary text and land in the description, while five end it.
    EXPECT_EQ(parseSetFile("****\r\n*****").description, "****\r\n");
}

TEST(CompleteSet, ThePictureComesFromTheFirstPictureLetterFolderThatHasOne) {
    TestDir dir;
    const std::string zek = dir.path("ZEK");
    // The folder exists but holds no picture, so the search has to go on to the next entry instead
    // of stopping here.
    dir.createFile("ZEK/B-Bombers/readme.txt");
    dir.createFile("ZEK/C-Campaign/mypic", "pic");
    dir.createFile("ZEK/C-Campaign/zz.bmp", "bmp");
    dir.createFile("ZEK/Q-Later/a.jpg", "jpg");
    dir.createFile("ZEK/X-Other/a.jpg", "jpg");
    dir.createFile("ZEK/W Water/b.pic", "not .pic itself");

    struct Case {
        const char* name;
        Entries entries;
        std::string picture;
    };
    const Case cases[] = {
        {"B- without picture, then C- with mypic and a bmp: the first listed",
         {"B-Bombers", "C-Campaign", "Q-Later"},
         platform::joinPath(zek, "C-Campaign/mypic")},
        {"other letters never count",
         {"X-Other", "Q-Later"},
         platform::joinPath(zek, "Q-Later/a.jpg")},
        {"letter case counts", {"q-Later"}, platform::joinPath(zek, "newpic")},
        {"the pattern's first element is the bare name .pic, not *.pic",
         {"W Water"},
         platform::joinPath(zek, "newpic")},
        {"a missing folder has no picture",
         {"B Description line", "Q-Later"},
         platform::joinPath(zek, "Q-Later/a.jpg")},
        {"no picture anywhere", {"B-Bombers", "F-Set"}, platform::joinPath(zek, "newpic")},
    };
    for (const Case& c : cases) {
        // The fallback is a path ending in newpic, which comes back even though no such file is
        // created here. A caller cannot take the result as proof that the file exists.
        EXPECT_EQ(setPicture(c.entries, zek), c.picture) << c.name;
    }
}

TEST(CompleteSet, TheListShowsSetFilesOrTheFirstEditionsPackages) {
    const std::string autoscripts = platform::joinPath("Z", "Autoscripts");
    EXPECT_EQ(completeSetListView("Z", CompleteSetsForm::Newest),
              (ScriptListView{autoscripts, "*.set"}));
    EXPECT_EQ(completeSetListView("Z", CompleteSetsForm::SetFilesPlain),
              (ScriptListView{autoscripts, "*.set"}));
    // Editions 23 and 24 stand on either side of the change from package files to set files.
    EXPECT_EQ(completeSetListView("Z", ScriptOptions::of(Edition(23)).completeSets),
              (ScriptListView{autoscripts, "W*.gup;Q*.gup"}));
    EXPECT_EQ(completeSetListView("Z", ScriptOptions::of(Edition(24)).completeSets),
              (ScriptListView{autoscripts, "*.set"}));
}

TEST(CompleteSet, ReadingASetGivesDescriptionEntriesAndPicture) {
    TestDir dir;
    const std::string zek = dir.path("ZEK");
    const std::string folder = dir.path("ZEK/Autoscripts");
    dir.createFile("ZEK/Autoscripts/BoB.set", "Summer 1940\r\n*****\r\nC-BoB\r\n");
    dir.createFile("ZEK/C-BoB/mypic", "pic");

    // The marker line parts the text, then C-BoB, an entry below it, leads to the folder with the
    // picture.
    auto set = readCompleteSet(folder, "BoB.set", zek, CompleteSetsForm::Newest);
    ASSERT_TRUE(set.ok());
    EXPECT_EQ(set->description, "Summer 1940\r\n");
    EXPECT_EQ(set->entries, (Entries{"Summer 1940", "*****", "C-BoB"}));
    EXPECT_EQ(set->picture, platform::joinPath(zek, "C-BoB/mypic"));
}

TEST(CompleteSet, APlainSetTakesDescriptionAndPictureFromBesideIt) {
    TestDir dir;
    const std::string zek = dir.path("ZEK");
    const std::string folder = dir.path("ZEK/Autoscripts");
    // F-Set stands above a marker here, yet it does not become the description: in this form the
    // marker is just another entry.
    dir.createFile("ZEK/Autoscripts/W12.gup", "F-Set\r\n*****\r\nC-BoB\r\n");
    dir.createFile("ZEK/Autoscripts/W12.txt", "Line one\nLine, two");
    dir.createFile("ZEK/Autoscripts/W12.jpg", "jpg");
    dir.createFile("ZEK/Autoscripts/W12.bmp", "bmp");
    dir.createFile("ZEK/C-BoB/mypic", "pic");

    // The text file is split at line breaks alone, so "Line, two" stays one line, and its last
    // line gains the missing line end. W12.jpg is chosen over W12.bmp and over the mypic in the
    // entry's folder.
    auto set = readCompleteSet(folder, "W12.gup", zek, CompleteSetsForm::GupList23);
    ASSERT_TRUE(set.ok());
    EXPECT_EQ(set->description, "Line one\r\nLine, two\r\n");
    EXPECT_EQ(set->entries, (Entries{"F-Set", "*****", "C-BoB"}));
    EXPECT_EQ(set->picture, platform::joinPath(folder, "W12.jpg"));

    // With neither a text file nor a picture beside it, a set still reads successfully, with an
    // empty description and the fallback picture.
    dir.createFile("ZEK/Autoscripts/Bare.set", "F-Set");
    auto bare = readCompleteSet(folder, "Bare.set", zek, CompleteSetsForm::SetFilesPlain);
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(bare->description, "");
    EXPECT_EQ(bare->picture, platform::joinPath(zek, "newpic"));
}

TEST(CompleteSet, ASetThatCannotBeReadGivesAMessage) {
    TestDir dir;
    dir.createDir("ZEK/Autoscripts");
    const std::string folder = dir.path("ZEK/Autoscripts");
    auto gone = readCompleteSet(folder, "Gone.set", dir.path("ZEK"), CompleteSetsForm::Newest);
    EXPECT_FALSE(gone.ok());
    // The name .. leads to a folder instead of a file, and it is refused like a missing one.
    EXPECT_FALSE(readCompleteSet(folder, "..", dir.path("ZEK"), CompleteSetsForm::Newest).ok());
}

}  // namespace
}  // namespace zek::folders
