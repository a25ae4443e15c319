#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace zek::folders {

// The game program eaw.exe holds the sizes of its convoys as three single bytes: the ships at
// 0x942F2, the train wagons at 0x9433A and the trucks at 0x94391. The game's own values are
// 4, 6 and 8. The bytes are written in place; the program keeps its length and other bytes.

enum class Convoy { Ships = 0, TrainWagons = 1, Trucks = 2 };

/// One convoy size: where it lies in eaw.exe, its default and its name for messages.
struct ConvoyField {
    Convoy convoy;
    std::uint32_t offset;
    std::uint8_t defaultSize;
    std::string_view name;
};

/// The three sizes in the order ships, train wagons, trucks.
inline constexpr std::array<ConvoyField, 3> kConvoyFields = {{
    {Convoy::Ships, 0x942F2, 4, "ships"},
    {Convoy::TrainWagons, 0x9433A, 6, "train wagons"},
    {Convoy::Trucks, 0x94391, 8, "trucks"},
}};

/// The three sizes, in the order of kConvoyFields.
using ConvoySizes = std::array<std::uint8_t, 3>;

/// The size a box's text asks for: its leading number as the platform's number reader gives
/// it (blanks ignored, 0 for a text that does not begin with a number), rounded to the nearest
/// whole number, halves to the even neighbour. Refused, with the reason, when that lies
/// outside 0 to 255: no byte holds it.
platform::Result<std::uint8_t> convoySizeOf(std::string_view boxText, Convoy convoy);

/// The full path of the game folder's eaw.exe.
std::string convoyProgramPath(std::string_view eawDir);

/// Reads the three sizes from the game folder's eaw.exe; an error when it is missing or too
/// short to hold them.
platform::Result<ConvoySizes> readConvoySizes(std::string_view eawDir);

/// Writes one size into the game folder's eaw.exe in place. Refused, nothing written, when
/// the file is missing or does not reach the size's offset.
platform::Status writeConvoySize(std::string_view eawDir, Convoy convoy, std::uint8_t size);

/// Writes the three defaults 4, 6 and 8. Refused, nothing written, when eaw.exe is missing or
/// does not reach the last of the three offsets.
platform::Status resetConvoySizes(std::string_view eawDir);

/// The decimal text a box shows for a size: "0" to "255".
std::string convoySizeText(std::uint8_t size);

}  // namespace zek::folders
