#pragma once

#include "core/page.h"
#include "folders/convoy_sizes.h"
#include "folders/scripts_page.h"

namespace zek::folders {

/// "Set convoy sizes": the three convoy bytes of the game folder's eaw.exe, read, written one
/// by one from their boxes, or set back to the game's own sizes.
class ConvoyPart : public core::Behaviour {
  public:
    ConvoyPart(core::MainWindow& window, ScriptsPage& page);

    void WriteConvoySize(Convoy convoy);
    void ReadConvoySizes();
    void ResetConvoySizes();

  private:
    platform::TextBox& box(Convoy convoy) const;

    ScriptsPage::ConvoyPanel& panel_;
};

}  // namespace zek::folders
