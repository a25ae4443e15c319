#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zek::platform {

/// The font a control draws its text with: the program sets only the size and the weight.
struct FontSpec {
    int size = 8;  // points
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

/// The lines of a text as a control draws them: split at CR LF, at a lone LF or a lone CR.
std::vector<std::string_view> textLines(std::string_view text);

/// Text measures without a screen, for the scripted desktop and the layout checks: the
/// advance widths of the widest font the Qt front end falls back to (DejaVu Sans
/// Condensed at 96 dpi), in twips at 8 points, scaled by the font size. Characters outside
/// printable ASCII measure as '#'. The width of a text is that of its widest line; the
/// height is one line's height (195 twips at 8 points) for every line.
int fixedTextWidth(const FontSpec& font, std::string_view text);
int fixedTextHeight(const FontSpec& font, std::string_view text);

/// How many lines a text takes when it wraps at blanks to fit `width` twips, as a label
/// with WordWrap breaks it; a word wider than `width` stands on a line of its own. Line
/// breaks in the text always break. An empty text takes one line.
int wrappedLineCount(std::string_view text, int width,
                     const std::function<int(std::string_view)>& measure);

}  // namespace zek::platform
