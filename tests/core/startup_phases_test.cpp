/*
 * Checks that start-up steps run by phase order and, within a phase, by order of registration. The
 * order is the main window's until setOrder replaces it, which may happen once; run then skips
 * steps whose phase is not in it.
 */
#include "core/startup_phases.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace zek::core {
namespace {

TEST(StartupPhases, PhasesRunInTheOrderGivenAndStepsInTheOrderRegistered) {
    StartupPhases phases;
    std::string ran;
    // Registered out of the phases' order, as subsystems attach: app, folders, aircraft.
    phases.add(StartupPhase::Skins, [&] { ran += "app-skins "; });
    phases.add(StartupPhase::Placement, [&] { ran += "app-place "; });
    phases.add(StartupPhase::Skins, [&] { ran += "folders-skins "; });
    phases.add(StartupPhase::FolderGrid, [&] { ran += "folders-grid "; });
    phases.add(StartupPhase::ScreenReady, [&] { ran += "screen "; });
    phases.run();
    // "screen " is absent because ScreenReady is not part of the main window's order, although a
    // step was registered for it.
    EXPECT_EQ(ran, "app-place folders-grid app-skins folders-skins ");
    EXPECT_EQ(phases.steps(StartupPhase::Skins), 2u);
    EXPECT_EQ(phases.steps(StartupPhase::Recovery), 0u);
}

TEST(StartupPhases, AWindowOfAnotherKindRunsItsOwnOrderOnlyAndTakesOneOrder) {
    static constexpr std::array kOrder{StartupPhase::ScreenReady, StartupPhase::ScreenCredits};
    StartupPhases phases;
    std::string ran;
    phases.add(StartupPhase::Placement, [&] { ran += "main "; });
    phases.add(StartupPhase::ScreenCredits, [&] { ran += "credits "; });
    phases.add(StartupPhase::ScreenReady, [&] { ran += "ready "; });
    EXPECT_EQ(phases.order().size(), kMainWindowStartup.size());
    phases.setOrder(kOrder);
    // The default order did not count as a choice, so the first setOrder passed and this second
    // one throws.
    EXPECT_THROW(phases.setOrder(kMainWindowStartup), std::logic_error);
    phases.run();
    EXPECT_EQ(ran, "ready credits ");
}

}  // namespace
}  // namespace zek::core
