#include "campaign/career_save.h"

#include <array>

#include "platform/files/file_ops.h"

namespace zek::campaign {

namespace {

constexpr std::size_t kNameOffset = 5;
// The date's distance from the end of the file, and its place in the oldest editions (the
// same bytes of a save of 147301 bytes).
constexpr std::size_t kDateFromEnd = 7860;
constexpr std::size_t kFixedDateOffset = 139441;
constexpr std::size_t kDateBytes = 4;
constexpr std::size_t kSmallestSave = 100000;
// No save of the game comes near this; a larger file is no save and is not read.
constexpr std::uint64_t kLargestSave = 16ull << 20;

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January ", "February ", "March ",     "April ",   "May ",      "June ",
    "July ",    "August ",   "September ", "October ", "November ", "December "};

unsigned byteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

// Basic's Str$ of a number that is not negative: the place of the sign is a blank.
std::string signPlace(long long n) {
    return " " + std::to_string(n);
}

}  // namespace

std::optional<CareerSave> readCareerSave(std::string_view bytes, CareerDateForm form,
                                         bool sizeFloor) {
    if (sizeFloor && bytes.size() < kSmallestSave) {
        return std::nullopt;
    }
    CareerSave save;
    for (std::size_t i = kNameOffset; i < bytes.size() && bytes[i] != '\0'; ++i) {
        save.pilot += bytes[i];
    }
    std::optional<std::size_t> at;
    if (form == CareerDateForm::FromEnd && bytes.size() >= kDateFromEnd) {
        at = bytes.size() - kDateFromEnd;
    } else if (form == CareerDateForm::FixedOffsets &&
               bytes.size() >= kFixedDateOffset + kDateBytes) {
        at = kFixedDateOffset;
    }
    if (at) {
        save.date = CareerDate{byteAt(bytes, *at + 1) * 256 + byteAt(bytes, *at),
                               byteAt(bytes, *at + 2), byteAt(bytes, *at + 3)};
    }
    return save;
}

std::optional<CareerSave> readCareerSaveFile(std::string_view path, CareerDateForm form,
                                             bool sizeFloor) {
    auto bytes = platform::readFile(path, kLargestSave);
    if (!bytes) {
        return std::nullopt;
    }
    return readCareerSave(*bytes, form, sizeFloor);
}

std::string careerDateText(const CareerDate& date) {
    std::string text = date.month < kMonthNames.size() ? std::string(kMonthNames[date.month]) : "";
    return text + signPlace(date.day + 1) + ", " + signPlace(date.year);
}

unsigned careerDayCode(const CareerDate& date) {
    return date.month * 100 + date.day;
}

long long careerDateCode(const CareerDate& date) {
    return (static_cast<long long>(date.year) - 1900) * 10000 + careerDayCode(date);
}

std::string_view seasonOfDayCode(unsigned dayCode) {
    if (dayCode < 220 || dayCode >= 1120) {
        return "Winter";
    }
    if (dayCode < 520) {
        return "Spring";
    }
    return dayCode < 820 ? "Summer" : "Autumn";
}

std::string careerScriptName(long long yearLess1900, unsigned month, CareerScriptFor handler) {
    const bool winter = handler == CareerScriptFor::Save ? month < 3 : (month < 3 || month > 9);
    return std::to_string(yearLess1900) + (winter ? "W" : "S") +
           (handler == CareerScriptFor::Save ? ".TXT" : ".txt");
}

}  // namespace zek::campaign
