/*
 * Checks how rebuildEawIni turns the lines of a template eaw.ini, the player's options and an
 * edition's rules into the lines of a new file. Option lines are written directly after their
 * section line, the template's own lines of those keys are dropped unless the rules keep them, and
 * the rest stays in order. A chosen key-control line then changes bindings, sound, colour and
 * display values among the kept lines. Tests go through rebuild() when the lines are enough and
 * call rebuildEawIni directly when they also check the key-control state that comes back.
 */
#include "app/ini_rebuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/text_file.h"

namespace zek::app {
namespace {

using Lines = std::vector<std::string>;

// A small eaw.ini as a player's game folder holds it.
const Lines kTemplate = {
    "[GRAPHICS]",
    "Width=1024",
    "Height=768",
    "width=800",
    "Detail=3",
    "[NETOPTION]",
    "StartOnGround=0",
    "NoAI=1",
    "AllowRespawn=1",
    "TimeOfDay=2",
    "AI_PlaneUpdateRate=350",
    "PlayerPlaneUpdateRate=35",
    "ClockSyncRate=140",
    "Port=2000",
    "[EAW]",
    "ExtraSquads=2",
    "Difficulty=1",
    "[REMAP]",
    "Padlock=p",
    "Map=m",
    "NoEquals",
    "[DISPLAY]",
    "HudRed=1",
    "HudGreen=2",
    "[SOUND]",
    "SoundQuality=2",
    "MusicVol=8",
    "SpeechVolume=6",
    "DisplayInfoSetting=1",
};

// Common starting point: resolution 1 writes 800 x 600, sync rate 0 writes 350/35/140 under the
// newest rules, and two extra squads are set. The fields behind StartOnGround, NoAI and
// AllowRespawn are not set here and come out as 0.
IniOptions defaults() {
    IniOptions options;
    options.resolution = 1;
    options.syncRate = 0;
    options.extraSquads = 2;
    return options;
}

// Default rules are the newest edition's; the other rule sets below name only the fields in which
// they differ.
const IniRules kNewest{};

// Returns the lines and drops the key-control state. The default kc has no chosen line, so tests
// about plain options can leave it out.
Lines rebuild(const Lines& lines, const IniOptions& options, const IniRules& rules = kNewest,
              KeyControlState kc = {}) {
    return rebuildEawIni(lines, options, rules, std::move(kc)).lines;
}

// Compares whole lines including letter case, so "Map=" is found only if the binding was emptied;
// "Map=m" does not match.
bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(IniRebuildTest, writesTheTemplateWithTheOptionsByteForByte) {
    IniOptions options = defaults();
    options.startOnGround = true;
    options.night = true;
    // Sync rate 2 replaces the template's 350, 35 and 140 with 200, 20 and 80.
    options.syncRate = 2;
    // The lower-case "width=800" stays next to the new "Width=800", because the option keys are
    // matched in their exact letter case. The last line ends in a line break too.
    const std::string expected =
        "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\nwidth=800\r\nDetail=3\r\n"
        "[NETOPTION]\r\nStartOnGround=1\r\nNoAI=0\r\nAllowRespawn=0\r\nTimeOfDay=3\r\n"
        "AI_PlaneUpdateRate=200\r\nPlayerPlaneUpdateRate=20\r\nClockSyncRate=80\r\n"
        "Port=2000\r\n[EAW]\r\nExtraSquads=2\r\nDifficulty=1\r\n"
        "[REMAP]\r\nPadlock=p\r\nMap=m\r\nNoEquals\r\n[DISPLAY]\r\nHudRed=1\r\nHudGreen=2\r\n"
        "[SOUND]\r\nSoundQuality=2\r\nMusicVol=8\r\nSpeechVolume=6\r\nDisplayInfoSetting=1\r\n";
    EXPECT_EQ(platform::joinLinesCrLf(rebuild(kTemplate, options)), expected);
}

TEST(IniRebuildTest, sectionLinesAndKeysFollowTheirLetterCaseRules) {
    const Lines tmpl = {"[Graphics]",      "Width=640", "[NetOption]",  "NoAI=1",
                        "ClockSyncRate=1", "[eaw]",     "ExtraSquads=1"};
    // Seven template lines become five: Width, NoAI, ClockSyncRate and ExtraSquads are dropped,
    // and only the resolution's two lines are added.
    const Lines out = rebuild(tmpl, defaults());
    // "[GRAPHICS]" is found in any case; "[NETOPTION]" and "[EAW]" only exactly, and the
    // template's own lines of those keys are dropped all the same.
    EXPECT_EQ(out, (Lines{"[Graphics]", "Width=800", "Height=600", "[NetOption]", "[eaw]"}));
}

// The resolution is an index, not a width. With -1 nothing is selected, so the template's Width
// and Height go and no new lines replace them. Index 7 takes the typed text instead of a fixed
// size.
TEST(IniRebuildTest, resolutionLines) {
    struct Case {
        const char* name;
        int resolution;
        IniRules rules;
        Lines expected;
    };
    // With this rule off, index 7 has the same result as no selection, even though the boxes hold
    // a size.
    const IniRules noPc{.pcResolution = false};
    const std::vector<Case> cases = {
        {"none selected", -1, kNewest, {"[GRAPHICS]", "width=800"}},
        {"640", 0, kNewest, {"[GRAPHICS]", "Width=640", "Height=480", "width=800"}},
        {"1280 x 1024", 3, kNewest, {"[GRAPHICS]", "Width=1280", "Height=1024", "width=800"}},
        {"1280 x 960", 4, kNewest, {"[GRAPHICS]", "Width=1280", "Height=960", "width=800"}},
        {"1600", 5, kNewest, {"[GRAPHICS]", "Width=1600", "Height=1200", "width=800"}},
        {"1152", 6, kNewest, {"[GRAPHICS]", "Width=1152", "Height=864", "width=800"}},
        {"PC", 7, kNewest, {"[GRAPHICS]", "Width=1920", "Height=1200", "width=800"}},
        {"PC without the option", 7, noPc, {"[GRAPHICS]", "width=800"}},
    };
    for (const Case& c : cases) {
        IniOptions options = defaults();
        options.resolution = c.resolution;
        // Filled in for each case, so the fixed resolutions also prove that the typed size is
        // ignored unless index 7 is chosen.
        options.pcWidth = "1920";
        options.pcHeight = "1200";
        EXPECT_EQ(
            rebuild({"[GRAPHICS]", "Width=1024", "Height=768", "width=800"}, options, c.rules),
            c.expected)
            << c.name;
    }
}

// The typed size goes into a file where each line is a key, so CR and LF are removed first. If the
// break in "1920\r\nNoAI=1" were kept, the file would gain a NoAI key the player never ticked.
TEST(IniRebuildTest, lineBreaksTypedIntoThePcBoxesStartNoNewKey) {
    IniOptions options = defaults();
    options.resolution = 7;
    options.pcWidth = "1920\r\nNoAI=1";
    options.pcHeight = "1080\n";
    EXPECT_EQ(rebuild({"[GRAPHICS]"}, options),
              (Lines{"[GRAPHICS]", "Width=1920NoAI=1", "Height=1080"}));
}

TEST(IniRebuildTest, networkLinesFollowTheEditionsNightAndSyncRules) {
    // The rates 1, 2 and 3 and TimeOfDay=2 are values that no option writes, so an expected line
    // shows whether it came from the template or from an option.
    const Lines tmpl = {"[NETOPTION]", "TimeOfDay=2", "AI_PlaneUpdateRate=1",
                        "PlayerPlaneUpdateRate=2", "ClockSyncRate=3"};
    const Lines base = {"StartOnGround=0", "NoAI=0", "AllowRespawn=0"};
    // Builds the expected order: section line, the three fixed lines, then the case's own tail.
    // Template lines that are kept come after the written ones.
    auto net = [&](Lines tail) {
        Lines all = {"[NETOPTION]"};
        all.insert(all.end(), base.begin(), base.end());
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    auto plus = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Lines templateRates = {"AI_PlaneUpdateRate=1", "PlayerPlaneUpdateRate=2",
                                 "ClockSyncRate=3"};
    struct Case {
        const char* name;
        IniRules rules;
        bool night;
        int sync;
        Lines expected;
    };
    // These rules write no TimeOfDay line, so the template's own stays whatever the night option
    // says. Sync 0 keeps the template's rates, while 1 and 2 mean 200/20/80 and 140/14/70; the
    // newest rules give 300/30/120 and 200/20/80 for the same two numbers.
    const IniRules early{.sync = SyncOptions::TemplateOr56KOrCable,
                         .timeOfDay = TimeOfDayRule::None,
                         .pcResolution = false};
    // Here the key can appear twice: the written TimeOfDay=3 comes first and the template's
    // TimeOfDay=2 follows.
    const IniRules keep{.timeOfDay = TimeOfDayRule::KeepTemplateLineToo};
    // Unlike None, which leaves the template's line in place, NoLine removes it and writes nothing
    // instead.
    const IniRules noLine{.timeOfDay = TimeOfDayRule::NoLine};
    const std::vector<Case> cases = {
        {"night", kNewest, true, 0,
         net({"TimeOfDay=3", "AI_PlaneUpdateRate=350", "PlayerPlaneUpdateRate=35",
              "ClockSyncRate=140"})},
        {"day, faster", kNewest, false, 1,
         net({"TimeOfDay=1", "AI_PlaneUpdateRate=300", "PlayerPlaneUpdateRate=30",
              "ClockSyncRate=120"})},
        {"no sync option", kNewest, false, -1, net({"TimeOfDay=1"})},
        {"template's TimeOfDay kept too", keep, true, -1,
         plus(net({"TimeOfDay=3"}), {"TimeOfDay=2"})},
        {"no TimeOfDay line at all", noLine, true, -1, net({})},
        {"early: template rates kept", early, true, 0,
         plus(net({}), plus({"TimeOfDay=2"}, templateRates))},
        {"early: 56K", early, false, 1,
         plus(net({"AI_PlaneUpdateRate=200", "PlayerPlaneUpdateRate=20", "ClockSyncRate=80"}),
              {"TimeOfDay=2"})},
        {"early: cable", early, false, 2,
         plus(net({"AI_PlaneUpdateRate=140", "PlayerPlaneUpdateRate=14", "ClockSyncRate=70"}),
              {"TimeOfDay=2"})},
    };
    for (const Case& c : cases) {
        IniOptions options = defaults();
        options.night = c.night;
        options.syncRate = c.sync;
        EXPECT_EQ(rebuild(tmpl, options, c.rules), c.expected) << c.name;
    }
}

TEST(IniRebuildTest, extraSquadsLineOnlyForZeroToFour) {
    // Goes one step past each end of the range. For -1 and 5 the template's ExtraSquads=3 is
    // dropped all the same, so the file ends up without that key.
    for (int squads = -1; squads <= 5; ++squads) {
        IniOptions options = defaults();
        options.extraSquads = squads;
        const Lines out = rebuild({"[EAW]", "ExtraSquads=3", "x=1"}, options);
        if (squads >= 0 && squads <= 4) {
            EXPECT_EQ(out, (Lines{"[EAW]", "ExtraSquads=" + std::to_string(squads), "x=1"}));
        } else {
            EXPECT_EQ(out, (Lines{"[EAW]", "x=1"})) << squads;
        }
    }
}

TEST(IniRebuildTest, appliesRemapSoundColourAndDisplayCodesOfTheChosenLine) {
    Lines tmpl = {"MUSICVOLUME=9", "DisplayInfoSetting=1", "[REMAP]"};
    // Each key carries its own position after "[REMAP]", so a count that is off by one would empty
    // a visibly wrong line.
    for (int k = 1; k <= 14; ++k) {
        tmpl.push_back("Key" + std::to_string(k) + "=" + std::to_string(k));
    }
    tmpl.insert(tmpl.end(), {"[DISPLAY]", "Hud1=1", "Title", "Hud2=2"});
    KeyControlState kc;
    kc.lineChosen = true;
    // The first field is the description and the others are codes. "12" empties the twelfth line
    // after "[REMAP]"; in "S75" the 7 picks the music volume and the remaining 5 is its value;
    // "C255" is the colour and "D3" the display setting.
    kc.line = {"No views", "12", "S75", "C255", "D3"};
    const IniRebuild out = rebuildEawIni(tmpl, defaults(), kNewest, kc);
    Lines expected = {"MUSICVOLUME=5", "DisplayInfoSetting=3", "[REMAP]"};
    for (int k = 1; k <= 14; ++k) {
        expected.push_back("Key" + std::to_string(k) + "=" + (k == 12 ? "" : std::to_string(k)));
    }
    // A line without "=" among the 30 after "[DISPLAY]" stays as it is.
    expected.insert(expected.end(), {"[DISPLAY]", "Hud1=255", "Title", "Hud2=255"});
    EXPECT_EQ(out.lines, expected);
    // The state keeps the template's display value apart from the applied one, so 1 is still known
    // although the file now says 3.
    EXPECT_EQ(out.keyControl.origDisplayInfo, "1");
    EXPECT_EQ(out.keyControl.dispLab, "3");
    EXPECT_EQ(out.keyControl.hudLab, "255");
    EXPECT_FALSE(out.keyControl.applyRow);
}

// Only seven lines follow "[DISPLAY]" in kTemplate, so the thirty run on through "[SOUND]" to the
// end. The colour wins over the other codes: MusicVol ends as 7 and not 5, DisplayInfoSetting as 7
// and not 3. "[SOUND]" has no "=" and is left alone.
TEST(IniRebuildTest, theColourAlsoOverwritesSoundAndDisplayLinesAmongTheThirty) {
    KeyControlState kc;
    kc.lineChosen = true;
    kc.line = {"desc", "2", "S75", "C7", "D3"};
    const Lines out = rebuild(kTemplate, defaults(), kNewest, kc);
    EXPECT_TRUE(has(out, "Map="));  // second kept line after "[REMAP]"
    EXPECT_TRUE(has(out, "HudRed=7"));
    EXPECT_TRUE(has(out, "SoundQuality=7"));
    EXPECT_TRUE(has(out, "MusicVol=7"));
    EXPECT_TRUE(has(out, "[SOUND]"));
    EXPECT_TRUE(has(out, "DisplayInfoSetting=7"));
    EXPECT_TRUE(has(out, "Width=800"));  // the inserted lines are not counted
}

TEST(IniRebuildTest, theColourReachesExactlyThirtyKeptLines) {
    Lines tmpl = {"[DISPLAY]"};
    for (int k = 1; k <= 31; ++k) {
        tmpl.push_back("H" + std::to_string(k) + "=0");
    }
    KeyControlState kc;
    kc.hudLab = "9";  // a colour shown before applies without any line being applied
    const Lines out = rebuild(tmpl, defaults(), kNewest, kc);
    // "[DISPLAY]" is at index 0, so index 30 is the thirtieth line after it and index 31 the first
    // one out of reach.
    EXPECT_EQ(out[30], "H30=9");
    EXPECT_EQ(out[31], "H31=0");
}

TEST(IniRebuildTest, codesWithoutATargetChangeNothing) {
    // DisplayInfoSetting has to be here: in a template without it a chosen line is applied only on
    // request, and the cases would then pass without trying their codes.
    const Lines tmpl = {"[REMAP]", "A=1", "NoEquals", "[DISPLAY]", "B=2", "DisplayInfoSetting=4"};
    struct Case {
        const char* name;
        Lines tmpl;
        KeyControlLine line;
    };
    const std::vector<Case> cases = {
        {"remap beyond the last line", tmpl, {"d", "99"}},
        {"remap line without =", tmpl, {"d", "2"}},
        {"no [REMAP line", {"A=1", "B=2", "DisplayInfoSetting=4"}, {"d", "1"}},
        {"sound target missing", tmpl, {"d", "S75"}},
        {"S without a digit", tmpl, {"d", "Sx5", "S"}},
        {"empty and non-numeric fields", tmpl, {"d", "", "abc", "0", "-1", " 1", "1x"}},
        {"lower-case codes", tmpl, {"d", "c5", "d6", "s75"}},
    };
    for (const Case& c : cases) {
        KeyControlState kc;
        kc.lineChosen = true;
        kc.line = c.line;
        EXPECT_EQ(rebuild(c.tmpl, defaults(), kNewest, kc), c.tmpl) << c.name;
    }
}

TEST(IniRebuildTest, markersAreCaseBlindAndTheLastOneCounts) {
    const Lines tmpl = {
        "[remap1]", "A=1", "[Remap2]", "B=2", "soundq=1", "SoundQ=2", "displayinfosetting=8"};
    KeyControlState kc;
    kc.lineChosen = true;
    // "S1x" picks the SoundQ line with its digit and copies the rest as text, so a value need not
    // be a number. The display key is found in any letter case but written back in its fixed
    // spelling.
    kc.line = {"d", "1", "S1x"};
    const IniRebuild out = rebuildEawIni(tmpl, defaults(), kNewest, kc);
    EXPECT_EQ(out.lines, (Lines{"[remap1]", "A=1", "[Remap2]", "B=", "soundq=1", "SoundQ=x",
                                "DisplayInfoSetting=8"}));
    EXPECT_EQ(out.keyControl.origDisplayInfo, "8");
}

TEST(IniRebuildTest, aTemplateWithoutDisplayInfoAppliesTheLineOnlyOnRequest) {
    const Lines tmpl = {"[REMAP]", "A=1", "[DISPLAY]", "B=2"};
    KeyControlState chosen;
    chosen.lineChosen = true;
    chosen.line = {"d", "1", "C5", "D2"};
    // The labels hold what an earlier rebuild would have left: colour 5 and display value 2 are
    // already shown.
    chosen.hudLab = "5";
    chosen.origDisplayInfo = "old";
    chosen.dispLab = "2";
    // Chosen but not requested: the remap is not applied, the colour shown before still is.
    const IniRebuild plain = rebuildEawIni(tmpl, defaults(), kNewest, chosen);
    EXPECT_EQ(plain.lines, (Lines{"[REMAP]", "A=1", "[DISPLAY]", "B=5"}));
    EXPECT_EQ(plain.keyControl.dispLab, "2");
    EXPECT_EQ(plain.keyControl.origDisplayInfo, "old");

    KeyControlState requested = chosen;
    // A request lasts for one rebuild. The flag comes back false, so passing the returned state on
    // does not apply the line again. "D2" has no line to change here.
    requested.applyRow = true;
    const IniRebuild applied = rebuildEawIni(tmpl, defaults(), kNewest, requested);
    EXPECT_EQ(applied.lines, (Lines{"[REMAP]", "A=", "[DISPLAY]", "B=5"}));
    EXPECT_FALSE(applied.keyControl.applyRow);
}

// A display value left from an earlier line must not leak into the file: the label's 3 gives way
// to the template's 1, in the lines and in the returned state.
TEST(IniRebuildTest, withoutAChosenLineTheTemplatesDisplayValueIsWritten) {
    KeyControlState kc;
    kc.dispLab = "3";  // from a line shown before, but not applied now
    const IniRebuild out =
        rebuildEawIni({"DisplayInfoSetting=1", "[DISPLAY]", "X=1"}, defaults(), kNewest, kc);
    EXPECT_EQ(out.lines, (Lines{"DisplayInfoSetting=1", "[DISPLAY]", "X=1"}));
    EXPECT_EQ(out.keyControl.dispLab, "1");
    EXPECT_EQ(out.keyControl.hudLab, "");
}

// Options are written only after a section line, so a template without lines yields none, even
// with a resolution and squads set.
TEST(IniRebuildTest, anEmptyTemplateGivesAnEmptyFile) {
    EXPECT_TRUE(rebuild({}, defaults()).empty());
    // An empty last line of the template stays, so the file ends with an empty line.
    EXPECT_EQ(platform::joinLinesCrLf(rebuild({"a=1", ""}, defaults())), "a=1\r\n\r\n");
}

// The first edition's key-control boxes: a template whose lines after the last "[REMAP"
// line are "Key<n>=k<n>", n counting from that line.
Lines remapTemplate() {
    Lines lines = {"[Remap old]", "Early=e", "[EAW]", "ExtraSquads=0", "[REMAP]"};
    for (int n = 1; n <= 120; ++n) {
        lines.push_back("Key" + std::to_string(n) + "=k" + std::to_string(n));
    }
    // Five lines stand before Key1, so Key n is at index 5 + n - 1. This replaces Key40, at index
    // 44, with a line that cannot be cleared.
    lines[5 + 40 - 1] = "NoEquals40";
    lines.push_back("DisplayInfoSetting=1");
    return lines;
}

// Each box is one bit of keyBoxes and stands for fixed positions after the last "[REMAP" line,
// whatever keys are found there. Position 40 is missing from the list of bit 0 because that line
// has no "=".
TEST(IniRebuildTest, keyControlBoxesClearTheirBindingsAfterTheLastRemapLine) {
    struct Case {
        int boxes;
        std::vector<int> cleared;
    };
    const Case cases[] = {
        {0, {}},
        {1 << 1, {34}},
        {1 << 2, {29}},
        {1 << 3, {102}},
        // "Enemy Icons/Padlock" and "Friendly Icons/Padlock" share lines 32 and 33.
        {1 << 6, {100, 101, 32, 33}},
        {1 << 4, {103, 104, 105, 32, 33}},
        {1 << 5, {106, 107, 108, 109}},
        {1 << 0, {35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 46}},
        {1 << 7, {112, 113, 114, 115, 116}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes);
        IniOptions options;
        options.keyBoxes = c.boxes;
        const Lines out = rebuild(remapTemplate(), options);
        for (int n = 1; n <= 120; ++n) {
            const std::string key = "Key" + std::to_string(n) + "=";
            if (n == 40) {
                continue;
            }
            const bool cleared =
                std::find(c.cleared.begin(), c.cleared.end(), n) != c.cleared.end();
            // Checks the untouched keys as well, so a box that clears one line too many fails just
            // like one that misses a line.
            EXPECT_TRUE(has(out, cleared ? key : key + "k" + std::to_string(n))) << n;
        }
        // A line without "=" stays as it is; the earlier remap section is not counted from.
        EXPECT_TRUE(has(out, "NoEquals40"));
        EXPECT_TRUE(has(out, "Early=e"));
        // Bit 7 is the one box that also changes the display value, from 1 to 225.
        EXPECT_TRUE(
            has(out, c.boxes == 1 << 7 ? "DisplayInfoSetting=225" : "DisplayInfoSetting=1"));
    }
}

}  // namespace
}  // namespace zek::app
