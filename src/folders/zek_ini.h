#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zek::folders {

/// One category of the collection's zek.ini: the name shown in the category list and the code
/// letter that the names of its add-on folders begin with.
struct Category {
    std::string name;
    /// One character, compared exactly ("m" and "M" are different categories).
    std::string letter;

    friend bool operator==(const Category&, const Category&) = default;
};

/// At most this many categories are read from zek.ini.
inline constexpr std::size_t kMaxCategories = 256;

/// The categories of zek.ini's lines, in file order. A line is the category's name, a colon
/// and its code letter as the line's last character; nothing is trimmed, so a blank at the end
/// makes a blank the letter, and a further colon belongs to nothing. A line without a colon (an
/// empty line too) names no category and is skipped; categories past the first 256 are ignored.
std::vector<Category> parseZekIni(const std::vector<std::string>& lines);

}  // namespace zek::folders
