#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/hook.h"
#include "core/loaded_state_sources.h"
#include "core/page.h"
#include "core/ports.h"
#include "core/reset_event.h"
#include "core/startup_phases.h"
#include "core/window_event.h"
#include "edition/edition.h"
#include "platform/controls/controls.h"
#include "platform/result.h"

namespace zek::core {

class Program;

/// The main window "ZEKForm": the tab control, the fields every page shares and the pages of
/// the edition. The window builds each page the edition lists from the page factory its
/// subsystem registered, so it holds only the controls of its own pages. A page that reads
/// another subsystem's control names it through a seam of `core/control_seams.h` (older code
/// still uses `control<T>("Name")`), and calls another page's public routine through the
/// window's hooks, each with one owner.
class MainWindow : public platform::Form {
  public:
    explicit MainWindow(Program& program);
    ~MainWindow() override;

    Program& program() const { return program_; }

    platform::TabControl SSTab1{*this, "SSTab1"};

    // --- Fields the pages share ------------------------------------------------------------
    /// False while the window starts up or sets options from code: option clicks then do not
    /// rebuild eaw.ini.
    bool FormReady = false;
    std::array<std::string, 256> CategoryLetters{};

    // --- Public routines, set by the page that owns each ----------------------------------
    /// Every hook below, in declaration order.
    const HookList& hooks() const { return hooks_; }

  private:
    HookList hooks_;

  public:
    // Game settings (app)
    Hook<> inisave{hooks_, "inisave"};
    /// "Restore my original eaw.ini".
    Hook<> RestoreOriginalIni{hooks_, "RestoreOriginalIni"};
    Hook<> CleanUp{hooks_, "CleanUp"};
    /// Chooses the first enabled key-control option whose caption is this; its own click
    /// applies it (a replayed AutoScript's key-control line).
    Hook<const std::string&> ChooseKeyControl{hooks_, "ChooseKeyControl"};
    // Folder grid and loaded state (folders)
    /// Copies the add-on folder at this path into the game folder (no mark changes).
    Hook<const std::string&> MoveIn{hooks_, "MoveIn"};
    /// Takes the files of the add-on folder at this path out of the game folder (no mark
    /// changes), then writes the loaded list (not in the editions of the early unload form).
    Hook<const std::string&> MoveOut{hooks_, "MoveOut"};
    /// Unloads the listed add-on folder at this path: clears its mark, takes its files out and
    /// writes the loaded list (not in the editions of the early unload form).
    Hook<const std::string&> Udel{hooks_, "Udel"};
    Hook<> WriteFoldersLoaded{hooks_, "WriteFoldersLoaded"};
    /// Loads or unloads the listed add-on folder at this path under its letter's rule, as a
    /// click on its row does (the row becomes the current one).
    Hook<const std::string&> ToggleAddonFolder{hooks_, "ToggleAddonFolder"};
    /// "Reset All" ("Reset Completely" where the edition's reset unloads row by row).
    Hook<> ResetAll{hooks_, "ResetAll"};
    // Online set-up (folders)
    /// Fills the online plane list from the game's slots.
    Hook<> FillMisnPlaneList{hooks_, "FillMisnPlaneList"};
    /// Runs the AutoScript of the script box.
    Hook<> autofart{hooks_, "autofart"};
    /// "OK load it!": loads every line of the AutoScript previewed in the script list.
    Hook<> RunAutoScript{hooks_, "RunAutoScript"};
    // Skins (aircraft)
    Hook<> SkinRefresh{hooks_, "SkinRefresh"};
    /// Loads or unloads the skin of this name (its folder in `Skinfolder`), as a double-click
    /// on its row does (the row becomes the current one).
    Hook<const std::string&> ToggleSkinFolder{hooks_, "ToggleSkinFolder"};
    Hook<> Skinkill{hooks_, "Skinkill"};
    /// A step of the start-up's recovery: puts a skin's load or unload that a crash interrupted
    /// (its work record in the ZEK folder) as the loaded list says, which the first argument
    /// tells of each skin; the second receives what was done, in the player's words, or stays
    /// empty.
    Hook<const std::function<bool(std::string_view)>&, std::string&> RecoverSkinChange{
        hooks_, "RecoverSkinChange"};
    // Alternative flight models (aircraft)
    /// Shows (true) or hides the alternative-aircraft frame and its labels.
    Hook<bool> SeeFrames{hooks_, "SeeFrames"};
    /// Fills the flight-model grid from the subfolders of the F folder at this path.
    Hook<const std::string&> GridSet{hooks_, "GridSet"};
    /// Installs the flight-model grid's current row (its double-click).
    Hook<> G1DC{hooks_, "G1DC"};
    /// Chooses the flight-model grid's current row as the flight model (installs it while
    /// FormReady is true).
    Hook<> SelectFlightModel{hooks_, "SelectFlightModel"};
    // Plane sets (aircraft)
    /// Refills the plane-set table's flight-model list and rewrites the table's frame.
    Hook<> RefreshPlaneSetGrid{hooks_, "RefreshPlaneSetGrid"};
    /// Replaces the plane-set table with Planeset.txt (the end of the start-up).
    Hook<> ReadPlaneSetFile{hooks_, "ReadPlaneSetFile"};
    // Executable patches (campaign)
    /// The add-on LDR files a load has just applied to eaw.exe, as paths.
    Hook<const std::vector<std::string>&> LdrFilesApplied{hooks_, "LdrFilesApplied"};
    /// The add-on LDR files an unload has just taken off eaw.exe, as paths.
    Hook<const std::vector<std::string>&> LdrFilesRemoved{hooks_, "LdrFilesRemoved"};
    /// Forgets every applied LDR file (Reset All, New ZEK Directory, the E unload): the bytes
    /// they cover are restored from the pristine eaw.exe first.
    Hook<> ForgetAppliedLdrs{hooks_, "ForgetAppliedLdrs"};
    // Save folders of campaign sets (campaign)
    /// Swaps the game's save folders when a campaign folder (letter Q) changes: `from` is the
    /// Q folder whose saves leave `Savedata` ("" for the player's own), `to` the one whose
    /// saves come in ("" for the player's own). Runs only while FormReady is true. The last
    /// argument receives the error when the saves could not be swapped (they stay as they
    /// were); the caller tells the player.
    Hook<const std::string&, const std::string&, platform::Status&> SwapSetSaves{hooks_,
                                                                                 "SwapSetSaves"};
    /// First step of the start-up after the swap journals: finishes or undoes a campaign
    /// change that a crash interrupted (its work record in the ZEK folder); the argument
    /// receives what was done, in the player's words, or stays empty.
    Hook<std::string&> RecoverCampaignChange{hooks_, "RecoverCampaignChange"};

    // --- Events, announced by one subsystem to every other that takes part ----------------
    /// A reset of the game folder in the edition's form reaches a stage: each subsystem resets
    /// its own controls and files. Announced by the folder grid's reset (folders).
    WindowEvent<ResetForm, ResetStage> Resetting;

    /// The add-on folders of the flight-model category (letter "F"), in the folder grid's
    /// order; announced by the folders subsystem each time it fills the folder grid.
    WindowEvent<const std::vector<std::string>&> FlightModelFoldersListed;

    /// The skin grid is about to be rebuilt from the skin folders (announced by the skin grid);
    /// the online plane list empties with it.
    WindowEvent<> SkinListRebuilding;

    /// The orderly exit has put the game folder back and is about to unload the windows
    /// (announced by the exit): each subsystem saves what the next start reads. A participant
    /// that could not save sets the flag, and the selector stays open.
    WindowEvent<bool&> Leaving;

    // --- Start-up ----------------------------------------------------------------------------
    /// The steps each subsystem registers for the phases of the start-up; the app runs them
    /// when the window loads.
    StartupPhases startup;

    // --- Pages -------------------------------------------------------------------------------
    /// The kinds of the pages built, in the order they were built.
    std::vector<PageKind> pageKinds() const;
    /// The page of type `T`; null when the edition has none.
    template <typename T>
    T* page() const {
        for (const auto& entry : pages_) {
            if (auto* found = dynamic_cast<T*>(entry.page.get())) {
                return found;
            }
        }
        for (const auto& part : parts_) {
            if (auto* found = dynamic_cast<T*>(part.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// The control `name` when it is of kind `T`; null when the window has no such control.
    template <typename T>
    T* control(std::string_view name) const {
        return dynamic_cast<T*>(findControl(name));
    }
    /// The ports the subsystems provide on this window (core/ports.h).
    PortRegistry& ports() { return ports_; }
    /// The port `T`; null where the edition lacks the page that provides it.
    template <typename T>
    T* port() const {
        return ports_.find<T>();
    }
    /// The parts of the loaded state that subsystems other than the folders' contribute to
    /// FoldersLoaded.txt and replay from it; each registers when it attaches its behaviours.
    LoadedStateSources loadedStateSources;
    /// Adds a subsystem's behaviour over its pages.
    void attach(std::unique_ptr<Behaviour> part);

  private:
    struct Entry {
        PageKind kind;
        std::unique_ptr<Page> page;
    };
    void buildTabs();
    void buildPages();

    Program& program_;
    PortRegistry ports_;
    std::vector<Entry> pages_;
    std::vector<std::unique_ptr<Behaviour>> parts_;
};

}  // namespace zek::core
