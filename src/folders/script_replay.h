#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"

namespace zek::folders {

// Running an AutoScript or a complete set replays its entries against the three grids of the
// main window, as if the player clicked the rows one by one: the folder grid (add-on folders),
// the skin grid and the grid of alternative aircraft. The grids' own handlers do the loading;
// each runs to its end, with its own rewrite of the loaded state, before the next row is
// looked at, so a later entry sees what an earlier one changed.

/// The grids a replay works on.
enum class ReplayGrid { Folders, Skins, Aircraft };

/// How an aircraft row is installed: by the grid's own double-click, or by choosing it as a
/// flight model (what a complete set does).
enum class AircraftInstall { GridDoubleClick, SelectFlightModel };

/// The main window as a replay sees it. Rows are numbered as the grids number them: row 0 is
/// the header, rows 1 to rows() - 1 hold the names. Every call may change every grid.
class ReplayTarget {
  public:
    virtual ~ReplayTarget() = default;

    virtual int rows(ReplayGrid grid) const = 0;
    /// The name a row shows: a folder's name, a skin folder's, an aircraft folder's.
    virtual std::string name(ReplayGrid grid, int row) const = 0;
    /// True while the row is loaded (a folder or skin) or installed (an aircraft).
    virtual bool marked(ReplayGrid grid, int row) const = 0;
    /// Makes the row its grid's current row.
    virtual void makeCurrent(ReplayGrid grid, int row) = 0;
    /// Runs the click of the current row of the folder or skin grid: loads it, or unloads a
    /// loaded one.
    virtual void toggleCurrent(ReplayGrid grid) = 0;
    /// Paints the current aircraft row as installed and installs it.
    virtual void installCurrentAircraft(AircraftInstall how) = 0;
    /// True while the frame of alternative aircraft is shown.
    virtual bool aircraftShown() const = 0;
    /// Shows the frame of alternative aircraft.
    virtual void showAircraft() = 0;
    /// Rewrites the loaded list and the loaded-state file.
    virtual void writeLoadedState() = 0;
    /// "Reset All".
    virtual void resetAll() = 0;
    /// Sets the AI code and makes the guest mission files.
    virtual void applyAiCode(std::string_view code) = 0;
    /// Selects the key control of that caption.
    virtual void selectKeyControl(std::string_view selection) = 0;
};

/// How entries are compared with the names of the grids.
enum class ReplayKey {
    Exact,          ///< every character, letter case included
    CaseBlind,      ///< case-blind altogether
    FirstCharExact  ///< the first character exact (the code letter), the rest case-blind
};

/// The key of a text under the newest comparison: its first character unchanged, the rest
/// upper-cased.
std::string replayKey(std::string_view text);

/// True when an entry names a row of that name under the comparison.
bool entryMatches(std::string_view entry, std::string_view rowName, ReplayKey key);

/// The rules of one replay.
struct ReplayRules {
    ReplayKey key = ReplayKey::FirstCharExact;
    /// A loaded row of the name is clicked too (and so unloaded); an installed aircraft row is
    /// installed again.
    bool togglesLoadedRows = false;
    /// The folder and skin passes end at their first load.
    bool stopsAtFirstLoad = true;
    /// Only entries beginning with a capital "P" are tried against the aircraft grid.
    bool aircraftOnlyForP = true;
    /// The aircraft grid is tried only while its frame is shown.
    bool aircraftOnlyWhileShown = false;
    /// Each entry's aircraft pass first shows the frame (which is shown already).
    bool showsAircraftBeforePass = false;
    AircraftInstall install = AircraftInstall::GridDoubleClick;
    /// After the last entry the frame of alternative aircraft is shown, whatever is loaded.
    bool showsAircraftAtEnd = true;
    /// Entries "AI" + an 8-digit code and "KC" + a key-control selection are applied.
    bool appliesAiAndKcLines = false;

    /// The rules of "OK load it!" in an edition whose runner is `runner`.
    static ReplayRules autoScript(AutoScriptRunner runner, bool keepsAiAndKc);
    /// The rules of loading a complete set.
    static ReplayRules completeSet(bool keepsAiAndKc);
};

/// The AI code of an entry "AI" + 8 digits; empty for any other entry.
std::string aiCodeOfLine(std::string_view entry);
/// The key-control selection of an entry "KC" + a selection; empty for any other entry.
std::string keyControlOfLine(std::string_view entry);

/// Runs the entries against the grids: for each entry in order the folder pass, the skin pass
/// and the aircraft pass of the rules, then the loaded state is written once more. An empty
/// list does nothing at all; an entry that names no row is passed over.
void replayEntries(const std::vector<std::string>& entries, ReplayTarget& target,
                   const ReplayRules& rules);

/// Loads a complete set: "Reset All" first when `resetFirst` (even when there are no
/// entries), then the entries as replayEntries runs them.
void loadCompleteSet(const std::vector<std::string>& entries, ReplayTarget& target, bool resetFirst,
                     const ReplayRules& rules);

}  // namespace zek::folders
