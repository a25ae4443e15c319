/*
 * Carries out the steps of a replay on the main window by passing each one to the port, page or
 * window routine that handles it. A caller asks rows() for the range, reads name() and marked()
 * for rows inside it, and calls makeCurrent() before toggleCurrent() or installCurrentAircraft(),
 * because those two take no row and use the one remembered in current_. Ports are looked up anew
 * on each call, so no pointer to a list is kept between steps.
 */
#include "folders/window_replay.h"

#include "core/aircraft_rows.h"
#include "core/folder_rows.h"
#include "core/skin_rows.h"
#include "folders/scripts_page.h"

namespace zek::folders {

WindowReplayTarget::WindowReplayTarget(core::MainWindow& window) : window_(window) {}

// The enumerator's value is the index into current_, so it must stay below 3. An entry starts at
// 0, which is no row, as rows count from 1.
int& WindowReplayTarget::current(ReplayGrid grid) {
    return current_[static_cast<std::size_t>(grid)];
}

int WindowReplayTarget::rows(ReplayGrid which) const {
    // Rows are numbered from 1, as the grids number them below their heading.
    switch (which) {
        case ReplayGrid::Folders:
            if (const auto* folders = window_.port<core::FolderRows>()) {
                // This is the end of the range, one past the last row: a count of 12 gives 13, for
                // rows 1 to 12. An empty list gives 1 and a missing one 0, and neither leaves a
                // row to visit.
                return folders->count() + 1;
            }
            return 0;
        case ReplayGrid::Skins:
            if (const auto* skins = window_.port<core::SkinRows>()) {
                return skins->count() + 1;
            }
            return 0;
        case ReplayGrid::Aircraft:
            if (const auto* aircraft = window_.port<core::AircraftRows>()) {
                return aircraft->count() + 1;
            }
            return 0;
    }
    return 0;
}

std::string WindowReplayTarget::name(ReplayGrid which, int row) const {
    switch (which) {
        case ReplayGrid::Folders:
            // The port is used without a test, so the row must come from the range rows() gave,
            // which is empty when the list is missing.
            return window_.port<core::FolderRows>()->name(row);
        case ReplayGrid::Skins:
            return window_.port<core::SkinRows>()->name(row);
        case ReplayGrid::Aircraft:
            return window_.port<core::AircraftRows>()->name(row);
    }
    return {};
}

bool WindowReplayTarget::marked(ReplayGrid which, int row) const {
    switch (which) {
        case ReplayGrid::Folders:
            return window_.port<core::FolderRows>()->loaded(row);
        case ReplayGrid::Skins:
            return window_.port<core::SkinRows>()->loaded(row);
        case ReplayGrid::Aircraft:
            return window_.port<core::AircraftRows>()->installed(row);
    }
    return false;
}

void WindowReplayTarget::makeCurrent(ReplayGrid which, int row) {
    // Remembered here because toggleCurrent() and installCurrentAircraft() read this entry and do
    // not ask the list for its selection.
    current(which) = row;
    switch (which) {
        case ReplayGrid::Folders:
            window_.port<core::FolderRows>()->select(row);
            break;
        case ReplayGrid::Skins:
            window_.port<core::SkinRows>()->select(row);
            break;
        case ReplayGrid::Aircraft:
            window_.port<core::AircraftRows>()->select(row);
            break;
    }
}

void WindowReplayTarget::toggleCurrent(ReplayGrid which) {
    const int row = current(which);
    if (which == ReplayGrid::Folders) {
        // Row 0 means that makeCurrent() has not yet chosen a row of this grid, and nothing is
        // toggled then.
        if (auto* folders = window_.port<core::FolderRows>(); folders != nullptr && row >= 1) {
            window_.ToggleAddonFolder(folders->path(row));
        }
    } else if (which == ReplayGrid::Skins) {
        if (auto* skins = window_.port<core::SkinRows>(); skins != nullptr && row >= 1) {
            // A skin folder is handed over by its name, an add-on folder by its path. The aircraft
            // grid has no branch, so toggling it does nothing.
            window_.ToggleSkinFolder(skins->name(row));
        }
    }
}

void WindowReplayTarget::installCurrentAircraft(AircraftInstall how) {
    // The row is marked before either install routine is started, and it is the row last given to
    // makeCurrent().
    window_.port<core::AircraftRows>()->markInstalling(current(ReplayGrid::Aircraft));
    if (how == AircraftInstall::GridDoubleClick) {
        window_.G1DC();
    } else {
        window_.SelectFlightModel();
    }
}

bool WindowReplayTarget::aircraftShown() const {
    const auto* aircraft = window_.port<core::AircraftRows>();
    return aircraft != nullptr && aircraft->shown();
}

void WindowReplayTarget::showAircraft() {
    window_.SeeFrames(true);
}

void WindowReplayTarget::writeLoadedState() {
    window_.WriteFoldersLoaded();
}

void WindowReplayTarget::resetAll() {
    window_.ResetAll();
}

void WindowReplayTarget::applyAiCode(std::string_view code) {
    auto* scripts = window_.page<ScriptsPage>();
    if (scripts == nullptr || !scripts->missionMaker) {
        return;
    }
    // The code goes into the text box before the click is raised, so the click's handler finds it
    // there.
    scripts->missionMaker->Text4.setText(std::string(code));
    // "Make MISN files (Guest)": the AI code into the mission files.
    if (scripts->missionMaker->Command18.onClick) {
        scripts->missionMaker->Command18.onClick();
    }
}

void WindowReplayTarget::selectKeyControl(std::string_view selection) {
    // The key-control options are numbered from 0; the first of that caption is chosen, and
    // its own click applies it.
    window_.ChooseKeyControl(std::string(selection));
}

}  // namespace zek::folders
