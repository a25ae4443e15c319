/*
 * Checks how a skin folder is read and how its files travel to the game folder and back. A listing
 * of the folder yields the model code and the short description shown in the grid. Each file name
 * is then sorted by an edition's keep list into those that stay behind and those that are copied,
 * with flight files marked separately. Loading and unloading apply the same list, so unloading
 * touches only names that loading would have copied. The tests work on real files in temporary
 * folders, including write-protected ones that make a copy or a delete fail halfway.
 */
#include "aircraft/skin_folder.h"

#include <gtest/gtest.h>

#include "platform/files/file_ops.h"
#include "platform/files/listing_cache.h"
#include "support/test_dir.h"
#include "support/write_protected.h"

namespace zek::aircraft {
namespace {

// The code is the four characters after the leading p, in capitals, taken from the whole file
// name: "p38h.3dz" gives "38H." and "pab.tpc" gives "AB.T", dot and extension included. Which file
// counts as first follows the names, not the order of creation.
TEST(SkinModelCode, ComesFromTheFirstShapeElseTheFirstTexture) {
    struct Case {
        const char* what;
        std::vector<const char*> files;
        const char* code;
    } cases[] = {
        {"texture only", {"readme.txt", "pxyzw01.tpc", "pabcd01.tpc"}, "ABCD"},
        {"shape beats texture", {"pspit.3dz", "paaaa.tpc"}, "SPIT"},
        {"first shape in listing order", {"P51D.3DZ", "p38h.3dz"}, "38H."},
        {"shape not beginning with p", {"spit.3dz", "hurrx.tpc"}, ""},
        {"neither", {"mypic", "contents.txt"}, ""},
        {"short name", {"pab.tpc"}, "AB.T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestDir dir;
        dir.createDir("skin");
        for (const char* file : c.files) {
            dir.createFile(std::string("skin/") + file, "x");
        }
        EXPECT_EQ(skinModelCode(dir.path("skin")), c.code);
        // The summary works out the code as well, and the two must not drift apart.
        EXPECT_EQ(skinSummary(dir.path("skin")).modelCode, c.code);
    }
}

TEST(SkinModelCode, ThePreviewTakesAnyShapeAndFindsTheSlot) {
    test::TestDir dir;
    dir.createFile("skin/spit.3dz", "x");
    dir.createFile("skin/psp9a.tpc", "x");
    bool hasShape = false;
    // The grid's code comes from the texture (no shape begins with p), the preview's from the
    // shape, so the two differ.
    EXPECT_EQ(skinModelCode(dir.path("skin")), "SP9A");
    // The preview drops the first letter of the shape's name whatever it is, so "spit.3dz" becomes
    // "PIT.".
    EXPECT_EQ(previewModelCode(dir.path("skin"), &hasShape), "PIT.");
    EXPECT_TRUE(hasShape);

    std::array<std::string, 30> codes{};
    codes[4] = "p51b";
    codes[5] = "p51d";
    // The comparison ignores letter case and covers the whole code, so "p51b" in slot 4 is passed
    // over. The slot comes back as text, and an empty string means that no slot matches.
    EXPECT_EQ(slotOfModelCode("P51D", codes), "5");
    EXPECT_EQ(slotOfModelCode("XXXX", codes), "");
}

TEST(SkinFileLists, KeptBackAndFlightFilesByEdition) {
    // The thirty slots keep only "skinpic" and "contents.txt" spelt so, and ".ASK" files.
    struct Case {
        const char* name;
        bool keptNewest;
        bool keptEarly;
        bool keptSlots;
        bool flight;
    } cases[] = {
        {"MyPic", true, true, false, false},        {"skinpic", true, true, true, false},
        {"SKINPIC", true, true, false, false},      {"SKINPIC.bmp", true, false, false, false},
        {"contents.txt", true, true, true, false},  {"Contents.txt", true, true, false, false},
        {"readme.TXT", true, false, false, false},  {"shot.jpg", true, true, false, false},
        {"paint.bmp", true, false, false, false},   {"anim.gif", true, false, false, false},
        {"old.pcx", true, true, false, false},      {"x.ask", true, true, true, false},
        {"NOTES.Ask", true, true, true, false},     {"p51d.tpc", false, false, false, false},
        {"loadout.dat", false, false, false, true}, {"Planes.Dat", false, false, false, true},
        {"WEAPONS.DAT", false, false, false, true}, {"p51d.flt", false, false, false, true},
        {"names.str", false, false, false, true},   {"other.dat", false, false, false, false},
        {"mypic.tpc", false, false, false, false},
    };
    // The editions differ by more than length: the early list lets .bmp, .gif and most .txt files
    // through, and the thirty-slot list even lets "mypic" through. Both name and extension count,
    // so "mypic.tpc" is held back by none of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isKeptBack(c.name, SkinKeepList::Newest), c.keptNewest);
        EXPECT_EQ(isKeptBack(c.name, SkinKeepList::Early03), c.keptEarly);
        EXPECT_EQ(isKeptBack(c.name, SkinKeepList::ThirtySlots), c.keptSlots);
        // Flight files are three particular .dat names plus the .flt and .str extensions, in any
        // letter case; another .dat is an ordinary file. This test takes no edition.
        EXPECT_EQ(isFlightFile(c.name), c.flight);
    }
}

TEST(SkinFolderNames, SlotDigitsAndDescription) {
    EXPECT_EQ(skinSlotNumber("A-05 Spitfire"), 5);
    EXPECT_EQ(skinSlotNumber("A-29"), 29);
    // Text that is no number and a name with nothing after the dash both give 0, which is also a
    // real slot, so the result alone cannot tell the two apart.
    EXPECT_EQ(skinSlotNumber("A-x1 odd"), 0);
    EXPECT_EQ(skinSlotNumber("A-"), 0);

    test::TestDir dir;
    // The description is the first line without its line end; a folder without the file gives an
    // empty text, not an error.
    dir.createFile("with/contents.txt", "Spitfire IX\r\nsecond line\r\n");
    dir.createDir("without");
    EXPECT_EQ(skinShortDescription(dir.path("with")), "Spitfire IX");
    EXPECT_EQ(skinShortDescription(dir.path("without")), "");
}

// The grid's row of a skin comes from one listing of its folder: the description's file is
// found in it in any spelling, and a folder of that name or an empty file gives none.
TEST(SkinSummary, CodeAndDescriptionFromOneListing) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> files;
        const char* code;
        const char* description;
    } cases[] = {
        {"both", {{"pp51d.3dz", ""}, {"contents.txt", "Mustang\r\nmore"}}, "P51D", "Mustang"},
        {"other spelling", {{"psp9a.TPC", ""}, {"CONTENTS.TXT", "Spitfire"}}, "SP9A", "Spitfire"},
        {"empty description", {{"contents.txt", ""}}, "", ""},
        {"a folder of the name", {{"contents.txt/inner.txt", "x"}}, "", ""},
        {"neither", {{"readme.txt", "not this"}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestDir dir;
        dir.createDir("skin");
        for (const auto& [name, bytes] : c.files) {
            dir.createFile(std::string("skin/") + name, bytes);
        }
        // The scope opens after the files are written and closes with each case, so a listing
        // remembered for one folder is never carried into the next.
        const platform::ListingScope scope;
        const std::uint64_t before = platform::detail::listingsMade();
        const SkinSummary summary = skinSummary(dir.path("skin"));
        EXPECT_EQ(summary.modelCode, c.code);
        EXPECT_EQ(summary.shortDescription, c.description);
        EXPECT_EQ(summary.shortDescription, skinShortDescription(dir.path("skin")));
        // Taken as a difference, because the counter may already have moved in earlier cases. The
        // single listing has to cover both the summary and the separate description call above.
        EXPECT_EQ(platform::detail::listingsMade() - before, 1u);
    }
}

// A skin with every kind of file: its own shapes and textures, its pictures and texts, and
// flight files.
struct SkinFixture {
    test::TestDir dir;
    SkinFixture() {
        for (const char* name : {"p51d.3dz", "p51d01.tpc", "contents.txt", "mypic", "readme.txt",
                                 "shot.jpg", "loadout.dat", "p51d.flt"}) {
            // Each file contains its own name, so its content later shows whether a file in the
            // game folder came from the skin.
            dir.createFile(std::string("ZEK/Skinfolder/A-05 Mustang/") + name, name);
        }
        dir.createDir("EAW");
    }
    std::string skin() const { return dir.path("ZEK/Skinfolder/A-05 Mustang"); }
    std::string eaw() const { return dir.path("EAW"); }
};

TEST(SkinFiles, LoadCopiesAllButTheKeptBackFiles) {
    SkinFixture fx;
    // A file of the same name is already in the game folder; the load must replace its content,
    // not skip it.
    fx.dir.createFile("EAW/p51d01.tpc", "the game's own");
    ASSERT_TRUE(copySkinIn(fx.skin(), fx.eaw(), SkinKeepList::Newest));
    EXPECT_EQ(test::allEntries(fx.eaw()),
              (std::vector<std::string>{"loadout.dat", "p51d.3dz", "p51d.flt", "p51d01.tpc"}));
    EXPECT_EQ(fx.dir.read("EAW/p51d01.tpc"), "p51d01.tpc");
}

TEST(SkinFiles, UnloadLeavesFlightFilesUnlessAskedAndPassesOverMissingOnes) {
    for (bool includeFlight : {false, true}) {
        SCOPED_TRACE(includeFlight);
        SkinFixture fx;
        ASSERT_TRUE(copySkinIn(fx.skin(), fx.eaw(), SkinKeepList::Newest));
        // The skin has a readme.txt too, but it was kept back on loading. Unloading must apply the
        // same list, or it would delete the game's own file of that name.
        fx.dir.createFile("EAW/readme.txt", "the game's readme");
        // A copied file that has gone in the meantime must not make the unload fail.
        ASSERT_TRUE(platform::deleteFile(fx.dir.path("EAW/p51d.3dz")));
        ASSERT_TRUE(removeSkinFiles(fx.skin(), fx.eaw(), SkinKeepList::Newest, includeFlight));
        const std::vector<std::string> left =
            includeFlight ? std::vector<std::string>{"readme.txt"}
                          : std::vector<std::string>{"loadout.dat", "p51d.flt", "readme.txt"};
        EXPECT_EQ(test::allEntries(fx.eaw()), left);
    }
}

TEST(SkinFiles, TheFirstEditionCopiesBitmapsAndOtherTexts) {
    test::TestDir dir;
    for (const char* name : {"contents.txt", "readme.txt", "paint.bmp", "shot.jpg", "p.tpc"}) {
        dir.createFile(std::string("skin/") + name, "x");
    }
    dir.createDir("EAW");
    // This list holds back only contents.txt and shot.jpg of the five, so the bitmap and the
    // readme are copied.
    ASSERT_TRUE(copySkinIn(dir.path("skin"), dir.path("EAW"), SkinKeepList::Early03));
    EXPECT_EQ(test::allEntries(dir.path("EAW")),
              (std::vector<std::string>{"p.tpc", "paint.bmp", "readme.txt"}));
}

TEST(SkinFiles, AFailedCopyTakesBackWhatItCopied) {
    SkinFixture fx;
    // A read-only file of the game folder cannot be replaced: the skin does not load, and the
    // files copied before it are deleted again.
    fx.dir.createFile("EAW/p51d01.tpc", "the game's own");
    // Declared after the fixture, so it is destroyed first, while the fixture's folder still
    // exists.
    test::WriteProtected locked(fx.dir.path("EAW/p51d01.tpc"));
    if (!locked.locked()) {
        GTEST_SKIP() << "no way to write-protect a file here";
    }
    const auto copied = copySkinIn(fx.skin(), fx.eaw(), SkinKeepList::Newest);
    ASSERT_FALSE(copied);
    EXPECT_NE(copied.error().describe().find("p51d01.tpc"), std::string::npos);
    // Undoing the copy removes only what this load had placed: the file that could not be replaced
    // stays, with its old content.
    EXPECT_EQ(test::allEntries(fx.eaw()), (std::vector<std::string>{"p51d01.tpc"}));
    EXPECT_EQ(fx.dir.read("EAW/p51d01.tpc"), "the game's own");
}

TEST(SkinFiles, AnUndeletableFileIsReportedAndTheOthersGo) {
    SkinFixture fx;
    ASSERT_TRUE(copySkinIn(fx.skin(), fx.eaw(), SkinKeepList::Newest));
    // The protection comes after the copy, since the file has to reach the game folder before its
    // deletion can fail.
    test::WriteProtected locked(fx.dir.path("EAW/p51d.3dz"));
    if (!locked.locked()) {
        GTEST_SKIP() << "no way to write-protect a file here";
    }
    const auto removed = removeSkinFiles(fx.skin(), fx.eaw(), SkinKeepList::Newest, true);
    ASSERT_FALSE(removed);
    EXPECT_NE(removed.error().describe().find("p51d.3dz"), std::string::npos);
    // The removal carries on past the failure: the error names the stuck file, and every other
    // copied file is gone, flight files included.
    EXPECT_EQ(test::allEntries(fx.eaw()), (std::vector<std::string>{"p51d.3dz"}));
}

TEST(SkinFiles, SkinsLoadedFileHasThirtyLines) {
    std::array<std::string, 30> last{};
    last[5] = "Z:\\ZEK\\Skinfolder\\A-05 Mustang";
    std::string expected;
    // An empty slot still writes its line, so the position of a line gives its slot: the path of
    // slot 5 stands on the sixth line.
    for (int slot = 0; slot < 30; ++slot) {
        expected += (slot == 5 ? last[5] : std::string()) + "\r\n";
    }
    EXPECT_EQ(skinsLoadedFileBytes(last), expected);
}

}  // namespace
}  // namespace zek::aircraft
