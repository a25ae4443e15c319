/*
 * Copies an add-on folder into the game folder and takes it out again, with both directions
 * following the same rules for where a file goes and which files are skipped. Patch files are not
 * copied; a load applies them to eaw.exe, and an unload puts the pristine bytes back. A failed
 * load is undone, while a failed unload stops where it is and can be repeated. Campaign folders
 * also collect the career saves when they are unloaded. Each test works in a temporary folder and
 * compares complete listings, so a stray or leftover file is noticed.
 */
#include "folders/file_mover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "support/byte_images.h"
#include "support/test_dir.h"

namespace zek::folders {
namespace {

using zek::test::bytesOf;
using zek::test::programImage;

namespace fs = std::filesystem;
using zek::test::TestDir;
using Names = std::vector<std::string>;

// 0x3000 is 12288 bytes, the size quoted in the message about a patch past the end.
constexpr std::size_t kProgramSize = 0x3000;

// One record: 0x90 0x90 at offsets 0x1000 and 0x1001.
const std::string kNopPatch = bytesOf({0x00, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90, 0x90});

// Every name in a folder, hidden ones included, sorted: shows strays and leftovers.
Names entries(const TestDir& dir, const std::string& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(dir.path(folder))) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted to be comparable. The
    // comparison goes by byte value, which puts capitals first: expected lists have Savedata
    // before a.MSN.
    std::sort(names.begin(), names.end());
    return names;
}

void makeReadOnly(const std::string& path) {
    // Takes the write permission from everyone and leaves the others alone, so the file can still
    // be read and compared.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

void makeWritable(const std::string& path) {
    // Gives write access back to the owner alone, which is enough for the test's own process to
    // finish an interrupted unload.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

// A game folder with its Savedata and Music folders and eaw.exe, and a ZEK folder keeping the
// pristine eaw.exe.
class FileMoverTest : public ::testing::Test {
  protected:
    // The test framework builds a new fixture for each test, so no test sees files from another.
    // Both programs start with the same bytes, which lets a restored game program be compared with
    // a newly built image.
    FileMoverTest() {
        dir.createFile("EAW/eaw.exe", programImage(kProgramSize));
        dir.createDir("EAW/Savedata");
        dir.createDir("EAW/Music");
        dir.createFile("ZEK/eaw.exe", programImage(kProgramSize));
    }

    // Fills in paths only: the add-on folder, the game folder, the pristine program and the
    // Savedata flag. The flag is not derived from the name, so a test about a folder with a small
    // m has to pass it.
    AddonMove addon(const std::string& name, bool toSavedata = false) const {
        return {dir.path("ZEK/" + name), dir.path("EAW"), dir.path("ZEK/eaw.exe"), toSavedata};
    }

    TestDir dir;
    // Default-constructed options carry the newest rules; the test of the first edition derives
    // its own from the edition number.
    MoveOptions newest;
};

TEST_F(FileMoverTest, LoadRoutesAndSkipsAndUnloadTakesBackExactlyThoseFiles) {
    // Four of the nine files travel: a.MSN and b.sve to Savedata, c.BGM to Music and d.dat to the
    // game folder. The other five match names or patterns that a load skips.
    for (const char* name : {"a.MSN", "b.sve", "c.BGM", "d.dat", "contents.txt", "mypic",
                             "ECA12.dat", "LoadoutOffsets", "shot.jpg"}) {
        dir.createFile(std::string("ZEK/M-Mission/") + name, name);
    }
    const MoveReport loaded = MoveIn(addon("M-Mission"), newest);
    ASSERT_TRUE(loaded.ok()) << loaded.error->describe();
    EXPECT_EQ(entries(dir, "EAW/Savedata"), (Names{"a.MSN", "b.sve"}));
    EXPECT_EQ(entries(dir, "EAW/Music"), (Names{"c.BGM"}));
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Music", "Savedata", "d.dat", "eaw.exe"}));
    EXPECT_EQ(dir.read("EAW/Savedata/b.sve"), "b.sve");
    EXPECT_EQ(loaded.files.size(), 4u);

    // Names the load never copies, and a save of the same name in the game folder itself,
    // belong to someone else: the unload leaves them.
    dir.createFile("EAW/contents.txt", "the game's own");
    dir.createFile("EAW/b.sve", "not this folder's");
    const MoveReport unloaded = MoveOut(addon("M-Mission"), newest);
    ASSERT_TRUE(unloaded.ok()) << unloaded.error->describe();
    EXPECT_EQ(entries(dir, "EAW/Savedata"), Names{});
    EXPECT_EQ(entries(dir, "EAW/Music"), Names{});
    EXPECT_EQ(entries(dir, "EAW"),
              (Names{"Music", "Savedata", "b.sve", "contents.txt", "eaw.exe"}));
    // The count matches that of the load, so neither of the two files added in between was
    // reported as removed.
    EXPECT_EQ(unloaded.files.size(), 4u);
}

TEST_F(FileMoverTest, ALowerCaseMFolderGoesIntoSavedataExceptItsMusic) {
    dir.createFile("ZEK/m-Missions/d.dat", "d");
    dir.createFile("ZEK/m-Missions/c.bgm", "c");
    // The flag moves the default destination from the game folder to Savedata, while the rule for
    // music still comes first.
    ASSERT_TRUE(MoveIn(addon("m-Missions", true), newest).ok());
    EXPECT_EQ(entries(dir, "EAW/Savedata"), (Names{"d.dat"}));
    EXPECT_EQ(entries(dir, "EAW/Music"), (Names{"c.bgm"}));
    EXPECT_FALSE(dir.exists("EAW/d.dat"));

    // The unload needs the same flag as the load. Without it, d.dat would be looked for in the
    // game folder and this unrelated file would be deleted.
    dir.createFile("EAW/d.dat", "another folder's");
    ASSERT_TRUE(MoveOut(addon("m-Missions", true), newest).ok());
    EXPECT_EQ(entries(dir, "EAW/Savedata"), Names{});
    EXPECT_EQ(entries(dir, "EAW/Music"), Names{});
    EXPECT_EQ(dir.read("EAW/d.dat"), "another folder's");
}

TEST_F(FileMoverTest, ACopyReplacesTheFileOfTheSameNameInAnyLetterCase) {
    dir.createFile("EAW/PLANES.DAT", "old");
    dir.createFile("ZEK/F-Set/planes.dat", "new");
    dir.createFile("ZEK/F-Set/pnames.str", "names");
    makeReadOnly(dir.path("ZEK/F-Set/pnames.str"));
    ASSERT_TRUE(MoveIn(addon("F-Set"), newest).ok());
    // The replaced file keeps its old spelling and takes the new contents, so no second planes.dat
    // appears beside it.
    EXPECT_EQ(entries(dir, "EAW"),
              (Names{"Music", "PLANES.DAT", "Savedata", "eaw.exe", "pnames.str"}));
    EXPECT_EQ(dir.read("EAW/PLANES.DAT"), "new");
    // A read-only original arrives writable, so the unload can delete it.
    EXPECT_NE(fs::status(dir.path("EAW/pnames.str")).permissions() & fs::perms::owner_write,
              fs::perms::none);
    ASSERT_TRUE(MoveOut(addon("F-Set"), newest).ok());
    // The unload removes PLANES.DAT altogether: the contents it had before the load were
    // overwritten and do not come back.
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Music", "Savedata", "eaw.exe"}));
}

TEST_F(FileMoverTest, LdrFilesPatchOnLoadAndUnloadRestoresThePristineBytes) {
    dir.createFile("ZEK/E-Fix/fix.LDR", kNopPatch);
    dir.createFile("ZEK/E-Fix/fix.txt", "notes");
    const MoveReport loaded = MoveIn(addon("E-Fix"), newest);
    ASSERT_TRUE(loaded.ok()) << loaded.error->describe();
    EXPECT_FALSE(dir.exists("EAW/fix.LDR"));
    EXPECT_EQ(loaded.ldrFiles, (Names{dir.path("ZEK/E-Fix/fix.LDR")}));
    std::string expected = programImage(kProgramSize);
    // The patch record covers both of its end offsets, 0x1000 to 0x1001, and so replaces two
    // bytes.
    expected[0x1000] = expected[0x1001] = static_cast<char>(0x90);
    EXPECT_EQ(dir.read("EAW/eaw.exe"), expected);

    // Another change of the program outside the patched range survives the unload.
    std::string changed = dir.read("EAW/eaw.exe");
    // Offset 0x20 lies well before the patched range. An unload that copied the whole pristine
    // program back would lose this byte.
    changed[0x20] = 'K';
    dir.createFile("EAW/eaw.exe", changed);
    const MoveReport unloaded = MoveOut(addon("E-Fix"), newest);
    ASSERT_TRUE(unloaded.ok()) << unloaded.error->describe();
    expected = programImage(kProgramSize);
    expected[0x20] = 'K';
    EXPECT_EQ(dir.read("EAW/eaw.exe"), expected);
    // The pristine program is a source for both steps and must come out of them unchanged.
    EXPECT_EQ(dir.read("ZEK/eaw.exe"), programImage(kProgramSize));
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Music", "Savedata", "eaw.exe"}));
}

TEST_F(FileMoverTest, AMalformedOrOverlongPatchRefusesTheLoadWithNothingWritten) {
    struct Case {
        const char* name;
        std::string ldr;
        const char* reason;
    };
    // A record is a first and a last offset, three bytes each with the low byte first, then the
    // data. Cutting the good patch to 7 bytes drops its second data byte. The reversed one runs
    // from 0x1002 to 0x1001, and the last one starts at 0x3000, the first offset beyond the
    // program.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"cut short", kNopPatch.substr(0, 7), "record 1 is cut short"},
        {"reversed", bytesOf({0x02, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90}), "before it starts"},
        {"past the end", bytesOf({0x00, 0x30, 0x00, 0x00, 0x30, 0x00, 0x90}),
         "past the end of eaw.exe (12288 bytes)"},
    };
    for (const Case& c : cases) {
        TestDir fresh;
        fresh.createFile("EAW/eaw.exe", programImage(kProgramSize));
        // The two data files sort before and after the patch. Neither may arrive, so the patch has
        // to be judged before copying starts.
        fresh.createFile("ZEK/E-Bad/a.dat", "a");
        fresh.createFile("ZEK/E-Bad/bad.ldr", c.ldr);
        fresh.createFile("ZEK/E-Bad/z.dat", "z");
        const MoveReport report =
            MoveIn({fresh.path("ZEK/E-Bad"), fresh.path("EAW"), "", false}, newest);
        ASSERT_FALSE(report.ok()) << c.name;
        const std::string& message = report.error->describe();
        EXPECT_NE(message.find("bad.ldr"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(entries(fresh, "EAW"), (Names{"eaw.exe"})) << c.name;
        EXPECT_EQ(fresh.read("EAW/eaw.exe"), programImage(kProgramSize)) << c.name;
    }
}

TEST_F(FileMoverTest, AFailedCopyStopsTheLoadAndTakesBackWhatItCopied) {
    dir.createFile("ZEK/T-Terrain/a.ter", "a");
    dir.createFile("ZEK/T-Terrain/b.ter", "b");
    dir.createFile("ZEK/T-Terrain/c.ter", "c");
    dir.createFile("ZEK/T-Terrain/fix.ldr", kNopPatch);
    // Differs from b.ter in letter case alone, so the second copy has to replace this file and
    // fails on its write protection. By then a.ter has been copied.
    dir.createFile("EAW/B.TER", "in use");
    makeReadOnly(dir.path("EAW/B.TER"));
    const MoveReport report = MoveIn(addon("T-Terrain"), newest);
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.error->describe().find("B.TER"), std::string::npos)
        << report.error->describe();
    EXPECT_NE(report.error->describe().find("read-only"), std::string::npos);
    EXPECT_NE(report.error->describe().find("The load was undone."), std::string::npos);
    // After the undo the report lists no files, so a caller does not take a.ter for loaded.
    EXPECT_TRUE(report.files.empty());
    EXPECT_EQ(entries(dir, "EAW"), (Names{"B.TER", "Music", "Savedata", "eaw.exe"}));
    EXPECT_EQ(dir.read("EAW/B.TER"), "in use");
    // The folder's patch was not left in the program either.
    EXPECT_EQ(dir.read("EAW/eaw.exe"), programImage(kProgramSize));
}

TEST_F(FileMoverTest, APatchThatCannotBeWrittenTakesBackTheCopiedFiles) {
    dir.createFile("ZEK/E-Fix/fix.ldr", kNopPatch);
    dir.createFile("ZEK/E-Fix/fix.dat", "x");
    // The patch itself is well formed, so the load passes the check of its contents and fails when
    // the program has to be written.
    makeReadOnly(dir.path("EAW/eaw.exe"));
    const MoveReport report = MoveIn(addon("E-Fix"), newest);
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.error->describe().find("eaw.exe"), std::string::npos)
        << report.error->describe();
    EXPECT_NE(report.error->describe().find("The load was undone."), std::string::npos);
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Music", "Savedata", "eaw.exe"}));
    EXPECT_EQ(dir.read("EAW/eaw.exe"), programImage(kProgramSize));
}

TEST_F(FileMoverTest, AFailedLoadWithoutItsDestinationFolderCopiesNothing) {
    // This call removes a folder only when it is empty, which Music still is at this point.
    fs::remove(dir.path("EAW/Music"));
    dir.createFile("ZEK/S-Sounds/a.wav", "a");
    dir.createFile("ZEK/S-Sounds/theme.bgm", "m");
    const MoveReport report = MoveIn(addon("S-Sounds"), newest);
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.error->describe().find("Music"), std::string::npos)
        << report.error->describe();
    // a.wav has an existing destination and still does not stay, and the missing Music folder is
    // not created on the way.
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Savedata", "eaw.exe"}));
}

TEST_F(FileMoverTest, AFailedDeleteStopsTheUnloadAndUnloadingAgainFinishesIt) {
    for (const char* name : {"a.tm", "b.tm", "c.tm"}) {
        dir.createFile(std::string("ZEK/T-Map/") + name, name);
    }
    ASSERT_TRUE(MoveIn(addon("T-Map"), newest).ok());
    // Blocks the middle one of three files, so the test can tell what was done before the failure
    // from what was left after it.
    makeReadOnly(dir.path("EAW/b.tm"));
    const MoveReport stopped = MoveOut(addon("T-Map"), newest);
    ASSERT_FALSE(stopped.ok());
    EXPECT_NE(stopped.error->describe().find("b.tm"), std::string::npos);
    // Unlike a failed load, the unload does not put anything back. The report names what is
    // already gone, here a.tm, and c.tm has not been touched.
    EXPECT_EQ(stopped.files, (Names{dir.path("EAW/a.tm")}));
    EXPECT_TRUE(dir.exists("EAW/c.tm"));

    makeWritable(dir.path("EAW/b.tm"));
    const MoveReport finished = MoveOut(addon("T-Map"), newest);
    ASSERT_TRUE(finished.ok());
    // The second run passes over a.tm, which is already missing, without an error and reports just
    // the two files it deleted itself.
    EXPECT_EQ(finished.files, (Names{dir.path("EAW/b.tm"), dir.path("EAW/c.tm")}));
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Music", "Savedata", "eaw.exe"}));
}

TEST_F(FileMoverTest, AnUnloadThatCannotRestoreThePatchedBytesChangesNothing) {
    dir.createFile("ZEK/E-Fix/fix.ldr", kNopPatch);
    dir.createFile("ZEK/E-Fix/fix.dat", "x");
    ASSERT_TRUE(MoveIn(addon("E-Fix"), newest).ok());
    const std::string patched = dir.read("EAW/eaw.exe");
    // Without the pristine program there is no source for the patched bytes, while the game
    // program still contains the patch.
    fs::remove(dir.path("ZEK/eaw.exe"));
    const MoveReport report = MoveOut(addon("E-Fix"), newest);
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.error->describe().find("eaw.exe"), std::string::npos);
    // The data file is still there, so the unload settles the patched bytes before it deletes
    // anything. Otherwise a patched program would remain without the files that belong to it.
    EXPECT_TRUE(dir.exists("EAW/fix.dat"));
    EXPECT_EQ(dir.read("EAW/eaw.exe"), patched);

    // Without a game program there are no patched bytes to put back: the files still go.
    fs::remove(dir.path("EAW/eaw.exe"));
    EXPECT_TRUE(MoveOut(addon("E-Fix"), newest).ok());
    EXPECT_FALSE(dir.exists("EAW/fix.dat"));
}

TEST_F(FileMoverTest, UnloadingACampaignFolderTakesEveryCareerSave) {
    // Neither save comes from the add-on folder. The unload takes them because of where they are
    // and how they end, in any letter case.
    dir.createFile("EAW/Savedata/career1.SVE", "1");
    dir.createFile("EAW/Savedata/career2.sve", "2");
    dir.createFile("EAW/Savedata/quick.msn", "m");
    dir.createFile("ZEK/q-lower/readme.dat", "x");
    dir.createFile("ZEK/Q-Normandy/front.dat", "f");
    ASSERT_TRUE(MoveIn(addon("Q-Normandy"), newest).ok());
    // Written after the load on purpose: had it been there before, the load would have copied it
    // over the save in Savedata.
    dir.createFile("ZEK/Q-Normandy/career2.sve", "older");

    // A small q does not mark a campaign folder, so this unload leaves the career saves in place.
    EXPECT_TRUE(MoveOut(addon("q-lower"), newest).ok());
    EXPECT_TRUE(dir.exists("EAW/Savedata/career1.SVE"));

    const MoveReport report = MoveOut(addon("Q-Normandy"), newest);
    ASSERT_TRUE(report.ok()) << report.error->describe();
    EXPECT_EQ(report.careerSaves, (Names{"career1.SVE", "career2.sve"}));
    EXPECT_EQ(entries(dir, "EAW/Savedata"), (Names{"quick.msn"}));
    EXPECT_EQ(entries(dir, "ZEK/Q-Normandy"), (Names{"career1.SVE", "career2.sve", "front.dat"}));
    // The save from the game replaces the older one of the same name in the add-on folder.
    EXPECT_EQ(dir.read("ZEK/Q-Normandy/career2.sve"), "2");
    EXPECT_FALSE(dir.exists("EAW/front.dat"));
}

TEST_F(FileMoverTest, ACareerSaveThatCannotBeMovedStopsTheUnloadAtOnce) {
    dir.createFile("EAW/Savedata/a.sve", "a");
    dir.createFile("EAW/Savedata/b.sve", "b");
    dir.createFile("EAW/Savedata/c.sve", "c");
    dir.createFile("ZEK/Q-Russia/front.dat", "f");
    dir.createFile("ZEK/Q-Russia/b.sve", "locked");
    // The read-only file of the same name blocks the second of three moves.
    makeReadOnly(dir.path("ZEK/Q-Russia/b.sve"));
    dir.createFile("EAW/front.dat", "f");

    const MoveReport report = MoveOut(addon("Q-Russia"), newest);
    ASSERT_FALSE(report.ok());
    EXPECT_NE(report.error->describe().find("b.sve"), std::string::npos)
        << report.error->describe();
    // a.sve has already moved and stays in the add-on folder. c.sve is not tried, so the list
    // tells exactly which saves changed places.
    EXPECT_EQ(report.careerSaves, (Names{"a.sve"}));
    EXPECT_EQ(entries(dir, "EAW/Savedata"), (Names{"b.sve", "c.sve"}));
    // Saves move before files are deleted, so a failure among them leaves the add-on's own files
    // loaded.
    EXPECT_TRUE(dir.exists("EAW/front.dat"));

    std::vector<std::string> moved;
    // Called directly, the move now meets b.sve first, since a.sve has left Savedata. It fails at
    // once and reports no moved saves.
    EXPECT_FALSE(returnCareerSaves(dir.path("EAW"), dir.path("ZEK/Q-Russia"), &moved).ok());
    EXPECT_TRUE(moved.empty());
}

TEST_F(FileMoverTest, TheFirstEditionCopiesAndTakesBackDescriptionsAndPictures) {
    const MoveOptions first = MoveOptions::of(Edition(1));
    dir.createFile("ZEK/G-Graphics/contents.txt", "about");
    dir.createFile("ZEK/G-Graphics/mypic", "picture");
    dir.createFile("ZEK/G-Graphics/ECA1.pal", "skip");
    dir.createFile("ZEK/G-Graphics/a.MSN", "mission");
    ASSERT_TRUE(MoveIn(addon("G-Graphics"), first).ok());
    // a.MSN lands in the game folder itself, as these options do not send missions to Savedata.
    // The ECA1.pal file is skipped under both sets of rules.
    EXPECT_EQ(entries(dir, "EAW"),
              (Names{"Music", "Savedata", "a.MSN", "contents.txt", "eaw.exe", "mypic"}));
    ASSERT_TRUE(MoveOut(addon("G-Graphics"), first).ok());
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Music", "Savedata", "eaw.exe"}));
}

TEST_F(FileMoverTest, ProgressNamesEveryFileAndTheGameFolderItselfIsNeverMoved) {
    dir.createFile("ZEK/X-Extra/a.dat", "a");
    dir.createFile("ZEK/X-Extra/contents.txt", "skip");
    dir.createFile("ZEK/X-Extra/b.dat", "b");
    std::vector<std::string> captions;
    const ProgressCallback record = [&](const MoveProgress& step) {
        // The total counts all three files of the folder, including contents.txt, which is skipped
        // and gets no caption. A progress display therefore cannot expect one call for each file
        // counted.
        EXPECT_EQ(step.total, 3u);
        captions.push_back(step.step == MoveProgress::Step::Copying ? copyingCaption("", step.name)
                                                                    : deletingCaption(step.name));
    };
    ASSERT_TRUE(MoveIn(addon("X-Extra"), newest, record).ok());
    ASSERT_TRUE(MoveOut(addon("X-Extra"), newest, record).ok());
    EXPECT_EQ(captions, (Names{"Please wait- copying: :a.dat", "Please wait- copying: :b.dat",
                               "Deleting a.dat", "Deleting b.dat"}));

    // Source and destination are the same folder here. Without the early way out, the unload would
    // treat the game's own files as the add-on's and delete eaw.exe.
    const AddonMove itself{dir.path("EAW"), dir.path("EAW"), dir.path("ZEK/eaw.exe"), false};
    EXPECT_TRUE(MoveIn(itself, newest).ok());
    EXPECT_TRUE(MoveOut(itself, newest).ok());
    EXPECT_EQ(entries(dir, "EAW"), (Names{"Music", "Savedata", "eaw.exe"}));
}

TEST_F(FileMoverTest, ThePristineProgramComesBackWhole) {
    dir.createFile("EAW/EAW.EXE", "patched");
    fs::remove(dir.path("EAW/eaw.exe"));
    // The existing program is found in another letter case and gets the pristine bytes under its
    // own spelling. A second eaw.exe beside it would show in the listing.
    ASSERT_TRUE(restorePristineExe(dir.path("ZEK/eaw.exe"), dir.path("EAW")).ok());
    EXPECT_EQ(entries(dir, "EAW"), (Names{"EAW.EXE", "Music", "Savedata"}));
    EXPECT_EQ(dir.read("EAW/EAW.EXE"), programImage(kProgramSize));
}

}  // namespace
}  // namespace zek::folders
