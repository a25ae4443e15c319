#pragma once

#include "core/page.h"
#include "folders/scripts_page.h"

namespace zek::folders {

/// The Magic Number log: MN.log of the ZEK folder, shown and edited in the frame "Magic number
/// Log" that "Show Magic Log" opens.
class MagicLogPart : public core::Behaviour {
  public:
    MagicLogPart(core::MainWindow& window, ScriptsPage& page);

    void ShowMagicLog();
    void AddMagicLogEntry();
    void SaveMagicLog();

  private:
    void loadLog();

    ScriptsPage& page_;
    ScriptsPage::MagicLogFrame& log_;
};

}  // namespace zek::folders
