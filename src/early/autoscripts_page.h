#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/page.h"
#include "core/page_registry.h"
#include "core/script_editor.h"
#include "core/script_list.h"
#include "early/autoscripts_replay.h"

namespace zek::early {

/// Tab 13 "AutoScripts" of the selection screen. The frame "Just click on the name of the
/// script you want to run" lists the scripts of the ZEK folder's `Autoscripts` (`File10`): in
/// the first edition a click on one runs it at once; in the second it lists the script's items
/// in `List2` and "OK load this one!" (`Command6`) replays it. The frame "Save your AutoScript"
/// holds the loaded list (`Text2`, which the loaded list fills and the player may edit), the
/// file name (`Text1`), "Save current settings" (`Command7`), the help label `Label5`, which a
/// click hides, and in the second edition a second "Reset Completely" (`Command11`). The page
/// also answers every change of the screen's tab (`ChangeScreenTab`). It offers the script
/// list and the editor as ports, as the script page of the later editions does.
class AutoScriptsPage : public core::Page, public core::ScriptList, public core::ScriptEditor {
  public:
    AutoScriptsPage(core::MainWindow& window, core::PagePlace where);
    ~AutoScriptsPage() override;

    // core::ScriptList
    platform::FileListBox& scripts() override { return File10; }
    platform::OptionButton* allFiles() override { return nullptr; }
    // core::ScriptEditor
    platform::Frame& saveFrame() override { return Frame8; }
    platform::Frame* magicNumberFrame() override { return nullptr; }
    platform::TextBox& editor() override { return Text2; }

    Frame Frame3{window_, "Frame3"};
    FileList File10{window_, "File10"};
    Frame Frame8{window_, "Frame8"};  // "Save your AutoScript"
    Text Text1{window_, "Text1"};
    Button Command7{window_, "Command7"};
    Label Label5{window_, "Label5"};
    Text Text2{window_, "Text2"};

    /// What only the second edition's tab has: the preview of the chosen script, the button
    /// that replays it and the second "Reset Completely".
    struct ReplayPanel {
        explicit ReplayPanel(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Label Label13{form_, "Label13"};
        List List2{form_, "List2"};
        Button Command6{form_, "Command6"};
        Button Command11{form_, "Command11"};
    };
    std::unique_ptr<ReplayPanel> replay;

    /// The change of the screen's current tab: the installed aircraft's name on the Single
    /// Skins tab empties; opening this tab lists `Autoscripts` afresh, with no script chosen.
    void ChangeScreenTab();
    /// The second edition's click on a script: its items, path-stripped, in `List2`.
    void PreviewAutoScript();
    /// Runs the script chosen in `File10` (the first edition's click on it, the second
    /// edition's "OK load this one!").
    void ReplayAutoScript();
    /// "Save current settings": the text of `Text2` and CR LF into `Autoscripts` under the
    /// name typed in `Text1`.
    void SaveAutoScript();
    /// The second edition's "Reset Completely" of this tab: the complete reset, then this tab
    /// in front again.
    void ResetFromAutoScripts();

  private:
    void layOut();
    void layOutReplayPanel();

    int tab_;
    ReplayForm form_;
};

/// Registers the AutoScripts tab of the selection screen.
void registerAutoScriptsPage(core::Program& program);

}  // namespace zek::early
