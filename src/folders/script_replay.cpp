#include "folders/script_replay.h"

#include <algorithm>

#include "platform/text/basic.h"

namespace zek::folders {

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The folder and skin passes: every row of the name becomes the current row; an unloaded one
// (any one, where loaded rows are toggled too) is clicked.
// The grid's size is asked again only after a call that may change it.
void rowPass(std::string_view entry, ReplayGrid grid, ReplayTarget& target,
             const ReplayRules& rules) {
    int rows = target.rows(grid);
    for (int row = 1; row < rows; ++row) {
        if (!entryMatches(entry, target.name(grid, row), rules.key)) {
            continue;
        }
        target.makeCurrent(grid, row);
        if (rules.togglesLoadedRows || !target.marked(grid, row)) {
            target.toggleCurrent(grid);
            if (rules.stopsAtFirstLoad) {
                return;
            }
        }
        rows = target.rows(grid);
    }
}

void aircraftPass(std::string_view entry, ReplayTarget& target, const ReplayRules& rules) {
    if (rules.aircraftOnlyForP && entry.front() != 'P') {
        return;
    }
    if (rules.aircraftOnlyWhileShown && !target.aircraftShown()) {
        return;
    }
    if (rules.showsAircraftBeforePass) {
        target.showAircraft();
    }
    int rows = target.rows(ReplayGrid::Aircraft);
    for (int row = 1; row < rows; ++row) {
        if (!entryMatches(entry, target.name(ReplayGrid::Aircraft, row), rules.key)) {
            continue;
        }
        if (rules.togglesLoadedRows || !target.marked(ReplayGrid::Aircraft, row)) {
            target.makeCurrent(ReplayGrid::Aircraft, row);
            target.installCurrentAircraft(rules.install);
            rows = target.rows(ReplayGrid::Aircraft);
        }
    }
}

}  // namespace

std::string replayKey(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    return std::string(1, text.front()) + platform::upperAnsi(text.substr(1));
}

bool entryMatches(std::string_view entry, std::string_view rowName, ReplayKey key) {
    if (entry.empty()) {
        return false;
    }
    switch (key) {
        case ReplayKey::Exact:
            return entry == rowName;
        case ReplayKey::CaseBlind:
            return platform::equalsNoCase(entry, rowName);
        case ReplayKey::FirstCharExact:
            // replayKey(entry) == replayKey(rowName), without making either key.
            return entry.size() == rowName.size() && entry.front() == rowName.front() &&
                   platform::equalsNoCase(entry.substr(1), rowName.substr(1));
    }
    return false;
}

// Policy: the runner's form decides how entries are compared and what a match does.
// - ZEKSelect03 compares exactly and clicks every row of the name, loaded or not, so an entry
//   naming a loaded folder unloads it; every entry is tried against the aircraft grid.
// - The editions up to September 2004 compare exactly, load every unloaded row of the name and
//   try the aircraft grid only while its frame is shown.
// - ZEKSelect08 compares case-blind, loads every unloaded row of the name and tries "P"
//   entries on the aircraft grid while its frame is shown.
// - The newest form keeps the code letter exact, loads the first unloaded row of the name and
//   tries every "P" entry on the aircraft grid; the frame is shown at the end.
// The early selection screen has no grids; its editions get the exact rules.
ReplayRules ReplayRules::autoScript(AutoScriptRunner runner, bool keepsAiAndKc) {
    ReplayRules rules;
    rules.appliesAiAndKcLines = keepsAiAndKc;
    switch (runner) {
        case AutoScriptRunner::Toggle03:
            rules.key = ReplayKey::Exact;
            rules.togglesLoadedRows = true;
            rules.stopsAtFirstLoad = false;
            rules.aircraftOnlyForP = false;
            rules.showsAircraftAtEnd = false;
            break;
        case AutoScriptRunner::SingleClickReplay01:
        case AutoScriptRunner::Replay02:
        case AutoScriptRunner::LoadUnloaded0407:
            rules.key = ReplayKey::Exact;
            rules.stopsAtFirstLoad = false;
            rules.aircraftOnlyForP = false;
            rules.aircraftOnlyWhileShown = true;
            rules.showsAircraftAtEnd = false;
            break;
        case AutoScriptRunner::CaseBlind08:
            rules.key = ReplayKey::CaseBlind;
            rules.stopsAtFirstLoad = false;
            rules.aircraftOnlyWhileShown = true;
            break;
        case AutoScriptRunner::Newest:
            break;
    }
    return rules;
}

// Policy: a complete set keeps the code letter exact like the newest runner, but loads every
// unloaded row of a name, tries every entry on the aircraft grid while its frame is shown and
// installs through the flight-model choice; the frame is not shown at the end.
ReplayRules ReplayRules::completeSet(bool keepsAiAndKc) {
    ReplayRules rules;
    rules.stopsAtFirstLoad = false;
    rules.aircraftOnlyForP = false;
    rules.aircraftOnlyWhileShown = true;
    rules.showsAircraftBeforePass = true;
    rules.install = AircraftInstall::SelectFlightModel;
    rules.showsAircraftAtEnd = false;
    rules.appliesAiAndKcLines = keepsAiAndKc;
    return rules;
}

std::string aiCodeOfLine(std::string_view entry) {
    if (entry.size() != 10 || entry.substr(0, 2) != "AI" || !allDigits(entry.substr(2))) {
        return {};
    }
    return std::string(entry.substr(2));
}

std::string keyControlOfLine(std::string_view entry) {
    if (entry.size() <= 2 || entry.substr(0, 2) != "KC") {
        return {};
    }
    return std::string(entry.substr(2));
}

void replayEntries(const std::vector<std::string>& entries, ReplayTarget& target,
                   const ReplayRules& rules) {
    if (entries.empty()) {
        return;
    }
    for (const std::string& entry : entries) {
        if (entry.empty()) {
            continue;
        }
        if (rules.appliesAiAndKcLines) {
            if (const std::string code = aiCodeOfLine(entry); !code.empty()) {
                target.applyAiCode(code);
            } else if (const std::string kc = keyControlOfLine(entry); !kc.empty()) {
                target.selectKeyControl(kc);
            }
        }
        rowPass(entry, ReplayGrid::Folders, target, rules);
        rowPass(entry, ReplayGrid::Skins, target, rules);
        aircraftPass(entry, target, rules);
    }
    target.writeLoadedState();
    if (rules.showsAircraftAtEnd) {
        target.showAircraft();
    }
}

void loadCompleteSet(const std::vector<std::string>& entries, ReplayTarget& target, bool resetFirst,
                     const ReplayRules& rules) {
    if (resetFirst) {
        target.resetAll();
    }
    replayEntries(entries, target, rules);
}

}  // namespace zek::folders
