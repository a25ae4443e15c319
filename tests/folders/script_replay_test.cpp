/*
 * Runs the replay functions against an in-memory window and compares the log of what they did with
 * an expected list. A test builds the window, may mark rows as loaded beforehand, picks the rules
 * of one edition and hands over a list of entries. The replay reads the rows through the
 * ReplayTarget interface, makes one current and toggles or installs it, while the window changes
 * its own grids and appends to its log. Since the log keeps order, the tests fix not just which
 * actions happen but also when, including the closing write and show.
 */
#include "folders/script_replay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "folders/code_letter_rules.h"

namespace zek::folders {
namespace {

using Log = std::vector<std::string>;

// The main window's three grids as a replay sees them. Folder clicks follow the code-letter
// rules of the newest edition; loading an F folder that has aircraft fills the aircraft grid
// and shows its frame, as the folder grid does. Every action is logged.
class FakeWindow : public ReplayTarget {
  public:
    // The mark means loaded, switched on or installed, depending on the grid. A braced name alone
    // gives an unmarked row.
    struct Row {
        std::string name;
        bool marked = false;
    };

    std::vector<Row> folders;
    std::vector<Row> skins;
    std::vector<Row> aircraft;
    // Maps a folder name to the aircraft it brings. A folder without an entry here leaves the
    // aircraft grid alone.
    std::map<std::string, std::vector<std::string>> aircraftOf;
    bool frameShown = false;
    Log log;

    // One more than the data, because row 0 holds none: seven folders give 8, with usable rows 1
    // to 7. The other accessors subtract 1 again, and at() throws for row 0 instead of reading
    // outside the vector.
    int rows(ReplayGrid grid) const override { return static_cast<int>(list(grid).size()) + 1; }
    std::string name(ReplayGrid grid, int row) const override {
        return list(grid).at(row - 1).name;
    }
    bool marked(ReplayGrid grid, int row) const override { return list(grid).at(row - 1).marked; }
    // Remembers one row per grid. toggleCurrent and installCurrentAircraft act on that row, so
    // this has to come before them.
    void makeCurrent(ReplayGrid grid, int row) override { current_[static_cast<int>(grid)] = row; }

    void toggleCurrent(ReplayGrid grid) override {
        const int row = current_[static_cast<int>(grid)];
        if (grid == ReplayGrid::Skins) {
            Row& skin = skins.at(row - 1);
            skin.marked = !skin.marked;
            log.push_back((skin.marked ? "skin+ " : "skin- ") + skin.name);
            return;
        }
        // The rules get a copy of names and marks taken before anything changes, so the decision
        // rests on the state at the moment of the click.
        std::vector<FolderRow> view;
        for (const Row& r : folders) {
            view.push_back({r.name, r.marked});
        }
        const ToggleDecision decision =
            decideToggle(view, static_cast<std::size_t>(row - 1), CodeLetterOptions{});
        // The replaced folder has to go first: unload empties the aircraft grid, and after the
        // load it would wipe the aircraft just added.
        if (decision.replaced) {
            unload(folders.at(*decision.replaced));
        }
        Row& clicked = folders.at(row - 1);
        if (decision.action == ToggleDecision::Action::Unload) {
            unload(clicked);
            return;
        }
        clicked.marked = true;
        log.push_back("load " + clicked.name);
        if (auto it = aircraftOf.find(clicked.name); it != aircraftOf.end()) {
            // Old rows go together with their install marks, and the new ones start unmarked.
            aircraft.clear();
            for (const std::string& a : it->second) {
                aircraft.push_back({a});
            }
            frameShown = true;
        }
    }

    // Sets the mark instead of flipping it, so installing a marked row again is still logged. The
    // verb tells the two install modes apart.
    void installCurrentAircraft(AircraftInstall how) override {
        Row& row = aircraft.at(current_[static_cast<int>(ReplayGrid::Aircraft)] - 1);
        row.marked = true;
        log.push_back((how == AircraftInstall::SelectFlightModel ? "choose " : "install ") +
                      row.name);
    }
    bool aircraftShown() const override { return frameShown; }
    void showAircraft() override {
        frameShown = true;
        log.push_back("show");
    }
    void writeLoadedState() override { log.push_back("write"); }
    void resetAll() override {
        for (Row& r : folders) {
            r.marked = false;
        }
        for (Row& r : skins) {
            r.marked = false;
        }
        aircraft.clear();
        frameShown = false;
        log.push_back("reset");
    }
    void applyAiCode(std::string_view code) override { log.push_back("AI " + std::string(code)); }
    void selectKeyControl(std::string_view selection) override {
        log.push_back("KC " + std::string(selection));
    }

  private:
    const std::vector<Row>& list(ReplayGrid grid) const {
        switch (grid) {
            case ReplayGrid::Folders:
                return folders;
            case ReplayGrid::Skins:
                return skins;
            case ReplayGrid::Aircraft:
                break;
        }
        return aircraft;
    }
    // Touches the aircraft grid just for a folder listed in aircraftOf: unloading G-Water leaves
    // the aircraft of F-Set in place.
    void unload(Row& row) {
        row.marked = false;
        log.push_back("unload " + row.name);
        if (aircraftOf.contains(row.name)) {
            aircraft.clear();
            frameShown = false;
        }
    }

    // Indexed by the numeric value of ReplayGrid, which must therefore stay within 0 to 2. A 0
    // means that no row has been made current yet.
    int current_[3] = {0, 0, 0};
};

// G-Water and P-Spit occur twice, which separates rules that take the first fitting row from rules
// that take every one. Index and grid row differ by one: folders[3], the first G-Water, is grid
// row 4.
FakeWindow window() {
    FakeWindow w;
    w.folders = {{"F-Set"},   {"F-Other"}, {"G-Clouds"}, {"G-Water"},
                 {"G-Water"}, {"T-Alps"},  {"T-Desert"}};
    w.skins = {{"Spitfire Blue"}, {"Bf109 Grey"}};
    w.aircraftOf["F-Set"] = {"P-Spit", "P-Hurri", "P-Spit"};
    return w;
}

// The false switches off the AI and KC lines.
const ReplayRules kNewest = ReplayRules::autoScript(AutoScriptRunner::Newest, false);

TEST(ScriptReplay, TheCodeLetterStaysExactAndTheRestIsCaseBlind) {
    struct Case {
        const char* entry;
        const char* row;
        bool exact, caseBlind, firstExact;
    };
    // FirstCharExact accepts F-SET for F-Set but not f-set, since the letter in front must agree
    // in case. A trailing blank counts as a difference, and an empty entry fits nothing, not even
    // an empty row. Bytes C9 and E9 are the capital and small e with acute in Windows Latin text,
    // so case folding reaches beyond ASCII.
    const Case cases[] = {
        {"F-Set", "F-Set", true, true, true},
        {"F-SET", "F-Set", false, true, true},
        {"f-set", "F-Set", false, true, false},
        {"f-Set", "F-Set", false, true, false},
        {"F-Set ", "F-Set", false, false, false},
        {"F-S\xC9T", "F-S\xE9t", false, true, true},
        {"", "", false, false, false},
        {"", "F-Set", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entryMatches(c.entry, c.row, ReplayKey::Exact), c.exact) << c.entry;
        EXPECT_EQ(entryMatches(c.entry, c.row, ReplayKey::CaseBlind), c.caseBlind) << c.entry;
        EXPECT_EQ(entryMatches(c.entry, c.row, ReplayKey::FirstCharExact), c.firstExact) << c.entry;
    }
    // The first character is kept and the rest upper-cased, so f-Set and F-Set get different keys.
    EXPECT_EQ(replayKey("f-Set"), "f-SET");
}

TEST(ScriptReplay, NewestLoadsTheFirstUnloadedRowOfEachEntryInOrder) {
    FakeWindow w = window();
    w.folders[3].marked = true;  // the first G-Water row
    // The small f keeps F-Set out. The first G-WATER skips the loaded row and takes the second;
    // the last G-Water finds both loaded and does nothing. An entry that fits no row is passed
    // over.
    replayEntries({"f-set", "G-WATER", "T-Alps", "Bf109 grey", "nothing", "G-Clouds", "G-Water"}, w,
                  kNewest);
    EXPECT_EQ(w.log, (Log{"load G-Water", "load T-Alps", "skin+ Bf109 Grey", "load G-Clouds",
                          "write", "show"}));
    EXPECT_TRUE(w.folders[3].marked);
    EXPECT_TRUE(w.folders[4].marked);
}

TEST(ScriptReplay, NewestLetsALaterEntryReplaceAnEarlierOneByTheCodeLetter) {
    FakeWindow w = window();
    replayEntries({"F-Set", "F-Other", "F-Other"}, w, kNewest);
    // The repeated F-Other finds its row loaded and is skipped; toggling it would have unloaded it
    // again.
    EXPECT_EQ(w.log, (Log{"load F-Set", "unload F-Set", "load F-Other", "write", "show"}));
}

TEST(ScriptReplay, NewestTriesOnlyPEntriesOnTheAircraftAndInstallsEveryRowOfTheName) {
    FakeWindow w = window();
    // The leading P-Spit meets an empty aircraft grid, because F-Set has not loaded yet. P-SPIT
    // then fits both P-Spit rows, while p-Hurri fails on its small p and "P-Hurri 3" on its extra
    // characters.
    replayEntries({"P-Spit", "F-Set", "P-SPIT", "p-Hurri", "P-Hurri 3", "P-Hurri"}, w, kNewest);
    EXPECT_EQ(w.log, (Log{"load F-Set", "install P-Spit", "install P-Spit", "install P-Hurri",
                          "write", "show"}));
}

TEST(ScriptReplay, NewestInstallsAircraftWhileTheirFrameIsHidden) {
    FakeWindow w = window();
    // Filled directly rather than through a folder, so frameShown stays false.
    w.aircraft = {{"P-Spit"}};
    replayEntries({"P-Spit"}, w, kNewest);
    EXPECT_EQ(w.log, (Log{"install P-Spit", "write", "show"}));
}

TEST(ScriptReplay, AnEmptyListDoesNothingAndEmptyEntriesMatchNothing) {
    FakeWindow w = window();
    w.folders.push_back({""});
    replayEntries({}, w, kNewest);
    EXPECT_TRUE(w.log.empty());
    // A list with entries ends in write and show even when none of them fits; an empty list skips
    // both.
    replayEntries({"", ""}, w, kNewest);
    EXPECT_EQ(w.log, (Log{"write", "show"}));
}

TEST(ScriptReplay, June2004TogglesEveryRowOfTheNameLoadedOrNot) {
    const ReplayRules rules = ReplayRules::autoScript(AutoScriptRunner::Toggle03, false);
    FakeWindow w = window();
    w.folders[3].marked = true;  // the first G-Water row
    w.aircraft = {{"P-Spit"}, {"X-Spit"}};
    w.aircraft[0].marked = true;
    // Both G-Water rows flip, so the marked one unloads and the other loads. P-Spit is installed
    // although marked and with its frame hidden. F-SET fits nothing, because names compare exactly
    // here.
    replayEntries({"G-Water", "Spitfire Blue", "P-Spit", "F-SET"}, w, rules);
    EXPECT_EQ(w.log, (Log{"unload G-Water", "load G-Water", "skin+ Spitfire Blue", "install P-Spit",
                          "write"}));
}

TEST(ScriptReplay, UpToSeptember2004EveryUnloadedRowLoadsAndAircraftWaitForTheirFrame) {
    const ReplayRules rules = ReplayRules::autoScript(AutoScriptRunner::LoadUnloaded0407, false);
    FakeWindow w = window();
    w.aircraft = {{"P-Spit"}};  // frame hidden: not tried
    // Loading F-Set shows the frame, so the same P-Spit entry that was passed over at the start
    // now installs two rows. The small f-set in between fits nothing.
    replayEntries({"P-Spit", "G-Water", "f-set", "F-Set", "P-Spit", "P-Hurri"}, w, rules);
    EXPECT_EQ(w.log, (Log{"load G-Water", "load G-Water", "load F-Set", "install P-Spit",
                          "install P-Spit", "install P-Hurri", "write"}));
}

TEST(ScriptReplay, May2005ComparesCaseBlindAndTriesPEntriesWhileTheFrameIsShown) {
    const ReplayRules rules = ReplayRules::autoScript(AutoScriptRunner::CaseBlind08, false);
    FakeWindow w = window();
    // P-spit comes before F-Set has shown the frame, and p-spit lacks the capital P, so neither
    // installs. Folder entries ignore case in the first letter too: g-clouds loads G-Clouds.
    replayEntries({"P-spit", "f-set", "P-hurri", "p-spit", "g-clouds", "G-WATER"}, w, rules);
    EXPECT_EQ(w.log, (Log{"load F-Set", "install P-Hurri", "load G-Clouds", "load G-Water",
                          "load G-Water", "write", "show"}));
}

TEST(ScriptReplay, AiAndKeyControlLinesApplyOnlyWhereTheEditionKeepsThem) {
    // AI01020304 and "KCMy keys" are passed on without their two-letter prefix. AI123 and the bare
    // KC cause no action under any of the three rule sets below.
    const std::vector<std::string> entries = {"G-Clouds", "AI01020304", "KCMy keys", "AI123", "KC"};
    FakeWindow w = window();
    replayEntries(entries, w, ReplayRules::autoScript(AutoScriptRunner::Newest, true));
    EXPECT_EQ(w.log, (Log{"load G-Clouds", "AI 01020304", "KC My keys", "write", "show"}));

    FakeWindow plain = window();
    replayEntries(entries, plain, kNewest);
    EXPECT_EQ(plain.log, (Log{"load G-Clouds", "write", "show"}));

    FakeWindow set = window();
    loadCompleteSet(entries, set, false, ReplayRules::completeSet(true));
    EXPECT_EQ(set.log, (Log{"load G-Clouds", "AI 01020304", "KC My keys", "write"}));
}

TEST(CompleteSetLoad, ResetsFirstWhenAskedEvenWithoutEntries) {
    const ReplayRules rules = ReplayRules::completeSet(false);
    FakeWindow w = window();
    w.folders[0].marked = true;
    loadCompleteSet({}, w, true, rules);
    // The reset alone is logged: without entries there is no write after it.
    EXPECT_EQ(w.log, (Log{"reset"}));
    EXPECT_FALSE(w.folders[0].marked);

    FakeWindow untouched = window();
    loadCompleteSet({}, untouched, false, rules);
    EXPECT_TRUE(untouched.log.empty());
}

TEST(CompleteSetLoad, WithAndWithoutResetBeforeLoading) {
    const ReplayRules rules = ReplayRules::completeSet(false);
    // The first two entries fit no row and pass without effect. G-Water loads both of its rows.
    const std::vector<std::string> entries = {"My set", "***** Folders", "T-Alps", "G-Water"};

    FakeWindow kept = window();
    kept.folders[2].marked = true;  // G-Clouds stays loaded beside the set
    loadCompleteSet(entries, kept, false, rules);
    EXPECT_EQ(kept.log, (Log{"load T-Alps", "load G-Water", "load G-Water", "write"}));
    EXPECT_TRUE(kept.folders[2].marked);

    FakeWindow reset = window();
    reset.folders[2].marked = true;
    loadCompleteSet(entries, reset, true, rules);
    EXPECT_EQ(reset.log.front(), "reset");
    EXPECT_FALSE(reset.folders[2].marked);
    // The reset comes before the loading, so rows named by the set end up marked while G-Clouds
    // does not.
    EXPECT_TRUE(reset.folders[3].marked);
}

TEST(CompleteSetLoad, AircraftBeforeTheirFlightModelSetInstallNothing) {
    FakeWindow w = window();
    loadCompleteSet({"P-Hurri", "F-Set", "P-Spit", "Spitfire Blue"}, w, false,
                    ReplayRules::completeSet(false));
    // P-Hurri precedes F-Set and finds no aircraft. From F-Set on, three entries give three shows:
    // after the folder load, before the choosing and after the skin. The fake logs a show even
    // when the frame is already visible.
    EXPECT_EQ(w.log, (Log{"load F-Set", "show", "show", "choose P-Spit", "choose P-Spit",
                          "skin+ Spitfire Blue", "show", "write"}));
}

}  // namespace
}  // namespace zek::folders
