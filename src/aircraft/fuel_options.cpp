/*
 * Turns the texts of the two fuel labels and an option number into the two bytes to write in
 * planes.dat. The texts are checked before the share is worked out, so a bad label ends in an
 * error and an empty one in no patch.
 */
#include "aircraft/fuel_options.h"

#include "platform/text/basic.h"

namespace zek::aircraft {

std::optional<long long> wholeNumber(std::string_view text) {
    const std::string digits = platform::Trim(text);
    // Nine digits, leading zeros included, cannot overflow the sum below. A sign fails the digit
    // test, so a result is never negative.
    if (digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

long long fuelOfOption(long long maxFuel, int option) {
    switch (option) {
        case 1:
            return 3 * maxFuel / 4;
        case 2:
            return maxFuel / 2;
        case 3:
            return maxFuel / 4;
        case 4:
            return maxFuel / 10;
        case 5:
            return maxFuel / 20;
        // Option 0 and numbers outside 1 to 5 give the full load.
        default:
            return maxFuel;
    }
}

platform::Result<std::optional<gamedata::BytePatch>> fuelOptionPatch(std::string_view maxFuelText,
                                                                     std::string_view positionText,
                                                                     int option) {
    if (maxFuelText.empty() || positionText.empty()) {
        return std::optional<gamedata::BytePatch>();
    }
    const auto maxFuel = wholeNumber(maxFuelText);
    if (!maxFuel || *maxFuel > 65535) {
        return platform::fail("The maximum fuel \"" + std::string(maxFuelText) +
                              "\" is not a number from 0 to 65535.");
    }
    const auto position = wholeNumber(positionText);
    if (!position || *position < 1) {
        return platform::fail("The fuel position \"" + std::string(positionText) +
                              "\" is not a position in planes.dat.");
    }
    const long long fuel = fuelOfOption(*maxFuel, option);
    gamedata::BytePatch patch;
    patch.offset = static_cast<std::size_t>(*position - 1);
    // With a maximum of 1000, option 4 gives 100, stored as 100 and 0; option 1 gives 750, stored
    // as 238 and 2.
    patch.bytes = {static_cast<char>(fuel % 256), static_cast<char>(fuel / 256)};
    return std::optional<gamedata::BytePatch>(patch);
}

}  // namespace zek::aircraft
