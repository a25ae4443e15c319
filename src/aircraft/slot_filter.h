#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "aircraft/skin_selection_page.h"
#include "core/main_window.h"
#include "core/page.h"
#include "gamedata/aircraft_codes.h"

namespace zek::aircraft {

/// The entries of the slot filter: "ALL", "Selected", then "A-00: P38H" to "A-29: V1V1".
std::vector<std::string> slotFilterEntries(const gamedata::AircraftCodes& codes);

/// Whether a skin row shows under entry `entry` (its text `entryText`): every row for "ALL",
/// the loaded ones for "Selected", and for a slot the folders whose first four characters are
/// the entry's ("A-05"), compared exactly.
bool skinShowsUnder(int entry, std::string_view entryText, std::string_view folder, bool loaded);

/// Whether an aircraft row shows: every row for "ALL", the installed ones for "Selected", and
/// for a slot the rows whose slot (the number at the start of column 1) is entry - 2.
bool aircraftShowsUnder(int entry, std::string_view slotText, bool installed);

/// The slot filter `List1` of the older skin pages: choosing an entry hides the rows of the
/// skin grid and the flight-model grid that do not fit it; a slot entry also makes that slot
/// the target of the fuel options.
class SlotFilter : public core::Behaviour {
  public:
    SlotFilter(core::MainWindow& window, SkinSelectionPage& page);

    SkinSelectionPage& page;
    Label SlotsCaption{window_, "SlotsCaption"};  // " Aircraft Slots:"
    List List1{window_, "List1"};
    Label AllSlots{window_, "AllSlots"};  // "ALL" on the flight-model frame

    /// The click of `List1`.
    void FilterGridsBySlot();
    /// The mouse-move of the skin frame's free area: the picture goes blank.
    void ClearSkinPreview();
};

/// Attaches the slot filter to a window whose edition has it.
void attachSlotFilter(core::MainWindow& window);

}  // namespace zek::aircraft
