/*
 * Checks the short text that packs an AI code, a GUP code, a KC code and a season letter, both
 * ways: built from chosen codes, then split, checked and turned into a set-up plan. The edition
 * picks the layout through MagicNumberOptions, and within a layout the length of the text decides
 * which codes it holds. The sample codes recur from test to test (AI 25071203, GUP 0102), so a
 * number built in one can be followed through the splitting, the clipboard check and the plan. A
 * plan is also held against limits: the key controls on offer, the planes in the list and the GUP
 * packages present.
 */
#include "folders/magic_number.h"

#include <gtest/gtest.h>

#include <string>

#include "edition/edition.h"

namespace zek::folders {
namespace {

// Default-constructed options behave as the latest rules: a season letter at the end, and the tail
// of a 15-character number kept when a new AI code goes in.
const MagicNumberOptions kNewest{};
// Same form as kNewest but with keeps15 false, which shows when a 15-character number is made
// again.
const MagicNumberOptions kUpTo34 = MagicNumberOptions::of(Edition(34));
// Digits only: the optional AI code (8) and GUP code (4), then the KC code (2), with no season
// letter.
const MagicNumberOptions kV09 = MagicNumberOptions::of(Edition(9));
// Digits only and without a KC code, so a number is the AI code, the GUP code or both.
const MagicNumberOptions kV08 = MagicNumberOptions::of(Edition(8));

// Editions 7, 8 and 9 pin both borders between the early forms. For keeps15 the change is pinned
// only to lie after 34 and no later than 36.
TEST(MagicNumber, OptionsFollowTheEdition) {
    EXPECT_EQ(MagicNumberOptions::of(Edition(45)).form, MagicNumberForm::WithSeason);
    EXPECT_TRUE(MagicNumberOptions::of(Edition(36)).keeps15);
    EXPECT_EQ(kUpTo34.form, MagicNumberForm::WithSeason);
    EXPECT_FALSE(kUpTo34.keeps15);
    EXPECT_EQ(kV09.form, MagicNumberForm::V09);
    EXPECT_EQ(kV08.form, MagicNumberForm::V08);
    EXPECT_EQ(MagicNumberOptions::of(Edition(7)).form, MagicNumberForm::None);
}

TEST(MagicNumber, SeasonLettersAndIndexes) {
    EXPECT_EQ(seasonLetter(0), 'I');
    EXPECT_EQ(seasonLetter(1), 'S');
    EXPECT_EQ(seasonLetter(2), 'W');
    EXPECT_EQ(seasonLetter(3), 'D');
    // An index outside 0 to 3 falls back to the letter of index 0, so a number can be made before
    // a season is picked. The way back from letter to index therefore restores only 0 to 3.
    EXPECT_EQ(seasonLetter(-1), 'I');  // no season chosen
    EXPECT_EQ(seasonLetter(4), 'I');
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seasonIndexOf(seasonLetter(i)), i);
    }
    EXPECT_FALSE(seasonIndexOf('s'));  // letters are compared exactly
    EXPECT_FALSE(seasonIndexOf('0'));
}

// Every combination of AI code, GUP code, KC code and season, made from a box that holds a
// bare GUP code (as "Load this Gup combination" leaves it) or nothing.
TEST(MagicNumber, BuiltFromEachCombination) {
    // The braces of inputs hold, in order, the text in the number box, the AI code, the key
    // control digits and the season index; the code choice stays at its default. handedAi and
    // handedGup are what made.parts reports beside the finished text.
    struct Case {
        const char* name;
        MagicNumberInputs inputs;
        std::string number;
        std::string handedAi;
        std::string handedGup;
    };
    // The order is fixed: AI code, GUP code, KC code, letter. With everything present 25071203 +
    // 0102 + 05 + W gives 15 characters, and a missing code simply shortens the text. Eight zeros
    // count as no AI code. When the box already holds a number, only its GUP part survives:
    // 010205W gives 0102, and the new 07 and season 3 make it 010207D.
    const Case cases[] = {
        {"neither code, cheatcheck off, Summer", {"", "00000000", "00", 1}, "00S", "", ""},
        {"neither code, key control 30, Ignore", {"", "00000000", "30", 0}, "30I", "", ""},
        {"GUP code only", {"0102", "00000000", "05", 2}, "010205W", "", "0102"},
        {"AI code only", {"", "25071203", "00", 3}, "2507120300D", "25071203", ""},
        {"both codes", {"0102", "25071203", "05", 2}, "25071203010205W", "25071203", "0102"},
        {"no season chosen reads Ignore",
         {"", "25071203", "12", -1},
         "2507120312I",
         "25071203",
         ""},
        {"again from a 7-character number: GUP kept, KC and season rebuilt",
         {"010205W", "00000000", "07", 3},
         "010207D",
         "",
         "0102"},
        {"again from an 11-character number: no GUP code kept",
         {"2507120300D", "00000000", "00", 1},
         "00S",
         "",
         ""},
        {"an AI code of zeros is left out", {"4411", "00000000", "01", 1}, "441101S", "", "4411"},
    };
    for (const Case& c : cases) {
        const MadeMagicNumber made = makeMagicNumber(c.inputs, kNewest);
        EXPECT_EQ(made.number, c.number) << c.name;
        // No box in this table holds 15 characters, so each number is built afresh and no tail is
        // carried over.
        EXPECT_FALSE(made.keptTail) << c.name;
        EXPECT_EQ(made.parts.aiCode, c.handedAi) << c.name;
        EXPECT_EQ(made.parts.gupCode, c.handedGup) << c.name;
    }
}

// The edition decides whether a full number is patched or rebuilt, so the same inputs go through
// both sets of options.
TEST(MagicNumber, FullNumberKeepsItsTailFromJuly2006) {
    // A new AI pick changes only the first 8 characters, though key control and season changed.
    const MagicNumberInputs inputs{"25071203010205W", "01020304", "00", 0};
    const MadeMagicNumber made = makeMagicNumber(inputs, kNewest);
    // The first 8 characters are swapped for 01020304 and the tail 010205W stays, so neither key
    // control 00 nor season 0 from the inputs shows in the result.
    EXPECT_EQ(made.number, "01020304010205W");
    EXPECT_TRUE(made.keptTail);
    EXPECT_TRUE(made.parts.aiCode.empty());  // applied to the mission files, not handed over

    // Before, a 15-character number was rebuilt and its GUP code was lost.
    const MadeMagicNumber early = makeMagicNumber(inputs, kUpTo34);
    // gupPartOf finds nothing in a 15-character text, so the rebuild has only the AI code, key
    // control 00 and the letter I: 11 characters instead of 15.
    EXPECT_EQ(early.number, "0102030400I");
    EXPECT_FALSE(early.keptTail);
    EXPECT_EQ(early.parts.aiCode, "01020304");
}

TEST(MagicNumber, EarlierFormsWithoutSeasonLetter) {
    // With the KC code (July 2005): 6, 10 or 14 digits.
    EXPECT_EQ(makeMagicNumber({"0102", "25071203", "05", 2}, kV09).number, "25071203010205");
    EXPECT_EQ(makeMagicNumber({"0102", "00000000", "05", 2}, kV09).number, "010205");
    // The GUP code leads a 6-digit number, so the first four digits are kept and the old 05 is
    // dropped.
    EXPECT_EQ(makeMagicNumber({"010205", "00000000", "00", 2}, kV09).parts.gupCode, "0102");
    // In 14 digits the GUP code follows the 8-digit AI code. It is taken from there and set
    // between the new AI code and key control: 11111111 + 0102 + 00.
    EXPECT_EQ(makeMagicNumber({"25071203010205", "11111111", "00", 1}, kV09).number,
              "11111111010200");

    // The first form: the options choose the codes, 4, 8 or 12 digits.
    const MagicNumberInputs first{"0102", "25071203", "05", 1};
    MagicNumberInputs choice = first;
    // The default choice joins both codes. Key control 05 and season 1 are in the inputs but have
    // no place in this form.
    EXPECT_EQ(makeMagicNumber(choice, kV08).number, "250712030102");
    choice.choice = CodeChoice::GupCodeOnly;
    EXPECT_EQ(makeMagicNumber(choice, kV08).number, "0102");
    choice.choice = CodeChoice::AiCodeOnly;
    EXPECT_EQ(makeMagicNumber(choice, kV08).number, "25071203");
    // The last four of 12 digits are read as the GUP code, so making the number again with the
    // same AI code gives the same text and does not add a second GUP code.
    EXPECT_EQ(makeMagicNumber({"250712030102", "25071203", "", 1}, kV08).number, "250712030102");
}

// Length alone decides. Texts of 4, 6 or 7 characters start with the GUP code, and texts of 12 or
// 14 have it after the 8 digits of the AI code. Lengths 3 and 11 carry none, and 15 gives none
// either, although splitMagicNumber does find one there.
TEST(MagicNumber, GupPartKeptByLength) {
    struct Case {
        const char* text;
        const char* gup;
    };
    const Case cases[] = {
        {"0102", "0102"},
        {"010205", "0102"},
        {"010205W", "0102"},
        {"250712030102", "0102"},
        {"25071203010205", "0102"},
        {"", ""},
        {"00S", ""},
        {"2507120300D", ""},
        {"25071203010205W", ""},
        {"12345", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gupPartOf(c.text), c.gup) << c.text;
    }
}

TEST(MagicNumber, SplitByLength) {
    struct Case {
        const char* number;
        MagicNumberForm form;
        std::string ai, gup, kc;
        std::optional<char> season;
    };
    // With a season letter the lengths 3, 7, 11 and 15 all leave remainder 3 when divided by 4.
    // The last character is then the letter and the two before it the KC code, so the 19-character
    // text ending in 789 gives 78 and 9. Splitting does not check that the letter names a season.
    // The V09 form takes its KC code from the last two digits, V08 has none, and None leaves every
    // part empty.
    const Case cases[] = {
        {"00S", MagicNumberForm::WithSeason, "", "", "00", 'S'},
        {"010205W", MagicNumberForm::WithSeason, "", "0102", "05", 'W'},
        {"2507120300D", MagicNumberForm::WithSeason, "25071203", "", "00", 'D'},
        {"25071203010230I", MagicNumberForm::WithSeason, "25071203", "0102", "30", 'I'},
        // Longer numbers with the remainder 3 carry a KC code but load nothing.
        {"1234567890123456789", MagicNumberForm::WithSeason, "", "", "78", '9'},
        // Another remainder: only the last character is taken as a season letter.
        {"1234W", MagicNumberForm::WithSeason, "", "", "", 'W'},
        {"", MagicNumberForm::WithSeason, "", "", "", std::nullopt},
        {"25071203010205", MagicNumberForm::V09, "25071203", "0102", "05", std::nullopt},
        {"010205", MagicNumberForm::V09, "", "0102", "05", std::nullopt},
        {"250712030102", MagicNumberForm::V08, "25071203", "0102", "", std::nullopt},
        {"25071203", MagicNumberForm::V08, "25071203", "", "", std::nullopt},
        {"25071203", MagicNumberForm::None, "", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const MagicNumberParts parts = splitMagicNumber(c.number, c.form);
        EXPECT_EQ(parts.aiCode, c.ai) << c.number;
        EXPECT_EQ(parts.gupCode, c.gup) << c.number;
        EXPECT_EQ(parts.kcCode, c.kc) << c.number;
        EXPECT_EQ(parts.seasonLetter, c.season) << c.number;
    }
}

TEST(MagicNumber, ClipboardCheck) {
    struct Case {
        const char* text;
        MagicNumberForm form;
        bool usable;
    };
    // A usable text needs a length that carries an AI or a GUP code, and digits in the places the
    // form checks. This is stricter than splitMagicNumber, which still takes a KC code out of 00S
    // and of the 19-character text, both refused here.
    const Case cases[] = {
        {"010205W", MagicNumberForm::WithSeason, true},
        {"2507120300D", MagicNumberForm::WithSeason, true},
        {"25071203010205W", MagicNumberForm::WithSeason, true},
        {"12345678000", MagicNumberForm::WithSeason, true},  // the last character is not checked
        {"010205?", MagicNumberForm::WithSeason, true},
        {"00S", MagicNumberForm::WithSeason, false},  // made, but never accepted
        {"01A205W", MagicNumberForm::WithSeason, false},
        {"0102 5W", MagicNumberForm::WithSeason, false},
        {"2507120300", MagicNumberForm::WithSeason, false},
        {"250712030102050W", MagicNumberForm::WithSeason, false},
        {"1234567890123456789", MagicNumberForm::WithSeason, false},
        {"", MagicNumberForm::WithSeason, false},
        {"010205", MagicNumberForm::V09, true},
        {"25071203010205", MagicNumberForm::V09, true},
        {"01020W", MagicNumberForm::V09, false},  // every character is checked
        {"010205W", MagicNumberForm::V09, false},
        {"0102", MagicNumberForm::V08, true},
        {"250712030102", MagicNumberForm::V08, true},
        {"010205", MagicNumberForm::V08, false},
        {"0102", MagicNumberForm::None, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUsableClipboardNumber(c.text, c.form), c.usable) << c.text;
    }
}

TEST(MagicNumber, KeyControlNumber) {
    // The results match the last three characters read as a number up to the first non-digit: 05W
    // gives 5, 12. gives 12 and 051 gives 51. The last character is not checked by the clipboard
    // test, so such texts do get this far.
    EXPECT_EQ(keyControlNumberOf("010205W", MagicNumberForm::WithSeason), 5);
    EXPECT_EQ(keyControlNumberOf("2507120330D", MagicNumberForm::WithSeason), 30);
    EXPECT_EQ(keyControlNumberOf("12345678000", MagicNumberForm::WithSeason), 0);
    EXPECT_EQ(keyControlNumberOf("010212.", MagicNumberForm::WithSeason), 12);
    // A digit in the season letter's place reads with the KC code.
    EXPECT_EQ(keyControlNumberOf("12345678051", MagicNumberForm::WithSeason), 51);
    EXPECT_EQ(keyControlNumberOf("010207", MagicNumberForm::V09), 7);
    // This form has no KC code. The closing 02 belongs to the GUP code and must not be read as key
    // control 2.
    EXPECT_EQ(keyControlNumberOf("250712030102", MagicNumberForm::V08), 0);
}

// The packages of GUP code 0102.
const std::vector<std::string> kPackages = {"M01 Channel.gup", "P02.gup", "PXX.gup"};

TEST(AutoSetUp, PlansEachLength) {
    // In order: how many key controls the KC file offers, how many planes the list holds, and the
    // names of the GUP packages. Key controls count from 1, so 30 is still allowed; planes count
    // from 00, so the last of 30 is 29.
    const AutoSetUpLimits limits{30, 30, kPackages};

    auto gup = planAutoSetUp("010205W", limits, kNewest);
    ASSERT_TRUE(gup) << gup.error().describe();
    EXPECT_EQ(gup->number, "010205W");
    EXPECT_EQ(gup->season, 2);
    // A GUP code brings the reset with it in this form. Code 0102 passes because the packages
    // include an M01 and a P02 file.
    EXPECT_TRUE(gup->reset);
    EXPECT_EQ(gup->gupCode, "0102");
    EXPECT_EQ(gup->aiCode, "");
    EXPECT_EQ(gup->keyControl, 5);

    // An AI code alone sets the aircraft without any reset.
    auto ai = planAutoSetUp("0307122900D", limits, kNewest);
    ASSERT_TRUE(ai) << ai.error().describe();
    EXPECT_EQ(ai->season, 3);
    EXPECT_FALSE(ai->reset);
    EXPECT_EQ(ai->gupCode, "");
    // The pairs are 03, 07, 12 and 29, the last being the highest plane that a list of 30 allows.
    EXPECT_EQ(ai->aiCode, "03071229");
    EXPECT_EQ(ai->keyControl, 0);

    auto both = planAutoSetUp("25071203010230I", limits, kNewest);
    ASSERT_TRUE(both) << both.error().describe();
    EXPECT_EQ(both->season, 0);
    EXPECT_TRUE(both->reset);
    EXPECT_EQ(both->gupCode, "0102");
    EXPECT_EQ(both->aiCode, "25071203");
    EXPECT_EQ(both->keyControl, 30);

    // Digits only, ending 000: aircraft set, season and key control left as they are.
    auto digits = planAutoSetUp("00010203000", limits, kNewest);
    ASSERT_TRUE(digits) << digits.error().describe();
    // The last character is 0, which names no season, so the season stays empty instead of falling
    // back to Ignore.
    EXPECT_FALSE(digits->season);
    EXPECT_EQ(digits->aiCode, "00010203");
    EXPECT_EQ(digits->keyControl, 0);

    // The earlier forms: no season; the first one neither resets nor sets a key control.
    auto v09 = planAutoSetUp("010207", limits, kV09);
    ASSERT_TRUE(v09) << v09.error().describe();
    EXPECT_FALSE(v09->season);
    EXPECT_TRUE(v09->reset);
    EXPECT_EQ(v09->keyControl, 7);
    auto v08 = planAutoSetUp("250712030102", limits, kV08);
    ASSERT_TRUE(v08) << v08.error().describe();
    EXPECT_FALSE(v08->reset);
    EXPECT_EQ(v08->gupCode, "0102");
    EXPECT_EQ(v08->aiCode, "25071203");
    EXPECT_EQ(v08->keyControl, 0);
}

TEST(AutoSetUp, RefusesWhatDoesNotFit) {
    // reason is a fragment looked for inside the error text, so a case also proves which of the
    // checks refused the number.
    struct Case {
        const char* name;
        const char* text;
        AutoSetUpLimits limits;
        const char* reason;
    };
    // Each case breaks one limit and keeps the others wide enough. The text 12345678051 gets a
    // list of 99 planes so that aircraft 78 passes and key control 51 is what fails. In
    // 0307123000S the last pair, 30, needs a list of 31. With an empty list even aircraft 00 is
    // refused. Package names must start with the capital letter and both digits: for 0201, neither
    // M0.gup nor M2.gup stands in for M02.
    const Case cases[] = {
        {"empty clipboard", "", {30, 30, kPackages}, "holds no Magic Number"},
        {"three characters", "00S", {30, 30, kPackages}, "7, 11 or 15 characters"},
        {"letter in position 3", "01A205W", {30, 30, kPackages}, "each but the last a digit"},
        {"text of another kind",
         "Hello there, pilots!",
         {30, 30, kPackages},
         "not hold a Magic Number"},
        {"key control above 30",
         "010231W",
         {30, 30, kPackages},
         "key control 31, but the KC file offers 30"},
        {"key control beyond a short KC",
         "010205W",
         {4, 30, kPackages},
         "key control 5, but the KC file offers 4"},
        {"key control without KC", "010201S", {0, 30, kPackages}, "offers 0"},
        {"digit in the letter's place", "12345678051", {30, 99, kPackages}, "key control 51"},
        {"aircraft beyond the list",
         "0307123000S",
         {30, 30, kPackages},
         "aircraft 30, but the plane list holds 30"},
        {"aircraft without a list",
         "0000000000S",
         {30, 0, kPackages},
         "aircraft 00, but the plane list holds 0"},
        // A GUP code needs its M and its P package: the reset would otherwise empty the game
        // folder and load nothing of the host's.
        {"no package of the code",
         "999907W",
         {30, 30, kPackages},
         "GUP code 9999, but the GUP packages M99*.gup and P99*.gup are missing."},
        {"P package in lower case only",
         "010305S",
         {30, 30, {"M01.gup", "p03.gup", "P0.gup"}},
         "GUP code 0103, but the GUP package P03*.gup is missing."},
        {"M package missing beside the AI code",
         "03071229020105S",
         {30, 30, {"P01.gup", "M0.gup", "M2.gup"}},
         "GUP code 0201, but the GUP package M02*.gup is missing."},
        {"no packages at all", "010205W", {30, 30, {}}, "M01*.gup and P02*.gup"},
    };
    for (const Case& c : cases) {
        auto plan = planAutoSetUp(c.text, c.limits, kNewest);
        // ASSERT leaves the test here, so error() is not asked of a plan that succeeded.
        ASSERT_FALSE(plan) << c.name;
        EXPECT_NE(plan.error().describe().find(c.reason), std::string::npos)
            << c.name << ": " << plan.error().describe();
    }
    // The form must match the edition: seven characters do not fit the digits-only form, and
    // edition 7 has no number at all, so even a well-formed text is refused.
    EXPECT_FALSE(planAutoSetUp("010205W", {30, 30, kPackages}, kV09));
    EXPECT_FALSE(planAutoSetUp("010205", {30, 30, kPackages}, MagicNumberOptions::of(Edition(7))));
}

}  // namespace
}  // namespace zek::folders
