#pragma once

#include <string>

#include "core/key_control_choice.h"
#include "core/online_code.h"
#include "core/page.h"
#include "folders/script_files.h"
#include "folders/scripts_page.h"

namespace zek::folders {

/// The AutoScripts and GUP packages of the script page: listing scripts or packages,
/// previewing and running one, saving the loaded list as a script, deleting one, and the
/// package run `autofart` with its two callers, "Load this Gup combination" and "Do the Gups".
class AutoScriptPart : public core::Behaviour {
  public:
    AutoScriptPart(core::MainWindow& window, ScriptsPage& page);

    /// Reads the chosen script of the list into the contents list.
    void PreviewAutoScript();
    /// Runs the entries of the contents list.
    void RunAutoScript();
    void ShowScriptKind(int index);
    void SaveAutoScript();
    void DeleteAutoScript();
    /// Runs the packages of the GUP code in the GUP box.
    void autofart();
    void LoadGupCombination();
    void DoTheGups();

  private:
    void runPackage(const std::string& name);
    /// The AI and KC lines that the ticked boxes add to a saved script.
    ScriptExtras savedExtras() const;
    // The season letter of the online code's season choice; 0 for "Ignore".
    char seasonLetter() const;

    ScriptsPage& page_;
    ScriptOptions options_;
    /// The online codes of General Settings; null where the window has none.
    core::OnlineCode* online_;
    /// Its box of the associated skins, which mirrors the host's skin box; null without it.
    platform::CheckBox* Check9_;
    // True while a package run chooses its package in the list: the list's click then
    // previews nothing, the run previews it itself.
    bool choosingPackage_ = false;
};

}  // namespace zek::folders
