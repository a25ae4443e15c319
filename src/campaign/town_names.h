#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zek::campaign {

// The town list of the target-area panel: item k stands for town k, the index a target-area
// record stores. Its text is the index with at least three digits (leading zeros), ": " and the
// town's name, so indexes of 1000 and more keep every digit and read back whole.

/// The names of the game's towns, used when the EAW folder has no `tarnames.str`.
inline constexpr std::size_t kBuiltInTownCount = 308;
extern const std::array<std::string_view, kBuiltInTownCount> BuiltInTownNames;

/// The name of the game's town-name file in the EAW folder.
inline constexpr std::string_view kTownNameFile = "tarnames.str";

/// The item text of town `index`: "039: Dunkirk", "1000: Name".
std::string townItemText(std::size_t index, std::string_view name);

/// The town index at the head of an item text: all its leading digits. Nothing when the text
/// does not begin with a digit or the number is above 65535.
std::optional<std::uint16_t> townIndexOfItem(std::string_view text);

/// The town list and, when `tarnames.str` could not be used, why the built-in names stand in.
struct TownList {
    std::vector<std::string> items;
    /// Empty when the list is what the folder asks for; else a sentence for the player.
    std::string message;
};

/// The town list from the bytes of `tarnames.str`, or from BuiltInTownNames when there is no
/// such file (`nullopt`). A file that cannot be read as a string file, or that names no town,
/// gives the built-in names and a message.
TownList buildTownList(const std::optional<std::string>& tarnamesBytes);

}  // namespace zek::campaign
