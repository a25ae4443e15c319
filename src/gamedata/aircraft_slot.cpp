/*
 * Checks a number before it becomes a slot: 29 passes, while 30 and -1 give an error.
 */
#include "gamedata/aircraft_slot.h"

#include <string>

namespace zek::gamedata {

platform::Result<AircraftSlot> AircraftSlot::from(int number) {
    if (number < 0 || number >= kCount) {
        return platform::fail("There is no aircraft slot " + std::to_string(number) +
                              ": the game's slots are 0 to 29.");
    }
    return AircraftSlot(number);
}

}  // namespace zek::gamedata
