#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::app {

// The game folder's `KC` file lists the key-control lines an add-on collection offers: one
// line per choice, its fields separated by TAB. Field 0 describes the features the line
// disables; fields 1 to 39 are codes that the rebuild of eaw.ini applies in field order:
//   N (a decimal number)  the N-th kept line after the last "[REMAP" line loses its value
//   S<digit><value>       the sound line of that digit takes the value
//   C<value>              the fixed HUD colour of the 30 lines after "[DISPLAY]"
//   D<value>              the DisplayInfoSetting value

/// The most lines `KC` may hold: one per key-control option.
inline constexpr int kKeyControlLineLimit = 30;
/// The most fields a line may hold: the key-control grid's columns.
inline constexpr int kKeyControlFieldLimit = 40;

/// One key-control line: field 0 is the description, fields 1 to 39 the codes.
using KeyControlLine = std::vector<std::string>;

/// The key-control lines of a `KC` file's bytes, in file order. Lines past the 30th and
/// fields past the 40th are ignored; an empty line is still a line (with an empty description).
std::vector<KeyControlLine> parseKeyControlFile(std::string_view bytes);

/// The highest code field (1 to 39) of the line that is not empty; 0 when none is.
int lastCodeField(const KeyControlLine& line);

/// What showing a key-control line sets: its fixed HUD colour (empty when the line has no C
/// code) and its DisplayInfoSetting value (the fallback when it has no D code). The last
/// code of each kind counts.
struct KeyControlLook {
    std::string hudColour;
    std::string displayInfo;
};
KeyControlLook lookOfKeyControlLine(const KeyControlLine& line, const std::string& fallbackDisplay);

/// The two-digit KC code of a key-control number: "07" for 7, "30" for 30.
std::string kcCode(int number);

}  // namespace zek::app
