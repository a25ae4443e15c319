#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/command_row.h"
#include "app/general_settings_page.h"
#include "app/main_pages.h"
#include "core/program.h"
#include "editions/early/selection_screen.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::app {
namespace {

using editions::early::SelectionScreen;
using platform::Control;

// A selector of one edition whose main window is loaded over a small game folder and
// collection, as the locator leaves them.
struct LoadedSelector {
    explicit LoadedSelector(int edition) {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        dir.createFile("EAW/flt.cdf", std::string(0x9571 + 16, '\x07'));
        dir.createFile("ZEK/linkscreen", "");
        dir.createFile("ZEK/zek.ini", "Flight models:F\r\nMissions:M\r\n");
        dir.createDir("ZEK/F-Alpha");
        dir.createDir("ZEK/M-Campaign");
        desktop.setCurrentDirectory(dir.path("EAW"));
        program = selector::makeProgram(Edition(edition), desktop);
        program->state().EAWDir = dir.path("EAW");
        program->state().ZEKDir = dir.path("ZEK");
        program->dispatch([this] { program->form("ZEKForm"); });
    }
    platform::Form* window() const { return program->loadedForm("ZEKForm"); }

    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
};

// The tab a control stands on through its frames; -1 when it is on no tab.
int tabOf(const Control& control, const Control& tabs) {
    for (const Control* c = &control; c != nullptr; c = c->container()) {
        if (c->container() == &tabs) {
            return c->containerPage();
        }
    }
    return -1;
}

TEST(EarlySelectionScreen, IsTheMainWindowOfTheFirstTwoEditionsOnly) {
    for (int edition : {1, 2, 3, 45}) {
        SCOPED_TRACE(edition);
        LoadedSelector s(edition);
        ASSERT_NE(s.window(), nullptr) << s.program->lastUnhandledError();
        EXPECT_EQ(dynamic_cast<SelectionScreen*>(s.window()) != nullptr, edition <= 2);
        EXPECT_NE(dynamic_cast<core::MainWindow*>(s.window()), nullptr);
    }
}

TEST(EarlySelectionScreen, FourteenTabsWithGeneralFirstAndTheCategoryTabsEmpty) {
    const std::vector<std::string> common = {
        "General", "FM/DMs", "Missions", "Skin Sets", "Terrains", "Graphics",     "eaw.exe",
        "Sky",     "Sounds", "Gunsight", "",          "Planes",   "Single Skins", "AutoScripts"};
    // Tab 10 is unused in the first edition; the second lists what is loaded on it.
    for (const auto& [edition, tab10] : {std::pair{1, "Not Used"}, std::pair{2, "What's loaded"}}) {
        SCOPED_TRACE(edition);
        LoadedSelector s(edition);
        auto* screen = dynamic_cast<SelectionScreen*>(s.window());
        ASSERT_NE(screen, nullptr) << s.program->lastUnhandledError();
        std::vector<std::string> captions = common;
        captions[10] = tab10;
        ASSERT_EQ(screen->SSTab1.tabs(), SelectionScreen::kTabCount);
        for (int i = 0; i < screen->SSTab1.tabs(); ++i) {
            EXPECT_EQ(screen->SSTab1.tabCaption(i), captions[static_cast<std::size_t>(i)]) << i;
        }

        // The settings, the command row and the invisibles, and no page of another tab.
        EXPECT_EQ(screen->pageKinds(), (std::vector{PageKind::CommandRow, PageKind::Invisibles,
                                                    PageKind::GeneralSettings}));
        ASSERT_NE(screen->page<GeneralSettingsPage>(), nullptr);
        ASSERT_NE(screen->page<CommandRow>(), nullptr);
        ASSERT_NE(screen->page<MainPages>(), nullptr);
        for (const char* reference : {"Frame13", "Frame2", "Frame10", "Frame4", "Frame17",
                                      "Frame12", "Label3", "Command9", "Command2"}) {
            const Control* c = screen->findControl(reference);
            ASSERT_NE(c, nullptr) << reference;
            EXPECT_EQ(tabOf(*c, screen->SSTab1), SelectionScreen::kGeneralTab) << reference;
        }
        int onGeneral = 0;
        for (const Control* c : screen->controls()) {
            const int tab = tabOf(*c, screen->SSTab1);
            EXPECT_LE(tab, SelectionScreen::kGeneralTab) << c->reference() << " on tab " << tab;
            onGeneral += tab == SelectionScreen::kGeneralTab ? 1 : 0;
        }
        EXPECT_GT(onGeneral, 0);
        // No control of the later editions' pages slipped in.
        for (const char* reference : {"Unigrid", "LoadFrame", "Frame23", "Frame3", "Frame9"}) {
            EXPECT_EQ(screen->findControl(reference), nullptr) << reference;
        }
    }
}

}  // namespace
}  // namespace zek::app
