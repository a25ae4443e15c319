#pragma once

#include <string>
#include <string_view>

namespace zek::platform {

// Basic-style helpers on Windows-1252 text. Positions are counted from 1 as in Basic; a
// count or position out of range is clamped instead of raising an error.

/// The upper-case form of one Windows-1252 character: a-z, the accented letters à-þ
/// (not ÷), š, œ, ž and ÿ; every other byte (ß and µ among them) is returned unchanged.
char upperAnsi(char c);
/// The lower-case form of one Windows-1252 character, the inverse of upperAnsi.
char lowerAnsi(char c);
/// The text with every character upper-cased as upperAnsi does.
std::string upperAnsi(std::string_view text);
/// The text with every character lower-cased as lowerAnsi does.
std::string lowerAnsi(std::string_view text);

/// True when the text holds a control character (bytes 0 to 31 and 127): such a text cannot
/// stand on one line of a text file.
bool hasControlCharacter(std::string_view text);

/// True when the two texts are equal once both are upper-cased.
bool equalsNoCase(std::string_view a, std::string_view b);

/// The one case-blind order of the program, used to sort every listing: the upper-cased
/// bytes compared as unsigned values, a shorter text first when it is a prefix; texts equal
/// in that order are ordered by their raw bytes, so the order is total. Returns <0, 0, >0.
int compareNoCase(std::string_view a, std::string_view b);

/// Basic's Val: the number at the start of the text. Blanks, tabs and line feeds are
/// ignored wherever they stand; then an optional sign, digits, one decimal point and an
/// optional exponent (E or D, optional sign, digits); or "&H" with hexadecimal digits or
/// "&O" with octal digits, read as a non-negative number. Reading stops at the first other
/// character; a text without a number gives 0. A decimal number too large for a double gives
/// the largest double of its sign.
double Val(std::string_view text);

/// Rounds to the nearest whole number, halves to the even neighbour (12.5 gives 12, 13.5
/// gives 14, -2.5 gives -2). NaN gives 0; values beyond the range of long long are clamped.
long long roundHalfEven(double value);

/// The number with at least two digits, as Format(n, "00") writes it: 5 gives "05", 12
/// gives "12", 123 gives "123", -5 gives "-05".
std::string twoDigits(int n);

/// The first `length` characters (all of them when the text is shorter; none for length <= 0).
std::string Left(std::string_view text, long long length);
/// The last `length` characters (all of them when the text is shorter; none for length <= 0).
std::string Right(std::string_view text, long long length);
/// The characters from position `start` (1-based) to the end; a start below 1 counts as 1,
/// a start past the end gives "".
std::string Mid(std::string_view text, long long start);
/// At most `length` characters from position `start` (1-based); a negative length gives "".
std::string Mid(std::string_view text, long long start, long long length);

/// The 1-based position of the first occurrence of `find` in `text` (exact bytes), 0 when
/// absent. An empty `find` is found at 1 unless `text` is empty.
long long InStr(std::string_view text, std::string_view find);
/// As InStr(text, find), searching from position `start` (a start below 1 counts as 1); 0 when
/// `text` is empty or start lies past its end; an empty `find` is found at `start`.
long long InStr(long long start, std::string_view text, std::string_view find);

/// The text without leading blanks (only the space character counts as a blank).
std::string LTrim(std::string_view text);
/// The text without trailing blanks.
std::string RTrim(std::string_view text);
/// The text without leading and trailing blanks.
std::string Trim(std::string_view text);

/// The number in decimal digits, with a leading "-" when negative and no leading blank.
std::string CStr(long long n);

}  // namespace zek::platform
