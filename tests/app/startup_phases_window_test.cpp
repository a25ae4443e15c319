// Every edition's window runs the start-up of its kind, and in each phase of it some subsystem
// takes part; the ports the subsystems meet through are offered exactly where the edition has
// the page that provides them.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/built_window.h"
#include "core/folder_rows.h"
#include "core/key_control_boxes.h"
#include "core/music_set_list.h"
#include "core/startup_phases.h"

namespace zek::app {
namespace {

using core::StartupPhase;
using test::BuiltWindow;

TEST(StartupPhasesWindow, EachEditionRunsItsOwnKindOfStartUpAndNoPhaseIsEmpty) {
    for (const int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        const BuiltWindow built(edition);
        const core::StartupPhases& startup = built.window->startup;
        const auto order = startup.order();
        const bool screen = built.program.edition().tabbedSelectionScreen();
        EXPECT_EQ(std::find(order.begin(), order.end(), StartupPhase::ScreenReady) != order.end(),
                  screen);
        EXPECT_EQ(std::find(order.begin(), order.end(), StartupPhase::LoadedState) != order.end(),
                  !screen);
        for (const StartupPhase phase : order) {
            EXPECT_GT(startup.steps(phase), 0u) << "phase " << static_cast<int>(phase);
        }
    }
}

TEST(StartupPhasesWindow, PortsAreOfferedWhereTheEditionHasTheirPage) {
    for (const int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        const BuiltWindow built(edition);
        const Edition& e = built.program.edition();
        const core::MainWindow& window = *built.window;
        EXPECT_EQ(window.port<core::FolderRows>() != nullptr, e.hasFolderGrid());
        EXPECT_EQ(window.port<core::MusicSetList>() != nullptr,
                  e.hasFolderGrid() && (e.musicSetForm() == MusicSetForm::MusicIni ||
                                        e.musicSetForm() == MusicSetForm::MusicTxtList));
        EXPECT_EQ(window.port<core::KeyControlBoxes>() != nullptr,
                  e.keyControlForm() == KeyControlForm::EightBoxes);
    }
}

}  // namespace
}  // namespace zek::app
