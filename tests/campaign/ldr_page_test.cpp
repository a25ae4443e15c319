/*
 * Checks how LDR patch files are applied to eaw.exe, taken off again and remembered in
 * LDRsLoaded.txt. An LDR file is a run of records: a start and an end offset of three bytes each,
 * low byte first and end included, then the new bytes. startLdrPage() yields the list that
 * applyLdrFile(), takeOffLdrFile() and forgetAllApplied() then change along with the program and
 * the list file. Undoing copies the covered bytes from the pristine ZEK/eaw.exe. A call that fails
 * must leave program and list as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/ldr_applied_list.h"
#include "campaign/ldr_page_files.h"
#include "campaign/ldr_patching.h"
#include "edition/edition.h"
#include "support/byte_images.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::bytesOf;
using zek::test::programImage;
using zek::test::TestDir;

// Offsets run to 0x1FFF, so both records below fit, while a record that ends at 0x2000 is one byte
// too long.
constexpr std::size_t kProgramSize = 0x2000;

// Two records: 90 90 at 0x1000..0x1001, then EB at 0x1800.
const std::string kTwoRecords = bytesOf({0x00, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90, 0x90,  //
                                         0x00, 0x18, 0x00, 0x00, 0x18, 0x00, 0xEB});

const LdrPageOptions kGridPage{.savesList = true, .noDuplicates = true, .canTakeOff = true};

// An EAW folder whose eaw.exe has been patched by an earlier applied file, beside a ZEK
// folder with the pristine copy.
struct PageFixture {
    // Must stay above folders, whose initialiser calls dir.path().
    TestDir dir;
    LdrPageFolders folders{dir.path("EAW"), dir.path("ZEK")};

    // Both copies start identical, so an eaw.exe equal to programImage() means that no patched
    // byte is left in it.
    PageFixture() {
        dir.createFile("EAW/eaw.exe", programImage(kProgramSize));
        dir.createFile("ZEK/eaw.exe", programImage(kProgramSize));
        dir.createDir("EAW/ZEKHexDumps");
    }
};

TEST(LdrAppliedList, readsAndWritesLDRsLoadedOneEntryALineWithCrLf) {
    // The endings are mixed on purpose: CRLF, a bare LF and a last line with none. Writing brings
    // each of them to CRLF.
    const AppliedLdrList list =
        AppliedLdrList::fromFileText("Guns.LDR\r\nC:\\ZEK\\E-Mod\\Radar.LDR\nlast.ldr");
    EXPECT_EQ(list.entries(),
              (std::vector<std::string>{"Guns.LDR", "C:\\ZEK\\E-Mod\\Radar.LDR", "last.ldr"}));
    EXPECT_EQ(list.fileText(), "Guns.LDR\r\nC:\\ZEK\\E-Mod\\Radar.LDR\r\nlast.ldr\r\n");
    EXPECT_EQ(AppliedLdrList().fileText(), "");
    EXPECT_TRUE(AppliedLdrList::fromFileText("").empty());
}

TEST(LdrAppliedList, addsOnceWhereTheEditionForbidsDuplicatesAndRemovesTheRightOccurrence) {
    AppliedLdrList list;
    EXPECT_TRUE(list.add("a.LDR", true));
    EXPECT_FALSE(list.add("a.LDR", true));
    EXPECT_TRUE(list.add("A.LDR", true));  // another letter case is another entry
    EXPECT_TRUE(list.add("a.LDR", false));
    EXPECT_EQ(list.entries(), (std::vector<std::string>{"a.LDR", "A.LDR", "a.LDR"}));

    // Working on copies lets both removals start from the same three entries. With a.LDR at both
    // ends, the order that remains shows which one went.
    AppliedLdrList last = list;
    EXPECT_TRUE(last.removeLast("a.LDR"));
    EXPECT_EQ(last.entries(), (std::vector<std::string>{"a.LDR", "A.LDR"}));
    AppliedLdrList first = list;
    EXPECT_TRUE(first.removeFirst("a.LDR"));
    EXPECT_EQ(first.entries(), (std::vector<std::string>{"A.LDR", "a.LDR"}));
    EXPECT_FALSE(first.removeFirst("b.LDR"));
}

TEST(LdrAppliedList, onlyExactNamesMarkARow) {
    const AppliedLdrList list({"Guns.LDR", "radar.LDR", "C:\\ZEK\\E-x\\Night.LDR"});
    // Two near misses stay unmarked: radar.LDR differs from its row in letter case, and Night.LDR
    // is listed with a full path, which does not stand for the row of the same file name.
    EXPECT_EQ(appliedMarks(list, {"Guns.LDR", "Night.LDR", "Radar.LDR", "Zoom.LDR"}),
              (std::vector<bool>{true, false, false, false}));
}

TEST(LdrAppliedList, descriptionIsTheTxtBesideTheFile) {
    // The extension is replaced whatever its letter case and the folder is kept. A missing
    // description arrives as nullopt and gives a fixed sentence instead of an empty text.
    EXPECT_EQ(descriptionPath("C:\\EAW\\ZEKHexDumps\\Guns.LDR"), "C:\\EAW\\ZEKHexDumps\\Guns.txt");
    EXPECT_EQ(descriptionPath("x.ldr"), "x.txt");
    EXPECT_EQ(descriptionText(std::vector<std::string>{"one", "two", "three"}),
              "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(descriptionText(std::nullopt), "No description is available");
}

TEST(LdrAppliedList, theEditionsOptions) {
    EXPECT_FALSE(ldrPageOptions(Edition(9)).savesList);
    const LdrPageOptions first = ldrPageOptions(Edition(11));
    // The first edition neither keeps the list nor makes the folder of LDR files.
    EXPECT_FALSE(first.savesList || first.noDuplicates || first.canTakeOff || first.createsFolder);
    const LdrPageOptions saved = ldrPageOptions(Edition(17));
    EXPECT_TRUE(saved.savesList && saved.noDuplicates && saved.createsFolder);
    EXPECT_FALSE(saved.canTakeOff);
    const LdrPageOptions grid = ldrPageOptions(Edition(34));
    EXPECT_TRUE(grid.savesList && grid.noDuplicates && grid.canTakeOff);
    // A higher edition number does not mean more options: 36 keeps no list although 34 does.
    EXPECT_FALSE(ldrPageOptions(Edition(36)).savesList);
}

TEST(LdrPage, appliesAndTakesOffATwoRecordFileByteForByteWithTheListAfterEach) {
    PageFixture fx;
    fx.dir.createFile("EAW/ZEKHexDumps/Guns.LDR", kTwoRecords);
    fx.dir.createFile("EAW/LDRsLoaded.txt", "Other.LDR\r\n");
    // The list file is already there, so start-up has to read it and not replace it with an empty
    // one.
    auto list = startLdrPage(fx.folders, kGridPage);
    ASSERT_TRUE(list.ok()) << list.error().describe();

    const std::string ldrPath = fx.dir.path("EAW/ZEKHexDumps/Guns.LDR");
    // The path says which file to read and the name is what gets listed. An add-on file passes its
    // full path for both.
    ASSERT_TRUE(applyLdrFile(fx.folders, ldrPath, "Guns.LDR", *list, kGridPage));
    std::string expected = programImage(kProgramSize);
    expected[0x1000] = '\x90';
    expected[0x1001] = '\x90';
    expected[0x1800] = '\xEB';
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), expected);
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "Other.LDR\r\nGuns.LDR\r\n");

    // Applying again writes the bytes again but lists the file once.
    ASSERT_TRUE(applyLdrFile(fx.folders, ldrPath, "Guns.LDR", *list, kGridPage));
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "Other.LDR\r\nGuns.LDR\r\n");

    ASSERT_TRUE(takeOffLdrFile(fx.folders, ldrPath, "Guns.LDR", *list, kGridPage));
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), programImage(kProgramSize));
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "Other.LDR\r\n");
}

TEST(LdrPage, theAppliedListSurvivesARestart) {
    PageFixture fx;
    fx.dir.createFile("EAW/ZEKHexDumps/A.LDR", kTwoRecords);
    fx.dir.createFile("EAW/ZEKHexDumps/B.LDR", bytesOf({0x10, 0, 0, 0x10, 0, 0, 0x41}));
    {
        // The inner scope ends this list's life before the restart, so the mark for B.LDR can only
        // come from LDRsLoaded.txt.
        auto list = startLdrPage(fx.folders, kGridPage);
        ASSERT_TRUE(list.ok());
        EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "");  // created empty
        ASSERT_TRUE(applyLdrFile(fx.folders, fx.dir.path("EAW/ZEKHexDumps/B.LDR"), "B.LDR", *list,
                                 kGridPage));
    }
    auto restarted = startLdrPage(fx.folders, kGridPage);
    ASSERT_TRUE(restarted.ok());
    EXPECT_EQ(appliedMarks(*restarted, {"A.LDR", "B.LDR"}), (std::vector<bool>{false, true}));
}

TEST(LdrPage, startUpCreatesZEKHexDumpsOnlyWhenNoSpellingOfItIsThere) {
    TestDir dir;
    // The lower-case spelling has to count as the folder. Where the file system tells letter case
    // apart, a second folder beside it would split the LDR files.
    dir.createDir("EAW/zekhexdumps");
    const LdrPageFolders folders{dir.path("EAW"), dir.path("ZEK")};
    ASSERT_TRUE(startLdrPage(folders, kGridPage).ok());
    EXPECT_FALSE(dir.exists("EAW/ZEKHexDumps"));

    TestDir bare;
    bare.createDir("EAW");
    ASSERT_TRUE(startLdrPage({bare.path("EAW"), bare.path("ZEK")}, LdrPageOptions{}).ok());
    EXPECT_TRUE(bare.exists("EAW/ZEKHexDumps"));
    EXPECT_FALSE(bare.exists("EAW/LDRsLoaded.txt"));  // an edition that keeps no list
}

struct MalformedLdr {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits, without spaces.
    const char* name;
    std::string bytes;
};

class LdrPageRefuses : public testing::TestWithParam<MalformedLdr> {};

// Each file is refused whole, with a message; eaw.exe and the list are untouched.
TEST_P(LdrPageRefuses, aMalformedFileWritesNothing) {
    PageFixture fx;
    fx.dir.createFile("EAW/ZEKHexDumps/Bad.LDR", GetParam().bytes);
    fx.dir.createFile("EAW/LDRsLoaded.txt", "Other.LDR\r\n");
    auto list = startLdrPage(fx.folders, kGridPage);
    ASSERT_TRUE(list.ok());
    const std::string path = fx.dir.path("EAW/ZEKHexDumps/Bad.LDR");

    const platform::Status applied = applyLdrFile(fx.folders, path, "Bad.LDR", *list, kGridPage);
    ASSERT_FALSE(applied);
    EXPECT_NE(applied.error().describe().find("cannot be used"), std::string::npos)
        << applied.error().describe();
    const platform::Status taken = takeOffLdrFile(fx.folders, path, "Bad.LDR", *list, kGridPage);
    EXPECT_FALSE(taken);
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), programImage(kProgramSize));
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "Other.LDR\r\n");
    // The list in memory is checked besides the file, since a stray entry here would be written
    // out by the next save.
    EXPECT_EQ(list->entries(), std::vector<std::string>{"Other.LDR"});
}

// startAfterEnd runs from 0x1002 back to 0x1001. dataCutShort covers 0x1000 to 0x1002, three
// bytes, but brings two. pastTheEndOfEawExe covers 0x1FFF and 0x2000, and the second lies just
// past the last byte of the 0x2000-byte program.
INSTANTIATE_TEST_SUITE_P(
    Table, LdrPageRefuses,
    testing::Values(
        MalformedLdr{"empty", ""},
        MalformedLdr{"headerCutShort", bytesOf({0x00, 0x10, 0x00, 0x01})},
        MalformedLdr{"startAfterEnd", bytesOf({0x02, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90})},
        MalformedLdr{"dataCutShort", bytesOf({0x00, 0x10, 0x00, 0x02, 0x10, 0x00, 0x90, 0x90})},
        // A sound first record does not get written when the second is cut short.
        MalformedLdr{"secondRecordCutShort",
                     bytesOf({0x00, 0x10, 0x00, 0x00, 0x10, 0x00, 0x90, 0x00, 0x18})},
        MalformedLdr{"pastTheEndOfEawExe", bytesOf({0xFF, 0x1F, 0x00, 0x00, 0x20, 0x00, 1, 2})}),
    [](const testing::TestParamInfo<MalformedLdr>& info) { return std::string(info.param.name); });

TEST(LdrPage, aRecordPastTheEndOfThePristineCopyIsNotTakenOff) {
    PageFixture fx;
    // The shortened copy ends at 0x17FF: the record at 0x1000 could be put back, but the one at
    // 0x1800 has no pristine byte, so the LDR file is refused as a whole.
    fx.dir.createFile("ZEK/eaw.exe", programImage(kProgramSize).substr(0, 0x1800));
    fx.dir.createFile("EAW/ZEKHexDumps/Guns.LDR", kTwoRecords);
    AppliedLdrList list({"Guns.LDR"});
    std::string patched = programImage(kProgramSize);
    patched[0x1800] = '\xEB';
    fx.dir.createFile("EAW/eaw.exe", patched);

    const platform::Status taken = takeOffLdrFile(
        fx.folders, fx.dir.path("EAW/ZEKHexDumps/Guns.LDR"), "Guns.LDR", list, kGridPage);
    ASSERT_FALSE(taken);
    EXPECT_NE(taken.error().describe().find("pristine"), std::string::npos);
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), patched);
    EXPECT_EQ(list.entries(), std::vector<std::string>{"Guns.LDR"});
}

TEST(LdrPage, aMissingEawExeIsNeverCreated) {
    TestDir dir;
    dir.createFile("EAW/ZEKHexDumps/Guns.LDR", kTwoRecords);
    const LdrPageFolders folders{dir.path("EAW"), dir.path("ZEK")};
    AppliedLdrList list;
    EXPECT_FALSE(
        applyLdrFile(folders, dir.path("EAW/ZEKHexDumps/Guns.LDR"), "Guns.LDR", list, kGridPage));
    EXPECT_FALSE(dir.exists("EAW/eaw.exe"));
    // An entry here would claim a patch that was never written.
    EXPECT_TRUE(list.empty());
}

TEST(LdrPage, forgettingAllPutsTheCoveredBytesBackFirst) {
    PageFixture fx;
    fx.dir.createFile("EAW/ZEKHexDumps/Guns.LDR", kTwoRecords);
    fx.dir.createFile("ZEK/E-Radar/Radar.LDR", bytesOf({0x20, 0, 0, 0x21, 0, 0, 0x55, 0x66}));
    // A file from the ZEK folder is listed by its full path, one from ZEKHexDumps by its bare
    // name. Forgetting has to find both kinds from the entry alone.
    const std::string addon = fx.dir.path("ZEK/E-Radar/Radar.LDR");
    AppliedLdrList list;
    ASSERT_TRUE(applyLdrFile(fx.folders, fx.dir.path("EAW/ZEKHexDumps/Guns.LDR"), "Guns.LDR", list,
                             kGridPage));
    ASSERT_TRUE(applyLdrFile(fx.folders, addon, addon, list, kGridPage));
    // Without this, an apply that changed nothing would let the comparison after forgetting pass.
    ASSERT_NE(fx.dir.read("EAW/eaw.exe"), programImage(kProgramSize));

    // The result has two levels: an error when nothing could be forgotten, otherwise a list of
    // problems for the entries that had to stay, empty when none did.
    auto problems = forgetAllApplied(fx.folders, list, kGridPage);
    ASSERT_TRUE(problems.ok()) << problems.error().describe();
    EXPECT_TRUE(problems->empty());
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), programImage(kProgramSize));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "");
}

TEST(LdrPage, anEntryWhoseBytesCannotBePutBackStaysListed) {
    PageFixture fx;
    fx.dir.createFile("EAW/ZEKHexDumps/Guns.LDR", kTwoRecords);
    AppliedLdrList list;
    ASSERT_TRUE(applyLdrFile(fx.folders, fx.dir.path("EAW/ZEKHexDumps/Guns.LDR"), "Guns.LDR", list,
                             kGridPage));
    const std::string patched = fx.dir.read("EAW/eaw.exe");
    list.add("Gone.LDR", true);    // its file has left the folder
    list.add("/etc/x.LDR", true);  // a path outside the ZEK folder
    fx.dir.createFile("EAW/ZEKHexDumps/Bad.LDR", bytesOf({1, 2}));
    list.add("Bad.LDR", true);
    // Steps out of the ZEK folder: not read, although the file is a sound one.
    const std::string stepsOut = fx.dir.path("ZEK/../EAW/ZEKHexDumps/Guns.LDR");
    // The text begins with the ZEK folder's own path, so comparing the start of the string alone
    // would let it through; the step up has to be noticed.
    list.add(stepsOut, true);

    auto problems = forgetAllApplied(fx.folders, list, kGridPage);
    ASSERT_TRUE(problems.ok());
    // One problem for each of the four entries added by hand. The call still succeeds, because a
    // bad entry must not stop Guns.LDR from being put back.
    EXPECT_EQ(problems->size(), 4u);
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), programImage(kProgramSize));  // Guns.LDR was put back
    EXPECT_NE(patched, programImage(kProgramSize));
    EXPECT_EQ(list.entries(),
              (std::vector<std::string>{"Gone.LDR", "/etc/x.LDR", "Bad.LDR", stepsOut}));
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"),
              "Gone.LDR\r\n/etc/x.LDR\r\nBad.LDR\r\n" + stepsOut + "\r\n");
}

TEST(LdrPage, aPristineProgramForgetsEveryEntryEvenOnesWhoseFileHasGone) {
    // The pristine eaw.exe has been copied back whole (an E unload, the original restored).
    PageFixture fx;
    AppliedLdrList list({"Gone.LDR", "/elsewhere/E-x/a.LDR"});
    // Neither file can be read, but with eaw.exe equal to the pristine copy there is nothing left
    // to put back, so no entry may be kept as a problem.
    auto problems = forgetAllApplied(fx.folders, list, kGridPage);
    ASSERT_TRUE(problems.ok());
    EXPECT_TRUE(problems->empty());
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "");
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), programImage(kProgramSize));
}

TEST(LdrPage, withoutThePristineCopyNothingIsForgotten) {
    PageFixture fx;
    fx.dir.createFile("EAW/ZEKHexDumps/Guns.LDR", kTwoRecords);
    AppliedLdrList list;
    ASSERT_TRUE(applyLdrFile(fx.folders, fx.dir.path("EAW/ZEKHexDumps/Guns.LDR"), "Guns.LDR", list,
                             kGridPage));
    const std::string patched = fx.dir.read("EAW/eaw.exe");
    // Removed only after the apply, so that a real patch and its entry are there and both have to
    // survive the failure.
    std::filesystem::remove(fx.dir.path("ZEK/eaw.exe"));

    EXPECT_FALSE(forgetAllApplied(fx.folders, list, kGridPage).ok());
    EXPECT_EQ(fx.dir.read("EAW/eaw.exe"), patched);
    EXPECT_EQ(list.entries(), std::vector<std::string>{"Guns.LDR"});
    EXPECT_EQ(fx.dir.read("EAW/LDRsLoaded.txt"), "Guns.LDR\r\n");
}

TEST(LdrPage, overlappingEntriesAreAllPutBackInMemoryBeforeTheOneWrite) {
    // File a covers 0x1000 to 0x1003 and b covers 0x1002 to 0x1005, so after both the program
    // holds 1 2 5 6 7 8 from 0x1000. Two bytes belong to both files. Copying from the pristine
    // program gives the right bytes in either order, whereas restoring what each patch overwrote
    // would work only in reverse.
    std::string exe = programImage(kProgramSize);
    const std::string pristine = programImage(kProgramSize);
    const std::string a = bytesOf({0x00, 0x10, 0x00, 0x03, 0x10, 0x00, 1, 2, 3, 4});
    const std::string b = bytesOf({0x02, 0x10, 0x00, 0x05, 0x10, 0x00, 5, 6, 7, 8});
    exe = *withLdrApplied(a, exe, "a");
    exe = *withLdrApplied(b, exe, "b");
    std::vector<AppliedLdrSource> sources;
    sources.push_back({"a", a});
    sources.push_back({"b", b});
    // The plan is made from strings alone and returns the new program together with the entries to
    // keep, so no file is touched until the outcome for each entry is known.
    const ForgetPlan plan = planForgetAll(sources, exe, pristine);
    EXPECT_EQ(plan.exe, pristine);
    EXPECT_TRUE(plan.kept.empty());
}

}  // namespace
}  // namespace zek::campaign
