#pragma once

#include <cstdint>
#include <string>

#include "core/main_window.h"
#include "core/page.h"
#include "early/selection_screen.h"
#include "platform/files/work_record.h"

namespace zek::early {

class SkinSlotsPage;

/// Loads one skin per aircraft slot of the Single Skins tab: selecting a slot's option takes
/// the slot's loaded skin out of the game folder and copies the chosen one in, except its
/// picture, its description and its ".ASK" files; the second edition's `Skinkill` takes every
/// slot's skin out. Nothing moves while the window is not ready (the start-up marks the
/// options of the skins loaded before). A slot names a skin only while its files are in the
/// game folder. Builds the slots in the screen's start-up (`SlotLoad`).
class SlotSkinLoader : public core::Behaviour {
  public:
    SlotSkinLoader(core::MainWindow& window, SkinSlotsPage& slots);

    /// The aircraft slot of the option selected last.
    std::int16_t ChosenSlot = 0;
    /// That option's caption, the name of its skin folder.
    std::string ChosenSkin;

    /// Click of option `index` of slot `slot`.
    void SelectSlotSkin(int slot, int index);
    /// Loads `ChosenSkin` into `ChosenSlot`, taking the slot's loaded skin out first, and
    /// rebuilds the loaded list.
    void skincopy();
    /// Takes every slot's skin out of the game folder and deselects every slot option; the
    /// caller rebuilds the loaded list.
    void Skinkill();

  private:
    /// Takes the slot's loaded skin out of the game folder. False when the skin stays loaded
    /// (the player has been told why).
    bool unloadSlot(int slot);
    void showWhatsLoaded();
    /// Writes the change's work record; false, with the player told, when it cannot be.
    bool beginRecord(const platform::WorkRecord& record);

    SkinSlotsPage& slots_;
};

}  // namespace zek::early
