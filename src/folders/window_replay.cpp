#include "folders/window_replay.h"

#include "platform/text/basic.h"

namespace zek::folders {

namespace {

// The light green of an aircraft row being installed.
constexpr std::int64_t kInstalledGreen = platform::rgb(192, 255, 192);

struct GridColumns {
    int name;
    int mark;
};

GridColumns columnsOf(ReplayGrid grid) {
    switch (grid) {
        case ReplayGrid::Folders:
            return {1, 2};
        case ReplayGrid::Skins:
            return {0, 1};
        case ReplayGrid::Aircraft:
            return {0, 4};
    }
    return {0, 1};
}

}  // namespace

WindowReplayTarget::WindowReplayTarget(core::MainWindow& window) : window_(window) {}

platform::Grid* WindowReplayTarget::grid(ReplayGrid which) const {
    switch (which) {
        case ReplayGrid::Folders:
            return window_.control<platform::Grid>("Unigrid");
        case ReplayGrid::Skins:
            return window_.control<platform::Grid>("SK1");
        case ReplayGrid::Aircraft:
            return window_.control<platform::Grid>("G1");
    }
    return nullptr;
}

int WindowReplayTarget::rows(ReplayGrid which) const {
    const platform::Grid* g = grid(which);
    // A grid too narrow to hold its mark holds no rows a replay can use.
    return g == nullptr || g->cols() <= columnsOf(which).mark ? 0 : g->rows();
}

std::string WindowReplayTarget::name(ReplayGrid which, int row) const {
    return grid(which)->textMatrix(row, columnsOf(which).name);
}

bool WindowReplayTarget::marked(ReplayGrid which, int row) const {
    return !grid(which)->textMatrix(row, columnsOf(which).mark).empty();
}

void WindowReplayTarget::makeCurrent(ReplayGrid which, int row) {
    grid(which)->setRow(row);
}

void WindowReplayTarget::toggleCurrent(ReplayGrid which) {
    if (which == ReplayGrid::Folders) {
        window_.ToggleAddonFolder();
    } else if (which == ReplayGrid::Skins) {
        window_.ToggleSkinFolder();
    }
}

void WindowReplayTarget::installCurrentAircraft(AircraftInstall how) {
    platform::Grid& g = *grid(ReplayGrid::Aircraft);
    // The slot and the name turn green; the current cell ends on the name.
    g.setCol(3);
    g.setCellBackColor(kInstalledGreen);
    g.setCol(0);
    g.setCellBackColor(kInstalledGreen);
    if (how == AircraftInstall::GridDoubleClick) {
        window_.G1DC();
    } else {
        window_.SelectFlightModel();
    }
}

bool WindowReplayTarget::aircraftShown() const {
    const auto* frame = window_.control<platform::Frame>("Frame6");
    return frame != nullptr && frame->visible();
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
    auto* aiCode = window_.control<platform::TextBox>("Text4");
    auto* guest = window_.control<platform::CommandButton>("Command18");
    if (aiCode == nullptr || guest == nullptr) {
        return;
    }
    aiCode->setText(std::string(code));
    // "Make MISN files (Guest)": the AI code into the mission files.
    if (guest->onClick) {
        guest->onClick();
    }
}

void WindowReplayTarget::selectKeyControl(std::string_view selection) {
    // The key-control options are numbered from 0; the first of that caption is chosen, and
    // its own click applies it.
    for (int i = 0;; ++i) {
        auto* option =
            window_.control<platform::OptionButton>("Option13(" + std::to_string(i) + ")");
        if (option == nullptr) {
            return;
        }
        if (option->enabled() && option->caption() == selection) {
            option->setValue(true);
            return;
        }
    }
}

}  // namespace zek::folders
