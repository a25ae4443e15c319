#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/aircraft_slot.h"
#include "platform/result.h"

namespace zek::gamedata {

/// The bits of the type flags (record byte 4), bit 0 first.
enum class TypeFlag {
    Fighter,
    Bomber,
    Flyable,
    Jet,
    TwinEngined,
    FourEngined,
    RocketV1,
    German,
};

/// The bits of the nation and airframe flags (record byte 5), bit 0 first.
enum class NationFlag {
    British,
    American,
    InlineEngine,
    NotUsed,
    GearBack,
    GearInwards,
    GearOutwards,
    NoseWheel,
};

/// The fields of an aircraft record that the program reads or writes.
enum class AircraftField {
    SlotNumber,    ///< byte 0
    TypeFlags,     ///< byte 4
    NationFlags,   ///< byte 5
    Year,          ///< bytes 8 and 9
    YearOption,    ///< byte 8 alone: the year options change only the low byte
    Fuel,          ///< bytes 36 and 37
    Code,          ///< bytes 164 to 167
    AircraftFile,  ///< bytes 0 to 167: what an aircraft file carries
};

/// Where a field lies inside the record.
struct FieldRange {
    std::size_t offset;
    std::size_t size;
};

/// The bytes of the record that hold the field.
FieldRange fieldRange(AircraftField field);

/// One of the aircraft table editor's year options and the value of record byte 8 it sets;
/// with byte 9 at 7 the year is 1792 + that value.
struct YearOption {
    std::string_view caption;
    std::uint8_t yearByte;
};

inline constexpr std::array<YearOption, 8> kYearOptions{{
    {"1939", 147},
    {"1940", 148},
    {"1941", 149},
    {"1942", 150},
    {"1943", 151},
    {"1944", 152},
    {"1945", 153},
    {"1950", 158},  // the game offers no aircraft of 1950: the year hides an aircraft online
}};

/// One aircraft slot's record of planes.dat: 216 bytes, multi-byte values little-endian.
/// The accessors read and write exactly the bytes of their field; every other byte is kept
/// as it was read.
class AircraftRecord {
  public:
    static constexpr std::size_t kSize = 216;
    /// The leading bytes of a record that an aircraft file carries.
    static constexpr std::size_t kAircraftFileSize = 168;

    /// A record of 216 zero bytes.
    AircraftRecord() = default;
    /// The record held by exactly 216 bytes.
    static platform::Result<AircraftRecord> fromBytes(std::string_view bytes);

    /// The record's 216 bytes.
    std::string_view bytes() const;
    /// The bytes of one field.
    std::string_view fieldBytes(AircraftField field) const;
    /// Writes bytes over the record from `offset`; refused, with nothing changed, when they
    /// would reach past the record's end.
    platform::Status setBytes(std::size_t offset, std::string_view bytes);

    /// Byte 0: the slot the record belongs to, as stored (0 to 29 in a sound file).
    std::uint8_t slotNumber() const { return bytes_[0]; }
    void setSlotNumber(AircraftSlot slot) { bytes_[0] = static_cast<std::uint8_t>(slot.number()); }

    std::uint8_t typeFlags() const { return bytes_[4]; }
    void setTypeFlags(std::uint8_t flags) { bytes_[4] = flags; }
    bool has(TypeFlag flag) const;
    /// Sets or clears one bit of the type flags; the other bits stay as they are.
    void set(TypeFlag flag, bool on);

    std::uint8_t nationFlags() const { return bytes_[5]; }
    void setNationFlags(std::uint8_t flags) { bytes_[5] = flags; }
    bool has(NationFlag flag) const;
    /// Sets or clears one bit of the nation flags; the other bits stay as they are.
    void set(NationFlag flag, bool on);

    /// Bytes 8 and 9: the aircraft's year (1939 is stored as 93 07 hexadecimal).
    std::uint16_t year() const;
    void setYear(std::uint16_t year);
    /// The index in kYearOptions whose value byte 8 holds; none for any other value.
    std::optional<std::size_t> yearOptionIndex() const;
    /// Sets byte 8 to the value of a year option; byte 9 stays as it is.
    platform::Status selectYearOption(std::size_t index);

    /// Bytes 36 and 37: the fuel load.
    std::uint16_t fuel() const;
    void setFuel(std::uint16_t fuel);

    /// Bytes 164 to 167: the aircraft's code, four characters as stored.
    std::string code() const;
    /// Refused unless the code is exactly four characters.
    platform::Status setCode(std::string_view code);

    friend bool operator==(const AircraftRecord&, const AircraftRecord&) = default;

  private:
    std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace zek::gamedata
