// The click on an alternative of the Planes grid installs it (second edition).

#include "core/program.h"
#include "early/install_plane.h"
#include "early/planes_grid.h"
#include "early/planes_page.h"
#include "early/planes_slot_frames.h"
#include "early/selection_screen.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::early {

namespace {

constexpr int kSingleSkinsTab = 12;

}  // namespace

// Another alternative of the row was installed: its flight file leaves the game folder (when
// its P-folder holds exactly one) and its cell its colour.
void PlanesPage::removeInstalledInRow(int row) {
    const std::string& eawDir = program().state().EAWDir;
    const int cols = std::min(G1.cols(), G2.cols());
    for (int c = 1; c < cols; ++c) {
        if (G1.cellBackColor(row, c) != kInstalledColour) {
            continue;
        }
        const auto flights = platform::listFiles(G2.textMatrix(row, c), "*.flt");
        if (flights.size() == 1) {
            program().DeleteFileIfExists(platform::joinPath(eawDir, flights.front()));
        }
        G1.setCellBackColor(row, c, 0);
    }
}

void PlanesPage::showInstalledSlot(int slot, const std::string& name) {
    auto* frames = window_.port<PlaneSlotFrames>();
    if (frames != nullptr) {
        frames->hideSlotFrames();
    }
    if (!window_.FormReady) {
        return;
    }
    if (frames != nullptr) {
        frames->showSlotFrame(slot);
        frames->showInstalledName(name);
    }
    // The change of tab empties the name, so it is shown once more after it.
    SSTab1.setTab(kSingleSkinsTab);
    if (frames != nullptr) {
        frames->showInstalledName(name);
    }
}

void PlanesPage::InstallFlightModel() {
    if (auto* frames = window_.port<PlaneSlotFrames>()) {
        frames->showInstalledName("");
    }
    const int row = G1.row();
    const int col = G1.col();
    if (col <= 0 || row < 0 || row >= kPlanesGridRows || col >= G2.cols()) {
        return;
    }
    const std::string name = G1.textMatrix(row, col);
    if (name.empty()) {
        return;
    }
    core::Program& prog = program();

    // Policy: everything the installation reads and writes is checked before the first
    // change, the removal of the row's other alternative included; a refusal changes nothing.
    auto install = checkPlaneInstall(prog.edition(), prog.state().EAWDir, prog.state().ZEKDir,
                                     G2.textMatrix(row, col), row);
    if (!install) {
        prog.warn("The aircraft " + name + " was not installed: " + install.error().describe() +
                  "\r\nNo game file was changed.");
        return;
    }

    const bool wasInstalled = G1.cellBackColor(row, col) == kInstalledColour;
    if (!wasInstalled) {
        removeInstalledInRow(row);
        G1.setCellBackColor(row, col, kInstalledColour);
    }
    if (auto written = writePlaneInstall(*install); !written) {
        if (!wasInstalled) {
            G1.setCellBackColor(row, col, 0);
        }
        prog.report(written.error());
        rebuildLoadedList();
        return;
    }
    G1.setCellBackColor(row, col, kInstalledColour);
    showInstalledSlot(row, name);
    window_.inisave();
    screen().ShowWhatsLoaded();
}

bool PlanesPage::InstallListedPlane(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    bool found = false;
    const int cols = std::min(G1.cols(), G2.cols());
    for (int r = 0; r < std::min(G1.rows(), G2.rows()); ++r) {
        for (int c = 1; c < cols; ++c) {
            if (G2.textMatrix(r, c) != path) {
                continue;
            }
            found = true;
            G1.setCol(c);
            G1.setRow(r);
            G1.setCellBackColor(kInstalledColour);
            InstallFlightModel();
        }
    }
    return found;
}

}  // namespace zek::early
