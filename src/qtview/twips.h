#pragma once

#include <cmath>

namespace zek::qtview {

/// Screen pixels per twip: the program lays its windows out at 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;

/// Twips as whole pixels, rounded to the nearest.
inline int pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline int twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace zek::qtview
