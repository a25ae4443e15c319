// The first edition's restore of its loaded list, its Planes grid's aircraft files and the grid
// positions of PlanesLoaded.txt.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "early/first_edition_planes.h"
#include "early/restore_bare_names.h"
#include "support/test_dir.h"

namespace zek::early {
namespace {

// The text has three line ends and gives three lines, the last one empty. Nothing follows the
// final line end, so no fourth line is handed over. A result without a value means that the
// callback got through every line.
TEST(Start01Restore, EveryLineIsAppliedInOrderTheClosingEmptyLineIncluded) {
    std::vector<std::string> applied;
    const auto stop = applyLoadedLines("H-Clouds\r\nN-Loud\r\n\r\n",
                                       [&](const std::string& line) { applied.push_back(line); });
    EXPECT_FALSE(stop.has_value());
    EXPECT_EQ(applied, (std::vector<std::string>{"H-Clouds", "N-Loud", ""}));
}

// The callback reports a failure by throwing. The restore catches it, keeps the message for the
// description and does not go on to T-Hills, so the lines before the failing one stay applied.
TEST(Start01Restore, ALineThatFailsEndsTheRestoreThereAndIsNamed) {
    std::vector<std::string> applied;
    const auto stop =
        applyLoadedLines("H-Clouds\r\nN-Loud\r\nT-Hills\r\n\r\n", [&](const std::string& line) {
            // The throw comes before the push_back, so the list holds only lines whose callback
            // ran to its end.
            if (line == "N-Loud") {
                throw std::runtime_error("The slot has no option.");
            }
            applied.push_back(line);
        });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(applied, (std::vector<std::string>{"H-Clouds"}));
    EXPECT_EQ(stop->line, 2);
    EXPECT_EQ(stop->text, "N-Loud");
    EXPECT_EQ(describeRestoreStop(*stop),
              "The loaded list FoldersLoaded.txt was restored only up to line 2, \"N-Loud\", "
              "which could not be marked:\r\nThe slot has no option.\r\n\r\nThat line and the "
              "lines after it are not marked as loaded.");
}

TEST(Start01Restore, AnEmptyFileAppliesNothing) {
    int calls = 0;
    EXPECT_FALSE(applyLoadedLines("", [&](const std::string&) { ++calls; }).has_value());
    EXPECT_EQ(calls, 0);
}

TEST(Start01PlanesLoaded, GridPositionsAreTwoNumbersSeparatedByBlanksOrAComma) {
    struct Case {
        std::string line;
        bool read;
        int row;
        int col;
    };
    // Fractions are cut off, not rounded: 5.9 gives row 5, where rounding would give 6. A line
    // with fewer than two numbers is refused.
    const Case cases[] = {
        {" 12            2 ", true, 12, 2},  // as the grid writes it
        {"3,7", true, 3, 7},
        {"  4 , 9", true, 4, 9},
        {"5.9 1.2", true, 5, 1},  // whole parts
        {"12", false, 0, 0},
        {"", false, 0, 0},
        {"P-Spit spit", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int row = 0;
        int col = 0;
        EXPECT_EQ(readGridPosition(c.line, row, col), c.read);
        // After a refused line nothing is expected of row and col, so callers must go by the
        // return value.
        if (c.read) {
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(col, c.col);
        }
    }
}

std::string aircraftFile(const std::string& name, const std::string& slot, int lines) {
    std::string text = name + "\r\n" + slot + "\r\n";
    // The loop starts at 2 because the name and the slot are already two lines: for 12 lines it
    // adds ten.
    for (int i = 2; i < lines; ++i) {
        text += "1\r\n";
    }
    return text;
}

TEST(Start01PlanesGrid, EveryAircraftFileOfAPFolderIsACellOfTheSlotItNames) {
    test::TestDir dir;
    dir.createFile("F/P-Two/a.zek", aircraftFile(" Spit IX", "3", 169));
    dir.createFile("F/P-Two/b.ZEK", aircraftFile("Script", "6.5", 12));
    dir.createFile("F/P-Two/c.zek", aircraftFile("Far", "30", 169));
    dir.createFile("F/P-Two/d.zek", "Lonely\r\n");
    dir.createFile("F/P-Two/readme.txt", "not an aircraft");
    dir.createFile("F/P-One/x.zek", aircraftFile("Hurricane", "2.5", 101));
    // The results follow the order of the folders passed in, so the aircraft of P-One comes before
    // those of P-Two.
    const SetAlternatives set =
        readFirstEditionAlternatives({dir.path("F/P-One"), dir.path("F/P-Two")});
    ASSERT_EQ(set.alternatives.size(), 3u);
    // Halves go to the even neighbour; the name is kept as read; a file of more than 100
    // lines is a full one (bold), a shorter one a script file.
    EXPECT_EQ(set.alternatives[0].name, "Hurricane");
    EXPECT_EQ(set.alternatives[0].slot, 2);
    // With 101 lines this file lies just above the limit of 100.
    EXPECT_TRUE(set.alternatives[0].bold);
    EXPECT_EQ(set.alternatives[0].path, dir.path("F/P-One/x.zek"));
    EXPECT_EQ(set.alternatives[1].name, " Spit IX");
    EXPECT_EQ(set.alternatives[1].slot, 3);
    EXPECT_EQ(set.alternatives[2].name, "Script");
    // 6.5 becomes 6; rounding halves up would give 7.
    EXPECT_EQ(set.alternatives[2].slot, 6);
    EXPECT_FALSE(set.alternatives[2].bold);
    ASSERT_EQ(set.skipped.size(), 2u);
    // Slot 30 is the first number past the range. A file without a slot line gets the same
    // message, while readme.txt is passed over without one.
    EXPECT_EQ(set.skipped[0], "P-Two\\c.zek (names no slot from 0 to 29)");
    EXPECT_EQ(set.skipped[1], "P-Two\\d.zek (names no slot from 0 to 29)");
}

}  // namespace
}  // namespace zek::early
