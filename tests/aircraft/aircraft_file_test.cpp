#include "aircraft/aircraft_file.h"

#include <gtest/gtest.h>

#include "aircraft/aircraft_fixture.h"

namespace zek::aircraft {
namespace {

using test::aircraftFileText;
using test::aircraftValues;

TEST(AircraftFile, ReadsNameValuesFuelAndCode) {
    // The name loses its outer spaces but keeps the double one inside, and a line after the 169th
    // does no harm.
    const std::string text =
        aircraftFileText("  P-51D  Mustang  ", aircraftValues(5, 1000, "p51d")) + "extra\r\n";
    auto file = parseAircraftFile(text, "mustang.zek");
    ASSERT_TRUE(file.ok()) << file.error().describe();
    EXPECT_EQ(file->name, "P-51D  Mustang");
    EXPECT_EQ(file->values[0], 5);
    EXPECT_EQ(file->values[1], (1 * 7 + 3) % 256);
    EXPECT_EQ(file->maxFuel(), 1000);
    EXPECT_EQ(file->code(), "p51d");
}

TEST(AircraftFile, MaxFuelIsUnsigned) {
    auto file =
        parseAircraftFile(aircraftFileText("Big", aircraftValues(6, 0xC812, "bb17")), "b.zek");
    ASSERT_TRUE(file.ok());
    // The fixture splits 0xC812 (51218) into 18 and 200, low byte first. Read as a signed 16-bit
    // number it would be -14318.
    EXPECT_EQ(file->maxFuel(), 0xC812);
}

TEST(AircraftFile, ValuesAreRoundedHalfToEven) {
    auto values = aircraftValues(5, 1000, "p51d");
    std::string text = aircraftFileText("A", values);
    // Line 3 (value 2): "254.5" rounds to 254; "12abc" reads 12; an empty line reads 0.
    const auto replaceLine = [&](int line, const std::string& with) {
        // Skips line - 1 line ends to reach the start of the wanted line. The text is replaced up
        // to its CR LF, so the number of lines stays the same.
        std::size_t pos = 0;
        for (int i = 1; i < line; ++i) {
            pos = text.find("\r\n", pos) + 2;
        }
        text.replace(pos, text.find("\r\n", pos) - pos, with);
    };
    replaceLine(3, "254.5");
    replaceLine(4, "12abc");
    replaceLine(5, "");
    auto file = parseAircraftFile(text, "a.zek");
    ASSERT_TRUE(file.ok()) << file.error().describe();
    EXPECT_EQ(file->values[1], 254);
    EXPECT_EQ(file->values[2], 12);
    EXPECT_EQ(file->values[3], 0);
}

TEST(AircraftFile, RefusesMalformedFiles) {
    const std::string good = aircraftFileText("Mustang", aircraftValues(5, 1000, "p51d"));
    const auto withLine = [&](int line, const std::string& with) {
        std::string text = good;
        std::size_t pos = 0;
        for (int i = 1; i < line; ++i) {
            pos = text.find("\r\n", pos) + 2;
        }
        text.replace(pos, text.find("\r\n", pos) - pos, with);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // The "168 lines" text is cut after the last line end but one: the search starts at size - 3,
    // just before the final CR LF. In the last case 255.5 lies halfway, goes to the even 256 and
    // so leaves the range of a byte.
    const Case cases[] = {
        {"empty", "", "has 0 lines"},
        {"168 lines", good.substr(0, good.rfind("\r\n", good.size() - 3) + 2), "has 168 lines"},
        {"blank name", withLine(1, "    "), "no aircraft name"},
        {"value 256", withLine(40, "256"), "Line 40"},
        {"value -1", withLine(2, "-1"), "Line 2"},
        {"value 255.5 rounds to 256", withLine(169, "255.5"), "Line 169"},
    };
    for (const auto& c : cases) {
        auto file = parseAircraftFile(c.text, "m.zek");
        ASSERT_FALSE(file.ok()) << c.what;
        EXPECT_NE(file.error().describe().find(c.message), std::string::npos)
            << c.what << ": " << file.error().describe();
        EXPECT_NE(file.error().describe().find("m.zek"), std::string::npos) << c.what;
    }
}

TEST(AircraftFileSummary, GivesTheGridItsColumnsEvenFromAShortFile) {
    auto summary =
        summarizeAircraftFile(aircraftFileText("Mustang", aircraftValues(5, 1000, "P51d")));
    EXPECT_EQ(summary.name, "Mustang");
    EXPECT_EQ(summary.slotText, "5");
    EXPECT_EQ(summary.slotNumber, 5);
    EXPECT_EQ(summary.code, "P51d");

    const std::string full = aircraftFileText("Short", aircraftValues(7, 1, "b24a"));
    // Up to line 167: values 165 and 166 only.
    std::size_t pos = 0;
    for (int i = 0; i < 167; ++i) {
        pos = full.find("\r\n", pos) + 2;
    }
    EXPECT_EQ(summarizeAircraftFile(full.substr(0, pos)).code, "b2");

    struct Case {
        const char* line2;
        int slot;
    };
    // The slot number is rounded down, not to the nearest: "12.9" gives 12 and "-0.5" gives -1.
    // Text after the number is ignored, and a line without a number gives 0.
    for (const Case c : {Case{"12.9", 12}, Case{" 3 fighters", 3}, Case{"none", 0}, Case{"", 0},
                         Case{"-0.5", -1}}) {
        EXPECT_EQ(summarizeAircraftFile(std::string("Name\r\n") + c.line2 + "\r\n").slotNumber,
                  c.slot)
            << c.line2;
    }
}

TEST(AircraftFile, PlainCodesAreFourLettersOrDigits) {
    for (const char* code : {"p51d", "SP09", "1090"}) {
        EXPECT_TRUE(isPlainCode(code)) << code;
    }
    // The first three fail by their length. The others are four bytes long, so they show that a
    // dot, a separator, a space or a byte outside ASCII is refused by itself.
    for (const char* code : {"", "p51", "p51dd", "..\\a", "p 51", "p/51", "p5.d", "p5\xe9\x64"}) {
        EXPECT_FALSE(isPlainCode(code)) << code;
    }
}

}  // namespace
}  // namespace zek::aircraft
