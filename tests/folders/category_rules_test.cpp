/*
 * Turns text lines into categories of a name and a letter, then uses such categories to pick rows
 * for the grid from a folder listing. The parsing tests fix how one line splits, which lines count
 * and where reading stops. The row tests pass hand-made categories to the grid builder, so a
 * parsing mistake cannot disturb them. The last test ties the number of rows to the height of the
 * grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folders/folder_grid_rules.h"
#include "folders/zek_ini.h"

namespace zek::folders {
namespace {

TEST(ZekIni, EachLineIsANameAColonAndItsLastCharacter) {
    struct Case {
        const char* line;
        const char* name;
        const char* letter;
    };
    // The literal holding the byte 0xE4 is written in two pieces because a hex escape takes in
    // every hex digit after it, and the f that follows is one.
    const Case cases[] = {
        {"Flight models:F", "Flight models", "F"},
        {"Missions:m", "Missions", "m"},
        {"Terrains: T", "Terrains", "T"},              // nothing is trimmed: the name keeps
        {"Terrains :T", "Terrains ", "T"},             // its blanks
        {"Trailing blank:F ", "Trailing blank", " "},  // the letter is the blank
        {"Sky:H:X", "Sky", "X"},                       // a further colon belongs to nothing
        {":G", "", "G"},
        {"Name:", "Name", ":"},
        {":", "", ":"},
        {"Gr\xE4"
         "fik:g",
         "Gr\xE4"
         "fik",
         "g"},
    };
    for (const Case& c : cases) {
        const auto categories = parseZekIni({c.line});
        // Must stop the test on failure, since the checks below index the first category.
        ASSERT_EQ(categories.size(), 1u) << c.line;
        EXPECT_EQ(categories[0].name, c.name) << c.line;
        EXPECT_EQ(categories[0].letter, c.letter) << c.line;
    }
}

TEST(ZekIni, LinesWithoutAColonAreSkipped) {
    const auto categories = parseZekIni({"", "Flight models:F", "no colon here", "   ", "Sky:H"});
    EXPECT_EQ(categories, (std::vector<Category>{{"Flight models", "F"}, {"Sky", "H"}}));
}

TEST(ZekIni, AtMost256CategoriesAreRead) {
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) {
        lines.push_back("");  // skipped lines do not use up the limit
    }
    // With 300 valid lines, the category at the limit is number 255, counting from 0. Were the ten
    // blank lines counted too, the last one read would be Category 245.
    for (int i = 0; i < 300; ++i) {
        lines.push_back("Category " + std::to_string(i) + ":A");
    }
    const auto categories = parseZekIni(lines);
    ASSERT_EQ(categories.size(), kMaxCategories);
    EXPECT_EQ(categories.back().name, "Category 255");
}

TEST(ZekIni, NoLinesNoCategories) {
    EXPECT_TRUE(parseZekIni({}).empty());
}

using Entries = std::vector<FolderGridEntry>;

// The categories form the outer order and the listing the inner one: M-One comes first although it
// is listed after both F folders. T-Terrain matches no category and gets no row.
TEST(FolderGridRows, CategoryByCategoryThenInListingOrder) {
    const std::vector<Category> categories = {{"Missions", "M"}, {"Flight", "F"}};
    const std::vector<std::string> folders = {"F-Alpha", "F-Beta", "M-One", "T-Terrain"};
    EXPECT_EQ(folderGridEntries(categories, folders),
              (Entries{{"M-One", "M"}, {"F-Alpha", "F"}, {"F-Beta", "F"}}));
}

TEST(FolderGridRows, LettersAreCaseSensitive) {
    const std::vector<Category> categories = {{"Missions", "M"}, {"Online missions", "m"}};
    const std::vector<std::string> folders = {"m-Online", "M-Campaign", "m Duel"};
    EXPECT_EQ(folderGridEntries(categories, folders),
              (Entries{{"M-Campaign", "M"}, {"m-Online", "m"}, {"m Duel", "m"}}));
}

TEST(FolderGridRows, RepeatedLetterListsItsFoldersTwice) {
    const std::vector<Category> categories = {{"Flight", "F"}, {"Again", "F"}};
    EXPECT_EQ(folderGridEntries(categories, {"F-One"}), (Entries{{"F-One", "F"}, {"F-One", "F"}}));
}

TEST(FolderGridRows, TheFirstCharacterAloneDecides) {
    // No separator is needed after the letter here; the category filter applies that rule.
    const std::vector<Category> categories = {{"Flight", "F"}, {"Campaigns", "C"}};
    EXPECT_EQ(folderGridEntries(categories, {"FSet", "C-Career", "flight"}),
              (Entries{{"FSet", "F"}, {"C-Career", "C"}}));
}

// The whole name is compared, in any letter case, so Autoscripts2 is still listed under A. The
// category with the small s ends up without rows, because skinfolder is its one candidate.
TEST(FolderGridRows, CollectionFoldersAreNeverListed) {
    const std::vector<Category> categories = {{"Scripts", "A"}, {"Skins", "S"}, {"Lower", "s"}};
    const std::vector<std::string> folders = {"Autoscripts", "AUTOSCRIPTS", "Skinfolder",
                                              "skinfolder",  "S-Skin",      "Autoscripts2"};
    EXPECT_EQ(folderGridEntries(categories, folders),
              (Entries{{"Autoscripts2", "A"}, {"S-Skin", "S"}}));
}

TEST(FolderGridRows, ABlankLetterListsFoldersBeginningWithABlank) {
    EXPECT_EQ(folderGridEntries({{"Odd", " "}}, {" spaced", "F-One"}), (Entries{{" spaced", " "}}));
}

// The height is the row height times the rows, counted up to 20, plus 72. For 41 rows of 240 that
// is 20 * 240 + 72 = 4872, the same as for 20 rows.
TEST(FolderGridHeight, RoomForTheRowsUpToTwenty) {
    struct Case {
        int rows;
        int height;
    };
    const Case cases[] = {{1, 240 + 72},
                          {6, 6 * 240 + 72},
                          {19, 19 * 240 + 72},
                          {20, 20 * 240 + 72},
                          {41, 20 * 240 + 72}};
    for (const Case& c : cases) {
        EXPECT_EQ(folderGridHeight(240, c.rows), c.height) << c.rows << " rows";
    }
}

}  // namespace
}  // namespace zek::folders
