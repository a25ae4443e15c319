/*
 * Holds the two slot-code tables and searches them in both directions, from slot to code and from
 * code to slot. Comparison is done on upper-cased copies, so the stored codes stay in lower case.
 */
#include "gamedata/aircraft_codes.h"

namespace zek::gamedata {

namespace {

// A code's position is its slot number, so the order must not change: "p38h" is slot 0 and "hurr"
// slot 9.
constexpr AircraftCodes kStandardCodes({
    "p38h", "p38j", "p47c", "p47d", "p51b", "p51d", "bb17", "b24a", "b26a", "hurr",
    "sp2a", "sp09", "sp14", "typh", "temp", "mosq", "109e", "109g", "109k", "110c",
    "110g", "m410", "190a", "190d", "262a", "j88a", "j88c", "ju87", "h111", "v1v1",
});

constexpr AircraftCodes kEarlyCodes({
    "p38h", "p38j", "p47c", "p47d", "p51b", "p51d", "b17f", "b24d", "b26f", "hurr",
    "sp1a", "sp09", "sp14", "typh", "temp", "mosq", "109e", "109g", "109k", "110c",
    "110g", "m410", "190a", "190d", "262a", "j88a", "j88c", "ju87", "h111", "v1v1",
});

// Codes are plain ASCII, so upper-casing a-z alone gives the same answer as the program's
// case-blind comparison: no other Windows-1252 letter upper-cases into ASCII.
std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace

std::string AircraftCodes::upperCode(AircraftSlot slot) const {
    return upperAscii(code(slot));
}

// The slots are tried in order and the first match wins: "P38J" and "p38j" both give slot 1. The
// whole code must match, so "p38" finds nothing.
std::optional<AircraftSlot> AircraftCodes::slotOfCode(std::string_view code) const {
    const std::string wanted = upperAscii(code);
    for (AircraftSlot slot : AircraftSlot::all()) {
        if (upperCode(slot) == wanted) {
            return slot;
        }
    }
    return std::nullopt;
}

AircraftCodes FillAircraftCodes(AircraftCodeTable table) {
    return table == AircraftCodeTable::Early ? kEarlyCodes : kStandardCodes;
}

}  // namespace zek::gamedata
