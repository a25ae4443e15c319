#include "aircraft/aircraft_reset.h"

#include "aircraft/aircraft_grid_rows.h"
#include "aircraft/plane_set_page.h"
#include "aircraft/skin_grid.h"
#include "aircraft/skin_selection_page.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::aircraft {

namespace {

// The newer editions start the next set from nothing: Planeset.txt is emptied, and the table
// goes back to its headers and slots with its list of flight-model folders emptied.
void resetPlaneSets(core::MainWindow& window) {
    core::Program& program = window.program();
    const Edition& edition = program.edition();
    if (edition.resetEmptiesPlaneSetFile()) {
        const std::string path = platform::joinPath(program.state().ZEKDir, "Planeset.txt");
        if (auto emptied = platform::writeFileAtomically(path, ""); !emptied) {
            program.warn(emptied.error().describe());
        }
    }
    if (!edition.resetClearsPlaneSetGrid()) {
        return;
    }
    auto* sets = window.page<PlaneSetPage>();
    if (sets != nullptr) {
        sets->SG.clear();
    }
    window.RefreshPlaneSetGrid();
    if (sets != nullptr) {
        sets->List12.clear();
        sets->List12.setRows(0);
    }
}

// The newest reset has deleted the skins' files with the other loose files: only the marks
// and colours go.
void unmarkSkins(platform::Grid& sk1, SkinGridRows& rows) {
    if (sk1.rows() <= 1) {
        return;
    }
    sk1.setVisible(false);
    for (int r = 0; r < sk1.rows(); ++r) {
        if (sk1.cols() > 1 && rows.loaded(r)) {
            sk1.setCellBackColor(r, 0, platform::rgb(255, 255, 255));
            rows.clearMark(r);
        }
    }
    sk1.setVisible(true);
}

// The earlier resets unload each loaded skin through the skin grid's own toggle, so its files
// go by name before the loose-file patterns catch what is left.
void unloadSkinsOneByOne(core::MainWindow& window, platform::Grid& sk1, SkinGridRows& rows) {
    if (sk1.cols() < 2) {
        return;
    }
    for (int r = 1; r < sk1.rows(); ++r) {
        if (rows.loaded(r)) {
            sk1.setRow(r);
            window.ToggleSkinFolder(rows.name(r));
            rows.clearMark(r);
        }
    }
}

void resetSkinsAndAircraft(core::MainWindow& window, ResetForm form) {
    auto* skins = window.page<SkinSelectionPage>();
    auto* skinGrid = window.page<SkinGrid>();
    if (skins == nullptr || skinGrid == nullptr) {
        return;
    }
    if (form == ResetForm::ResetAll) {
        unmarkSkins(skins->SK1, skinGrid->rows());
    } else {
        unloadSkinsOneByOne(window, skins->SK1, skinGrid->rows());
    }
    if (auto* aircraft = window.page<AircraftGridRows>()) {
        aircraft->clear();
    } else {
        skins->G1.clear();
        skins->G1.setRows(1);
    }
}

// The slot filter goes back to "Selected" and filters again; the earlier editions and the
// newest hide the flight-model frame.
void afterReset(core::MainWindow& window, ResetForm form) {
    const Edition& edition = window.program().edition();
    auto* filter = window.control<platform::ListBox>("List1");
    if (edition.resetRunsSlotFilter() && filter != nullptr && filter->listCount() >= 2) {
        if (filter->listIndex() != 1) {
            filter->setListIndex(1);
        } else if (filter->onClick) {
            filter->onClick();
        }
    }
    if (form == ResetForm::MarksAndPattern || edition.resetHidesFmFrame()) {
        window.SeeFrames(false);
    }
}

}  // namespace

void attachResetParticipant(core::MainWindow& window) {
    window.Resetting.subscribe([&window](ResetForm form, core::ResetStage stage) {
        switch (stage) {
            case core::ResetStage::CleaningUp:
                resetPlaneSets(window);
                break;
            case core::ResetStage::UnloadingSkins:
                resetSkinsAndAircraft(window, form);
                break;
            case core::ResetStage::Ready:
                afterReset(window, form);
                break;
            default:
                break;
        }
    });
}

}  // namespace zek::aircraft
