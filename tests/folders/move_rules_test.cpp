/*
 * Pins, edition by edition, which file names are never copied and whether the others go to the
 * game folder, Savedata or Music. Each table row holds one letter per entry of kEditions, and the
 * loops turn that entry into MoveOptions and compare the answer with the letter. The last test
 * covers two name checks that take no options.
 */
#include "folders/move_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "edition/edition.h"

namespace zek::folders {
namespace {

// The editions lie around the points where a rule changes. Adding one means adding a letter at the
// same place in every row of both tables, since the loops index the strings by position.
constexpr int kEditions[] = {1, 2, 7, 8, 13, 29, 31, 36, 37, 45};

// Columns: one per edition of kEditions; 'c' copied, '-' never copied.
struct SkipCase {
    const char* name;
    const char* copied;
};

TEST(MoveRules, WhichNamesEachEditionNeverCopies) {
    // Names match whatever their case, and small differences count: mypic is held back from
    // edition 2 on, while mypic2 is copied throughout. A change sits between two columns, so
    // run.bat is copied up to 29 and no longer from 31.
    const SkipCase cases[] = {
        // names                  01 02 07 08 13 29 31 36 37 45
        {"ECA12.dat", "----------"},
        {"ecafile.txt", "----------"},
        {"contents.txt", "c---------"},
        {"Contents.TXT", "c---------"},
        {"mypic", "c---------"},
        {"MYPIC", "c---------"},
        {"mypic.jpg", "c---------"},
        {"mypic2", "cccccccccc"},
        {"skin.BMP", "c---------"},
        {"x.pcx", "c---------"},
        {"x.gif", "c---------"},
        {"patch.ldr", "ccc-------"},
        {"run.bat", "cccccc----"},
        {"table.TAB", "cccccc----"},
        {"LoadoutOffsets", "cccccccc--"},
        {"LoadoutOffsets.txt", "cccccccccc"},
        {"planes.dat", "cccccccccc"},
        {"a.MSN", "cccccccccc"},
        {"eca", "----------"},
        {"ec", "cccccccccc"},
    };
    for (const SkipCase& c : cases) {
        for (std::size_t i = 0; i < std::size(kEditions); ++i) {
            const MoveOptions options = MoveOptions::of(Edition(kEditions[i]));
            EXPECT_EQ(neverCopied(c.name, options), c.copied[i] == '-')
                << c.name << " in edition " << kEditions[i];
        }
    }
}

// Columns as above; 'g' game folder, 's' Savedata, 'm' Music.
struct RouteCase {
    const char* name;
    // True for a file that comes from an m folder, which sends it to Savedata unless a Music rule
    // applies.
    bool toSavedata;
    const char* where;
};

TEST(MoveRules, WhereEachEditionPutsAFile) {
    // The extension decides, not the name: a.MSN goes to Savedata from edition 8, msn.dat never
    // does. From edition 29 a .bgm file goes to Music even out of an m folder.
    const RouteCase cases[] = {
        // names           m folder   01 02 07 08 13 29 31 36 37 45
        {"a.MSN", false, "gggsssssss"},   {"b.sve", false, "ggggggggss"},
        {"c.BGM", false, "gggggmmmmm"},   {"d.dat", false, "gggggggggg"},
        {"msn.dat", false, "gggggggggg"}, {"d.dat", true, "ssssssssss"},
        {"c.bgm", true, "sssssmmmmm"},    {"a.msn", true, "ssssssssss"},
    };
    for (const RouteCase& c : cases) {
        for (std::size_t i = 0; i < std::size(kEditions); ++i) {
            const MoveOptions options = MoveOptions::of(Edition(kEditions[i]));
            const Destination where = destinationOf(c.name, options, c.toSavedata);
            const char got = where == Destination::Savedata ? 's'
                             : where == Destination::Music  ? 'm'
                                                            : 'g';
            EXPECT_EQ(got, c.where[i])
                << c.name << (c.toSavedata ? " (m folder)" : "") << " in edition " << kEditions[i];
        }
    }
}

TEST(MoveRules, CampaignFoldersAndPatchNames) {
    // A capital Q followed by a hyphen or a blank is needed; here, unlike in the copy rules, case
    // matters.
    EXPECT_TRUE(keepsCareerSaves("Q-Normandy"));
    EXPECT_TRUE(keepsCareerSaves("Q Normandy"));
    EXPECT_FALSE(keepsCareerSaves("q-Normandy"));
    EXPECT_FALSE(keepsCareerSaves("QNormandy"));
    EXPECT_FALSE(keepsCareerSaves("C-Campaign"));

    // The name must end in the extension with its dot, in either case.
    EXPECT_TRUE(isLdrName("fix.LDR"));
    EXPECT_TRUE(isLdrName("fix.ldr"));
    EXPECT_FALSE(isLdrName("fix.ldr.txt"));
    EXPECT_FALSE(isLdrName("LDR"));
}

}  // namespace
}  // namespace zek::folders
