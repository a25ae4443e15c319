#pragma once

#include <string>

namespace zek::early {

/// The skin chosen in each of the thirty aircraft slots of the Single Skins tab, offered to the
/// loaded list and the resets of the selection screen.
class SkinSlotChoice {
  public:
    static constexpr int kSlotCount = 30;

    virtual ~SkinSlotChoice() = default;

    /// The number of skin options of slot `slot` (0 to 29).
    virtual int SlotSkinCount(int slot) const = 0;
    /// The caption of the slot's selected option among its options 0 to `SlotSkinCount` - 1
    /// (the skin folder's bare name); "" when none is selected.
    virtual std::string selectedSkin(int slot) const = 0;
};

}  // namespace zek::early
