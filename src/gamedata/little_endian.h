/*
 * Reads and stores numbers one byte at a time, so the result does not depend on the machine's byte
 * order.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian numbers inside byte buffers. Callers check that the bytes exist.
namespace zek::gamedata::le {

inline std::uint8_t byteAt(std::string_view bytes, std::size_t offset) {
    // Without the cast, a signed char of 0x80 or more would turn negative and spoil the OR in
    // u16At.
    return static_cast<std::uint8_t>(bytes[offset]);
}

inline std::uint16_t u16At(std::string_view bytes, std::size_t offset) {
    // The bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8));
}

inline void putU16(std::string& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

inline void putU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace zek::gamedata::le
