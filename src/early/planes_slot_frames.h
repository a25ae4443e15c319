#pragma once

#include <string>

namespace zek::early {

/// What the Planes tab asks of the Single Skins tab after installing an aircraft: the slot's
/// skin frame, so that the player can pick a skin for it, and the installed aircraft's name
/// beside it (`Label7`). Provided by the skin slots; null while the screen has none.
class PlaneSlotFrames {
  public:
    virtual ~PlaneSlotFrames() = default;

    /// Hides the thirty slot frames.
    virtual void hideSlotFrames() = 0;
    /// Shows the frame of slot `slot` (0 to 29) in its place on the tab, the others hidden.
    virtual void showSlotFrame(int slot) = 0;
    /// Shows `name` in the installed aircraft's label; "" empties and hides it.
    virtual void showInstalledName(const std::string& name) = 0;
};

}  // namespace zek::early
