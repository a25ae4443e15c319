// Every hook of the main window is set once the window of an edition is built, in each
// edition whose behaviour calls it: a hook nobody sets makes its callers do nothing.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/built_window.h"

namespace zek::app {
namespace {

using test::BuiltWindow;

using Needed = std::function<bool(const Edition&)>;

// For each hook, the editions whose behaviour calls it. The selection screen of ZEKSelect01
// and 02 has no folder grid, skin grid or flight-model grid; its "Reset Completely" is the
// window's ResetAll.
const std::map<std::string_view, Needed>& neededBy() {
    static const Needed all = [](const Edition&) { return true; };
    static const Needed grid = [](const Edition& e) { return e.hasFolderGrid(); };
    // The selection screen's pages load and unload folders by path as the grid does.
    static const Needed folderMoves = [](const Edition& e) {
        return e.hasFolderGrid() || e.tabbedSelectionScreen();
    };
    static const std::map<std::string_view, Needed> table = {
        {"inisave", all},
        {"CleanUp", all},
        {"ChooseKeyControl", grid},
        {"RestoreOriginalIni", all},
        {"RunAutoScript", grid},
        {"MoveIn", folderMoves},
        {"MoveOut", folderMoves},
        {"Udel", folderMoves},
        {"WriteFoldersLoaded", grid},
        {"ToggleAddonFolder", grid},
        {"ResetAll", folderMoves},
        {"FillMisnPlaneList", [](const Edition& e) { return e.hasMissionMaker(); }},
        {"autofart", grid},
        {"SkinRefresh", grid},
        {"ToggleSkinFolder", grid},
        {"Skinkill", [](const Edition& e) { return e.hasFolderGrid() || e.hasSlotSkinkill(); }},
        {"RecoverSkinChange", grid},
        {"SeeFrames", grid},
        {"GridSet", grid},
        {"G1DC", grid},
        {"SelectFlightModel", grid},
        {"RefreshPlaneSetGrid", [](const Edition& e) { return e.hasPlaneSetTab(); }},
        {"ReadPlaneSetFile", [](const Edition& e) { return e.hasPlaneSetTab(); }},
        {"LdrFilesApplied", [](const Edition& e) { return e.hasLdrPage(); }},
        {"LdrFilesRemoved", [](const Edition& e) { return e.hasLdrPage(); }},
        {"ForgetAppliedLdrs", [](const Edition& e) { return e.hasLdrPage(); }},
        {"SwapSetSaves",
         [](const Edition& e) { return e.hasCampaignFolders() || e.hasSaveDataFolders(); }},
        {"RecoverCampaignChange",
         [](const Edition& e) { return e.hasCampaignFolders() || e.hasSaveDataFolders(); }},
    };
    return table;
}

TEST(HookTable, EveryEditionSetsTheHooksItsBehaviourCalls) {
    for (const int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        const BuiltWindow built(edition);
        for (const core::HookBase* hook : built.window->hooks()) {
            const auto row = neededBy().find(hook->name());
            // A new hook needs its row in the table.
            ASSERT_NE(row, neededBy().end()) << hook->name();
            if (row->second(built.program.edition())) {
                EXPECT_TRUE(hook->isSet()) << hook->name() << " is never set";
            }
        }
    }
}

}  // namespace
}  // namespace zek::app
