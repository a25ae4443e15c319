#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/main_window.h"
#include "core/page.h"
#include "folders/code_letter_rules.h"
#include "folders/file_mover.h"
#include "folders/loaded_row_index.h"
#include "folders/world_settings_page.h"

namespace zek::folders {

class ScriptsPage;

/// The folder grid's behaviour over its page: loading and unloading add-on folders under
/// their code letters' rules, the file mover's two routines, the loaded-state file and its
/// replay, "Reset All", the category filter and the hover preview.
/// It sets the window's hooks ToggleAddonFolder, Udel, MoveIn, MoveOut, WriteFoldersLoaded and
/// ResetAll. Controls of other pages are found by name when needed and
/// passed over when the edition lacks them.
class FolderGrid : public core::Behaviour {
  public:
    FolderGrid(core::MainWindow& window, WorldSettingsPage& worldSettings);

    WorldSettingsPage& page;

    // --- Fields of the folder grid ----------------------------------------------------------
    /// The row being toggled; Udel unloads it.
    int ClickedRow = 0;
    /// The loaded row of the clicked row's letter unloaded before the load; 0 when none.
    int ReplacedRow = 0;
    /// Every file MoveIn copies goes into Savedata, and MoveOut looks for them there.
    bool ToSavedata = false;
    /// The row whose preview is shown (0, the header row, at first).
    int PreviewedRow = 0;
    /// The add-on folder MoveIn and MoveOut work on.
    std::string File1Path;
    /// The F folder (or, where campaign folders bring aircraft, the Q folder) just loaded has
    /// at least one subfolder of alternative aircraft.
    bool HasAircraftFolders = false;

    // --- Loading and unloading --------------------------------------------------------------
    /// Loads or unloads the folder of the grid's current row by its letter's rule. While the
    /// window starts up (FormReady false) it only marks rows: no file is moved.
    void ToggleAddonFolder();
    /// Unloads the folder on ClickedRow: clears its mark and runs MoveOut. An unload that
    /// fails leaves the row loaded. True when the folder's files are out.
    bool Udel();
    /// Copies the folder File1Path into the game folder. False, with the player told, when
    /// the load failed (nothing of the folder is left in the game folder then).
    bool MoveIn();
    /// Deletes the folder File1Path's files from the game folder and restores the bytes its
    /// patch files changed. False, with the player told, when the unload stopped.
    bool MoveOut();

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
    /// A click on the list of flight-model folders toggles that folder's row.
    void ToggleFlightFolder();

  private:
    template <typename T>
    T* find(std::string_view name) const {
        return window_.control<T>(name);
    }
    std::string pristineExe() const;
    std::string eawDir() const;
    std::string zekDir() const;
    /// Takes the folder of the hidden file list File1, where another page has pointed it.
    void pointAtFile1();
    void mark(int row, bool loaded);
    void showProgress(const MoveProgress& progress, std::string_view folderName);
    /// Builds the aircraft grid from the aircraft subfolders of the folder just loaded on
    /// `row`, giving it `columns` columns first, and shows or hides its frame.
    void afterLoadOfFlightModels(int row, int columns);
    void clearFlightModelGrid();
    bool restoreExe();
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
    void moveSavedataToCompanion(const std::string& companion);
    bool swapSaveCompanions(const std::string& leaving, const std::string& coming);
    bool swapCampaignSaves(const std::string& from, const std::string& to,
                           const std::string& staying);
    bool beginCampaignChange(const std::string& from, const std::string& to);
    void markCampaignChange(bool campaign, int step);
    void endCampaignChange();
    bool changeRecorded_ = false;
    /// The loaded list is written: the record of the toggle's files goes (folder_work.h).
    void endFolderChange();
    bool recordsFiles_ = false;
    std::string companionOf(const std::string& name) const;

    CodeLetterOptions letters_;
    /// The loaded rows of `letter`, in grid order: from the index while the start-up replay
    /// keeps one, else from the grid's marks.
    std::vector<int> loadedRowsOf(char letter) const;
    const LoadedRowIndex* loadedIndex_ = nullptr;
    MoveOptions moves_;
};

/// The start-up replay of the loaded state (a step of the main window's load). Does nothing
/// in a window without the folder grid.
void replayLoadedState(core::MainWindow& window);

}  // namespace zek::folders
