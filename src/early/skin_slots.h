#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/main_window.h"
#include "core/page.h"
#include "early/planes_slot_frames.h"
#include "early/skin_slot_choice.h"
#include "early/slot_marks.h"

namespace zek::early {

/// The "Single Skins" tab: one skin slot per aircraft slot 00 to 29. A skin is a folder of the
/// ZEK folder's `Skinfolder` whose name begins "A-" and the slot's two digits. Slot NN is the
/// frame `Frame6(NN)`, whose caption names the skin loaded in the slot (`SlotLoadedSkin`), the
/// option array `SlotNN` with one option per skin folder of the slot, and the hidden count
/// label `SlotCount(NN)` (`SlotSkinCount`). The slot list `List1` names the slots that have
/// skins; picking one shows its frame. Hovering over an option previews its skin's picture
/// and description.
class SkinSlotsPage : public core::Page,
                      public SkinSlotChoice,
                      public SkinSlotMarks,
                      public PlaneSlotFrames {
  public:
    static constexpr int kMaxSkinsPerSlot = 100;
    static constexpr int kOptionWidth = 2400;

    SkinSlotsPage(core::MainWindow& window, int tab);
    ~SkinSlotsPage() override;

    Frame Frame9{window_, "Frame9"};
    Array<Frame> Frame6{window_, "Frame6"};
    /// The number of options of each slot, as decimal text; never shown. The design names this
    /// array `Label2`, which is the loaded flight-model folder among the invisibles.
    Array<Label> SlotCount{window_, "SlotCount"};
    List List1{window_, "List1"};
    Label Label7{window_, "Label7"};  // the alternative aircraft installed last
    Image Image2{window_, "Image2"};  // the hovered skin's picture
    Label Label4{window_, "Label4"};  // the hovered skin's description
    FileList File11{window_, "File11"};
    FileList File12{window_, "File12"};

    /// The option array of slot `slot`, `Slot00` to `Slot29`.
    Array<Option>& Slot(int slot) const { return *slots_.at(static_cast<std::size_t>(slot)); }

    /// The skin loaded in the slot: the caption of its frame, "" when none.
    std::string SlotLoadedSkin(int slot) const;
    void setSlotLoadedSkin(int slot, std::string name);

    /// Builds the thirty slots from the folders of `Skinfolder` and lists the slots with skins.
    void SlotLoad();
    /// Click of the slot list: shows the frame of the picked slot, hides the others.
    void ShowSlotFrame();
    /// Shows slot `slot`'s frame where the picked slot's frame stands, and hides the others.
    void showSlotFrame(int slot) override;
    /// Hides the thirty slot frames.
    void hideSlotFrames() override;
    /// Shows the alternative aircraft installed last in `Label7`; "" empties and hides it.
    void showInstalledName(const std::string& name) override;
    /// Mouse move over option `index` of slot `slot`: previews its skin.
    void PreviewSlotSkin(int slot, int index);
    /// Shows the preview of the folder `File11` points to.
    void skinmouse();

    /// The skin folder `name` in `Skinfolder`; "" for a name that is no plain folder name,
    /// which would reach outside it.
    std::string skinFolder(std::string_view name) const;

    // SkinSlotChoice
    int SlotSkinCount(int slot) const override;
    std::string selectedSkin(int slot) const override;

    // SkinSlotMarks
    bool markLoaded(std::string_view name) override;
    void clearAll() override;

    /// Selects the option of the slot whose caption is `name` (none: deselects every option),
    /// without running the slot's handler.
    void markOnly(int slot, std::string_view name);

  private:
    void clearPreview();
    void blankPicture();

    std::array<std::unique_ptr<Array<Option>>, kSlotCount> slots_;
};

/// The slot-list entry of each slot: its two digits, a colon and the aircraft's short code.
std::string_view slotListEntry(int slot);

/// Registers the Single Skins page, its start-up step and its loader.
void registerSkinSlots(core::Program& program);

}  // namespace zek::early
