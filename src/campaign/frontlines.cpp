/*
 * Turns frontline file names into numeric date codes and picks the file for a save by comparing
 * those numbers.
 */
#include "campaign/frontlines.h"

namespace zek::campaign {

namespace {

// Wide enough for any year the game's 16-bit year can hold.
constexpr std::size_t kLongestCode = 9;

}  // namespace

std::optional<long long> frontlineDateCode(std::string_view name) {
    if (name.empty() || name.size() > kLongestCode) {
        return std::nullopt;
    }
    long long code = 0;
    for (char c : name) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        code = code * 10 + (c - '0');
    }
    return code;
}

std::optional<std::string> chooseFrontline(const std::vector<std::string>& names,
                                           long long dateCode) {
    std::optional<std::string> first;
    std::optional<std::string> chosen;
    for (const std::string& name : names) {
        const std::optional<long long> code = frontlineDateCode(name);
        if (!code) {
            continue;
        }
        if (!first) {
            first = name;
        }
        // Strictly below: for 430101 and 430220 with a save at 430220, 430101 is chosen. The last
        // match in list order wins, not the highest code, so the result depends on how the names
        // are sorted.
        if (*code < dateCode) {
            chosen = name;
        }
    }
    return chosen ? chosen : first;
}

FrontlineMonth frontlineMonth(long long dateCode) {
    // For 430220 the division gives 43; the remainder 220 over 100 gives 2, March.
    return {dateCode / 10000, static_cast<unsigned>((dateCode % 10000) / 100)};
}

}  // namespace zek::campaign
