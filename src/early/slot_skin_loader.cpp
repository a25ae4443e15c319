// Loading and unloading the skins of the thirty slots of the Single Skins tab.

#include "early/slot_skin_loader.h"

#include "aircraft/skin_folder.h"
#include "aircraft/skin_switch.h"
#include "core/program.h"
#include "core/startup_phases.h"
#include "early/screen_join.h"
#include "early/selection_screen.h"
#include "early/skin_slots.h"
#include "platform/files/file_ops.h"
#include "platform/files/work_record.h"

namespace zek::early {

SlotSkinLoader::SlotSkinLoader(core::MainWindow& window, SkinSlotsPage& slots)
    : core::Behaviour(window), slots_(slots) {
    window.startup.add(core::StartupPhase::ScreenSlots,
                       [this] { SelectionScreen::of(window_).SlotLoad(); });
    window.RecoverSkinChange.set(
        [this](const std::function<bool(std::string_view)>& listed, std::string& told) {
            const core::ModuleState& state = program().state();
            told = aircraft::recoverSkinChange(state.ZEKDir, state.EAWDir,
                                               program().edition().skinKeepList(), listed);
        });
    if (program().edition().hasSlotSkinkill()) {
        window.Skinkill.set([this] { Skinkill(); });
    }
    for (int slot = 0; slot < SkinSlotsPage::kSlotCount; ++slot) {
        slots_.Slot(slot).onClick = [this, slot](int index) { SelectSlotSkin(slot, index); };
    }
    ScreenJoin::add(window, [this](SelectionScreen& screen) {
        screen.SlotLoad.set([this] { slots_.SlotLoad(); });
    });
}

void SlotSkinLoader::SelectSlotSkin(int slot, int index) {
    ChosenSkin = slots_.Slot(slot)[index].caption();
    ChosenSlot = static_cast<std::int16_t>(slot);
    skincopy();
}

// Policy: the chosen skin's folder is looked at before anything moves, so a vanished skin
// leaves the slot as it was; a loaded skin whose folder has vanished cannot be taken out (its
// files are unknown) and is forgotten with a word to the player; a skin whose files cannot all
// be deleted stays loaded; a failed copy takes back what it copied, so the slot then holds
// nothing.
void SlotSkinLoader::skincopy() {
    if (!window_.FormReady) {
        return;
    }
    core::Program& program = this->program();
    const int slot = ChosenSlot;
    const std::string name = ChosenSkin;
    const std::string folder = slots_.skinFolder(name);
    if (folder.empty() || !platform::folderExists(folder)) {
        program.warn("The skin \"" + name +
                     "\" was not loaded: its folder is no longer in Skinfolder.");
        slots_.markOnly(slot, slots_.SlotLoadedSkin(slot));
        return;
    }
    // The change keeps its record until the loaded list names its outcome (the list's writer
    // ends it), so that a crash in between is put right at the next start.
    const std::string previous = slots_.SlotLoadedSkin(slot);
    if (!beginRecord(aircraft::skinChangeRecord(
            true, name, true,
            previous.empty() ? std::vector<std::string>{} : std::vector<std::string>{previous}))) {
        slots_.markOnly(slot, previous);
        return;
    }
    if (!unloadSlot(slot)) {
        slots_.markOnly(slot, slots_.SlotLoadedSkin(slot));
        showWhatsLoaded();
        return;
    }
    slots_.File12.setPath(folder);
    slots_.File12.setPattern("*.*");
    if (auto copied =
            aircraft::copySkinIn(folder, program.state().EAWDir, program.edition().skinKeepList());
        !copied) {
        program.warn("The skin \"" + name + "\" was not loaded.\r\n" + copied.error().describe());
        slots_.markOnly(slot, slots_.SlotLoadedSkin(slot));
        showWhatsLoaded();
        return;
    }
    slots_.setSlotLoadedSkin(slot, name);
    showWhatsLoaded();
}

void SlotSkinLoader::Skinkill() {
    if (!window_.FormReady) {
        return;
    }
    std::vector<std::string> loaded;
    for (int slot = 0; slot < SkinSlotsPage::kSlotCount; ++slot) {
        if (std::string name = slots_.SlotLoadedSkin(slot); !name.empty()) {
            loaded.push_back(std::move(name));
        }
    }
    if (!loaded.empty() && !beginRecord(aircraft::everySkinUnloadRecord(loaded, true))) {
        return;
    }
    for (int slot = 0; slot < SkinSlotsPage::kSlotCount; ++slot) {
        (void)unloadSlot(slot);
        // A skin that stays loaded keeps its option.
        slots_.markOnly(slot, slots_.SlotLoadedSkin(slot));
    }
}

bool SlotSkinLoader::unloadSlot(int slot) {
    const std::string name = slots_.SlotLoadedSkin(slot);
    if (name.empty()) {
        return true;
    }
    core::Program& program = this->program();
    const std::string folder = slots_.skinFolder(name);
    if (folder.empty() || !platform::folderExists(folder)) {
        // Without its folder nothing tells which files of the game folder are the skin's.
        program.warn("The folder of the skin \"" + name +
                     "\" is no longer in Skinfolder, so its files cannot be found in the game "
                     "folder; they stay there. The skin is no longer marked loaded.");
        slots_.setSlotLoadedSkin(slot, "");
        return true;
    }
    // Only the files a load copies go: a picture or description of the same name in the game
    // folder came from elsewhere.
    if (auto removed = aircraft::removeSkinFiles(folder, program.state().EAWDir,
                                                 program.edition().skinKeepList(), true);
        !removed) {
        program.warn("The skin \"" + name +
                     "\" stays loaded: not all of its files could be deleted from the game "
                     "folder.\r\n" +
                     removed.error().describe());
        return false;
    }
    slots_.setSlotLoadedSkin(slot, "");
    return true;
}

bool SlotSkinLoader::beginRecord(const platform::WorkRecord& record) {
    if (auto begun =
            platform::beginWork(program().state().ZEKDir, record, platform::kSkinWorkRecordName);
        !begun) {
        program().warn(begun.error().describe() + "\r\nNo skin was changed.");
        return false;
    }
    return true;
}

void SlotSkinLoader::showWhatsLoaded() {
    SelectionScreen::of(window_).ShowWhatsLoaded();
}

}  // namespace zek::early
