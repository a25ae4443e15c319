#pragma once

#include <string>

#include "core/main_window.h"
#include "core/page.h"
#include "early/selection_screen.h"

namespace zek::core {
class Program;
}

namespace zek::early {

/// The Missions page of the selection screen (tab 2, letter M): one option per mission folder
/// of the ZEK folder in two columns, then "M-Default EAW", which stands for no mission set.
/// A pick unloads the mission folder loaded so far and loads the picked one, and swaps the
/// game's saves with the companion folders (missions_page_saves.h), so that the saves made
/// while a set was loaded stay with that set. The page is built in the start-up phase
/// ScreenMissions, where it also makes the companion folders that are missing.
class MissionsPage : public core::Page {
  public:
    explicit MissionsPage(core::MainWindow& window);

    /// The entries, in `PageFrame(1)`: member 0 is the page's own, the others are loaded as
    /// the page is built.
    Array<Option> Option1{window_, "Option1"};

    /// Builds the entries from the ZEK folder's subfolders whose names begin "M " or "M-" (any
    /// case), makes each one's companion folder when missing, and adds "M-Default EAW"
    /// (selected), its companion and the game's `savedata`; none of this without mission
    /// folders.
    void buildMissionsPage();
    /// The pick of entry `index`: does nothing until the window is ready or without mission
    /// folders.
    void SelectMissionFolder(int index);
    /// The mouse over entry `index`: the folder's preview; none for "M-Default EAW".
    void PreviewMissionFolder(int index);

  private:
    SelectionScreen& screen() const { return SelectionScreen::of(window_); }
    PageState& state() const { return screen().pageState(CategoryPage::Missions); }
    std::string captionOf(int index) const;
    /// Selects the entry `PageCurrent` again without running the pick: a pick that stopped
    /// leaves the marks as the game folder is.
    void markCurrent();
    /// Makes the folder when it is missing, in the editions that do.
    void ensureFolder(const std::string& path);
};

/// Registers the Missions page of the selection screen.
void registerMissionsPage(core::Program& program);

}  // namespace zek::early
