#pragma once

#include <array>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zek::core {

/// The named phases of the main window's start-up. Each subsystem registers its steps for its
/// own controls in the phases it takes part in; the window runs the phases in the order of its
/// kind of start-up, and within one phase the steps in the order they were registered (the
/// order the subsystems attach their behaviours: app, folders, aircraft, campaign, early).
enum class StartupPhase {
    // --- The main window of the grid editions ---------------------------------------------
    /// The slot codes, the window's place on the screen, the credits and the screen size.
    Placement,
    /// What a crash of an earlier run left is put right.
    Recovery,
    /// The folders and small state files that are missing, the GUP packages' own folder.
    CollectionFolders,
    /// A new collection starts from a game folder without the last one's loose files.
    LooseFileCleanUp,
    /// The collection remembered for the next start and shown on screen.
    CollectionName,
    /// The GUP panel's season follows the online code's; the categories of zek.ini.
    Categories,
    /// The key-control byte, the game folder's file list, the kept copies and the options
    /// read back from the game's eaw.ini.
    GameSettings,
    /// The folder grid and the list of flight-model folders.
    FolderGrid,
    /// The skin folder, the skin grid and its tools.
    Skins,
    /// The loaded state is replayed.
    LoadedState,
    /// The game folder's blank picture on every page that shows it.
    BlankPictures,
    /// The key-control lines of the game folder's KC.
    KeyControls,
    /// The collection's picture and the script list's first view.
    CollectionPictures,
    /// The first tab and the first category in sight.
    FirstView,
    /// Only the installed rows of a replayed flight-model set stay in sight; the slot filter's
    /// first view.
    AircraftView,
    /// The window takes option clicks; the online plane lists are filled.
    Ready,
    /// The interface level replayed from the loaded state offers its tabs.
    InterfaceLevel,
    /// The complete sets' list.
    CompleteSets,
    /// The music sets of the game folder.
    MusicSets,
    /// The skin sets, the skin grid's header and the plane-set table as last applied.
    SkinSets,

    // --- The tabbed selection screen of the first two editions (its order is the early
    // --- screen's own) -------------------------------------------------------------------
    /// The screen's credits.
    ScreenCredits,
    /// The tabs that wait for their pages are disabled.
    ScreenTabs,
    /// The collection remembered, the key-control byte cleared, the window placed, the game
    /// folder's file list.
    ScreenSetUp,
    /// The state files the first edition's locator does not make.
    ScreenStateFiles,
    /// Every page's state reset, the pages' frames and previews placed, and the category pages
    /// built from the ZEK folder's subfolders (eaw.exe, FM/DMs, Sky, Skin Sets, Terrains,
    /// Gunsight, Sounds).
    ScreenPages,
    /// The Missions page and its companion folders.
    ScreenMissions,
    /// The Graphics page.
    ScreenGraphics,
    /// The thirty skin slots.
    ScreenSlots,
    /// The options named in the loaded list are marked.
    ScreenRestore,
    /// The kept copies, the options read back, the ini template restored.
    ScreenSettings,
    /// The key-control boxes unticked.
    ScreenKeyControlBoxes,
    /// The loaded flight-model set copied in again, its Planes grid built and the listed
    /// alternatives installed again.
    ScreenFlightModel,
    /// The rebuilt eaw.ini, the pictures, the music sets and key controls, the General tab.
    ScreenReady,
};

/// The start-up of the main window of the grid editions, in order.
inline constexpr std::array kMainWindowStartup{
    StartupPhase::Placement,
    StartupPhase::Recovery,
    StartupPhase::CollectionFolders,
    StartupPhase::LooseFileCleanUp,
    StartupPhase::CollectionName,
    StartupPhase::Categories,
    StartupPhase::GameSettings,
    StartupPhase::FolderGrid,
    StartupPhase::Skins,
    StartupPhase::LoadedState,
    StartupPhase::BlankPictures,
    StartupPhase::KeyControls,
    StartupPhase::CollectionPictures,
    StartupPhase::FirstView,
    StartupPhase::AircraftView,
    StartupPhase::Ready,
    StartupPhase::InterfaceLevel,
    StartupPhase::CompleteSets,
    StartupPhase::MusicSets,
    StartupPhase::SkinSets,
};

/// The steps each subsystem registered for the phases of the start-up, and the order the
/// window runs the phases in: the main window's, unless the subsystem that owns the window's
/// kind of start-up gives its own.
class StartupPhases {
  public:
    using Step = std::function<void()>;

    /// Makes `order` the window's start-up; throws `std::logic_error` when an order was given
    /// already. `order` outlives the window (a constant of its owner).
    void setOrder(std::span<const StartupPhase> order) {
        if (!order_.empty()) {
            throw std::logic_error("A second order of the start-up phases.");
        }
        order_ = order;
    }
    /// The phases of the window's start-up, in order.
    std::span<const StartupPhase> order() const {
        return order_.empty() ? std::span<const StartupPhase>(kMainWindowStartup) : order_;
    }
    /// Runs the window's start-up: every phase of `order()`.
    void run() const { run(order()); }

    /// Adds `step` to `phase`, after the steps registered before it.
    void add(StartupPhase phase, Step step) { steps_.emplace_back(phase, std::move(step)); }

    /// Runs the phases of `order` one after the other.
    void run(std::span<const StartupPhase> order) const {
        for (StartupPhase phase : order) {
            run(phase);
        }
    }
    /// Runs the steps of `phase`.
    void run(StartupPhase phase) const {
        for (const auto& [own, step] : steps_) {
            if (own == phase) {
                step();
            }
        }
    }
    /// The number of steps registered for `phase`.
    std::size_t steps(StartupPhase phase) const {
        std::size_t count = 0;
        for (const auto& entry : steps_) {
            count += entry.first == phase ? 1 : 0;
        }
        return count;
    }

  private:
    std::span<const StartupPhase> order_;
    std::vector<std::pair<StartupPhase, Step>> steps_;
};

}  // namespace zek::core
