#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft/skin_grid_rows.h"
#include "aircraft/skin_selection_page.h"
#include "aircraft/skin_switch.h"
#include "core/main_window.h"
#include "core/page.h"
#include "platform/result.h"

namespace zek::aircraft {

class LinkedSkins;

/// The skins of the skin-selection page: the skin grid `SK1` over the skin folders of
/// `Skinfolder`, loading and unloading a skin (through the grid-free `SkinSwitch`), the preview
/// of a clicked skin, the skin sets, renaming a skin folder, saving its description and "Clear
/// all skins". It offers the grid's rows as the window's `core::SkinRows` and sets the window's
/// hooks `SkinRefresh`, `ToggleSkinFolder`, `Skinkill` and `RecoverSkinChange`.
///
/// Rows of `SK1`: column 0 the folder name, 1 the mark ("S" while loaded), 2 the model code,
/// 3 the first line of its contents.txt (the editions before skin model codes have the first
/// two columns only). A loaded row's name cell is light orange; a row a later skin pushed out
/// is light yellow where the edition marks it so.
class SkinGrid : public core::Behaviour {
  public:
    SkinGrid(core::MainWindow& window, SkinSelectionPage& page);
    ~SkinGrid() override;

    SkinSelectionPage& f;

    /// True after a skin row was clicked: a click on the skin picture then loads or unloads
    /// the selected skin. The installation of an aircraft clears it.
    bool PictureSelectsSkin = false;
    /// False while code moves the skin grid's current row; the grid's previews then stay idle.
    bool SkinBusy = true;
    /// Run by "Clear all skins" in the editions where it also clears the plane-set table.
    std::function<void()> RefreshPlaneSetGrid;

    // --- Public routines --------------------------------------------------------------------
    /// Rebuilds `SK1` from the folders of `Skinfolder`. Rows still listed keep their loaded
    /// mark, so a refresh never drops a loaded skin from the loaded state.
    void SkinRefresh();
    /// A click on a skin row: its picture, description, name and model code.
    void PreviewSkinFolder();
    /// Loads the skin of the current row, or unloads it when it is loaded.
    void ToggleSkinFolder();
    /// Makes the row of the skin `name` the current one and toggles it (the window's
    /// ToggleSkinFolder); a skin the grid does not list is passed over.
    void ToggleSkinFolderNamed(const std::string& name);
    /// Unloads every loaded skin.
    void Skinkill();
    /// A click on a set of `List8`: unloads the loaded skins of the active set, then makes the
    /// chosen set the active one and rewrites the loaded list.
    void SwitchSkinSet();
    /// "Re-Name": renames the current row's skin folder to the text of `Text3` and rewrites the
    /// loaded list, which names a loaded skin by its folder.
    void RenameSkinFolder();
    /// Save "Contents.txt": writes `Text10` as the description of the skin named by `skinname`.
    void SaveSkinContents();
    /// "Clear all skins".
    void ClearAllSkins();

    /// The linked-skins panel, in the editions that carry it.
    LinkedSkins* linkedSkins() const { return linked_.get(); }

    /// The grid's rows, as the other subsystems and the switch see them.
    SkinGridRows& rows() { return rows_; }

    // Colours of a skin row's name cell.
    static constexpr std::int64_t kLoadedColour = SkinGridRows::kLoadedColour;
    static constexpr std::int64_t kPushedOutColour = SkinGridRows::kPushedOutColour;

  private:
    void wire();
    std::string skinFolder() const;
    std::string folderOf(int row) const;
    bool isSkinRow(int row) const;
    bool includeFlightFiles() const;
    /// Tells the player that these skins stay loaded; `outcome` follows as a sentence of its own.
    void tellStaysLoaded(const std::vector<std::string>& names, const platform::Error& error,
                         std::string_view outcome = {}) {
        switch_.tellStaysLoaded(names, error, outcome);
    }
    void markRow(int row, bool loaded, std::int64_t colour);
    /// Unloads every loaded skin without writing the loaded list. Returns the skins that stay
    /// loaded because not all of their files could be deleted, with the first such error.
    std::vector<std::string> unloadAll(std::optional<platform::Error>& firstError) {
        return switch_.unloadAll(firstError);
    }

    std::unique_ptr<LinkedSkins> linked_;
    SkinGridRows rows_;
    SkinSwitch switch_;
    bool switching_ = false;
};

/// Attaches the skins to a main window that has the skin-selection page.
void attachSkinGrid(core::MainWindow& window);

}  // namespace zek::aircraft
