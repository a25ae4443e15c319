#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/career_save.h"
#include "campaign/frontlines.h"

namespace zek::campaign {
namespace {

// A save of `length` bytes with the pilot's name at offset 5 and the date 7860 bytes before
// its end, the year written as its two bytes.
std::string save(std::size_t length, unsigned char yearLow, unsigned char yearHigh,
                 unsigned char month, unsigned char day, std::string_view pilot = "Hartmann") {
    std::string bytes(length, '\x11');
    for (std::size_t i = 0; i < pilot.size(); ++i) {
        bytes[5 + i] = pilot[i];
    }
    bytes[5 + pilot.size()] = '\0';
    const std::size_t at = length - 7860;
    bytes[at] = static_cast<char>(yearLow);
    bytes[at + 1] = static_cast<char>(yearHigh);
    bytes[at + 2] = static_cast<char>(month);
    bytes[at + 3] = static_cast<char>(day);
    return bytes;
}

constexpr unsigned char k1943Low = 1943 % 256;
constexpr unsigned char k1943High = 1943 / 256;

TEST(CareerSave, datesAcrossTheSeasons) {
    struct Case {
        unsigned char month;
        unsigned char day;
        const char* text;
        unsigned dayCode;
        long long dateCode;
        const char* season;
        const char* saveScript;
    };
    const Case cases[] = {
        {0, 0, "January  1,  1943", 0, 430000, "Winter", "43W.TXT"},
        {2, 19, "March  20,  1943", 219, 430219, "Winter", "43W.TXT"},
        {2, 20, "March  21,  1943", 220, 430220, "Spring", "43W.TXT"},
        {5, 19, "June  20,  1943", 519, 430519, "Spring", "43S.TXT"},
        {5, 20, "June  21,  1943", 520, 430520, "Summer", "43S.TXT"},
        {8, 20, "September  21,  1943", 820, 430820, "Autumn", "43S.TXT"},
        {11, 19, "December  20,  1943", 1119, 431119, "Autumn", "43S.TXT"},
        {11, 20, "December  21,  1943", 1120, 431120, "Winter", "43S.TXT"},
        {12, 3, " 4,  1943", 1203, 431203, "Winter", "43S.TXT"},  // a month byte above 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = readCareerSave(save(147301, k1943Low, k1943High, c.month, c.day),
                                         CareerDateForm::FromEnd, true);
        ASSERT_TRUE(read && read->date);
        EXPECT_EQ(read->pilot, "Hartmann");
        EXPECT_EQ(careerDateText(*read->date), c.text);
        EXPECT_EQ(careerDayCode(*read->date), c.dayCode);
        EXPECT_EQ(careerDateCode(*read->date), c.dateCode);
        EXPECT_EQ(seasonOfDayCode(careerDayCode(*read->date)), c.season);
        EXPECT_EQ(
            careerScriptName(read->date->year - 1900, read->date->month, CareerScriptFor::Save),
            c.saveScript);
    }
}

TEST(CareerSave, fieldsAreReadUnsignedAndOnlyWhereTheFileHoldsThem) {
    // A year whose high byte is 128 or more is read unsigned, never negative.
    auto high = readCareerSave(save(100000, 0x10, 0xC0, 0xFF, 0xFE), CareerDateForm::FromEnd, true);
    ASSERT_TRUE(high && high->date);
    EXPECT_EQ(high->date->year, 0xC010u);
    EXPECT_EQ(high->date->month, 255u);
    EXPECT_EQ(high->date->day, 254u);
    EXPECT_EQ(careerDateCode(*high->date), (0xC010LL - 1900) * 10000 + 255 * 100 + 254);

    // The size floor: 100000 bytes are a save, 99999 are not.
    EXPECT_TRUE(
        readCareerSave(save(100000, k1943Low, k1943High, 2, 20), CareerDateForm::FromEnd, true));
    EXPECT_FALSE(
        readCareerSave(save(99999, k1943Low, k1943High, 2, 20), CareerDateForm::FromEnd, true));

    // Without the floor a save too short for its date is listed with its name and no date.
    for (std::size_t length : {0u, 4u, 7u, 7859u}) {
        SCOPED_TRACE(length);
        std::string bytes(length, 'x');
        auto read = readCareerSave(bytes, CareerDateForm::FromEnd, false);
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->date);
        EXPECT_EQ(read->pilot, length > 5 ? std::string(length - 5, 'x') : "");
    }
    EXPECT_TRUE(readCareerSave(std::string(7860, 'x'), CareerDateForm::FromEnd, false)->date);

    // The oldest editions read fixed offsets: a save that ends before the day byte has no date.
    std::string fixed = save(147301, k1943Low, k1943High, 2, 20);
    EXPECT_EQ(readCareerSave(fixed, CareerDateForm::FixedOffsets, false)->date->year, 1943u);
    EXPECT_FALSE(
        readCareerSave(fixed.substr(0, 139444), CareerDateForm::FixedOffsets, false)->date);
}

TEST(CareerSave, frontlineFilesChooseTheLatestBeforeTheSave) {
    const std::vector<std::string> names = {"420601", "430101", "430601"};
    EXPECT_EQ(chooseFrontline(names, 430220), "430101");
    EXPECT_EQ(chooseFrontline(names, 430101), "420601");  // the equal one is not below
    EXPECT_EQ(chooseFrontline(names, 410101), "420601");  // none below: the first
    EXPECT_EQ(chooseFrontline(names, 999999), "430601");
    // A name that is not a number is never chosen, not even as the first.
    EXPECT_EQ(chooseFrontline({"Readme", "43x", "430101", "9999999999"}, 410101), "430101");
    EXPECT_EQ(chooseFrontline({"Readme.txt"}, 430220), std::nullopt);
    EXPECT_EQ(frontlineDateCode(""), std::nullopt);
    EXPECT_EQ(frontlineDateCode("-43"), std::nullopt);
}

TEST(CareerSave, aFrontlineFileNamesItsScriptByItsMonth) {
    struct Case {
        const char* name;
        const char* script;
    };
    // A frontline file's November and December run the winter script; a save's the summer one.
    const Case cases[] = {{"431004", "43W.txt"}, {"431104", "43W.txt"}, {"430920", "43S.txt"},
                          {"430301", "43S.txt"}, {"430220", "43W.txt"}, {"1430220", "143W.txt"}};
    for (const Case& c : cases) {
        const FrontlineMonth m = frontlineMonth(*frontlineDateCode(c.name));
        EXPECT_EQ(careerScriptName(m.yearLess1900, m.month, CareerScriptFor::Frontline), c.script)
            << c.name;
    }
    EXPECT_EQ(careerScriptName(43, 10, CareerScriptFor::Save), "43S.TXT");
}

}  // namespace
}  // namespace zek::campaign
