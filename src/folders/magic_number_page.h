#pragma once

#include <string>

#include "core/key_control_choice.h"
#include "core/online_code.h"
#include "core/page.h"
#include "folders/magic_number.h"
#include "folders/scripts_page.h"

namespace zek::folders {

/// The Magic Number: "Load and Copy to clipboard" on the host's side, the clipboard check and
/// "Auto Set-up" on the guest's, "Clear Clipboard", and the two season choices that mirror
/// each other. Only in the editions with the Magic Number.
class MagicNumberPart : public core::Behaviour {
  public:
    MagicNumberPart(core::MainWindow& window, ScriptsPage& page);

    void MakeMagicNumber();
    void AutoSetUp();
    /// Shows the clipboard's number and enables "Auto Set-up" only for a usable one.
    void CheckClipboardNumber();

  private:
    /// Season choice `index` of the online code entry; null without it.
    platform::OptionButton* entrySeason(int index) const;
    int selectedSeason() const;
    int keyControlLines() const;
    /// Runs the click of `button`, when there is one.
    static void press(platform::CommandButton* button);

    ScriptsPage& page_;
    ScriptsPage::MagicNumberPanel& panel_;
    MagicNumberOptions options_;
    /// The online codes and the key-control choice of General Settings; null without it.
    core::OnlineCode* online_;
    core::KeyControlChoice* keys_;
};

}  // namespace zek::folders
