#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zek::campaign {

// A frontline file of the ZEK folder's `Frontlines` is named by the date code from which it
// applies (430220 for 21 March 1943), digits only; the chosen one is copied over the game's
// `Frntline.dat`.

/// The date code a frontline file's name gives; nothing when the name is not digits alone (or
/// too long to be a date), so that such a file is never chosen.
std::optional<long long> frontlineDateCode(std::string_view name);

/// The frontline file for a save of date code `dateCode` among `names` (in list order): the
/// last one whose date code is below it; when none is, the first frontline file. Nothing when
/// no name is a frontline file.
std::optional<std::string> chooseFrontline(const std::vector<std::string>& names,
                                           long long dateCode);

/// The year less 1900 and the month (0 = January) of a date code.
struct FrontlineMonth {
    long long yearLess1900;
    unsigned month;
};
FrontlineMonth frontlineMonth(long long dateCode);

}  // namespace zek::campaign
