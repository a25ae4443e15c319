#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace zek::test {

/// The bytes of a list of values 0 to 255, for file images written out in hex.
inline std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

/// A stand-in for eaw.exe of `size` bytes in which every byte differs from its neighbours, so
/// a byte written to the wrong place shows.
inline std::string programImage(std::size_t size) {
    std::string image(size, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<char>(i * 13 + 5);
    }
    return image;
}

}  // namespace zek::test
