#pragma once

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

/// The flight-model grid's editions (the grid of aircraft folders of a loaded F set).
inline bool hasFlightModelGrid(const Edition& e) {
    return e.planesGridForm() == PlanesGridForm::ListGrid;
}
inline bool installTakesTargetLabels(const Edition& e) {
    const TargetSlotSource source = e.targetSlotSource();
    return hasFlightModelGrid(e) &&
           (source == TargetSlotSource::PlaneSetLabels || source == TargetSlotSource::OwnSlotOnly);
}

// --- The invisibles (app), read by the flight-model grid (aircraft) ----------------------------
/// The loaded flight-model set's folder with its trailing backslash.
inline constexpr ControlSeam<platform::Label> kFmSetFolder{"Label2", hasFlightModelGrid};
/// The target slot of an installation; the slot's fuel position after one.
inline constexpr ControlSeam<platform::Label> kTargetSlot{
    "Label27", [](const Edition& e) {
        return installTakesTargetLabels(e) ||
               (hasFlightModelGrid(e) && e.fuelModel() == FuelModel::OptionsAfterInstall);
    }};
/// The target slot's code.
inline constexpr ControlSeam<platform::Label> kTargetCode{"PcLabel", installTakesTargetLabels};
/// The game folder's file list, refreshed after an installation.
inline constexpr ControlSeam<platform::FileListBox> kGameFiles{"File4", hasFlightModelGrid};

// --- The app's pages, read by the first edition's key-control boxes (early) -------------------
/// The selection screen whose key controls are eight boxes.
inline bool hasKeyControlBoxes(const Edition& e) {
    return e.keyControlForm() == KeyControlForm::EightBoxes;
}
/// The invisibles' frame that the boxes stand in on the General tab.
inline constexpr ControlSeam<platform::Frame> kKeyBoxFrame{"Frame1", hasKeyControlBoxes};
/// The cheatcheck of "General Settings", placed under the boxes in that frame.
inline constexpr ControlSeam<platform::CheckBox> kKeyBoxCheatcheck{"Check4", hasKeyControlBoxes};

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
