/*
 * Checks which loose files a clean-up removes, from the bare name rules up to real folders on
 * disk. A rule is first asked about single names, then about a list, and finally the clean-up
 * applies its choice to a temporary folder. What could not be deleted comes back as a list of
 * failures, which a separate function turns into text for the user. An empty list therefore means
 * that nothing failed, not that something was deleted.
 */
#include "folders/clean_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_dir.h"

namespace zek::folders {
namespace {

using zek::test::TestDir;

// One file name and whether the rule under test should pick it for deletion.
struct Case {
    const char* name;
    bool deleted;
};

void expectSelection(const LooseFileRule& rule, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Each name is passed alone, so the selection is either empty or holds just that name, and
        // its emptiness answers for this one case. A wrong name does not stop the others from
        // being checked.
        const auto selected = selectLooseFiles({c.name}, rule);
        EXPECT_EQ(!selected.empty(), c.deleted) << c.name;
    }
}

TEST(LooseFiles, NewestRuleDeletesAddOnFilesAndKeepsGameFiles) {
    // Patterns cover the whole name: V1V1.FLTX and x.tmx stay although they begin like .flt and
    // .tm names, and mypic goes while mypic2 and mypic.gif stay. A kept name wins over a pattern
    // it matches: HOF.DAT stays while planes.dat goes.
    expectSelection(looseFileRule(),
                    {
                        // every pattern family, any letter case
                        {"planes.dat", true},
                        {"LOADOUT.DAT", true},
                        {"run.bat", true},
                        {"track1.BGM", true},
                        {"intro.smk", true},
                        {"font.fnt", true},
                        {"x.wsd", true},
                        {"x.fsp", true},
                        {"x.pal", true},
                        {"x.bak", true},
                        {"x.tco", true},
                        {"x.pco", true},
                        {"x.bco", true},
                        {"x.hm", true},
                        {"shot.jpg", true},
                        {"x.pcx", true},
                        {"readme.txt", true},
                        {"mypic", true},
                        {"PlanePic", true},
                        {"SKINPIC", true},
                        {"picplna.mnu", true},
                        {"x.mpc", true},
                        {"x.wsp", true},
                        {"x.pic", true},
                        {"other.spt", true},
                        {"pnames.str", true},
                        {"x.ter", true},
                        {"x.tm", true},
                        {"x.tpc", true},
                        {"p51d.flt", true},
                        {"p51d.3DZ", true},
                        {"x.snd", true},
                        {"x.bil", true},
                        {"x.bin", true},
                        {"x.cpt", true},
                        // the four kept names, in any letter case
                        {"HOF.DAT", false},
                        {"hof.dat", false},
                        {"Extra.spt", false},
                        {"CHATLINE.TXT", false},
                        {"dsg.ico", false},
                        // the game's program, settings and the selector's own files
                        {"eaw.exe", false},
                        {"eaw.ini", false},
                        {"flt.cdf", false},
                        {"V1V1.FLTX", false},
                        {"x.tmx", false},
                        {"mypic2", false},
                        {"mypic.gif", false},
                        {"LastZEKDir", false},
                        {"KC", false},
                        {"background", false},
                        {"Music.ini", false},
                        {"LDRsLoaded.txt", true},
                        {"Default1.msn", false},
                        {"career.sve", false},
                    });
}

TEST(LooseFiles, EarlyStartupRuleIsTheShorterList) {
    // The two rules cannot stand in for each other. track1.bgm, run.bat and x.pal stay here but go
    // under the newest rule, while hof.dat goes here but stays there.
    expectSelection(earlyLooseFileRule(), {
                                              {"planes.dat", true},
                                              {"hof.dat", true},  // not kept by this list
                                              {"EXTRA.SPT", false},
                                              {"chatline.txt", false},
                                              {"readme.txt", true},
                                              {"track1.bgm", false},
                                              {"run.bat", false},
                                              {"x.pal", false},
                                              {"skinpic", true},
                                              {"x.cpt", true},
                                          });
}

TEST(LooseFiles, SelectionKeepsTheListingOrder) {
    // The kept names sit between deleted ones, so the result shows that they drop out without
    // disturbing the order of the rest.
    const std::vector<std::string> names = {"a.dat", "eaw.exe", "b.txt", "HOF.DAT", "c.flt"};
    EXPECT_EQ(selectLooseFiles(names, looseFileRule()),
              (std::vector<std::string>{"a.dat", "b.txt", "c.flt"}));
}

TEST(CleanUpFolder, DeletesTopLevelLooseFilesOnly) {
    TestDir dir;
    // The names mix both outcomes and letter cases. The hidden file ends in .dat like planes.dat,
    // yet it is expected to stay.
    for (const char* name : {"planes.dat", "Loadout.DAT", "hof.dat", "eaw.exe", "eaw.ini",
                             "flt.cdf", "readme.txt", "chatline.txt", ".hidden.dat", "p51d.flt"}) {
        dir.createFile(name, "x");
    }
    // These two names would be picked at the top level, so their place in a subfolder is all that
    // keeps them.
    dir.createFile("Savedata/keep.dat", "x");
    dir.createFile("Music/keep.bgm", "x");

    EXPECT_TRUE(CleanUp(dir.path()).empty());

    for (const char* gone : {"planes.dat", "Loadout.DAT", "readme.txt", "p51d.flt"}) {
        EXPECT_FALSE(dir.exists(gone)) << gone;
    }
    for (const char* kept : {"hof.dat", "eaw.exe", "eaw.ini", "flt.cdf", "chatline.txt",
                             ".hidden.dat", "Savedata/keep.dat", "Music/keep.bgm"}) {
        EXPECT_TRUE(dir.exists(kept)) << kept;
    }
}

TEST(CleanUpFolder, AFileThatCannotBeDeletedStaysAndIsReported) {
    TestDir dir;
    dir.createFile("locked.dat", "x");
    dir.createFile("other.dat", "x");
    // This replaces all permissions with read access for the owner. On POSIX systems deleting
    // depends on the folder's permissions rather than the file's, so there the test needs the
    // clean-up itself to respect the missing write permission.
    std::filesystem::permissions(dir.path("locked.dat"), std::filesystem::perms::owner_read);

    const auto failures = CleanUp(dir.path());

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].name, "locked.dat");
    // The reason names the file by itself, so it can be shown without the name field beside it.
    EXPECT_NE(failures[0].reason.find("locked.dat"), std::string::npos);
    EXPECT_TRUE(dir.exists("locked.dat"));
    // One failure does not end the clean-up: the other file is still deleted.
    EXPECT_FALSE(dir.exists("other.dat"));
    EXPECT_NE(describeCleanUpFailures(failures).find("locked.dat"), std::string::npos);
}

TEST(CleanUpFolder, AMissingFolderDeletesNothing) {
    TestDir dir;
    // A folder that does not exist counts as having nothing to delete and is not reported as a
    // failure.
    EXPECT_TRUE(CleanUp(dir.path("missing")).empty());
}

TEST(CleanUpFolder, ALongFailureListIsCut) {
    std::vector<CleanUpFailure> failures;
    // Thirty failures are more than the text lists. It names twelve, f0 to f11, and sums up the
    // remaining 30 - 12 = 18 in a count.
    for (int i = 0; i < 30; ++i) {
        failures.push_back({"f" + std::to_string(i), "Could not delete f" + std::to_string(i)});
    }
    const std::string text = describeCleanUpFailures(failures);
    EXPECT_NE(text.find("f11"), std::string::npos);
    EXPECT_EQ(text.find("f12\r\n"), std::string::npos);
    EXPECT_NE(text.find("18 more"), std::string::npos);
}

}  // namespace
}  // namespace zek::folders
