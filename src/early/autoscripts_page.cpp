// Tab 13 "AutoScripts" of the selection screen: listing, previewing, replaying and saving the
// AutoScripts of the ZEK folder, and the screen's answer to a change of tab.

#include "early/autoscripts_page.h"

#include "core/page_layout.h"
#include "core/program.h"
#include "early/loaded_list.h"
#include "early/selection_screen.h"
#include "early/skin_slots.h"
#include "folders/script_files.h"
#include "folders/script_list_view.h"

namespace zek::early {

using namespace core::layout;

namespace {

constexpr std::int64_t kListBack = platform::rgb(192, 255, 255);
constexpr std::int64_t kListText = platform::rgb(0, 0, 128);
constexpr std::int64_t kLoadButton = platform::rgb(0, 255, 0);
constexpr std::int64_t kHelpBack = platform::rgb(192, 255, 192);
constexpr std::int64_t kEditorBack = platform::rgb(255, 224, 192);
constexpr std::int64_t kResetButton = platform::rgb(255, 128, 0);

}  // namespace

AutoScriptsPage::AutoScriptsPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window), tab_(where.tab), form_(replayFormOf(program().edition())) {
    if (form_ == ReplayForm::LastPathParts02) {
        replay = std::make_unique<ReplayPanel>(window_);
    }
    layOut();

    if (replay) {
        File10.onClick = [this] { PreviewAutoScript(); };
        replay->Command6.onClick = [this] { ReplayAutoScript(); };
        replay->Command11.onClick = [this] { ResetFromAutoScripts(); };
    } else {
        // The first edition runs a script on a single click, with no preview.
        File10.onClick = [this] { ReplayAutoScript(); };
    }
    Command7.onClick = [this] { SaveAutoScript(); };
    // The help goes away when clicked, until the window is loaded again.
    Label5.onClick = [this] { Label5.setVisible(false); };
    SSTab1.onClick = [this] { ChangeScreenTab(); };
    window.ports().provide<core::ScriptList>(*this);
    window.ports().provide<core::ScriptEditor>(*this);
}

AutoScriptsPage::~AutoScriptsPage() = default;

void AutoScriptsPage::layOut() {
    const bool second = replay != nullptr;
    // A little wider than the design's 4005, so that the caption fits the frame's top edge.
    placeOnPage(Frame3, SSTab1, tab_, 300, 930, 4080, second ? 6135 : 5775);
    Frame3.setCaption("Just click on the name of the script you want to run");
    if (second) {
        place(File10, &Frame3, 360, 270, 3345, 2625);
    } else {
        place(File10, &Frame3, 360, 390, 2175, 5160);
    }

    if (second) {
        placeOnPage(Frame8, SSTab1, tab_, 4410, 930, 6495, 6165);
    } else {
        placeOnPage(Frame8, SSTab1, tab_, 4740, 900, 5625, 5805);
    }
    Frame8.setCaption("Save your AutoScript");
    place(Text1, &Frame8, 90, 360, 2115, 375);
    Text1.setText("Enter Autoscript Filename");
    place(Command7, &Frame8, 3090, 300, 2445, 495);
    Command7.setCaption("Save current settings");
    place(Label5, &Frame8, second ? 810 : 360, second ? 870 : 900, 5025, 855);
    Label5.setCaption(
        "You can edit the text below, and even change the order in which folders will be loaded "
        "(if you want to) before you save the AutoScript");
    Label5.setBackColor(kHelpBack);
    Label5.setBorderStyle(1);
    Label5.setAlignment(2);
    Label5.setFontSize(10);
    if (second) {
        place(Text2, &Frame8, 240, 1800, 6135, 3735);
    } else {
        place(Text2, &Frame8, 750, 1860, 3765, 3735);
    }
    Text2.setMultiLine(true);
    Text2.setBackColor(kEditorBack);
    if (second) {
        layOutReplayPanel();
    }
}

void AutoScriptsPage::layOutReplayPanel() {
    ReplayPanel& r = *replay;
    // The title ends where the list begins (the design's 255 high would reach into it).
    place(r.Label13, &Frame3, 390, 3000, 3105, 240);
    r.Label13.setCaption("Contents of selected Autoscript:");
    place(r.List2, &Frame3, 390, 3240, 3315, 2205);
    r.List2.setBackColor(kListBack);
    r.List2.setForeColor(kListText);
    place(r.Command6, &Frame3, 1140, 5610, 1635, 435);
    r.Command6.setCaption("OK load this one!");
    colourButton(r.Command6, kLoadButton);
    place(r.Command11, &Frame8, 2610, 5670, 1545, 375);
    r.Command11.setCaption("Reset Completely");
    colourButton(r.Command11, kResetButton);
}

void AutoScriptsPage::ChangeScreenTab() {
    if (auto* slots = window_.page<SkinSlotsPage>()) {
        slots->Label7.setCaption("");
    }
    if (SSTab1.tab() != tab_) {
        return;
    }
    // Policy: a collection without `Autoscripts` is told to the player and lists nothing; the
    // folder is not made here.
    const folders::ScriptListView view{folders::autoscriptsFolder(program().state().ZEKDir), "*.*"};
    if (!folders::showListView(program(), File10, view)) {
        File10.clear();
    }
}

void AutoScriptsPage::PreviewAutoScript() {
    replay->List2.clear();
    const std::string name = File10.fileName();
    if (name.empty()) {
        return;
    }
    auto entries = folders::readScript(File10.path(), name);
    if (!entries) {
        program().report(entries.error());
        return;
    }
    for (const std::string& entry : *entries) {
        replay->List2.addItem(entry);
    }
}

// Policy: with no script chosen nothing happens; a script that can no longer be read (deleted
// or in use since it was listed) is told to the player and nothing is replayed.
void AutoScriptsPage::ReplayAutoScript() {
    const std::string name = File10.fileName();
    if (name.empty()) {
        return;
    }
    auto items = folders::readScriptFile(File10.path(), name);
    if (!items) {
        program().report(items.error());
        return;
    }
    SelectionScreen& screen = SelectionScreen::of(window_);
    if (form_ == ReplayForm::WholeItems01) {
        replayAutoScriptItems(screen, *items, form_);
        return;
    }
    if (auto* list = window_.page<LoadedList>()) {
        list->Label8.setCaption("");
        if (list->Label15 != nullptr) {
            list->Label15->setCaption("");
        }
    }
    Text2.setText("");
    replayAutoScriptItems(screen, *items, form_);
    screen.ShowWhatsLoaded();
    SSTab1.setTab(tab_);
}

void AutoScriptsPage::SaveAutoScript() {
    const folders::ScriptOptions options = folders::ScriptOptions::of(program().edition());
    auto path = folders::scriptSavePath(program().state().ZEKDir, Text1.text(), options);
    if (!path) {
        program().warn(path.error().describe());
        return;
    }
    if (auto status = folders::saveScript(*path, folders::scriptBytes(Text2.text())); !status) {
        program().report(status.error());
        return;
    }
    if (!File10.path().empty()) {
        File10.refresh();
    }
}

void AutoScriptsPage::ResetFromAutoScripts() {
    window_.ResetAll();
    SSTab1.setTab(tab_);
}

void registerAutoScriptsPage(core::Program& program) {
    program.pages().add(PageKind::EarlyAutoScripts,
                        [](core::MainWindow& window, core::PagePlace where) {
                            return std::make_unique<AutoScriptsPage>(window, where);
                        });
}

}  // namespace zek::early
