#pragma once

#include <string>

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
    template <typename T>
    T* named(const std::string& name) const {
        return window_.control<T>(name);
    }
    platform::OptionButton* option(const char* array, int index) const;
    int selectedSeason() const;
    int keyControlLines() const;
    void press(const char* button);

    ScriptsPage& page_;
    ScriptsPage::MagicNumberPanel& panel_;
    MagicNumberOptions options_;
};

}  // namespace zek::folders
