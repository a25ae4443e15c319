#pragma once

#include "core/page.h"
#include "folders/mission_files.h"
#include "folders/scripts_page.h"

namespace zek::folders {

/// The mission-file maker "MISN File maker for online play": the plane list, the four roles,
/// the AI code and the grid `MISN` of the mission files' first 60 bytes.
class MissionPart : public core::Behaviour {
  public:
    /// Needs the page's mission-file maker.
    MissionPart(core::MainWindow& window, ScriptsPage& page);

    /// Fills the plane list from the game's pnames.str, or from the slot codes without it or
    /// when it cannot be read.
    void FillMisnPlaneList();
    /// A click on the plane list: the selected role takes the clicked aircraft.
    void PickMisnPlane();
    /// Writes the grid into the four mission files.
    void WriteMisnFiles();
    /// Reads the AI code into the role cells and writes the mission files.
    void ApplyAICode();
    /// Takes the AI code handed over in `Text7`, applies it and shows the four aircraft.
    void DoTheAIs();

  private:
    MissionBytes gridBytes() const;
    void showBytes(const MissionBytes& bytes);

    ScriptsPage::MissionMaker& page_;
};

}  // namespace zek::folders
