#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/main_window.h"
#include "core/page.h"
#include "folders/addon_switch.h"
#include "folders/code_letter_rules.h"
#include "folders/file_mover.h"
#include "folders/folder_grid_rows.h"
#include "folders/loaded_row_index.h"
#include "folders/world_settings_page.h"

namespace zek::folders {

class ScriptsPage;

/// The folder grid's behaviour over its page: a click loads or unloads the row's add-on folder
/// through the grid-free `AddonSwitch`, the loaded-state file and its replay, "Reset All", the
/// category filter and the hover preview. It offers the grid's rows as the window's
/// `core::FolderRows` and sets the window's hooks ToggleAddonFolder, Udel, MoveIn, MoveOut,
/// WriteFoldersLoaded and ResetAll. What other subsystems show of a reset or of the loaded
/// state they do themselves (the window's `Resetting` and its loaded-state sources).
class FolderGrid : public core::Behaviour {
  public:
    FolderGrid(core::MainWindow& window, WorldSettingsPage& worldSettings);

    WorldSettingsPage& page;

    // --- Fields of the folder grid ----------------------------------------------------------
    /// The row whose preview is shown (0, the header row, at first).
    int PreviewedRow = 0;

    // --- Loading and unloading --------------------------------------------------------------
    /// Loads or unloads the folder of the grid's current row by its letter's rule. While the
    /// window starts up (FormReady false) it only marks rows: no file is moved.
    void ToggleAddonFolder();
    /// Makes the row listing the folder at `path` the current one, its name the current cell,
    /// and toggles it (the window's ToggleAddonFolder); a folder the grid does not list is
    /// passed over.
    void ToggleAddonFolderAt(const std::string& path);

    /// The grid's rows, as the other subsystems and the switch see them.
    FolderGridRows& rows() { return rows_; }
    /// The load and unload of one folder, which the grid's clicks use.
    AddonSwitch& addonSwitch() { return switch_; }

    // --- Loaded state ------------------------------------------------------------------------
    /// Turns the marks of the grids into the loaded list and writes FoldersLoaded.txt. Does
    /// nothing while FormReady is false.
    void WriteFoldersLoaded();
    /// The start-up replay of FoldersLoaded.txt: marks rows, sets the Magic Number and the
    /// interface level; moves no file.
    void ReplayLoadedState();

    // --- Resets ------------------------------------------------------------------------------
    /// "Reset All" in the edition's form.
    void ResetAll();

    // --- The page ----------------------------------------------------------------------------
    /// A click on the category list: all folders, the loaded ones, or one category.
    void FilterFolderGrid();
    /// The mouse over the grid: the hovered folder's description and picture.
    void PreviewAddonFolder(int row);
    /// The mouse over the category list or the frame: the picture goes blank.
    void ClearFolderPreview();

  private:
    template <typename T>
    T* find(std::string_view name) const {
        return window_.control<T>(name);
    }
    std::string pristineExe() const;
    std::string eawDir() const;
    std::string zekDir() const;
    void clearFlightModelGrid();
    void resetAllNewest();
    void resetCompletely();
    void resetMarksAndPattern();
    void finishEarlyReset(const std::string& caption);
    /// Tells every subsystem that the reset reached `stage` (core/reset_event.h).
    void announceReset(core::ResetStage stage);
    ScriptsPage* scriptsPage() const;
    void clearLoadedListCaption();
    void clearLoadedListBox();
    void resetOnlineFields();
    void writeResetFile();
    /// Shows the loaded list on the scripts page and on the other subsystems' pages.
    void showLoadedList(const std::string& list);
    /// Hands the loaded list to the loaded-state sources, which show it on their pages.
    void showLoadedListOnOtherPages(const std::string& list);
    void replayFolderRows(const std::vector<std::string>& names);
    void replayMagicNumber(const std::string& number);
    void clearKeyControlByte();
    // The campaign change's work record, kept by the switch.
    bool beginCampaignChange(const std::string& from, const std::string& to) {
        return switch_.beginCampaignChange(from, to);
    }
    void markCampaignChange(bool campaign, int step) { switch_.markCampaignChange(campaign, step); }
    void endCampaignChange() { switch_.endCampaignChange(); }

    CodeLetterOptions letters_;
    FolderGridRows rows_;
    AddonSwitch switch_;
};

/// The start-up replay of the loaded state (a step of the main window's load). Does nothing
/// in a window without the folder grid.
void replayLoadedState(core::MainWindow& window);

}  // namespace zek::folders
