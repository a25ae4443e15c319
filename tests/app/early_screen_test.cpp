#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/command_row.h"
#include "app/general_settings_page.h"
#include "app/main_pages.h"
#include "core/program.h"
#include "early/key_control_boxes.h"
#include "early/selection_screen.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::app {
namespace {

using early::SelectionScreen;
using platform::Control;

constexpr int kSkinSlotsTab = 12;
constexpr int kAutoScriptsTab = 13;

// A selector of one edition whose main window is loaded over a small game folder and
// collection, as the locator leaves them.
struct LoadedSelector {
    explicit LoadedSelector(int edition, const std::vector<std::string>& gameFolders = {},
                            const std::function<void(const test::TestDir&)>& more = {}) {
        for (const std::string& folder : gameFolders) {
            dir.createDir("EAW/" + folder);
        }
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        dir.createFile("EAW/flt.cdf", std::string(0x9571 + 16, '\x07'));
        dir.createFile("ZEK/linkscreen", "");
        dir.createFile("ZEK/zek.ini", "Flight models:F\r\nMissions:M\r\n");
        dir.createDir("ZEK/F-Alpha");
        dir.createDir("ZEK/M-Campaign");
        if (more) {
            more(dir);
        }
        desktop.setCurrentDirectory(dir.path("EAW"));
        program = selector::makeProgram(Edition(edition), desktop);
        program->state().EAWDir = dir.path("EAW");
        program->state().ZEKDir = dir.path("ZEK");
        program->dispatch([this] { program->form("ZEKForm"); });
    }
    platform::Form* window() const { return program->loadedForm("ZEKForm"); }
    SelectionScreen& screen() const { return dynamic_cast<SelectionScreen&>(*window()); }
    early::KeyControlBoxPanel& boxes() const { return *screen().page<early::KeyControlBoxPanel>(); }
    Control& operator[](const char* reference) const {
        Control* c = window()->findControl(reference);
        if (c == nullptr) {
            throw std::runtime_error(std::string("no control ") + reference);
        }
        return *c;
    }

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

TEST(EarlySelectionScreen, FourteenTabsWithGeneralFirstAndTheCategoryPagesOnTheirTabs) {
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

        // The settings, the command row and the invisibles, the category pages, the loaded list
        // (on the General tab in the first edition), Planes, the skin slots and AutoScripts.
        std::vector<PageKind> kinds{PageKind::CommandRow, PageKind::Invisibles,
                                    PageKind::GeneralSettings};
        if (edition == 1) {
            kinds.push_back(PageKind::LoadedList);
        }
        for (PageKind kind : {PageKind::FmPage, PageKind::MissionsPage, PageKind::SkinSetsPage,
                              PageKind::TerrainsPage, PageKind::GraphicsPage, PageKind::ExePage,
                              PageKind::SkyPage, PageKind::SoundsPage, PageKind::GunsightPage}) {
            kinds.push_back(kind);
        }
        if (edition == 2) {
            kinds.push_back(PageKind::LoadedList);
        }
        for (PageKind kind :
             {PageKind::PlanesPage, PageKind::SkinSlots, PageKind::EarlyAutoScripts}) {
            kinds.push_back(kind);
        }
        EXPECT_EQ(screen->pageKinds(), kinds);
        ASSERT_NE(screen->page<GeneralSettingsPage>(), nullptr);
        ASSERT_NE(screen->page<CommandRow>(), nullptr);
        ASSERT_NE(screen->page<MainPages>(), nullptr);
        for (const char* reference : {"Frame2", "Frame10", "Frame4", "Label3", "Command9",
                                      "Command2", "Command5", "Command1", "Command3"}) {
            const Control* c = screen->findControl(reference);
            ASSERT_NE(c, nullptr) << reference;
            EXPECT_EQ(tabOf(*c, screen->SSTab1), SelectionScreen::kGeneralTab) << reference;
        }
        // The category pages stand on their tabs, each in its frame with its first entry and its
        // preview; the loaded list on the General tab (01) or tab 10 (02), Text2 on AutoScripts.
        std::map<std::string, int> expectedTab = {{"Option3(0)", 1},
                                                  {"Option5(0)", 3},
                                                  {"Option6(0)", 4},
                                                  {"Check6(0)", 5},
                                                  {"Option7(0)", 6},
                                                  {"Option9(0)", 7},
                                                  {"Option11(0)", 8},
                                                  {"Option10(0)", 9},
                                                  {"Command4", 5},
                                                  {"Text2", 13},
                                                  {"Image1(4)", 4},
                                                  {"Label9(9)", 8},
                                                  {"Label8", edition == 1 ? 0 : 10}};
        if (edition == 2) {
            expectedTab["Label15"] = 10;
        }
        for (const auto& [reference, tab] : expectedTab) {
            const Control* c = screen->findControl(reference);
            ASSERT_NE(c, nullptr) << reference;
            EXPECT_EQ(tabOf(*c, screen->SSTab1), tab) << reference;
        }
        for (int frame = 0; frame < early::kCategoryPageCount; ++frame) {
            const early::CategoryPageInfo& info = early::kCategoryPages[frame];
            // The Missions page comes with its own page.
            if (info.page != early::CategoryPage::Missions) {
                EXPECT_EQ(tabOf(screen->PageFrame[frame], screen->SSTab1), info.tab) << frame;
            }
        }
        const std::set<std::string> onTheirTabs = {"PageFrame", "Label9",   "Image1",   "Option1",
                                                   "Option3",   "Option5",  "Option6",  "Option7",
                                                   "Option9",   "Option10", "Option11", "Check6",
                                                   "Command4",  "Text2",    "Label8",   "Label15"};
        int onGeneral = 0;
        for (const Control* c : screen->controls()) {
            const int tab = tabOf(*c, screen->SSTab1);
            onGeneral += tab == SelectionScreen::kGeneralTab ? 1 : 0;
            // The Planes tab's grids, the skin slots and the AutoScripts have their own tests.
            if (tab == SelectionScreen::kPlanesTab || tab == kSkinSlotsTab ||
                tab == kAutoScriptsTab) {
                continue;
            }
            if (tab > SelectionScreen::kGeneralTab) {
                EXPECT_EQ(onTheirTabs.count(c->name()), 1U) << c->reference() << " on tab " << tab;
            }
        }
        EXPECT_GT(onGeneral, 0);
        // No control of the later editions' pages slipped in.
        for (const char* reference : {"Unigrid", "LoadFrame", "Frame23"}) {
            EXPECT_EQ(screen->findControl(reference), nullptr) << reference;
        }
    }
}

// What a player of each early edition finds on the General tab, and nothing of the later
// editions' settings page.
TEST(EarlySelectionScreen, GeneralTabHoldsTheEditionsOwnControls) {
    struct Row {
        int edition;
        bool keyBoxes, keyList, planesEditor, musicButtons;
    };
    for (const Row& row : {Row{1, true, false, false, false}, Row{2, false, true, true, true}}) {
        SCOPED_TRACE(row.edition);
        LoadedSelector s(row.edition);
        ASSERT_NE(s.window(), nullptr) << s.program->lastUnhandledError();
        SelectionScreen& screen = s.screen();
        const auto onGeneral = [&](const char* reference) {
            const Control& c = s[reference];
            EXPECT_EQ(tabOf(c, screen.SSTab1), SelectionScreen::kGeneralTab) << reference;
            EXPECT_TRUE(c.visible()) << reference;
        };

        // The first edition's boxes in their own frame, with the cheatcheck among them.
        auto* boxes = screen.page<early::KeyControlBoxPanel>();
        EXPECT_EQ(boxes != nullptr && boxes->Check5.has(0), row.keyBoxes);
        if (row.keyBoxes) {
            onGeneral("Frame1");
            EXPECT_EQ(s["Frame1"].caption(), "Disable/Enable Keyboard Control");
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(boxes->Check5[i].container(), &s["Frame1"]) << i;
            }
            EXPECT_EQ(s["Check4"].container(), &s["Frame1"]);
            EXPECT_FALSE(s["Frame13"].visible());
        }
        // The second edition's key-control list, with its hidden "V1cheksum".
        EXPECT_EQ(s["Frame13"].visible(), row.keyList);
        if (row.keyList) {
            EXPECT_EQ(s["Frame13"].caption(), "Disable Keyboard Control");
            const Control& checksum = s["V1Checksum"];
            EXPECT_EQ(checksum.caption(), "V1cheksum");
            EXPECT_EQ(checksum.container(), &s["Frame13"]);
            EXPECT_FALSE(checksum.visible());
            EXPECT_FALSE(checksum.enabled());
        }

        // The window's own buttons stand on the General tab.
        onGeneral("Command5");
        EXPECT_EQ(s["Command5"].caption(), "Launch EAW");
        onGeneral("Command1");
        EXPECT_EQ(s["Command1"].caption(), "Reset Completely");
        onGeneral("Command3");
        EXPECT_EQ(s["Command13"].visible(), row.planesEditor);
        for (const char* absent : {"Command8", "delmsn", "Check7", "Check14"}) {
            EXPECT_FALSE(s[absent].visible()) << absent;
        }
        // No interface level, no Magic Number entry, no seasons: the names belong to the
        // category pages here.
        for (const char* absent : {"Label38", "Command23"}) {
            EXPECT_EQ(screen.findControl(absent), nullptr) << absent;
        }
        EXPECT_EQ(tabOf(s["Option10(0)"], screen.SSTab1), 9);
        EXPECT_EQ(tabOf(s["Option7(0)"], screen.SSTab1), 6);
        EXPECT_EQ(screen.findControl("Frame12") != nullptr, row.musicButtons);
        EXPECT_FALSE(s["Frame17"].visible());
    }
}

TEST(EarlySelectionScreen, StartUpRunsTheScreensOwnSteps) {
    for (int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        LoadedSelector s(edition);
        ASSERT_NE(s.window(), nullptr) << s.program->lastUnhandledError();
        SelectionScreen& screen = s.screen();
        EXPECT_TRUE(screen.FormReady);
        EXPECT_EQ(screen.SSTab1.tab(), SelectionScreen::kGeneralTab);
        // The key-control byte of flt.cdf is cleared, and nothing else of the file changes.
        const std::string cdf = s.dir.read("EAW/flt.cdf");
        EXPECT_EQ(cdf[0x9571], '\0');
        EXPECT_EQ(cdf[0x9570], '\x07');
        EXPECT_EQ(cdf.size(), std::size_t{0x9571 + 16});
        // The ini template is kept; the pristine eaw.exe only by the screen that restores it.
        EXPECT_EQ(s.dir.read("ZEK/eaw.ini"), "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        EXPECT_EQ(s.dir.exists("ZEK/eaw.exe"), edition == 2);
        EXPECT_EQ(s.dir.exists("EAW/LastZEKDir"), edition == 2);
        // The first edition's screen makes the state files its locator did not; the second's
        // locator makes them, and its start-up ends by writing the loaded list (nothing loaded:
        // one line end).
        EXPECT_TRUE(s.dir.exists("ZEK/FoldersLoaded.txt"));
        if (edition == 2) {
            EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), "\r\n");
        }
        EXPECT_EQ(s.dir.exists("ZEK/PlanesLoaded.txt"), edition == 1);
        if (edition == 1) {
            EXPECT_EQ(s.dir.read("ZEK/PlanesLoaded.txt"), "");
        }
        // The first edition keeps its loaded list on the General tab: tab 10 is unused. The
        // Planes tab waits for a flight-model set with aircraft.
        EXPECT_EQ(screen.SSTab1.tabEnabled(SelectionScreen::kLoadedListTab), edition == 2);
        EXPECT_FALSE(screen.SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
        EXPECT_TRUE(screen.SSTab1.tabEnabled(SelectionScreen::kGeneralTab));
        EXPECT_NE(s["Label3"].caption().find("Click here for Support, Links and Downloads"),
                  std::string::npos);
    }
}

// A ticked box takes its keys out of the game's eaw.ini; unticked, they come back.
TEST(EarlySelectionScreen, KeyControlBoxesEditTheRebuiltIni) {
    LoadedSelector s(1);
    ASSERT_NE(s.window(), nullptr) << s.program->lastUnhandledError();
    std::string remap = "[REMAP]\r\n";
    for (int n = 1; n <= 40; ++n) {
        remap += "Key" + std::to_string(n) + "=k" + std::to_string(n) + "\r\n";
    }
    s.dir.createFile("ZEK/eaw.ini", remap);
    auto& cockpitToggle = s.boxes().Check5[1];
    s.program->dispatch([&] { cockpitToggle.playerClick(); });
    std::string game = s.dir.read("EAW/eaw.ini");
    EXPECT_NE(game.find("\r\nKey34=\r\n"), std::string::npos) << game;
    EXPECT_NE(game.find("\r\nKey33=k33\r\n"), std::string::npos) << game;
    s.program->dispatch([&] { cockpitToggle.playerClick(); });
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), remap);
}

TEST(EarlySelectionScreen, StateFilesThatExistAreKept) {
    LoadedSelector s(1, {}, [](const test::TestDir& dir) {
        dir.createDir("ZEK/T-Channel");
        dir.createFile("ZEK/foldersloaded.txt", "T-Channel\r\n");
    });
    ASSERT_NE(s.window(), nullptr) << s.program->lastUnhandledError();
    // The start-up restores the list and, picking the flight-model set again, rewrites it.
    EXPECT_EQ(s.dir.read("ZEK/foldersloaded.txt"), "T-Channel\r\n\r\n");
    // The file of another letter case is the state file: no second one beside it.
    EXPECT_FALSE(s.dir.exists("ZEK/FoldersLoaded.txt"));
    EXPECT_EQ(s.dir.read("ZEK/PlanesLoaded.txt"), "");
}

TEST(EarlySelectionScreen, KeyControlBoxesSayWhatTheyDisable) {
    LoadedSelector s(1);
    ASSERT_NE(s.window(), nullptr) << s.program->lastUnhandledError();
    auto& boxes = s.boxes().Check5;
    // The start-up shows every box enabled and unticked.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(boxes[i].value(), 0) << i;
        EXPECT_EQ(boxes[i].caption(),
                  s.boxes().KeyBoxBaseCaptions[static_cast<std::size_t>(i)] + " enabled")
            << i;
    }
    EXPECT_EQ(boxes[6].caption(), "5: Enemy Icons/Padlock enabled");

    s.program->dispatch([&] { boxes[0].playerClick(); });
    EXPECT_EQ(boxes[0].caption(), "1: External Views disabled");
    EXPECT_EQ(boxes[3].value(), 0);
    // "5: Enemy Icons/Padlock" takes "4: Target closest enemy" with it, and box 4 cannot be
    // unticked while box 5 is ticked.
    s.program->dispatch([&] { boxes[6].playerClick(); });
    EXPECT_EQ(boxes[3].value(), 1);
    EXPECT_EQ(boxes[3].caption(), "4: Target closest enemy disabled");
    EXPECT_EQ(boxes[6].caption(), "5: Enemy Icons/Padlock disabled");
    s.program->dispatch([&] { boxes[3].playerClick(); });
    EXPECT_EQ(boxes[3].value(), 1);
    EXPECT_EQ(boxes[3].caption(), "4: Target closest enemy disabled");
    s.program->dispatch([&] { boxes[6].playerClick(); });
    s.program->dispatch([&] { boxes[3].playerClick(); });
    EXPECT_EQ(boxes[3].value(), 0);
    EXPECT_EQ(boxes[3].caption(), "4: Target closest enemy enabled");

    // With the cheatcheck on, the ticked boxes are the key-control byte, one bit each:
    // box 5 ("Enemy Icons/Padlock", bit 6) brings box 4 (bit 3) with it.
    const auto keyByte = [&] {
        return static_cast<unsigned char>(s.dir.read("EAW/flt.cdf")[0x9571]);
    };
    s.program->dispatch([&] { boxes[0].playerClick(); });
    s.program->dispatch([&] { s["Check4"].playerClick(); });
    EXPECT_EQ(keyByte(), 0);
    s.program->dispatch([&] { boxes[6].playerClick(); });
    EXPECT_EQ(keyByte(), 72);
    for (int i : {0, 1, 2, 4, 5, 7}) {
        s.program->dispatch([&] { boxes[i].playerClick(); });
    }
    EXPECT_EQ(keyByte(), 255);
    s.program->dispatch([&] { s["Check4"].playerClick(); });
    EXPECT_EQ(keyByte(), 0);

    // A click rebuilds the game's eaw.ini from the template.
    s.dir.createFile("EAW/eaw.ini", "changed by hand\r\n");
    s.program->dispatch([&] { boxes[1].playerClick(); });
    EXPECT_NE(s.dir.read("EAW/eaw.ini"), "changed by hand\r\n");
    EXPECT_EQ(s.program->lastUnhandledError(), "");
}

// The second and third editions switch music sets by option buttons on the General tab.
TEST(EarlySelectionScreen, MusicSetButtonsNameTheGamesMusicFolders) {
    for (int edition : {2, 3}) {
        SCOPED_TRACE(edition);
        LoadedSelector s(edition, {"MUSIC#Jazz", "music#rock", "Musicbox", "Music"});
        ASSERT_NE(s.window(), nullptr) << s.program->lastUnhandledError();
        EXPECT_EQ(s["Option12(0)"].caption(), "MUSIC#Jazz");
        EXPECT_TRUE(s["Option12(0)"].visible());
        EXPECT_EQ(s["Option12(1)"].caption(), "music#rock");
        EXPECT_TRUE(s["Option12(1)"].visible());
        for (int i = 2; i < 7; ++i) {
            EXPECT_FALSE(s[("Option12(" + std::to_string(i) + ")").c_str()].visible()) << i;
        }
        EXPECT_EQ(tabOf(s["Frame12"], s["SSTab1"]), 0);
        EXPECT_EQ(s["Frame12"].caption(), "");
    }
}

}  // namespace
}  // namespace zek::app
