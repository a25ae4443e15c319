/*
 * Measures text from built-in width tables, so no screen or font is needed. Text is first cut into
 * lines, and the width, height and wrap functions all work on that list. The wrap count takes its
 * widths from a caller's function, so it can use these tables or another measure.
 */
#include "platform/desktop/text_metrics.h"

#include <algorithm>

namespace zek::platform {

namespace {

// Advance widths in twips of the printable ASCII characters (from the blank) at 8 points.
constexpr int kRegular[95] = {
    47, 59,  68,  124, 94, 141, 116, 41,  58,  58,  74,  124, 47,  53,  47,  50,  94,  94,  94,
    94, 94,  94,  94,  94, 94,  94,  50,  50,  124, 124, 124, 79,  148, 101, 102, 104, 114, 94,
    85, 115, 112, 44,  44, 97,  83,  128, 111, 117, 89,  117, 103, 94,  90,  109, 101, 147, 101,
    90, 101, 58,  50,  58, 124, 74,  74,  91,  94,  82,  94,  91,  52,  94,  94,  41,  41,  86,
    41, 145, 94,  91,  94, 94,  61,  77,  58,  94,  88,  121, 88,  88,  78,  94,  50,  94,  124};
constexpr int kBold[95] = {
    52,  68,  77,  124, 103, 149, 129, 45,  68,  68,  78,  124, 56,  61,  56,  54,  103, 103, 103,
    103, 103, 103, 103, 103, 103, 103, 59,  59,  124, 124, 124, 86,  148, 115, 113, 109, 123, 101,
    101, 122, 124, 55,  55,  115, 94,  148, 124, 126, 109, 126, 114, 107, 101, 120, 115, 164, 114,
    107, 108, 68,  54,  68,  124, 74,  74,  100, 106, 88,  106, 101, 64,  106, 106, 51,  51,  99,
    51,  155, 106, 102, 106, 106, 73,  88,  71,  106, 97,  137, 96,  97,  86,  106, 54,  106, 124};
constexpr int kLineHeight = 195;

int lineWidth(const FontSpec& font, std::string_view line) {
    int width = 0;
    for (unsigned char ch : line) {
        // The loop reads bytes as unsigned, so one above 127 fails the range check instead of
        // giving a negative index. Each byte of a multi-byte character counts as its own '#'.
        const int i = (ch >= 32 && ch < 127) ? ch - 32 : '#' - 32;
        width += font.bold ? kBold[i] : kRegular[i];
    }
    // Scaling comes after the sum, so rounding down happens once per line: regular "Hi" is 112 +
    // 41 = 153, and at 12 points 153 * 12 / 8 gives 229.
    return width * font.size / 8;
}

}  // namespace

// The views point into the caller's text, which must outlive them. A final break adds an empty
// line: "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

int fixedTextWidth(const FontSpec& font, std::string_view text) {
    int widest = 0;
    for (std::string_view line : textLines(text)) {
        widest = std::max(widest, lineWidth(font, line));
    }
    return widest;
}

int fixedTextHeight(const FontSpec& font, std::string_view text) {
    return static_cast<int>(textLines(text).size()) * kLineHeight * font.size / 8;
}

int wrappedLineCount(std::string_view text, int width,
                     const std::function<int(std::string_view)>& measure) {
    int count = 0;
    for (std::string_view paragraph : textLines(text)) {
        std::string line;
        int lines = 0;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            const std::size_t start = paragraph.find_first_not_of(' ', at);
            if (start == std::string_view::npos) {
                break;
            }
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string_view::npos) {
                end = paragraph.size();
            }
            const std::string_view word = paragraph.substr(start, end - start);
            at = end;
            const std::string longer =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            // Greedy fill: with a measure that counts characters and width 6, "aa bbb cc" keeps
            // "aa bbb" and starts a second line with "cc". A first word is taken unmeasured, so an
            // overlong one cannot loop.
            if (!line.empty() && measure(longer) > width) {
                ++lines;
                line = std::string(word);
            } else {
                line = longer;
            }
        }
        // The unfinished line counts too, and a paragraph that is empty or all blanks still takes
        // one.
        count += std::max(lines + (line.empty() ? 0 : 1), 1);
    }
    return count;
}

}  // namespace zek::platform
