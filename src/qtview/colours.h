#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace zek::qtview {

// Policy: the program gives colours as Basic does, &HBBGGRR (red in the low byte). Values
// &H800000xx name a system colour by its index xx and follow the desktop's palette; an
// index the palette has no role for shows as the window colour.

/// True for &H800000xx, a system colour.
bool isSystemColour(std::int64_t colour);

/// The colour a program value stands for, system colours read from `palette`.
QColor qtColour(std::int64_t colour, const QPalette& palette);

/// The text colour of an unavailable control, whatever its own colours: the desktop's 3-D
/// shadow grey, which stays readable on light and on strong backgrounds.
QColor greyText();
/// The highlight drawn one pixel below and right of greyed text on a coloured button.
QColor greyTextHighlight();

}  // namespace zek::qtview
