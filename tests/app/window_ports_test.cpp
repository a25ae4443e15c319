// The typed ports of the main window: each is offered exactly where the window holds the
// controls behind it, and reaches the very controls the scenario runner knows by name, so that
// reading them through a port changes nothing a player sees.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/built_window.h"
#include "campaign/beginner_gup_page.h"
#include "campaign/career_panel_page.h"
#include "campaign/seasonal_choices_page.h"
#include "core/host_gup_code.h"
#include "core/key_control_choice.h"
#include "core/music_option_buttons.h"
#include "core/online_code.h"
#include "core/online_plane_list.h"
#include "core/script_editor.h"
#include "core/script_list.h"
#include "core/skin_set_choice.h"

namespace zek::app {
namespace {

std::string member(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

void checkOnlineCode(const core::MainWindow& w) {
    auto* online = w.port<core::OnlineCode>();
    ASSERT_EQ(online != nullptr, w.control<platform::TextBox>("Text6") != nullptr);
    if (online == nullptr) {
        return;
    }
    EXPECT_EQ(&online->handedGupCode(), w.control<platform::TextBox>("Text6"));
    EXPECT_EQ(&online->doTheGups(), w.control<platform::CommandButton>("Command21"));
    EXPECT_EQ(&online->handedAiCode(), w.control<platform::TextBox>("Text7"));
    EXPECT_EQ(&online->doTheAis(), w.control<platform::CommandButton>("Command20"));
    EXPECT_EQ(online->clipboardNumber(), w.control<platform::Label>("Label38"));
    EXPECT_EQ(online->autoSetUp(), w.control<platform::CommandButton>("Command23"));
    EXPECT_EQ(online->associatedSkins(), w.control<platform::CheckBox>("Check9"));
    // On the selection screen Option7 is the eaw.exe page's: it has no seasons.
    const bool seasonsMayBeOption7 = !w.program().edition().tabbedSelectionScreen();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(online->season(i), seasonsMayBeOption7
                                         ? w.control<platform::OptionButton>(member("Option7", i))
                                         : nullptr)
            << i;
    }
}

void checkKeyControls(const core::MainWindow& w) {
    auto* keys = w.port<core::KeyControlChoice>();
    ASSERT_EQ(keys != nullptr, w.control<platform::Label>("Label40") != nullptr);
    if (keys == nullptr) {
        return;
    }
    EXPECT_EQ(&keys->code(), w.control<platform::Label>("Label40"));
    EXPECT_EQ(&keys->cheatcheck(), w.control<platform::CheckBox>("Check4"));
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(keys->line(i), w.control<platform::OptionButton>(member("Option13", i))) << i;
    }
}

void checkScriptPage(const core::MainWindow& w) {
    auto* list = w.port<core::ScriptList>();
    ASSERT_EQ(list != nullptr, w.control<platform::FileListBox>("File10") != nullptr);
    if (list != nullptr) {
        EXPECT_EQ(&list->scripts(), w.control<platform::FileListBox>("File10"));
        // On the selection screen Option5 is the Skin Sets page's: its list has one view.
        EXPECT_EQ(list->allFiles(), w.program().edition().tabbedSelectionScreen()
                                        ? nullptr
                                        : w.control<platform::OptionButton>("Option5(0)"));
    }
    auto* editor = w.port<core::ScriptEditor>();
    ASSERT_EQ(editor != nullptr, w.control<platform::Frame>("Frame8") != nullptr);
    if (editor != nullptr) {
        EXPECT_EQ(&editor->saveFrame(), w.control<platform::Frame>("Frame8"));
        EXPECT_EQ(editor->magicNumberFrame(), w.control<platform::Frame>("Frame14"));
        EXPECT_EQ(&editor->editor(), w.control<platform::TextBox>("Text2"));
    }
    auto* gup = w.port<core::HostGupCode>();
    ASSERT_EQ(gup != nullptr, w.control<platform::TextBox>("Text5") != nullptr);
    if (gup != nullptr) {
        EXPECT_EQ(&gup->code(), w.control<platform::TextBox>("Text5"));
        EXPECT_EQ(&gup->terrain(), w.control<platform::CheckBox>("Check11"));
    }
    auto* planes = w.port<core::OnlinePlaneList>();
    ASSERT_EQ(planes != nullptr, w.control<platform::ListBox>("List6") != nullptr);
    if (planes != nullptr) {
        EXPECT_EQ(&planes->planes(), w.control<platform::ListBox>("List6"));
    }
}

TEST(WindowPorts, EachPortIsOfferedWhereItsControlsAreAndReachesThem) {
    for (const int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        const test::BuiltWindow built(edition);
        const core::MainWindow& w = *built.window;
        checkOnlineCode(w);
        checkKeyControls(w);
        checkScriptPage(w);
        // The music options make their own buttons where General Settings holds none.
        if (auto* music = w.port<core::MusicOptionButtons>()) {
            EXPECT_EQ(&music->buttons()[0], w.control<platform::OptionButton>("Option12(0)"));
        }
        // The town list and the loaded list of the beginner's panel bear the skin-set list's
        // names in one edition without skin sets: only the skin page offers the sets.
        auto* sets = w.port<core::SkinSetChoice>();
        ASSERT_EQ(sets != nullptr, built.program.edition().hasSkinSets());
        if (sets != nullptr) {
            EXPECT_EQ(&sets->offered(), w.control<platform::ListBox>("List8"));
            EXPECT_EQ(&sets->current(), w.control<platform::Label>("Label48"));
        }
    }
}

// A reader of a port skips its work where the port is missing: every page that reads one
// finds it in each edition that holds the page.
TEST(WindowPorts, EveryPageThatReadsAPortFindsIt) {
    for (const int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        const test::BuiltWindow built(edition);
        const core::MainWindow& w = *built.window;
        const Edition& e = built.program.edition();
        if (w.page<campaign::BeginnerGupPage>() != nullptr) {
            auto* online = w.port<core::OnlineCode>();
            ASSERT_NE(online, nullptr);
            EXPECT_NE(online->associatedSkins(), nullptr);
            EXPECT_NE(w.port<core::HostGupCode>(), nullptr);
            EXPECT_NE(w.port<core::ScriptList>(), nullptr);
            EXPECT_NE(w.port<core::OnlinePlaneList>(), nullptr);
        }
        if (w.page<campaign::CareerPanelPage>() != nullptr) {
            auto* scripts = w.port<core::ScriptList>();
            ASSERT_NE(scripts, nullptr);
            EXPECT_EQ(scripts->allFiles() != nullptr, e.hasGupCode());
        }
        if (w.page<campaign::SeasonalChoicesPage>() != nullptr) {
            EXPECT_NE(w.port<core::ScriptEditor>(), nullptr);
        }
        if (e.magicNumberForm() != MagicNumberForm::None) {
            auto* online = w.port<core::OnlineCode>();
            ASSERT_NE(online, nullptr);
            EXPECT_NE(online->clipboardNumber(), nullptr);
            EXPECT_NE(online->autoSetUp(), nullptr);
            EXPECT_NE(w.port<core::KeyControlChoice>(), nullptr);
        }
        if (e.hasMissionMaker() || e.hasGupCode()) {
            EXPECT_NE(w.port<core::OnlineCode>(), nullptr);
        }
        if (e.musicSetForm() == MusicSetForm::OptionButtons) {
            EXPECT_NE(w.port<core::MusicOptionButtons>(), nullptr);
        }
    }
}

}  // namespace
}  // namespace zek::app
