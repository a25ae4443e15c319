#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/main_window.h"
#include "edition/edition.h"
#include "platform/controls/controls.h"

namespace zek::core {

/// A control of one subsystem's page that another subsystem reads by its name: the name, the
/// kind `T` and the editions whose behaviour reaches it. The code reads such a control only
/// through `reach`, with one of the seams below; `controlSeams()` lists them all, and the
/// manifest test checks each against the window of every edition that reaches it, so a lookup
/// of a control the window lacks fails the tests instead of being skipped.
template <typename T>
struct ControlSeam {
    std::string_view name;
    bool (*reached)(const Edition&);
};

/// The control of `seam` in `window`; null where the edition does not reach it.
template <typename T>
T* reach(const MainWindow& window, const ControlSeam<T>& seam) {
    return window.control<T>(seam.name);
}

namespace seams {

/// The editions whose window holds a page of `kind`, on a tab or off the tabs.
inline bool hasPage(const Edition& e, PageKind kind) {
    if (e.pageTab(kind)) {
        return true;
    }
    for (const PageKind offTab : e.windowPages()) {
        if (offTab == kind) {
            return true;
        }
    }
    return false;
}
/// The flight-model grid's editions (the grid of aircraft folders of a loaded F set).
inline bool hasFlightModelGrid(const Edition& e) {
    return e.planesGridForm() == PlanesGridForm::ListGrid;
}
inline bool installTakesTargetLabels(const Edition& e) {
    const TargetSlotSource source = e.targetSlotSource();
    return hasFlightModelGrid(e) &&
           (source == TargetSlotSource::PlaneSetLabels || source == TargetSlotSource::OwnSlotOnly);
}
/// The plane-set table's editions: it loads a set's flight models and installs its aircraft.
inline bool hasPlaneSetTable(const Edition& e) {
    return hasPage(e, PageKind::PlaneSet);
}
/// The career panel's editions: it loads a career save's or a frontline's scripts.
inline bool hasCareerPanel(const Edition& e) {
    return hasPage(e, PageKind::CareerPanel);
}

// --- The invisibles (app), read by the flight-model grid and the plane sets (aircraft) ---------
/// The loaded flight-model set's folder with its trailing backslash (the plane-set table reads
/// a flight model's description from it).
inline constexpr ControlSeam<platform::Label> kFmSetFolder{
    "Label2", [](const Edition& e) { return hasFlightModelGrid(e) || hasPlaneSetTable(e); }};
/// The target slot of an installation; the slot's fuel position after one (set by the slot
/// filter, read by the fuel options).
inline constexpr ControlSeam<platform::Label> kTargetSlot{
    "Label27", [](const Edition& e) {
        return installTakesTargetLabels(e) || hasPlaneSetTable(e) ||
               (hasFlightModelGrid(e) && e.hasSlotFilter()) ||
               e.fuelModel() == FuelModel::OptionsAfterInstall;
    }};
/// The target slot's code.
inline constexpr ControlSeam<platform::Label> kTargetCode{
    "PcLabel", [](const Edition& e) { return installTakesTargetLabels(e) || hasPlaneSetTable(e); }};
/// The game folder's file list, refreshed after an installation.
inline constexpr ControlSeam<platform::FileListBox> kGameFiles{"File4", hasFlightModelGrid};

// --- The command row and General Settings (app), read by the campaign pages -------------------
/// "FLY": the career panel disables it while a save or a frontline loads; the night switch's
/// button stands left of it where the button has no tab.
inline constexpr ControlSeam<platform::CommandButton> kLaunchButton{
    "Command5", [](const Edition& e) {
        return hasCareerPanel(e) ||
               (hasPage(e, PageKind::NightSwitchButton) && !e.pageTab(PageKind::NightSwitchButton));
    }};
/// "Start on ground": a frontline is copied into the game only while it is ticked.
inline constexpr ControlSeam<platform::CheckBox> kStartOnGround{
    "Check1", [](const Edition& e) { return hasCareerPanel(e) && e.hasFrontlineList(); }};

// --- The app's pages, read by the first edition's key-control boxes (early) -------------------
/// The selection screen whose key controls are eight boxes.
inline bool hasKeyControlBoxes(const Edition& e) {
    return e.keyControlForm() == KeyControlForm::EightBoxes;
}
/// The invisibles' frame that the boxes stand in on the General tab.
inline constexpr ControlSeam<platform::Frame> kKeyBoxFrame{"Frame1", hasKeyControlBoxes};
/// The cheatcheck of "General Settings", placed under the boxes in that frame.
inline constexpr ControlSeam<platform::CheckBox> kKeyBoxCheatcheck{"Check4", hasKeyControlBoxes};

// --- General Settings (app), read by the selection screen's category pages (early) ------------
/// The selection screen of the first two editions.
inline bool hasTabbedScreen(const Edition& e) {
    return e.tabbedSelectionScreen();
}
/// The category pages' preview pictures `Image1(1..9)`, by preview number less one: members of
/// General Settings' picture array, whose member 0 shows the background picture.
inline constexpr std::array<ControlSeam<platform::Image>, 9> kPreviewPictures{{
    {"Image1(1)", hasTabbedScreen},
    {"Image1(2)", hasTabbedScreen},
    {"Image1(3)", hasTabbedScreen},
    {"Image1(4)", hasTabbedScreen},
    {"Image1(5)", hasTabbedScreen},
    {"Image1(6)", hasTabbedScreen},
    {"Image1(7)", hasTabbedScreen},
    {"Image1(8)", hasTabbedScreen},
    {"Image1(9)", hasTabbedScreen},
}};

}  // namespace seams

/// One line of the manifest: a seam's name, its kind and whether a window holds it.
struct SeamCheck {
    std::string_view name;
    std::string_view kind;
    bool (*reached)(const Edition&);
    bool (*heldBy)(const MainWindow&, std::string_view);
};

/// Every seam of `seams`.
std::span<const SeamCheck> controlSeams();

}  // namespace zek::core
