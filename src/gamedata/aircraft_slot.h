#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "platform/result.h"

namespace zek::gamedata {

/// One of the game's 30 aircraft slots, 0 to 29. A value of this type has been checked, so
/// routines that take one need not check it again.
class AircraftSlot {
  public:
    static constexpr int kCount = 30;

    /// The slot with this number, or an error naming the number when it is not 0 to 29.
    static platform::Result<AircraftSlot> from(int number);

    /// A slot fixed at compile time.
    template <int Number>
    static constexpr AircraftSlot fixed() {
        static_assert(Number >= 0 && Number < kCount, "aircraft slots are 0 to 29");
        return AircraftSlot(Number);
    }

    /// All 30 slots in slot order.
    static constexpr std::array<AircraftSlot, kCount> all() {
        return allOf(std::make_index_sequence<kCount>());
    }

    constexpr int number() const { return number_; }
    constexpr std::size_t index() const { return static_cast<std::size_t>(number_); }

    friend constexpr bool operator==(AircraftSlot, AircraftSlot) = default;

  private:
    template <std::size_t... Numbers>
    static constexpr std::array<AircraftSlot, kCount> allOf(std::index_sequence<Numbers...>) {
        return {AircraftSlot(static_cast<int>(Numbers))...};
    }

    constexpr explicit AircraftSlot(int number) : number_(number) {}
    int number_;
};

}  // namespace zek::gamedata
