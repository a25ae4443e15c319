/*
 * Checks how loadout texts become byte patches, without touching a file. Start positions come from
 * the default table or from a LoadoutOffsets text, and the loaded set is picked out of the folder
 * list. choosePatchFiles then decides by file name and LoadoutForm what applies; *.lox texts go to
 * loxPatches, while *.lo1 and *.lo2 texts go to recordPatch with the rule that recordPatchRule
 * gives. Positions in the texts count from 1 and patch offsets from 0, so the expected offsets are
 * one lower.
 */
#include "aircraft/loadout_patches.h"

#include <gtest/gtest.h>

namespace zek::aircraft {
namespace {

using gamedata::AircraftSlot;
using gamedata::BytePatch;

// Each item gets a line end, the last one too.
std::string lines(std::initializer_list<std::string> items) {
    std::string text;
    for (const auto& item : items) {
        text += item + "\r\n";
    }
    return text;
}

std::string offsetsText(int slot9) {
    std::string text;
    for (int slot = 0; slot < 30; ++slot) {
        text += std::to_string(slot == 9 ? slot9 : defaultLoadoutStarts()[slot]) + "\r\n";
    }
    return text;
}

// A *.lo1 or *.lo2 file: an unused first line, then `count` values 1, 2, 3 ...
std::string recordFile(int count, const std::string& first = "0") {
    std::string text = first + "\r\n";
    for (int i = 1; i <= count; ++i) {
        text += std::to_string(i) + "\r\n";
    }
    return text;
}

TEST(LoadoutStartTable, DefaultsStepBySevenOrThreeRecords) {
    const auto& starts = defaultLoadoutStarts();
    EXPECT_EQ(starts[0], 5);
    EXPECT_EQ(starts[9], 2249);
    EXPECT_EQ(starts[29], 7353);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // A record has 44 bytes, so 308 is seven records and 132 is three.
        const int step = starts[i] - starts[i - 1];
        EXPECT_TRUE(step == 308 || step == 132) << i;
    }
}

TEST(LoadoutOffsets, ThirtyLinesReplaceTheDefaults) {
    // Text after the thirtieth line is ignored.
    auto starts = parseLoadoutOffsets(offsetsText(2300) + "more\r\n");
    ASSERT_TRUE(starts.ok()) << starts.error().describe();
    EXPECT_EQ((*starts)[9], 2300);
    // Slot 10 keeps its default, 2249 + 308, so moving slot 9 does not shift the starts after it.
    EXPECT_EQ((*starts)[10], 2557);

    std::string padded = offsetsText(2300);
    padded.replace(0, 1, " 5 ");
    EXPECT_TRUE(parseLoadoutOffsets(padded).ok());
}

TEST(LoadoutOffsets, RefusesWhatIsNoStartPosition) {
    const std::string good = offsetsText(2300);
    const std::string twentyNine = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // In the word case the search for a line holding only 0 finds slot 9, because the default
    // starts are all larger.
    const Case cases[] = {
        {"29 lines", twentyNine, "has 29 lines"},
        {"a word", offsetsText(0).replace(offsetsText(0).find("\r\n0\r\n") + 2, 1, "abc"),
         "Line 10"},
        {"zero", offsetsText(0), "Line 10"},
        {"negative", offsetsText(-4), "Line 10"},
        {"beyond 32767", offsetsText(32768), "Line 10"},
        {"a fraction", twentyNine + "7353.5\r\n", "Line 30"},
    };
    for (const auto& c : cases) {
        auto starts = parseLoadoutOffsets(c.text);
        ASSERT_FALSE(starts.ok()) << c.what;
        EXPECT_NE(starts.error().describe().find(c.message), std::string::npos)
            << c.what << ": " << starts.error().describe();
    }
}

TEST(LoadedFlightModelSet, TheLastFLineWins) {
    auto set =
        loadedFlightModelSet(lines({"F-First set", "A-05 skin", "F Second set", "Fx", "PFolder"}));
    ASSERT_TRUE(set.ok());
    // The result is the whole line, prefix included. Fx and PFolder come later in the list but do
    // not count as sets.
    EXPECT_EQ(*set, "F Second set");

    // The prefix must be a capital F. A list without a set is no error, only an empty result.
    auto none = loadedFlightModelSet(lines({"A-05 skin", "Fx", "f-lower"}));
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
}

TEST(LoadedFlightModelSet, ANameReachingOutsideTheFolderIsRefused) {
    // The name serves as a folder name, so separators are refused, and so is a dot at the end,
    // which Windows drops from file names.
    for (const char* line : {"F-..\\..\\Windows", "F-a/b", "F-set."}) {
        EXPECT_FALSE(loadedFlightModelSet(lines({line})).ok()) << line;
    }
}

TEST(PatchFiles, AKindIsAppliedOnlyWhenItsFileIsAlone) {
    // The ending is compared without regard to case, so a.LO1 and b.lo1 are two files of one kind
    // and neither is applied.
    const std::vector<std::string> names{"a.LO1",    "b.lo1", "fix.lox",
                                         "p51d.FLT", "x.lo2", "notes.txt"};
    const PatchFiles newest = choosePatchFiles(names, LoadoutForm::StartTableStamped);
    EXPECT_EQ(newest.lox, "fix.lox");
    EXPECT_FALSE(newest.lo1);
    EXPECT_EQ(newest.lo2, "x.lo2");
    EXPECT_EQ(newest.flight, "p51d.FLT");

    // This form skips x.lo2 although it is the only one of its kind.
    const PatchFiles loxOnly = choosePatchFiles(names, LoadoutForm::LoxOnly);
    EXPECT_EQ(loxOnly.lox, "fix.lox");
    EXPECT_FALSE(loxOnly.lo2);
    EXPECT_EQ(loxOnly.flight, "p51d.FLT");

    const PatchFiles none = choosePatchFiles(names, LoadoutForm::None);
    EXPECT_FALSE(none.lox || none.flight);
}

TEST(LoxPatches, PairsOfPositionAndValue) {
    // Blanks around a number are allowed, and a fraction is rounded: 12.6 becomes 13, which is
    // 0x0D.
    auto patches = loxPatches(lines({"100", "7", " 2249 ", "12.6"}), "fix.lox");
    ASSERT_TRUE(patches.ok()) << patches.error().describe();
    EXPECT_EQ(*patches, (std::vector<BytePatch>{{99, "\x07"}, {2248, "\x0d"}}));
    EXPECT_TRUE(loxPatches("", "empty.lox").ok());
}

TEST(LoxPatches, RefusesMalformedFiles) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"odd number of lines", lines({"100", "7", "101"}), "has 3 lines"},
        {"position 0", lines({"0", "7"}), "Line 1"},
        {"position not a number", lines({"abc", "7"}), "Line 1"},
        {"position with text after it", lines({"12 bytes", "7"}), "Line 1"},
        {"value 256", lines({"100", "256"}), "Line 2"},
        {"value below 0", lines({"100", "7", "101", "-3"}), "Line 4"},
    };
    for (const auto& c : cases) {
        auto patches = loxPatches(c.text, "fix.lox");
        ASSERT_FALSE(patches.ok()) << c.what;
        EXPECT_NE(patches.error().describe().find(c.message), std::string::npos)
            << c.what << ": " << patches.error().describe();
    }
}

TEST(RecordPatch, Lo1StartsAtTheSlotsEntryAndStampsEveryRecord) {
    const auto slot9 = AircraftSlot::fixed<9>();
    const auto rule = *recordPatchRule(LoadoutForm::StartTableStamped, RecordTable::Loadout);
    auto patch = recordPatch(recordFile(100), "a.lo1", rule, slot9, defaultLoadoutStarts());
    ASSERT_TRUE(patch.ok()) << patch.error().describe();
    EXPECT_EQ(patch->offset, 2248u);
    ASSERT_EQ(patch->bytes.size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        // The values 1, 45 and 89 stand first in their 44-byte records and give way to the slot
        // number; the others stay.
        const int expected = (i == 0 || i == 44 || i == 88) ? 9 : static_cast<int>(i + 1);
        EXPECT_EQ(static_cast<unsigned char>(patch->bytes[i]), expected) << i;
    }

    // Into slot 20 through a target slot; and a start moved by LoadoutOffsets.
    auto slot20 = recordPatch(recordFile(45), "a.lo1", rule, AircraftSlot::fixed<20>(),
                              defaultLoadoutStarts());
    ASSERT_TRUE(slot20.ok());
    EXPECT_EQ(slot20->offset, 5460u);
    EXPECT_EQ(slot20->bytes[0], 20);
    EXPECT_EQ(slot20->bytes[44], 20);
    // Works on a copy of the table. Start 2300 gives offset 2299.
    LoadoutStartTable moved = defaultLoadoutStarts();
    moved[9] = 2300;
    EXPECT_EQ(recordPatch(recordFile(3), "a.lo1", rule, slot9, moved)->offset, 2299u);
}

TEST(RecordPatch, Lo2WritesTheSecondTableStampingEveryTwelfthValue) {
    const auto rule = *recordPatchRule(LoadoutForm::StartTableStamped, RecordTable::Second);
    auto patch = recordPatch(recordFile(30), "a.lo2", rule, AircraftSlot::fixed<9>(),
                             defaultLoadoutStarts());
    ASSERT_TRUE(patch.ok());
    // The second table starts at position 7929 with 60 bytes for each slot: 7929 + 9 * 60 = 8469,
    // one less as an offset.
    EXPECT_EQ(patch->offset, 8468u);
    for (std::size_t i = 0; i < 30; ++i) {
        // The slot number replaces the values 1, 13 and 25.
        const int expected = i % 12 == 0 ? 9 : static_cast<int>(i + 1);
        EXPECT_EQ(static_cast<unsigned char>(patch->bytes[i]), expected) << i;
    }
}

TEST(RecordPatch, OlderFormsWriteTheValuesAsRead) {
    const auto unstamped = *recordPatchRule(LoadoutForm::StartTableUnstamped, RecordTable::Loadout);
    auto patch = recordPatch(recordFile(45), "a.lo1", unstamped, AircraftSlot::fixed<9>(),
                             defaultLoadoutStarts());
    ASSERT_TRUE(patch.ok());
    EXPECT_EQ(patch->offset, 2248u);
    // Indexes 0 and 44 are where the newer form would stamp the slot, so they show that this one
    // does not.
    EXPECT_EQ(patch->bytes[0], 1);
    EXPECT_EQ(patch->bytes[44], 45);

    // Line 1 is the position itself.
    const auto positioned = *recordPatchRule(LoadoutForm::Lo12Positioned, RecordTable::Second);
    auto placed = recordPatch(recordFile(2, "1000"), "a.lo2", positioned, AircraftSlot::fixed<9>(),
                              defaultLoadoutStarts());
    ASSERT_TRUE(placed.ok());
    // Position 1000 is offset 999, and the slot plays no part in it.
    EXPECT_EQ(*placed, (BytePatch{999, std::string{1, 2}}));

    EXPECT_FALSE(recordPatchRule(LoadoutForm::LoxOnly, RecordTable::Loadout));
}

TEST(RecordPatch, RefusesValuesAndPositionsOutOfRange) {
    const auto stamped = *recordPatchRule(LoadoutForm::StartTableStamped, RecordTable::Loadout);
    const auto positioned = *recordPatchRule(LoadoutForm::Lo12Positioned, RecordTable::Loadout);
    LoadoutStartTable high = defaultLoadoutStarts();
    // From 32760, eight values end exactly at 32767 and a ninth would go one past it.
    high[9] = 32760;
    struct Case {
        const char* what;
        std::string text;
        RecordPatchRule rule;
        LoadoutStartTable starts;
    };
    // The 300 is the second value, where no stamp would replace it. In the last case three values
    // from 32766 would reach 32768.
    const Case cases[] = {
        {"value 300", lines({"0", "1", "300"}), stamped, defaultLoadoutStarts()},
        {"beyond 32767", recordFile(9), stamped, high},
        {"position line 0", recordFile(2, "0"), positioned, defaultLoadoutStarts()},
        {"position line a word", recordFile(2, "start"), positioned, defaultLoadoutStarts()},
        {"positioned past 32767", recordFile(3, "32766"), positioned, defaultLoadoutStarts()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(recordPatch(c.text, "a.lo1", c.rule, AircraftSlot::fixed<9>(), c.starts).ok())
            << c.what;
    }
    // The last byte may lie at 32767 exactly.
    EXPECT_TRUE(recordPatch(recordFile(8), "a.lo1", stamped, AircraftSlot::fixed<9>(), high).ok());
}

}  // namespace
}  // namespace zek::aircraft
