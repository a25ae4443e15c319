/*
 * Provides Basic's string and number functions for text with one byte per character. Val gathers
 * the digits of a decimal number into a DecimalText, which decimalValue writes out again in a form
 * std::from_chars accepts; prefixed numbers go to radixValue instead. The comparisons rest on the
 * single-character upperAnsi, and the substring functions turn 1-based positions into offsets
 * after clamping them. Nothing here keeps state between calls.
 */
#include "platform/text/basic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zek::platform {

namespace {

// A carriage return is not in this set, so it ends a number in Val.
bool isValBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Digits of a decimal number as Val collects them, blanks already dropped.
struct DecimalText {
    std::string integerDigits;
    std::string fractionDigits;
    std::string exponentDigits;
    bool exponentNegative = false;
};

// Rebuilds the number because std::from_chars knows neither the D exponent nor a leading plus
// sign. ".5D3" arrives as fraction "5" and exponent "3", becomes "0.5e3" and gives 500.
double decimalValue(const DecimalText& number) {
    if (number.integerDigits.empty() && number.fractionDigits.empty()) {
        return 0.0;
    }
    std::string text = number.integerDigits.empty() ? "0" : number.integerDigits;
    if (!number.fractionDigits.empty()) {
        text += '.';
        text += number.fractionDigits;
    }
    // An exponent mark without digits is dropped, so "1E" and "1E-" both read as 1.
    if (!number.exponentDigits.empty()) {
        text += 'e';
        if (number.exponentNegative) {
            text += '-';
        }
        text += number.exponentDigits;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    // On result_out_of_range, std::from_chars leaves value untouched and does not say whether the
    // number was too large or too small, so the code below has to find out.
    if (error != std::errc::result_out_of_range) {
        return value;
    }
    // Out of range: decide between overflow and underflow by the magnitude of the leading
    // significant digit (digits before the point, or minus the zeros after it) plus the
    // exponent.
    long long magnitude = 0;
    // "1E400" has magnitude 1 and exponent 400; the sum 401 is positive, so the largest double is
    // returned. "1E-400" sums to -399 and gives 0.
    const auto firstInteger = number.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string::npos) {
        magnitude = static_cast<long long>(number.integerDigits.size() - firstInteger);
    } else {
        const auto firstFraction = number.fractionDigits.find_first_not_of('0');
        if (firstFraction == std::string::npos) {
            return 0.0;
        }
        magnitude = -static_cast<long long>(firstFraction);
    }
    long long exponent = 0;
    for (char digit : number.exponentDigits) {
        // The cap keeps an exponent of many digits from overflowing long long.
        exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000LL);
    }
    if (number.exponentNegative) {
        exponent = -exponent;
    }
    return magnitude + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
}

// Reads "&H..." or "&O..." digits from text[pos]; the prefix is already consumed.
double radixValue(std::string_view text, std::size_t pos, int radix) {
    // Accumulating in a double means that long digit runs lose precision instead of wrapping to a
    // negative number: "&HFFFF" gives 65535.
    double value = 0.0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isValBlank(c)) {
            continue;
        }
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        // A digit too large for the radix ends the number like any other character: "&O18" gives
        // 1.
        if (digit < 0 || digit >= radix) {
            break;
        }
        value = value * radix + digit;
    }
    return value;
}

// Negative counts are handled before the cast, which would turn them into huge unsigned values.
std::size_t clampedCount(std::string_view text, long long count) {
    if (count <= 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(count), text.size());
}

}  // namespace

char upperAnsi(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') {
        return static_cast<char>(byte - 0x20);
    }
    // Lower and upper case lie 0x20 apart here. 0xF7 (÷) is left out because the byte 0x20 below
    // it is ×, not a letter.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) {
        return static_cast<char>(byte - 0x20);
    }
    switch (byte) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<char>(byte - 0x10);
        case 0xFF:  // ÿ
            return static_cast<char>(0x9F);
        default:
            return c;
    }
}

char lowerAnsi(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<char>(byte + 0x20);
    }
    // The range stops at 0xDE since 0xDF is ß, already a lower-case letter; 0xD7 is ×.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) {
        return static_cast<char>(byte + 0x20);
    }
    switch (byte) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
            return static_cast<char>(byte + 0x10);
        case 0x9F:  // Ÿ
            return static_cast<char>(0xFF);
        default:
            return c;
    }
}

std::string upperAnsi(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = upperAnsi(c);
    }
    return out;
}

std::string lowerAnsi(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = lowerAnsi(c);
    }
    return out;
}

bool hasControlCharacter(std::string_view text) {
    for (char c : text) {
        // The cast matters where char is signed: accented letters would be negative there and pass
        // for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Case conversion maps one byte to one byte, so texts of different lengths can never be equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAnsi(a[i]) != upperAnsi(b[i])) {
            return false;
        }
    }
    return true;
}

// Compares in three passes: upper-cased bytes, then length, then raw bytes. "ABC" and "abc" tie in
// the first two, and the third puts "ABC" first because 0x41 is below 0x61. The result is 0 only
// for identical texts, so it is stricter than equalsNoCase.
int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto left = static_cast<unsigned char>(upperAnsi(a[i]));
        const auto right = static_cast<unsigned char>(upperAnsi(b[i]));
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = 0; i < common; ++i) {
        const auto left = static_cast<unsigned char>(a[i]);
        const auto right = static_cast<unsigned char>(b[i]);
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return 0;
}

double Val(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && isValBlank(text[pos])) {
        ++pos;
    }
    if (pos + 1 < text.size() && text[pos] == '&') {
        const char radix = upperAnsi(text[pos + 1]);
        if (radix == 'H') {
            return radixValue(text, pos + 2, 16);
        }
        if (radix == 'O') {
            return radixValue(text, pos + 2, 8);
        }
        // An "&" followed by any other character is no number.
        return 0.0;
    }

    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The stage only moves forward, and a character that does not fit it ends the loop. " -1
    // 2.5E1x" collects integer "12", fraction "5" and exponent "1", stops at x and gives -125.
    enum class Stage { Integer, Fraction, ExponentSign, ExponentDigits };
    Stage stage = Stage::Integer;
    DecimalText number;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isValBlank(c)) {
            continue;
        }
        const bool digit = c >= '0' && c <= '9';
        if (stage == Stage::Integer || stage == Stage::Fraction) {
            if (digit) {
                (stage == Stage::Integer ? number.integerDigits : number.fractionDigits) += c;
            } else if (c == '.' && stage == Stage::Integer) {
                // Taken only in the Integer stage, so a second point ends the number: "1.2.3"
                // gives 1.2.
                stage = Stage::Fraction;
            } else if (upperAnsi(c) == 'E' || upperAnsi(c) == 'D') {
                stage = Stage::ExponentSign;
            } else {
                break;
            }
        } else if (stage == Stage::ExponentSign) {
            // Moving on before looking at the character allows at most one sign: in "1E+-5" the
            // "-" ends the number, which reads as 1.
            stage = Stage::ExponentDigits;
            if (c == '-' || c == '+') {
                number.exponentNegative = c == '-';
            } else if (digit) {
                number.exponentDigits += c;
            } else {
                break;
            }
        } else if (digit) {
            number.exponentDigits += c;
        } else {
            break;
        }
    }
    const double value = decimalValue(number);
    return negative ? -value : value;
}

long long roundHalfEven(double value) {
    // NaN must be caught first: it fails every comparison below, and converting it to long long is
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is the first double above the range of long long; -2^63 is its lowest value.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<long long>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<long long>::min();
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every double
    double rounded = floor;
    if (fraction > 0.5) {
        rounded = floor + 1.0;
    } else if (fraction == 0.5) {
        // On an exact half, the even one of floor and floor + 1 wins. For -2.5 the floor is -3,
        // which is odd, so the result is -2; for 12.5 the floor 12 is even and stays.
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    if (rounded >= kLimit) {
        return std::numeric_limits<long long>::max();
    }
    return static_cast<long long>(rounded);
}

std::string twoDigits(int n) {
    // Widened before negating, because the lowest int has no positive counterpart in int.
    const long long magnitude = n < 0 ? -static_cast<long long>(n) : n;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return n < 0 ? "-" + digits : digits;
}

std::string Left(std::string_view text, long long length) {
    return std::string(text.substr(0, clampedCount(text, length)));
}

std::string Right(std::string_view text, long long length) {
    const std::size_t count = clampedCount(text, length);
    // A count of 0 starts at the end of the text, which substr allows and answers with an empty
    // view.
    return std::string(text.substr(text.size() - count));
}

std::string Mid(std::string_view text, long long start) {
    // Clamping to 1 before subtracting keeps the offset from going below zero.
    const auto from = static_cast<std::size_t>(std::max(start, 1LL) - 1);
    // substr throws std::out_of_range for an offset past the end, so that case returns early.
    if (from >= text.size()) {
        return {};
    }
    return std::string(text.substr(from));
}

std::string Mid(std::string_view text, long long start, long long length) {
    const auto from = static_cast<std::size_t>(std::max(start, 1LL) - 1);
    if (from >= text.size() || length <= 0) {
        return {};
    }
    // Left limits the length to what remains, so start and length are never added and cannot
    // overflow. Mid("abcde", 2, 3) takes "bcde" and returns "bcd".
    return Left(text.substr(from), length);
}

long long InStr(std::string_view text, std::string_view find) {
    return InStr(1, text, find);
}

long long InStr(long long start, std::string_view text, std::string_view find) {
    start = std::max(start, 1LL);
    if (text.empty() || static_cast<unsigned long long>(start) > text.size()) {
        return 0;
    }
    if (find.empty()) {
        return start;
    }
    // The answer counts from the beginning of the text, not from start: InStr(3, "abcabc", "bc")
    // searches from offset 2, finds offset 4 and returns 5.
    const std::size_t found = text.find(find, static_cast<std::size_t>(start - 1));
    return found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
}

std::string LTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
    // The temporary string from RTrim lives until LTrim has returned its own copy, so the view
    // passed between them stays valid.
    return LTrim(RTrim(text));
}

std::string CStr(long long n) {
    return std::to_string(n);
}

}  // namespace zek::platform
