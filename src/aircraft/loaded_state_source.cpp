/*
 * Carries loaded skins and aircraft between the window's grids and the shared loaded state, in
 * both directions. The constructor adds the object to the window's list of sources; contribute
 * then writes names out of the grids, and replay turns lines of names back into marks and
 * installations. The two grid helpers are looked up on every call and their part is skipped when
 * the lookup finds nothing, while page_ is a reference held from construction. Replaying an
 * aircraft moves the grid's current row and runs the window's selection step, so it does more than
 * colour cells.
 */
#include "aircraft/loaded_state_source.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "aircraft/aircraft_grid_rows.h"
#include "aircraft/skin_grid.h"
#include "aircraft/skin_selection_page.h"
#include "core/program.h"

namespace zek::aircraft {

namespace {

constexpr std::int64_t kLoadedColour = platform::rgb(192, 255, 192);
constexpr std::int64_t kSkinLoadedColour = platform::rgb(255, 224, 192);

using RowsByName = std::unordered_map<std::string, std::vector<int>>;

}  // namespace

LoadedSkinsAndAircraft::LoadedSkinsAndAircraft(core::MainWindow& window, SkinSelectionPage& page)
    : core::Behaviour(window), page_(page) {
    window.loadedStateSources.add(*this);
}

void LoadedSkinsAndAircraft::contribute(core::LoadedState& state) {
    // Each F name clears the list's selection on its own pass before selecting its match, so with
    // several such names the last one decides. If that last name is not in the list, no row stays
    // selected.
    if (program().edition().writerSelectsFFolderInList()) {
        platform::ListBox& folders = page_.List10;
        for (const std::string& name : state.folders) {
            if (!name.starts_with("F ") && !name.starts_with("F-")) {
                continue;
            }
            for (int i = 0; i < folders.listCount(); ++i) {
                folders.setSelected(i, false);
                if (folders.list(i) == name) {
                    folders.setSelected(i, true);
                }
            }
        }
    }
    if (auto* skins = window_.page<SkinGrid>()) {
        state.skins = skins->rows().loadedNames();
    }
    // While the frame is hidden, state.aircraft is left as it came in rather than emptied.
    if (page_.Frame6.visible()) {
        window_.SeeFrames(true);
        if (auto* aircraft = window_.page<AircraftGridRows>()) {
            state.aircraft = aircraft->installedNames();
        }
    }
}

void LoadedSkinsAndAircraft::replay(const core::LoadedReplay& replay) {
    replaySkins(replay);
    replayAircraft(replay);
}

// A skin is marked by every line that ends with its name (core::skinMatchesLine): each line is
// looked up by its endings, not against every skin.
void LoadedSkinsAndAircraft::replaySkins(const core::LoadedReplay& replay) {
    auto* skinGrid = window_.page<SkinGrid>();
    if (skinGrid == nullptr || skinGrid->rows().count() == 0) {
        return;
    }
    SkinGridRows& skins = skinGrid->rows();
    RowsByName rowsByName;
    // Grid rows count from 1 here. Rows sharing a name go into one entry, so a match marks all of
    // them. Blank names are left out, which lets a grid without names end before the search.
    for (int r = 1; r <= skins.count(); ++r) {
        if (const std::string name = skins.name(r); !name.empty()) {
            rowsByName[name].push_back(r);
        }
    }
    if (rowsByName.empty()) {
        return;
    }
    std::vector<int> marked;
    for (const std::string& line : replay.names) {
        marked.clear();
        // The line "P51 red" is looked up as "P51 red", "51 red", "1 red" and so on down to "d",
        // so skins named "P51 red" and "red" are both marked. An empty line looks up nothing.
        for (std::size_t start = 0; start < line.size(); ++start) {
            if (const auto it = rowsByName.find(line.substr(start)); it != rowsByName.end()) {
                marked.insert(marked.end(), it->second.begin(), it->second.end());
            }
        }
        // Endings are tried from longest to shortest, which gives rows out of grid order; sorting
        // marks them from top to bottom. No row occurs twice, because its name equals one ending
        // at most.
        std::sort(marked.begin(), marked.end());
        for (const int r : marked) {
            skins.mark(r, true, kSkinLoadedColour);
        }
    }
}

// The aircraft grid holds the aircraft of the F set the folder grid's replay has just loaded;
// each row a line names is chosen as the flight model, in line order.
void LoadedSkinsAndAircraft::replayAircraft(const core::LoadedReplay& replay) {
    platform::Grid& aircraft = page_.G1;
    auto* rows = window_.page<AircraftGridRows>();
    // The colouring below writes to column 3, so a narrower grid is left alone.
    if (aircraft.cols() <= 4 || rows == nullptr) {
        return;
    }
    RowsByName rowsByName;
    for (int r = 0; r < aircraft.rows(); ++r) {
        rowsByName[rows->name(r)].push_back(r);
    }
    for (const std::string& line : replay.names) {
        const auto named = rowsByName.find(line);
        if (named == rowsByName.end()) {
            continue;
        }
        for (const int r : named->second) {
            // Choosing a flight model changes no row's name; the check keeps it so.
            if (r >= aircraft.rows() || rows->name(r) != line) {
                continue;
            }
            rows->setInstalled(r, true);
            aircraft.setCellBackColor(r, 3, kLoadedColour);
            aircraft.setCellBackColor(r, 0, kLoadedColour);
            // SelectFlightModel takes no argument, so the row has to be made current before the
            // call.
            aircraft.setRow(r);
            window_.SelectFlightModel();
            window_.SeeFrames(true);
        }
    }
}

void attachLoadedStateSource(core::MainWindow& window) {
    // The second lookup keeps a repeated call from attaching another source.
    if (auto* page = window.page<SkinSelectionPage>();
        page != nullptr && window.page<LoadedSkinsAndAircraft>() == nullptr) {
        window.attach(std::make_unique<LoadedSkinsAndAircraft>(window, *page));
    }
}

}  // namespace zek::aircraft
