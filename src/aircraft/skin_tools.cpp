// The tools of the skin frame: the skin sets, renaming a skin folder, saving a description
// and "Clear all skins".

#include <optional>
#include <string>
#include <vector>

#include "aircraft/skin_grid.h"
#include "aircraft/skin_rename.h"
#include "aircraft/skin_sets.h"
#include "core/program.h"
#include "core/skin_set_list.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_swap.h"
#include "platform/files/paths.h"

namespace zek::aircraft {

void SkinGrid::SwitchSkinSet() {
    if (!f.skinSets || switching_) {
        return;  // the list is being refilled
    }
    auto& sets = *f.skinSets;
    const int index = sets.List8.listIndex();
    if (index < 0 || index >= sets.List8.listCount()) {
        return;
    }
    const SkinSetSwitch plan = planSkinSetSwitch(sets.Label48.caption(), sets.List8.list(index));
    if (!plan.refusal.empty()) {
        program().warn(plan.refusal);
        return;
    }
    if (plan.renames.empty()) {
        return;
    }
    // The loaded skins of the set that leaves are unloaded first: once their folders have
    // left Skinfolder the loaded list could name them no more, and a skin of the new set of
    // the same name would pass for loaded at the next start. A skin that cannot be unloaded
    // keeps its set in place. Where the swap is bound to be refused (the leaving set's name
    // taken, the chosen set's folder gone), it is refused before anything is unloaded.
    const std::string& zekDir = program().state().ZEKDir;
    const std::string leavingTo = platform::joinPath(zekDir, plan.renames.front().to);
    const bool swapPossible =
        !platform::fileExists(leavingTo) && !platform::folderExists(leavingTo) &&
        platform::folderExists(platform::joinPath(zekDir, plan.renames.back().from));
    if (swapPossible) {
        std::optional<platform::Error> unloadError;
        const std::vector<std::string> stay = unloadAll(unloadError);
        if (unloadError) {
            window_.WriteFoldersLoaded();
            tellStaysLoaded(stay, *unloadError, " The skin set was not switched.");
            return;
        }
    }
    switching_ = true;
    const platform::Status switched = platform::swapFolders(zekDir, kSkinSetSwitch, plan.renames);
    core::ReadSkinSets(window_);
    switching_ = false;
    if (!switched) {
        window_.WriteFoldersLoaded();
        program().warn("The skin set could not be switched.\r\n" + switched.error().describe());
        return;
    }
    SkinRefresh();
    window_.WriteFoldersLoaded();
}

void SkinGrid::RenameSkinFolder() {
    platform::Grid& grid = f.SK1;
    const int row = grid.row();
    if (!isSkinRow(row)) {
        return;
    }
    const std::string newName = f.Text3.text();
    std::vector<std::string> listed;
    for (int r = 1; r <= rows_.count(); ++r) {
        listed.push_back(rows_.name(r));
    }
    const auto check = checkSkinRename(newName, listed, static_cast<std::size_t>(row - 1),
                                       program().edition().skinRenameChecksDuplicates());
    if (check == SkinRenameCheck::InUse) {
        program().desktop().messageBox(platform::MessageIcon::Exclamation, "Hang On...........",
                                       "This name is already in use", platform::MessageButtons::Ok);
        return;
    }
    if (check == SkinRenameCheck::NotAFolderName) {
        program().warn("\"" + newName +
                       "\" cannot be the name of a skin folder. Type a name without \\ / : * ? "
                       "\" < > |, not ending in a blank or a full stop.");
        return;
    }
    const std::string oldName = rows_.name(row);
    const std::string folder = skinFolder();
    if (auto renamed = platform::renamePath(platform::joinPath(folder, oldName),
                                            platform::joinPath(folder, newName));
        !renamed) {
        program().report(renamed.error());
        return;
    }
    rows_.rename(row, newName);
    if (f.skinname.caption() == oldName) {
        f.skinname.setCaption(newName);  // its description is saved under the new name
    }
    // A loaded skin is listed under its new name from now on.
    window_.WriteFoldersLoaded();
}

void SkinGrid::SaveSkinContents() {
    const std::string name = f.skinname.caption();
    if (name.empty()) {
        program().warn("Click a skin first: its description is saved into its folder.");
        return;
    }
    const std::string path =
        platform::joinPath(platform::joinPath(skinFolder(), name), "contents.txt");
    if (auto written = platform::writeFileAtomically(path, f.Text10.text() + "\r\n"); !written) {
        program().report(written.error());
        return;
    }
    SkinRefresh();
}

void SkinGrid::ClearAllSkins() {
    Skinkill();
    if (!program().edition().clearAllSkinsClearsPlaneSet()) {
        return;
    }
    if (auto* SG = window_.control<platform::Grid>("SG")) {
        SG->clear();
    }
    if (RefreshPlaneSetGrid) {
        RefreshPlaneSetGrid();
    }
}

}  // namespace zek::aircraft
