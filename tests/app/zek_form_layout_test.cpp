#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/main_pages.h"
#include "app/main_window_under_test.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/desktop/text_metrics.h"
#include "selector/make_program.h"

namespace zek::app {
namespace {

using platform::Control;
using platform::ControlKind;

// The window as it is created: design values only, before the start-up fills anything.
struct Window {
    explicit Window(int edition) : program(Edition(edition), desktop), main(program) {}
    platform::ScriptedDesktop desktop;
    Program program;
    test::MainWindowUnderTest main;
    core::MainWindow& form = main.window;
    MainPages& pages = main.form;

    template <typename T>
    T& control(const std::string& name) const {
        T* found = form.control<T>(name);
        if (found == nullptr) {
            throw std::runtime_error("no control " + name);
        }
        return *found;
    }

    Control& operator[](const std::string& reference) const {
        Control* control = form.findControl(reference);
        if (control == nullptr) {
            throw std::runtime_error("no control " + reference);
        }
        return *control;
    }
};

std::string describe(const Control& c) {
    std::ostringstream out;
    out << c.reference() << " (" << c.left() << ", " << c.top() << ", " << c.width() << " x "
        << c.height() << ")";
    return out.str();
}

// --- Tabs -------------------------------------------------------------------------------------

struct TabRow {
    int edition;
    std::vector<std::string> captions;
};

TEST(MainWindowLayout, TabsAreTheEditionsOwn) {
    const TabRow rows[] = {
        {45,
         {"General Settings", "Complete Sets", "World Settings", "Autoscripts and Convoys",
          "Skin selection"}},
        {40,
         {"General Settings", "Complete Sets", "World Settings", "Autoscripts and Convoys",
          "Planes and Skins", "Slot set-up"}},
        {29,
         {"General Settings", "Complete Sets", "World Settings", "Autoscripts + what's loaded",
          "Planes and Skins", "LDR files", "Frontline Career"}},
        {9,
         {"General Settings", "World settings", "Planes and Single Skins",
          "Autoscripts + what's loaded"}},
        {7,
         {"General Settings", "World settings and complete sets", "Planes and Single Skins",
          "Autoscripts + what's loaded"}},
        {3,
         {"General", "World settings", "Planes and Single Skins", "Nightswitch", "Autoscripts",
          "Fuel"}},
    };
    for (const TabRow& row : rows) {
        Window w(row.edition);
        const auto& tabs = w.form.SSTab1;
        ASSERT_EQ(tabs.tabs(), static_cast<int>(row.captions.size())) << row.edition;
        for (int i = 0; i < tabs.tabs(); ++i) {
            EXPECT_EQ(tabs.tabCaption(i), row.captions[static_cast<std::size_t>(i)])
                << "ZEKSelect" << row.edition << " tab " << i;
        }
    }
}

// Where each group of controls lands; -1 means hidden for want of a tab.
struct PageRow {
    int edition;
    int general, completeSets, world, scripts, skins;
};

TEST(MainWindowLayout, EachGroupSitsOnTheTabThatNamesIt) {
    const PageRow rows[] = {
        {45, 0, 1, 2, 3, 4},
        {40, 0, 1, 2, 3, 4},
        {29, 0, 1, 2, 3, 4},
        {9, 0, -1, 1, 3, 2},
        // "World settings and complete sets" of 04 to 08 holds the folder grid alone.
        {7, 0, -1, 1, 3, 2},
        {3, 0, -1, 1, 4, 2},
        // The early selection screen's General tab holds the settings; tab 12 the skin slots,
        // tab 13 the AutoScripts.
        {1, 0, -1, -1, 13, 12},
        {2, 0, -1, -1, 13, 12},
    };
    for (const PageRow& row : rows) {
        Window w(row.edition);
        // A group the edition has no page for is not in its window at all.
        const auto expectOn = [&](const char* reference, int page) {
            SCOPED_TRACE(std::string("ZEKSelect") + std::to_string(row.edition) + " " + reference);
            if (page < 0) {
                EXPECT_EQ(w.form.findControl(reference), nullptr);
                return;
            }
            const Control& c = w[reference];
            EXPECT_EQ(c.container(), &w.form.SSTab1);
            EXPECT_EQ(c.containerPage(), page);
        };
        for (const char* c : {"Frame13", "Frame2", "Frame10", "Frame4", "Frame17", "Label3",
                              "Command9", "Command2"}) {
            expectOn(c, row.general);
        }
        expectOn("Frame23", row.completeSets);
        expectOn("LoadFrame", row.world);
        for (const char* c : {"Frame3", "Frame8"}) {
            expectOn(c, row.scripts);
        }
        // The mission-file maker came with the online editions.
        for (const char* c : {"Frame7", "MISN"}) {
            expectOn(c, Edition(row.edition).hasMissionMaker() ? row.scripts : -1);
        }
        expectOn("Frame9", row.skins);
        // On the selection screen Frame5 holds the Planes tab.
        expectOn("Frame5", Edition(row.edition).tabbedSelectionScreen() ? 11 : row.skins);
    }
}

// --- Design values ----------------------------------------------------------------------------

struct CaptionRow {
    const char* reference;
    const char* caption;
};

TEST(MainWindowLayout, CaptionsAreTheProgramsOwn) {
    const CaptionRow rows[] = {
        {"Command5", "FLY"},
        {"Check14", "Exit ZEK"},
        {"Command13", "Edit Planes.dat"},
        {"delmsn", "Del MSN"},
        {"Command1", "Reset All"},
        {"Command8", "Minimise"},
        {"Command3", "Exit"},
        {"Check7", "Exit quickly"},
        {"Label3", "Click here for Links, Support and Downloads!"},
        {"Option10(0)", "Basic Interface"},
        {"Option10(1)", "Experts' Interface"},
        {"Frame13", "Key Controls (KC)"},
        {"Option13(0)", "# 1"},
        {"Option13(9)", "# 10"},
        {"Option13(29)", "# 30"},
        {"Check4", "Activate the cheatcheck"},
        {"Label40", "00"},
        {"Label19", "The description of the feature which can be disabled:"},
        {"Label20", "Current Selection"},
        {"IniEdit", "IniEdit"},
        {"Frame21", "Click to hide"},
        {"InSaver", "Save ini in EAW Directory"},
        {"Check13", "Also in ZEK Directory"},
        {"Command9", "New ZEK Directory"},
        {"Command2", "Restore my original eaw.ini"},
        {"Frame2", "Screen resolution:"},
        {"Option2(0)", "640 x 480"},
        {"Option2(1)", "800 x 600"},
        {"Option2(2)", "1024 x 768"},
        {"Option2(3)", "1280 x 1024"},
        {"Option2(4)", "1280 x 960"},
        {"Option2(5)", "1600 x 1200"},
        {"Option2(6)", "1152 x 864"},
        {"Option2(7)", "PC"},
        {"Check2", "No AIs"},
        {"Check1", "Start on ground"},
        {"Check3", "Allow Respawn"},
        {"Option8(0)", "Eaw.ini Sync Rate"},
        {"Option8(1)", "Faster Sync"},
        {"Option8(2)", "Very fast Sync"},
        {"Frame4", "Extra Squads"},
        {"Option4(0)", "0"},
        {"Option4(5)", "5"},
        {"Frame17", "Set night game (host only)"},
        {"Check12", "Night"},
        {"Frame12", "Special Online Code Entry"},
        {"Command23", "Auto Set-up"},
        {"Option7(0)", "Ignore"},
        {"Option7(1)", "Summer"},
        {"Option7(2)", "Winter"},
        {"Option7(3)", "Desert"},
        {"Label37", "Associated Skins"},
        {"Check9", "Unload loaded skins before re-loading"},
        {"Frame15", "Do Not Delete!"},
        {"Command21", "Do the Gups"},
        {"Command20", "Do the AIs"},
        {"Frame23",
         "Click on a listed \"set\" to view  more detail (if it is available), or double click "
         "to load it"},
        {"LoadQ", "Load this package"},
        {"Check6", "Re-set before loading"},
        {"Label53", "Refresh the list"},
        {"Label22", "Click on a white row to load a folder, or click on a green row to unload it."},
        {"Label9", "Code letter"},
        {"Label15", "Current Music"},
        {"Frame3", "Click on the script you want to run"},
        {"Option5(0)", "All files"},
        {"Option5(1)", "Gup files"},
        {"Command4", "Delete this Autoscript"},
        {"Label13", "Contents of selected Autoscript:"},
        {"Command6", "OK load it!"},
        {"Frame16", "Host Gup Settings"},
        {"Check8", "Special ZEK online code enabled"},
        {"Command19", "Load this Gup combination"},
        {"Check10", "Unload loaded skins before re-loading"},
        {"Check11", "Load associated files (terrain etc)"},
        {"Frame8", "Save your AutoScript"},
        {"Label5(0)",
         "You can edit the text below, and even change the order in which folders will be "
         "loaded (if you want to) before you save the AutoScript. You can also add short comment "
         "lines at the start of the Autoscript to remind you what it is for."},
        {"Command7", "Save as an Autoscript"},
        {"Frame14", "Make the Magic Number!"},
        {"Command22", "Load and Copy to clipboard"},
        {"ClipClear", "Clear Clipboard"},
        {"Command10", "Show Magic Log"},
        {"Frame20", "Set convoy sizes"},
        {"Label41", "Ships"},
        {"Label54", "Train wagons"},
        {"Label55", "Trucks"},
        {"Label56", "Read"},
        {"Label57", "Default"},
        {"Frame7", "MISN File maker for online play"},
        {"Option3(0)", "Allied Fighter"},
        {"Option3(1)", "Allied Bomber"},
        {"Option3(2)", "Axis Fighter"},
        {"Option3(3)", "Axis Bomber"},
        {"Label34", "AI Code:"},
        {"Label28(0)", "PlaneName"},
        {"Label28(3)", "PlaneName"},
        {"Command17", "Make MISN files (Host)"},
        {"Command18", "Make MISN files (Guest)"},
        {"Frame18", "Magic number Log"},
        {"MNLogADD", "Add current"},
        {"MNLogSave", "Save"},
        {"MNLogHide", "Hide"},
        {"Label30", "Save \"Contents.txt\""},
        {"Label39", "Clear all skins"},
        {"Command12", "Re-Name"},
        {"Check5", "Include flt files"},
        {"Label7", "Double-click to select/deselect"},
        {"Label42", "Skin slot"},
        {"Frame6", "Alternative FM/DMs:"},
        {"Option1(0)", "100%"},
        {"Option1(1)", "75%"},
        {"Option1(2)", "50%"},
        {"Option1(3)", "25%"},
        {"Label50", "Sort by aircraft name"},
        {"Label23", "Double-click to select"},
        {"Label25", "Max Fuel:"},
        {"Frame5", "Flight and skin folders"},
        {"Label49", "Current Skin folder"},
        {"Label44",
         "No alternative aircraft or flight models are available with the set that is currently "
         "loaded."},
        {"Label31", "Save for the selected P folder"},
        {"Check16", "Find skin last!"},
        {"Frame19", "Invisibles"},
        {"Command15", "OK! Set this one"},
    };
    Window w(45);
    for (const CaptionRow& row : rows) {
        EXPECT_EQ(w[row.reference].caption(), row.caption) << row.reference;
    }
}

// The grid editions up to May 2005 caption the reset "Reset Completely" and give it a second
// button on the scripts page; their own "Command10" and "Command11" are other buttons.
TEST(MainWindowLayout, ResetButtonsOfTheEarlyGridEditions) {
    struct Row {
        int edition;
        std::string command1;
        std::string second;  // empty: no second button
        std::string frame;
    };
    const Row rows[] = {
        {3, "Reset Completely", "Reset Completely", "Frame8"},
        {5, "Reset Completely", "Reset completely", "Frame3"},
        {8, "Reset Completely", "Reset completely", "Frame3"},
        {9, "Reset All", "", ""},
        {45, "Reset All", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("ZEKSelect" + std::to_string(row.edition));
        Window w(row.edition);
        EXPECT_EQ(w["Command1"].caption(), row.command1);
        const Control* second = w.form.findControl("ResetCompletely2");
        if (row.second.empty()) {
            EXPECT_EQ(second, nullptr);
            continue;
        }
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->caption(), row.second);
        ASSERT_NE(second->container(), nullptr);
        EXPECT_EQ(second->container()->reference(), row.frame);
        EXPECT_TRUE(second->visible());
    }
    EXPECT_EQ(Window(39)["Command11"].caption(), "VUX msn");
    EXPECT_EQ(Window(9)["Command10"].caption(), "Show Magic Log");
}

// The game options follow the edition: the early sync rates, the night box from July 2005 and
// "PC" only in the newest edition.
TEST(MainWindowLayout, GameOptionsAreTheEditionsOwn) {
    struct Row {
        int edition;
        const char* syncRates[3];
        bool night;
        bool pc;
    };
    const Row rows[] = {
        {3, {"Eaw.ini Sync Rate", "56K Modem Sync", "Cable ISDN Sync"}, false, false},
        {7, {"Eaw.ini Sync Rate", "56K Modem Sync", "Cable ISDN Sync"}, false, false},
        {8, {"Eaw.ini Sync Rate", "Faster Sync", "Very fast Sync"}, false, false},
        {9, {"Eaw.ini Sync Rate", "Faster Sync", "Very fast Sync"}, true, false},
        {44, {"Eaw.ini Sync Rate", "Faster Sync", "Very fast Sync"}, true, false},
        {45, {"Eaw.ini Sync Rate", "Faster Sync", "Very fast Sync"}, true, true},
    };
    for (const Row& row : rows) {
        Window w(row.edition);
        for (int i = 0; i < 3; ++i) {
            const std::string ref = "Option8(" + std::to_string(i) + ")";
            EXPECT_EQ(w[ref].caption(), row.syncRates[i]) << row.edition << " " << ref;
        }
        EXPECT_EQ(w["Frame17"].visible(), row.night) << row.edition;
        EXPECT_EQ(w["Check12"].enabled(), row.night) << row.edition;
        for (const char* pc : {"Option2(7)", "ScreenWidth(0)", "ScreenWidth(1)"}) {
            EXPECT_EQ(w[pc].visible(), row.pc) << row.edition << " " << pc;
        }
        EXPECT_EQ(w["Option2(7)"].enabled(), row.pc) << row.edition;
        EXPECT_TRUE(w["Option2(6)"].visible()) << row.edition;
    }
}

TEST(MainWindowLayout, ToolTipsAndTextsAreTheProgramsOwn) {
    Window w(45);
    const CaptionRow tips[] = {
        {"delmsn", "Deletes \"DefaultXXX.msn\""},
        {"Command1",
         "Moves all extra files added by this software to the EAW folder back to their original "
         "folders."},
        {"Check4",
         "If this box is checked then all players in an online game must have the same settings "
         "or the game will not launch."},
        {"Command2",
         "Clicking this button with replace the eaw.ini file with a copy of your original."},
        {"G1", "Double click to select an aircraft with the fuel % selected"},
        {"List10", "Double click to select or de-select"},
    };
    for (const CaptionRow& row : tips) {
        EXPECT_EQ(w[row.reference].toolTipText(), row.caption) << row.reference;
    }
    const CaptionRow texts[] = {
        {"Text5", "0000"}, {"Text4", "00000000"}, {"Text12", "4"},
        {"Text13", "6"},   {"Text15", "8"},       {"Text1", "Enter the filename"},
    };
    for (const CaptionRow& row : texts) {
        EXPECT_EQ(static_cast<platform::TextBox&>(w[row.reference]).text(), row.caption)
            << row.reference;
    }
}

TEST(MainWindowLayout, ChoicesAndTicksAreThoseOfANewWindow) {
    Window w(45);
    const auto option = [&](const char* r) {
        return static_cast<platform::OptionButton&>(w[r]).value();
    };
    const auto box = [&](const char* r) { return static_cast<platform::CheckBox&>(w[r]).value(); };

    for (const char* chosen :
         {"Option10(0)", "Option8(0)", "Option7(1)", "Option5(1)", "Option1(0)"}) {
        EXPECT_TRUE(option(chosen)) << chosen;
    }
    for (const char* free : {"Option10(1)", "Option8(1)", "Option7(0)", "Option5(0)", "Option1(1)",
                             "Option3(0)", "Option3(3)", "Option13(0)"}) {
        EXPECT_FALSE(option(free)) << free;
    }
    for (const char* ticked : {"Check7", "Check8", "Check9", "Check10", "Check11"}) {
        EXPECT_EQ(box(ticked), 1) << ticked;
    }
    for (const char* unticked : {"Check4", "Check6", "Check13", "Check14", "Check5", "Check12"}) {
        EXPECT_EQ(box(unticked), 0) << unticked;
    }
    for (const char* disabled : {"Command23", "Command21", "Command20"}) {
        EXPECT_FALSE(w[disabled].enabled()) << disabled;
    }
}

// A control name means one control in each window of each edition: no two single controls
// share a name, no array member appears twice, and no single control is named like an array.
TEST(MainWindowLayout, NoTwoControlsShareAName) {
    const auto upper = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        return text;
    };
    for (int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        Window w(edition);
        std::set<std::string> references;
        std::set<std::string> singles;
        std::set<std::string> arrays;
        for (const Control* c : w.form.controls()) {
            EXPECT_TRUE(references.insert(upper(c->reference())).second) << c->reference();
            (c->index() < 0 ? singles : arrays).insert(upper(c->name()));
        }
        for (const std::string& name : singles) {
            EXPECT_EQ(arrays.count(name), 0u) << name << " is a control and an array";
        }
    }
}

TEST(MainWindowLayout, TheWindowHoldsExactlyTheEditionsPages) {
    for (int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        const Edition e(edition);
        std::vector<PageKind> expected(e.windowPages().begin(), e.windowPages().end());
        for (const TabPages& tab : e.tabPages()) {
            expected.insert(expected.end(), tab.kinds.begin(), tab.kinds.end());
        }
        Window w(edition);
        EXPECT_EQ(w.form.pageKinds(), expected);
        // The selector's own part comes with the command row and the settings.
        EXPECT_NE(w.form.page<MainPages>(), nullptr);
    }
}

// The Magic Number maker comes with the Magic Number (from 08), the convoy sizes and the skin
// sets with the editions of July 2006 (from 38); before, the window holds none of them.
// Controls that single editions of the script page had: the script boxes "AI" and "KC"
// (38), the log's "Read" (09 to 29), and in 08 "Update plane list" and the options that choose
// what the Magic Number holds.
TEST(MainWindowLayout, ScriptPageControlsOfSingleEditions) {
    struct Row {
        const char* reference;
        const char* caption;
        std::set<int> editions;
    };
    const Row rows[] = {{"SaveAI", "AI", {38}},
                        {"SaveKC", "KC", {38}},
                        {"MNLogRead", "Read", {9, 11, 17, 23, 27, 28, 29}},
                        {"UpdatePlaneList", "Update plane list", {8}},
                        {"NumberCodes(0)", "Both", {8}},
                        {"NumberCodes(1)", "Gup Code only", {8}},
                        {"NumberCodes(2)", "AI Code only", {8}}};
    for (int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        Window w(edition);
        for (const Row& row : rows) {
            const Control* c = w.form.findControl(row.reference);
            EXPECT_EQ(c != nullptr, row.editions.count(edition) == 1) << row.reference;
            if (c != nullptr) {
                EXPECT_EQ(c->caption(), row.caption) << row.reference;
                EXPECT_TRUE(c->visible()) << row.reference;
            }
        }
    }
    // The first option is the one chosen at start.
    Window first(8);
    EXPECT_TRUE(static_cast<platform::OptionButton&>(first["NumberCodes(0)"]).value());
}

// The first grid edition's fuel grid stands on its tab "Fuel"; the hidden "V1cheksum" of the
// editions up to June 2004 stands in the key-control frame under a name of its own, since
// "Re-Name" is Command12 there. No other window holds either.
TEST(MainWindowLayout, FuelGridAndChecksumButtonOnlyWhereTheEditionHasThem) {
    for (int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        Window w(edition);
        const Control* fuel = w.form.findControl("Fuel");
        ASSERT_EQ(fuel != nullptr, edition <= 3);
        // The selection screen's fuel grid is the inner tab "Fuel Load" of the Planes tab.
        if (fuel != nullptr && edition <= 2) {
            EXPECT_EQ(fuel->container(), &w["Planetab"]);
            EXPECT_EQ(fuel->containerPage(), 1);
        } else if (fuel != nullptr) {
            EXPECT_EQ(fuel->container(), &w.form.SSTab1);
            EXPECT_EQ(w.form.SSTab1.tabCaption(fuel->containerPage()), "Fuel");
            EXPECT_TRUE(fuel->visible());
            const auto& grid = w.control<platform::Grid>("Fuel");
            EXPECT_EQ(grid.rows(), 31);
            EXPECT_EQ(grid.cols(), 21);
            EXPECT_EQ(grid.fixedRows(), 1);
            EXPECT_EQ(grid.fixedCols(), 1);
        }
        const Control* checksum = w.form.findControl("V1Checksum");
        ASSERT_EQ(checksum != nullptr, edition == 2 || edition == 3);
        if (checksum != nullptr) {
            EXPECT_EQ(checksum->container(), &w["Frame13"]);
            EXPECT_EQ(checksum->caption(), "V1cheksum");
            EXPECT_FALSE(checksum->visible());
            EXPECT_FALSE(checksum->enabled());
        }
        if (const Control* rename = w.form.findControl("Command12")) {
            EXPECT_EQ(rename->caption(), "Re-Name");
        }
    }
}

TEST(MainWindowLayout, PanelsOnlyInTheEditionsThatHaveThem) {
    struct Row {
        int edition;
        bool magicNumber, seasons, convoys, skinSets;
        bool hostGup, missionMaker, magicLog, musicList;
    };
    const Row rows[] = {{3, false, false, false, false, false, false, false, false},
                        {7, false, false, false, false, false, false, false, true},
                        {8, true, false, false, false, true, true, false, true},
                        {9, true, false, false, false, true, true, true, true},
                        {11, true, true, false, false, true, true, true, true},
                        {37, true, true, false, false, true, true, true, true},
                        {38, true, true, true, true, true, true, true, true},
                        {45, true, true, true, true, true, true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edition);
        Window w(row.edition);
        // A panel the edition lacks is not in its window; one it has is shown.
        const auto expectPanel = [&](const char* name, bool present) {
            const Control* c = w.form.findControl(name);
            EXPECT_EQ(c != nullptr, present) << name;
            if (c != nullptr) {
                EXPECT_TRUE(c->visible()) << name;
            }
        };
        for (const char* magic : {"Frame14", "Text8", "Command22", "ClipClear"}) {
            expectPanel(magic, row.magicNumber);
        }
        // "Show Magic Log" came with the log, one edition after the Magic Number.
        expectPanel("Command10", row.magicLog);
        EXPECT_EQ(w.form.findControl("Frame18") != nullptr, row.magicLog);
        // "Frame20" and "List8" are not asked for: in 11 to 34 they are the target-area
        // editor's frame and town list.
        for (const char* convoys : {"Text12", "Text13", "Text15", "Label58"}) {
            expectPanel(convoys, row.convoys);
        }
        for (const char* skinSets : {"Label48", "Label49"}) {
            expectPanel(skinSets, row.skinSets);
        }
        // The guest's entry of a Magic Number is there only where there is one to enter, and
        // its season options only where the number carries a season; the host's GUP panel
        // mirrors the same season options.
        for (const char* entry : {"Label36", "Label38", "Command23", "Check9"}) {
            expectPanel(entry, row.magicNumber);
        }
        for (const char* season : {"Option7(0)", "Option7(3)", "Option9(0)", "Option9(3)"}) {
            expectPanel(season, row.seasons);
        }
        for (const char* gup :
             {"Option5(0)", "Option5(1)", "Frame16", "Check8", "Text5", "Command19", "Check11"}) {
            expectPanel(gup, row.hostGup);
        }
        for (const char* maker : {"Frame7", "List6", "Option3(0)", "Label28(3)", "Text4", "MISN"}) {
            expectPanel(maker, row.missionMaker);
        }
        // The first grid edition offers its music sets as option buttons on General.
        for (const char* music : {"List4", "Label15", "Label11"}) {
            expectPanel(music, row.musicList);
        }
        EXPECT_EQ(w.form.findControl("Option12(0)") != nullptr, row.edition == 3);
    }
}

namespace {

// The frame or control that stands directly on a tab and holds `c` (c itself when it does).
const Control* onTab(const Control& c, const Control& tabs) {
    const Control* at = &c;
    while (at->container() != nullptr && at->container() != &tabs) {
        at = at->container();
    }
    return at->container() == &tabs ? at : nullptr;
}

// Every control of the window inside `frame`, at any depth, by reference.
std::set<std::string> inside(const Window& w, const std::string& frame) {
    std::set<std::string> found;
    for (const Control* c : w.form.controls()) {
        for (const Control* at = c->container(); at != nullptr; at = at->container()) {
            if (at->reference() == frame) {
                found.insert(c->reference());
                break;
            }
        }
    }
    return found;
}

}  // namespace

// The script tab of each edition up to July 2005 holds exactly what that edition had: the two
// early frames of 03 and 07 without any GUP control, the GUP views and host panel from 08, the
// season options only later, "Show Magic Log" with its log from 09.
TEST(MainWindowLayout, ScriptTabHoldsExactlyTheEditionsControls) {
    using Names = std::set<std::string>;
    struct Row {
        int edition;
        Names onTab;  // what stands on the tab itself
        Names scripts, save;
    };
    const Names early3 = {"File10", "Label13", "List2", "Command6"};
    const Names newestList = {"Option5(0)", "Option5(1)", "File10",  "Command4", "Command6",
                              "Label13",    "List2",      "Frame16", "Check8",   "Text5",
                              "Command19",  "Check10",    "Check11"};
    const Names seasons = {"Frame11",      "SeasonBox(0)", "SeasonBox(1)",
                           "SeasonBox(2)", "SeasonBox(3)", "Command11"};
    Names list08 = newestList;
    list08.insert("ResetCompletely2");
    Names save08 = {"Label5(0)",      "Text1",          "Command7",      "Text2",
                    "Frame14",        "Text8",          "Command22",     "ClipClear",
                    "NumberCodes(0)", "NumberCodes(1)", "NumberCodes(2)"};
    save08.insert(seasons.begin(), seasons.end());
    Names save09 = {"Label5(0)", "Text1",     "Command7",  "Text2",    "Frame14",
                    "Text8",     "Command22", "ClipClear", "Command10"};
    save09.insert(seasons.begin(), seasons.end());
    const Row rows[] = {
        {3,
         {"Frame3", "Frame8", "Label8"},
         early3,
         {"Text1", "Command7", "Label5(0)", "Text2", "ResetCompletely2"}},
        {7,
         {"Frame3", "Frame8", "Label8", "Frame11", "CareerFrame"},
         {"File10", "Label13", "List2", "Command6", "ResetCompletely2"},
         {"Text1", "Command7", "Command4", "Label5(0)", "Text2"}},
        {8,
         {"Frame3", "Frame8", "Frame7", "MISN", "Command17", "Command18", "Label8", "CareerFrame"},
         list08,
         save08},
        {9,
         {"Frame3", "Frame8", "Frame7", "MISN", "Command17", "Command18", "Label8", "Frame18",
          "CareerFrame"},
         newestList,
         save09},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("ZEKSelect" + std::to_string(row.edition));
        Window w(row.edition);
        const int tab = *Edition(row.edition).pageTab(PageKind::ScriptsAndConvoys);
        Names standing;
        for (const Control* c : w.form.controls()) {
            if (c->container() == &w.form.SSTab1 && c->containerPage() == tab) {
                standing.insert(c->reference());
            }
        }
        EXPECT_EQ(standing, row.onTab);
        EXPECT_EQ(inside(w, "Frame3"), row.scripts);
        EXPECT_EQ(inside(w, "Frame8"), row.save);
        for (const Control* c : w.form.controls()) {
            const Control* top = onTab(*c, w.form.SSTab1);
            if (top != nullptr && row.onTab.count(top->reference()) == 1) {
                EXPECT_EQ(top->containerPage(), tab) << c->reference();
            }
        }
    }
}

// The early frames stand where those editions had them, with their own captions, colours and
// the help label; "OK load this one!" is shown from the start.
TEST(MainWindowLayout, EarlyAutoScriptFramesOfTheGridEditions) {
    struct Place {
        const char* reference;
        int left, top, width, height;
    };
    struct Row {
        int edition;
        const char* frame3;
        std::vector<Place> places;
    };
    const Row rows[] = {
        {3,
         "Just click on the name of the script you want to run",
         {{"Frame3", 210, 660, 4050, 6135},
          {"File10", 390, 240, 3345, 2625},
          {"List2", 390, 3240, 3315, 2205},
          {"Command6", 1140, 5610, 1635, 435},
          {"Frame8", 4320, 660, 6495, 6165},
          {"Label5(0)", 810, 870, 5025, 855},
          {"Text2", 240, 1800, 6135, 3735},
          {"ResetCompletely2", 2610, 5670, 1545, 375}}},
        {7,
         "Click on the script you want to run",
         {{"Frame3", 90, 780, 3135, 6705},
          {"File10", 180, 300, 2775, 2430},
          {"Label13", 180, 3000, 2655, 240},
          {"List2", 150, 3240, 2805, 2595},
          {"Command6", 150, 6090, 1695, 435},
          {"ResetCompletely2", 1920, 6030, 1005, 555},
          {"Frame8", 3270, 780, 4515, 6735},
          {"Text1", 120, 270, 2205, 375},
          {"Command7", 2400, 180, 1995, 330},
          {"Command4", 2400, 525, 1995, 330},
          {"Label5(0)", 120, 870, 4215, 825},
          {"Text2", 120, 1740, 4185, 4815}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("ZEKSelect" + std::to_string(row.edition));
        Window w(row.edition);
        EXPECT_EQ(w["Frame3"].caption(), row.frame3);
        EXPECT_EQ(w["Frame8"].caption(), "Save your AutoScript");
        EXPECT_EQ(w["Label13"].caption(), "Contents of selected Autoscript:");
        EXPECT_EQ(w["Command6"].caption(), "OK load this one!");
        EXPECT_TRUE(w["Command6"].visible());
        EXPECT_EQ(w.control<platform::CommandButton>("Command6").backColor(),
                  platform::rgb(0, 255, 0));
        EXPECT_EQ(w.control<platform::TextBox>("Text1").text(), "Enter Autoscript Filename");
        EXPECT_EQ(w["Command7"].caption(), "Save current settings");
        EXPECT_EQ(w["Label5(0)"].caption(),
                  "You can edit the text below, and even change the order in which folders will "
                  "be loaded (if you want to) before you save the AutoScript");
        EXPECT_EQ(w.control<platform::Label>("Label5(0)").backColor(),
                  platform::rgb(192, 255, 192));
        EXPECT_EQ(w.control<platform::ListBox>("List2").backColor(), platform::rgb(192, 255, 255));
        EXPECT_EQ(w.control<platform::TextBox>("Text2").backColor(), platform::rgb(255, 224, 192));
        for (const Place& place : row.places) {
            const Control& c = w[place.reference];
            EXPECT_EQ(describe(c),
                      describe(c).substr(0, describe(c).find(' ')) + " (" +
                          std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
                          std::to_string(place.width) + " x " + std::to_string(place.height) + ")");
        }
    }
}

TEST(MainWindowLayout, HiddenUntilTheProgramShowsThem) {
    Window w(45);
    for (const char* hidden :
         {"Frame15", "Frame19", "Frame21", "Frame18", "Frame6", "Command6", "Command17",
          "Command18", "Label8", "List9", "Label7", "Check5", "Command12", "Text3", "Label31"}) {
        EXPECT_FALSE(w[hidden].visible()) << hidden;
    }
    for (const char* shown : {"SSTab1", "Frame13", "Frame23", "LoadFrame", "Frame3", "Frame8",
                              "Frame7", "Frame9", "Frame5", "Label44", "Option13(29)"}) {
        EXPECT_TRUE(w[shown].visible()) << shown;
    }
    // The folder lists, file lists and variables live inside the frame that is never shown.
    for (const char* invisible : {"Dir5", "Dir6", "File1", "File2", "File4", "backfile", "Label1",
                                  "Label2", "Label27", "PcLabel", "Frame1"}) {
        EXPECT_EQ(w[invisible].container(), &w.pages.hidden.Frame19) << invisible;
    }
    for (const char* keyControl : {"G7", "Command15", "DispLab", "HUDLab"}) {
        EXPECT_EQ(w[keyControl].container(), &w.pages.hidden.Frame1) << keyControl;
    }
}

TEST(MainWindowLayout, CommandsShowTheirColours) {
    struct Row {
        const char* reference;
        std::int64_t colour;
    };
    const Row rows[] = {
        {"Command5", platform::rgb(128, 128, 255)}, {"Command13", platform::rgb(255, 128, 255)},
        {"delmsn", platform::rgb(0, 128, 128)},     {"Command1", platform::rgb(255, 0, 0)},
        {"Command3", platform::rgb(255, 192, 192)},
    };
    Window w(45);
    for (const Row& row : rows) {
        auto& button = static_cast<platform::CommandButton&>(w[row.reference]);
        EXPECT_EQ(button.backColor(), row.colour) << row.reference;
        EXPECT_EQ(button.style(), 1) << row.reference;
    }
    EXPECT_EQ(w.pages.row.Check14.backColor(), platform::rgb(0, 0, 255));
    EXPECT_EQ(w.pages.row.Check14.foreColor(), platform::rgb(255, 255, 255));
    EXPECT_EQ(w.pages.general.Check4.foreColor(), platform::rgb(255, 0, 0));
    EXPECT_EQ(w.pages.window.control<platform::Grid>("SK1")->backColor(),
              platform::rgb(255, 255, 192));
}

TEST(MainWindowLayout, KeyControlsStandInThreeColumnsOfTen) {
    Window w(45);
    for (int i = 0; i < 30; ++i) {
        const Control& option = w.pages.general.Option13[i];
        const Control& columnHead = w.pages.general.Option13[(i / 10) * 10];
        const Control& rowHead = w.pages.general.Option13[i % 10];
        EXPECT_EQ(option.container(), &w.pages.general.Frame13);
        EXPECT_EQ(option.left(), columnHead.left()) << i;
        EXPECT_EQ(option.top(), rowHead.top()) << i;
        if (i % 10 != 0) {
            EXPECT_GT(option.top(), w.pages.general.Option13[i - 1].top()) << i;
        }
    }
    EXPECT_LT(w.pages.general.Option13[0].left(), w.pages.general.Option13[10].left());
    EXPECT_LT(w.pages.general.Option13[10].left(), w.pages.general.Option13[20].left());
}

TEST(MainWindowLayout, FolderGridShowsNameAndMarkWithoutScrollingSideways) {
    Window w(45);
    const auto& grid = w.control<platform::Grid>("Unigrid");
    ASSERT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.fixedCols(), 0);
    EXPECT_EQ(grid.colWidth(0), 0);
    EXPECT_GT(grid.colWidth(2), 0);
    constexpr int kScrollBarAndBorder = 300;
    EXPECT_LE(grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2) + kScrollBarAndBorder,
              grid.width());
}

TEST(MainWindowLayout, MissionBytesHaveThreeRowsOfTwentyWithoutHeaders) {
    Window w(45);
    EXPECT_EQ(w.control<platform::Grid>("MISN").rows(), 3);
    EXPECT_EQ(w.control<platform::Grid>("MISN").cols(), 20);
    EXPECT_EQ(w.control<platform::Grid>("MISN").fixedRows(), 0);
    EXPECT_EQ(w.control<platform::Grid>("MISN").fixedCols(), 0);
    EXPECT_EQ(w.pages.hidden.G7.cols(), 40);
    EXPECT_EQ(w.pages.hidden.G7.fixedRows(), 0);
    EXPECT_EQ(w.pages.hidden.G7.fixedCols(), 0);
}

// --- Geometry ---------------------------------------------------------------------------------

// The band at the top of the tab control that the tab captions and the command row share.
constexpr int kCaptionBand = 600;

// Hidden when the window is created and shown by the program later.
const std::set<std::string> kShownLater = {"Frame6", "Command6",  "Label7",
                                           "Check5", "Command12", "Text3"};
// Opened over the controls under them and closed again.
const std::set<std::string> kOverlays = {"Frame21", "Frame18"};
// Transparent labels written over a picture.
const std::set<std::pair<std::string, std::string>> kOverPicture = {{"Label18", "Image3"},
                                                                    {"MyLabel", "MyImage"}};

bool maySee(const Control& c) {
    return (c.visible() || kShownLater.count(c.reference()) > 0) &&
           kOverlays.count(c.reference()) == 0;
}

bool overlap(const Control& a, const Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

bool inCaptionBand(const Control& c, const Control& tabs) {
    return c.top() + c.height() <= tabs.top() + kCaptionBand;
}

// The room a frame's etched edge takes inside its bottom and right side: two pixels and one
// of air.
constexpr int kFrameEdge = 45;

// Every edition: the pages that share a tab differ from one edition to the next.
const std::span<const int> kGeometryEditions = Edition::deliverables();

TEST(MainWindowLayout, EveryControlLiesInsideItsContainer) {
    for (int edition : kGeometryEditions) {
        Window w(edition);
        for (const Control* c : w.form.controls()) {
            SCOPED_TRACE("ZEKSelect" + std::to_string(edition) + " " + describe(*c));
            EXPECT_GE(c->left(), 0);
            EXPECT_GE(c->top(), 0);
            EXPECT_GT(c->width(), 0);
            EXPECT_GT(c->height(), 0);
            const Control* in = c->container();
            if (in == nullptr) {
                EXPECT_LE(c->left() + c->width(), w.form.scaleWidth());
                EXPECT_LE(c->top() + c->height(), w.form.scaleHeight());
                continue;
            }
            EXPECT_LE(c->left() + c->width(), in->width());
            EXPECT_LE(c->top() + c->height(), in->height());
            // The early screen's Single Skins tab is a frame without caption or border: its
            // controls stand as near its edges as the screen's design puts them.
            const bool bareFrame = Edition(edition).tabbedSelectionScreen() &&
                                   in->kind() == ControlKind::Frame && in->name() == "Frame9";
            if (bareFrame) {
                continue;
            }
            if (in->kind() == ControlKind::TabControl) {
                EXPECT_GE(c->top(), kCaptionBand) << "in the band of the tab captions";
                EXPECT_LT(c->containerPage(), static_cast<const platform::TabControl*>(in)->tabs());
            } else {
                EXPECT_GE(c->top(), 150) << "over the frame's caption";
            }
            if (in->kind() == ControlKind::Frame && maySee(*c)) {
                // The frame's edge is drawn inside its last pixels: what it holds keeps clear.
                EXPECT_LE(c->top() + c->height(), in->height() - kFrameEdge)
                    << "over the frame's bottom edge";
                EXPECT_LE(c->left() + c->width(), in->width() - kFrameEdge)
                    << "over the frame's right edge";
            }
        }
    }
}

TEST(MainWindowLayout, NoTwoControlsOfOneContainerOverlap) {
    for (int edition : kGeometryEditions) {
        Window w(edition);
        const auto& all = w.form.controls();
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const Control& a = *all[i];
                const Control& b = *all[j];
                if (a.container() != b.container() || a.containerPage() != b.containerPage() ||
                    !maySee(a) || !maySee(b) || !overlap(a, b)) {
                    continue;
                }
                if (kOverPicture.count({a.reference(), b.reference()}) ||
                    kOverPicture.count({b.reference(), a.reference()})) {
                    continue;
                }
                // The command row stands in the tab control's caption band.
                const Control* tabs = &w.form.SSTab1;
                if ((&a == tabs && inCaptionBand(b, a)) || (&b == tabs && inCaptionBand(a, b))) {
                    continue;
                }
                ADD_FAILURE() << "ZEKSelect" << edition << ": " << describe(a) << " overlaps "
                              << describe(b);
            }
        }
    }
}

// A frame opened over other controls must lie over all of them: the front end draws buttons,
// boxes, lists and grids over the frames beside them, and only labels, pictures and frames
// made before it under it.
TEST(MainWindowLayout, OverlaysCoverOnlyLabelsPicturesAndEarlierFrames) {
    for (int edition : kGeometryEditions) {
        Window w(edition);
        const auto& all = w.form.controls();
        for (const std::string& name : kOverlays) {
            if (w.form.findControl(name) == nullptr) {
                continue;  // the edition has no such overlay
            }
            const Control& overlay = w[name];
            const auto at = std::find(all.begin(), all.end(), &overlay);
            for (auto it = all.begin(); it != all.end(); ++it) {
                const Control& c = **it;
                if (&c == &overlay || c.container() != overlay.container() ||
                    c.containerPage() != overlay.containerPage() || !maySee(c) ||
                    !overlap(c, overlay)) {
                    continue;
                }
                const bool under = c.kind() == ControlKind::Label ||
                                   c.kind() == ControlKind::Image ||
                                   (c.kind() == ControlKind::Frame && it < at);
                EXPECT_TRUE(under) << "ZEKSelect" << edition << ": " << describe(c)
                                   << " would show through " << describe(overlay);
            }
        }
    }
}

// A choice or a caption standing on a frame of its own colour shows that colour round its
// text, not a box of the buttons' grey.
TEST(MainWindowLayout, ChoicesOnAColouredFrameTakeItsColour) {
    for (int edition : kGeometryEditions) {
        Window w(edition);
        for (const Control* c : w.form.controls()) {
            const Control* in = c->container();
            if (in == nullptr || in->kind() != ControlKind::Frame ||
                in->backColor() == platform::SystemColour::ButtonFace || !maySee(*c)) {
                continue;
            }
            const bool paintsBox =
                c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::CheckBox ||
                (c->kind() == ControlKind::Label &&
                 static_cast<const platform::Label*>(c)->backStyle() != 0 && c->borderStyle() == 0);
            if (paintsBox) {
                EXPECT_EQ(c->backColor(), in->backColor())
                    << "ZEKSelect" << edition << ": " << describe(*c) << " on " << describe(*in);
            }
        }
    }
}

// The loaded list under the mission-file maker has room for the lines of a full set: a flight
// model and its aircraft, a terrain, missions, graphics, sounds and a patch.
TEST(MainWindowLayout, TheLoadedListHasRoomForItsLines) {
    Window w(45);
    const Control& list = w["Label8"];
    const int lineHeight = platform::fixedTextHeight(list.font(), "");
    EXPECT_GE(list.height(), 6 * lineHeight);
    for (const Control* c : w.form.controls()) {
        if (c != &list && c->container() == list.container() &&
            c->containerPage() == list.containerPage() && c->visible()) {
            EXPECT_FALSE(overlap(*c, list)) << describe(*c);
        }
    }
}

// --- Text fits at 8 pt ------------------------------------------------------------------------

// Text measured with the scripted desktop's fixed table: the advance widths of the widest
// font the Qt front end falls back to.
int textWidth(const std::string& text, const Control& c) {
    return platform::fixedTextWidth(c.font(), text);
}

// Lines a label needs when its caption wraps at blanks; 99 when a word alone is too wide.
int wrappedLines(const std::string& text, const Control& c, int width) {
    std::istringstream words(text);
    std::string word;
    std::string line;
    int lines = 0;
    while (words >> word) {
        if (textWidth(word, c) > width) {
            return 99;
        }
        const std::string longer = line.empty() ? word : line + " " + word;
        if (textWidth(longer, c) > width) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
    }
    return lines + (line.empty() ? 0 : 1);
}

TEST(MainWindowLayout, TextFitsItsControl) {
    for (int edition : kGeometryEditions) {
        Window w(edition);
        for (const Control* c : w.form.controls()) {
            if (!maySee(*c) && kOverlays.count(c->reference()) == 0) {
                continue;
            }
            std::string text = c->caption();
            if (c->kind() == ControlKind::TextBox) {
                text = static_cast<const platform::TextBox*>(c)->text();
            }
            if (text.empty()) {
                continue;
            }
            SCOPED_TRACE("ZEKSelect" + std::to_string(edition) + " " + describe(*c) + " \"" + text +
                         "\"");
            const int lineHeight = platform::fixedTextHeight(c->font(), "");
            switch (c->kind()) {
                case ControlKind::CommandButton:
                    if (static_cast<const platform::CommandButton*>(c)->style() == 1) {
                        // A button drawn in its own colour wraps its caption.
                        const int lines = wrappedLines(text, *c, c->width() - 180);
                        EXPECT_LE(lines * lineHeight + 90, c->height()) << lines << " lines";
                        break;
                    }
                    EXPECT_LE(textWidth(text, *c) + 180, c->width());
                    EXPECT_LE(lineHeight + 90, c->height());
                    break;
                case ControlKind::CheckBox:
                case ControlKind::OptionButton:
                    EXPECT_LE(textWidth(text, *c) + 300, c->width());
                    EXPECT_LE(lineHeight, c->height());
                    break;
                case ControlKind::Frame:
                    EXPECT_LE(textWidth(text, *c) + 240, c->width());
                    break;
                case ControlKind::TextBox:
                    EXPECT_LE(textWidth(text, *c) + 120, c->width());
                    break;
                case ControlKind::Label: {
                    const int border = c->borderStyle() == 1 ? 60 : 0;
                    const int lines = wrappedLines(text, *c, c->width() - border);
                    EXPECT_LE(lines * lineHeight + border, c->height()) << lines << " lines";
                    break;
                }
                default:
                    break;
            }
        }
    }
}

// Wherever the loaded list can be seen, it has room for a set of six names, each wrapped at
// the list's width, and nothing shown stands on it. In the campaign editions from 08 to 28
// the career panel covers it.
TEST(MainWindowLayout, TheLoadedListHasRoomForItsLinesInEveryEdition) {
    const std::vector<std::string> names = {"F-ZEK Standard FM", "T-Normandy 1944",
                                            "E-Big convoys",     "P-05 Mustang III",
                                            "G-Cockpit panels",  "N-Engine sounds"};
    for (int edition : kGeometryEditions) {
        Window w(edition);
        const Control* list = w.form.findControl("Label8");
        const Control* career = w.form.findControl("CareerFrame");
        if (list == nullptr ||
            (career != nullptr && career->container() == list->container() &&
             career->containerPage() == list->containerPage() && overlap(*career, *list))) {
            continue;
        }
        SCOPED_TRACE("ZEKSelect" + std::to_string(edition));
        const int lineHeight = platform::fixedTextHeight(list->font(), "");
        int lines = 0;
        for (const std::string& name : names) {
            lines += wrappedLines(name, *list, list->width());
        }
        EXPECT_GE(list->height(), lines * lineHeight) << lines << " lines";
        for (const Control* c : w.form.controls()) {
            if (c != list && c->container() == list->container() &&
                c->containerPage() == list->containerPage() && maySee(*c)) {
                EXPECT_FALSE(overlap(*c, *list)) << describe(*c);
            }
        }
    }
}

}  // namespace
}  // namespace zek::app
