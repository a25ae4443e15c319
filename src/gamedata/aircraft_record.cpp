/*
 * Reads and changes single fields inside the raw bytes of an aircraft record. The bytes are the
 * only state, so no decoded copy can fall out of step with them. fieldRange() gives the offsets
 * for fieldBytes() and setCode(), while the flag, year and fuel methods index the bytes directly,
 * so both must agree on the layout.
 */
#include "gamedata/aircraft_record.h"

#include <algorithm>

namespace zek::gamedata {

namespace {

// The index must be 0 to 7 to fit the byte: 0 gives 1 and 7 gives 128.
constexpr std::uint8_t bitOf(int index) {
    return static_cast<std::uint8_t>(1u << index);
}

void setBit(std::uint8_t& byte, int index, bool on) {
    if (on) {
        byte = static_cast<std::uint8_t>(byte | bitOf(index));
    } else {
        byte = static_cast<std::uint8_t>(byte & ~bitOf(index));
    }
}

}  // namespace

FieldRange fieldRange(AircraftField field) {
    switch (field) {
        case AircraftField::SlotNumber:
            return {0, 1};
        case AircraftField::TypeFlags:
            return {4, 1};
        case AircraftField::NationFlags:
            return {5, 1};
        case AircraftField::Year:
            return {8, 2};
        // This overlaps Year on purpose: a patch of this field covers the low byte and leaves byte
        // 9 out.
        case AircraftField::YearOption:
            return {8, 1};
        case AircraftField::Fuel:
            return {36, 2};
        case AircraftField::Code:
            return {164, 4};
        case AircraftField::AircraftFile:
            return {0, AircraftRecord::kAircraftFileSize};
    }
    return {0, 0};
}

platform::Result<AircraftRecord> AircraftRecord::fromBytes(std::string_view bytes) {
    if (bytes.size() != kSize) {
        return platform::fail("An aircraft record has 216 bytes, not " +
                              std::to_string(bytes.size()) + ".");
    }
    AircraftRecord record;
    std::copy(bytes.begin(), bytes.end(), record.bytes_.begin());
    return record;
}

// The view points into this record, so it shows later changes and must not outlive the record.
std::string_view AircraftRecord::bytes() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
}

std::string_view AircraftRecord::fieldBytes(AircraftField field) const {
    const FieldRange range = fieldRange(field);
    return bytes().substr(range.offset, range.size);
}

platform::Status AircraftRecord::setBytes(std::size_t offset, std::string_view bytes) {
    // The offset is tested first because kSize - offset would wrap for a larger one. At offset 214
    // two bytes fit and three are refused.
    if (offset > kSize || bytes.size() > kSize - offset) {
        return platform::fail("An aircraft record has 216 bytes: " + std::to_string(bytes.size()) +
                              " bytes do not fit at position " + std::to_string(offset) + ".");
    }
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return {};
}

// The enumerator's value is the bit number: German is 7, so the mask is 128.
bool AircraftRecord::has(TypeFlag flag) const {
    return (typeFlags() & bitOf(static_cast<int>(flag))) != 0;
}

void AircraftRecord::set(TypeFlag flag, bool on) {
    setBit(bytes_[4], static_cast<int>(flag), on);
}

bool AircraftRecord::has(NationFlag flag) const {
    return (nationFlags() & bitOf(static_cast<int>(flag))) != 0;
}

void AircraftRecord::set(NationFlag flag, bool on) {
    setBit(bytes_[5], static_cast<int>(flag), on);
}

std::uint16_t AircraftRecord::year() const {
    // The low byte comes first: 147 and 7 give 147 + 7 * 256 = 1939.
    return static_cast<std::uint16_t>(bytes_[8] | (bytes_[9] << 8));
}

void AircraftRecord::setYear(std::uint16_t year) {
    bytes_[8] = static_cast<std::uint8_t>(year & 0xFF);
    bytes_[9] = static_cast<std::uint8_t>(year >> 8);
}

std::optional<std::size_t> AircraftRecord::yearOptionIndex() const {
    for (std::size_t i = 0; i < kYearOptions.size(); ++i) {
        // Only the low byte is compared, so byte 9 has no say in which option is found.
        if (kYearOptions[i].yearByte == bytes_[8]) {
            return i;
        }
    }
    return std::nullopt;
}

platform::Status AircraftRecord::selectYearOption(std::size_t index) {
    if (index >= kYearOptions.size()) {
        return platform::fail("There is no year option " + std::to_string(index) + ".");
    }
    bytes_[8] = kYearOptions[index].yearByte;
    return {};
}

std::uint16_t AircraftRecord::fuel() const {
    return static_cast<std::uint16_t>(bytes_[36] | (bytes_[37] << 8));
}

void AircraftRecord::setFuel(std::uint16_t fuel) {
    // A fuel load of 500 is stored as 244 and 1, since 256 + 244 = 500.
    bytes_[36] = static_cast<std::uint8_t>(fuel & 0xFF);
    bytes_[37] = static_cast<std::uint8_t>(fuel >> 8);
}

std::string AircraftRecord::code() const {
    return std::string(fieldBytes(AircraftField::Code));
}

platform::Status AircraftRecord::setCode(std::string_view code) {
    // setBytes() would accept a shorter code and leave old characters behind it, so the length is
    // checked here. Letter case is kept as given.
    if (code.size() != 4) {
        return platform::fail("An aircraft code has four characters; \"" + std::string(code) +
                              "\" has " + std::to_string(code.size()) + ".");
    }
    return setBytes(fieldRange(AircraftField::Code).offset, code);
}

}  // namespace zek::gamedata
