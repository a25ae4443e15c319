/*
 * Pins down the text file that remembers what is loaded, byte for byte. A state is turned into
 * CRLF lines, written to disk, and later read back as a list of names to replay, with the number
 * and the interface level picked out. The options, which depend on the edition, decide whether
 * those two extras are written and recognised, so writer and reader must be given the same ones.
 * The default options keep both.
 */
#include "folders/loaded_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "support/test_dir.h"

namespace zek::folders {
namespace {

namespace fs = std::filesystem;
using zek::test::TestDir;
using Names = std::vector<std::string>;

TEST(LoadedFile, ExactBytesOfEachLayout) {
    struct Case {
        const char* name;
        LoadedState state;
        std::string bytes;
    };
    // Names come in the order folders, skins, aircraft, followed by the number line and then "EI".
    // The season letter is appended unless the number already ends in that same letter: 0101S
    // stays as it is for S but becomes 0101SW for W. Without a usable number the line stays,
    // empty.
    const Case cases[] = {
        {"nothing loaded", {}, "\r\n"},
        {"nothing loaded, Experts' Interface", {{}, {}, {}, "", 'I', true}, "\r\nEI\r\n"},
        {"folder, skin, aircraft, number with season, Experts' Interface",
         {{"F-Set"}, {"A-05 Mustang"}, {"P-51 Mk3"}, "1234567801", 'S', true},
         "F-Set\r\nA-05 Mustang\r\nP-51 Mk3\r\n1234567801S\r\nEI\r\n"},
        {"number already ending in the season letter",
         {{"G-Clouds", "G-Water"}, {}, {}, "0101S", 'S', false},
         "G-Clouds\r\nG-Water\r\n0101S\r\n"},
        {"number ending in another season's letter",
         {{}, {}, {}, "0101S", 'W', false},
         "0101SW\r\n"},
        {"a number reading as 0 writes no line",
         {{"T-Alps"}, {}, {}, "0000", 'S', false},
         "T-Alps\r\n\r\n"},
        {"no number at all", {{}, {"Skin"}, {}, "", 'D', false}, "Skin\r\n\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loadedFileBytes(c.state, LoadedFileOptions{}), c.bytes) << c.name;
    }

    // Before the Magic Number and the interface level were kept: names and one empty line.
    const LoadedState full{{"F-Set"}, {"Skin"}, {}, "12345678", 'S', true};
    EXPECT_EQ(loadedFileBytes(full, LoadedFileOptions::of(Edition(9))), "F-Set\r\nSkin\r\n\r\n");
    // Edition 11 writes the number but still no "EI" line, so the two options are independent of
    // each other.
    EXPECT_EQ(loadedFileBytes(full, LoadedFileOptions::of(Edition(11))),
              "F-Set\r\nSkin\r\n12345678S\r\n");
    // The list for display leaves out the "EI" line and the final line break, unlike the file
    // bytes.
    EXPECT_EQ(loadedList(full, LoadedFileOptions{}), "F-Set\r\nSkin\r\n12345678S");
}

TEST(LoadedFile, AfterResetItIsEmptyOrHoldsTheInterfaceLevel) {
    EXPECT_EQ(resetFileBytes(false, LoadedFileOptions{}), "");
    EXPECT_EQ(resetFileBytes(true, LoadedFileOptions{}), "EI\r\n");
    // With options that do not keep the interface level, the flag is ignored and the file ends up
    // empty.
    EXPECT_EQ(resetFileBytes(true, LoadedFileOptions::of(Edition(26))), "");
}

TEST(LoadedFile, ReplayTakesBackWhatWasWritten) {
    const LoadedState state{
        {"F-Set", "G-Clouds"}, {"A-05 Mustang"}, {"P-51 Mk3"}, "1234567801", 'S', true};
    // The number line is returned twice, as the last name and as the magic number. "EI" only sets
    // the flag and is absent from both the names and the list.
    const Replay replay = readLoadedFile(loadedFileBytes(state, {}), {});
    EXPECT_EQ(replay.names,
              (Names{"F-Set", "G-Clouds", "A-05 Mustang", "P-51 Mk3", "1234567801S"}));
    EXPECT_EQ(replay.magicNumber, "1234567801S");
    EXPECT_TRUE(replay.expertsInterface);
    EXPECT_EQ(replay.loadedList,
              "F-Set\r\nG-Clouds\r\nA-05 Mustang\r\nP-51 Mk3\r\n1234567801S\r\n");

    // The empty line that stands for "no number" is skipped; lines are taken whole.
    const Replay plain = readLoadedFile(" T-Alps \r\n\r\n", {});
    EXPECT_EQ(plain.names, (Names{" T-Alps "}));
    EXPECT_FALSE(plain.magicNumber);
    EXPECT_FALSE(plain.expertsInterface);

    // Where the edition keeps neither, "EI" and numbers are names like any other.
    const Replay early = readLoadedFile("EI\r\n0101S\r\n", LoadedFileOptions::of(Edition(9)));
    EXPECT_EQ(early.names, (Names{"EI", "0101S"}));
    EXPECT_FALSE(early.expertsInterface);
    EXPECT_FALSE(early.magicNumber);
}

// The line must end with the skin's name, not the other way round, and case counts. A prefix such
// as "Old " is accepted, whereas a longer name that merely begins with "A-05" is not.
TEST(LoadedFile, ASkinIsMarkedByAnyLineEndingWithItsName) {
    EXPECT_TRUE(skinMatchesLine("A-05", "A-05"));
    EXPECT_TRUE(skinMatchesLine("Old A-05", "A-05"));
    EXPECT_FALSE(skinMatchesLine("A-05 Mustang", "A-05"));
    EXPECT_FALSE(skinMatchesLine("a-05", "A-05"));
}

TEST(LoadedFile, WritingReplacesTheFileWholeOrNotAtAll) {
    TestDir dir;
    dir.createFile("ZEK/FoldersLoaded.txt", "old\r\n");
    ASSERT_TRUE(writeLoadedFile(dir.path("ZEK"), "F-Set\r\n\r\n").ok());
    EXPECT_EQ(dir.read("ZEK/FoldersLoaded.txt"), "F-Set\r\n\r\n");

    // Only the file loses its write permission, not its folder. On POSIX systems a rename over the
    // file needs only the folder's permission, so a writer that replaces files that way must check
    // the file itself to refuse here.
    fs::permissions(dir.path("ZEK/FoldersLoaded.txt"), fs::perms::all & ~fs::perms::owner_write &
                                                           ~fs::perms::group_write &
                                                           ~fs::perms::others_write);
    const auto refused = writeLoadedFile(dir.path("ZEK"), "G-Water\r\n\r\n");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().describe().find("FoldersLoaded.txt"), std::string::npos);
    EXPECT_EQ(dir.read("ZEK/FoldersLoaded.txt"), "F-Set\r\n\r\n");
}

}  // namespace
}  // namespace zek::folders
