#include <gtest/gtest.h>

#include <string>

#include "app/app_forms.h"
#include "app/main_pages.h"
#include "app/main_window_under_test.h"
#include "gamedata/gamedata_forms.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::app {
namespace {

// "Edit Planes.dat" on the command row opens the game-data subsystem's editor when the game
// folder holds planes.dat, and does nothing without it.
TEST(PlanesEditorButton, opensTheEditorOnlyWhenTheGameFolderHoldsPlanesDat) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        zek::test::TestDir dir;
        dir.createDir("EAW");
        dir.createDir("ZEK");
        if (present) {
            // Thirty empty aircraft records after the header.
            dir.createFile("EAW/planes.dat", std::string(4 + 30 * 216, '\0'));
        }
        platform::ScriptedDesktop desktop;
        Program program(Edition(45), desktop);
        selector::registerWindows(program);
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        program.state().PrevZEKDir = program.state().ZEKDir;
        program.dispatch([&] { mainPages(program).row.Command13.playerClick(); });
        EXPECT_EQ(program.lastUnhandledError(), "");
        EXPECT_EQ(program.isLoaded("Airgrid"), present);
        if (present) {
            EXPECT_TRUE(program.form("Airgrid").visible());
        }
    }
}

}  // namespace
}  // namespace zek::app
