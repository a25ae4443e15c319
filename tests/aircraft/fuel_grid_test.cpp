/*
 * Builds the bytes of a planes.dat in memory, fills a fuel grid from them and checks the cells,
 * the colours and the patch that a picked cell gives. Values go from PlanesDat through readMaxFuel
 * and FillFuelGrid into cell texts, and fuelPickPatch goes the other way, from a cell's text and
 * the hidden position to file bytes. The grid takes its texts at the moment of fill(), so a test
 * sets its fuel values first. Grid rows are one more than slot numbers, because row 0 is the
 * header.
 */
#include "aircraft/fuel_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/byte_patch.h"
#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/desktop/text_metrics.h"

namespace zek::aircraft {
namespace {

constexpr std::int64_t kGreen = platform::rgb(192, 255, 192);

// A planes.dat as the game lays it out: a 4-byte header, then 30 records of 216 bytes; the
// maximum fuel is bytes 36 and 37 of a record, low byte first. Every other byte is 0xEE, so
// a reader that is off by one byte shows it.
class PlanesDat {
  public:
    // Every slot starts with fuel 0. Without this loop an unset slot would read as 0xEEEE, which
    // is 61166.
    PlanesDat() : bytes_(4 + 216 * 30, static_cast<char>(0xEE)) {
        for (int slot = 0; slot < 30; ++slot) {
            setFuel(slot, 0);
        }
    }
    // The value must fit in 16 bits: 1000 is 0x03E8 and is stored as E8, then 03.
    void setFuel(int slot, unsigned value) {
        bytes_[offsetOf(slot)] = static_cast<char>(value & 0xFF);
        bytes_[offsetOf(slot) + 1] = static_cast<char>(value >> 8);
    }
    // The result is a 0-based index: slot 4 gives 4 + 864 + 36 = 904, while the grid's hidden
    // column shows 905 for it.
    static std::size_t offsetOf(int slot) { return 4 + 216 * static_cast<std::size_t>(slot) + 36; }
    std::string& bytes() { return bytes_; }

  private:
    std::string bytes_;
};

struct FuelForm : platform::Form {
    explicit FuelForm(platform::Application& app) : Form(app, "ZEKForm") {}
    platform::Grid Fuel{*this, "Fuel"};
};

// The members are built in the order they stand in: the application needs the desktop, the form
// needs the application, and grid refers to a member of form.
struct FuelGridTest : ::testing::Test {
    platform::ScriptedDesktop desktop;
    platform::Application app{desktop};
    FuelForm form{app};
    platform::Grid& grid = form.Fuel;
    PlanesDat planes;

    // A failed assertion here returns from fill() only; the calling test goes on with a grid that
    // was not filled.
    void fill() {
        auto fuel = readMaxFuel(planes.bytes());
        ASSERT_TRUE(fuel.ok());
        FillFuelGrid(grid, *fuel);
    }
    // Takes a grid row, so slot + 1, and returns 19 texts, from the 100% column to the 10% one.
    std::vector<std::string> values(int row) const {
        std::vector<std::string> texts;
        for (int c = kFirstFuelCol; c <= kLastFuelCol; ++c) {
            texts.push_back(grid.textMatrix(row, c));
        }
        return texts;
    }
};

TEST_F(FuelGridTest, ShapeHeadersAndStockNames) {
    fill();
    // The header and 30 slots make 31 rows; the name, the hidden position and 19 shares make 21
    // columns.
    EXPECT_EQ(grid.rows(), 31);
    EXPECT_EQ(grid.cols(), 21);
    EXPECT_EQ(grid.colWidth(0), 960);
    EXPECT_EQ(grid.colWidth(1), 0);
    EXPECT_EQ(grid.textMatrix(0, 0), "");
    EXPECT_EQ(grid.textMatrix(0, 1), "");
    EXPECT_EQ(grid.textMatrix(0, 2), "100%");
    EXPECT_EQ(grid.textMatrix(0, 3), "95%");
    // Column c stands for 100 - 5 * (c - 2) percent, so column 12 is 50% and column 20 is 10%.
    EXPECT_EQ(grid.textMatrix(0, 12), "50%");
    EXPECT_EQ(grid.textMatrix(0, 20), "10%");
    // A bomber's four-digit load is read whole: the digits and the cell's margins.
    const int fourDigits = platform::fixedTextWidth(grid.font(), "3050") + 120;
    for (int c = 2; c <= 20; ++c) {
        EXPECT_EQ(grid.colWidth(c), 540) << c;
        EXPECT_GE(grid.colWidth(c), fourDigits) << c;
        EXPECT_EQ(grid.colAlignment(c), 2) << c;
    }
    EXPECT_EQ(grid.textMatrix(1, 0), "P-38H");
    EXPECT_EQ(grid.textMatrix(11, 0), "Spitfire IA");
    EXPECT_EQ(grid.textMatrix(17, 0), "Bf 109");
    EXPECT_EQ(grid.textMatrix(30, 0), "V -1");
    // The hidden column holds the 1-based position of the low byte.
    EXPECT_EQ(grid.textMatrix(1, 1), "41");
    EXPECT_EQ(grid.textMatrix(30, 1), std::to_string(216 * 29 + 41));
}

TEST_F(FuelGridTest, ValuesAreTheMaximumFuelInStepsOfFivePercent) {
    struct Case {
        int slot;
        unsigned fuel;
        std::vector<std::string> values;
    };
    // Fractions are cut off, not rounded: 95% of 10 is 9.5 and shows 9, the same as 90%.
    const Case cases[] = {
        {0,
         1000,
         {"1000", "950", "900", "850", "800", "750", "700", "650", "600", "550", "500", "450",
          "400", "350", "300", "250", "200", "150", "100"}},
        {7,
         10,
         {"10", "9", "9", "8", "8", "7", "7", "6", "6", "5", "5", "4", "4", "3", "3", "2", "2", "1",
          "1"}},
        {29, 0, std::vector<std::string>(19, "0")},
    };
    for (const Case& c : cases) {
        planes.setFuel(c.slot, c.fuel);
    }
    planes.setFuel(12, 1234);
    // A value of 32768 and more is read as the unsigned number it is.
    planes.setFuel(20, 40000);
    fill();
    for (const Case& c : cases) {
        EXPECT_EQ(values(c.slot + 1), c.values) << c.slot;
    }
    // Slot 12 is row 13: 95% of 1234 is 1172.3 and 10% is 123.4.
    EXPECT_EQ(grid.textMatrix(13, 3), "1172");
    EXPECT_EQ(grid.textMatrix(13, 20), "123");
    EXPECT_EQ(grid.textMatrix(21, 2), "40000");
    EXPECT_EQ(grid.textMatrix(21, 20), "4000");
}

TEST_F(FuelGridTest, ASetWithoutPlanesDatLeavesNoValueOfTheLastSet) {
    planes.setFuel(3, 800);
    fill();
    grid.setCellBackColor(4, 5, kGreen);
    FillFuelGrid(grid, std::nullopt);
    EXPECT_EQ(grid.textMatrix(4, 0), "P-47D");
    EXPECT_EQ(grid.textMatrix(0, 2), "100%");
    // Starts at column 1, so the hidden position must be gone as well; the name and the headers
    // stay.
    for (int c = 1; c <= 20; ++c) {
        EXPECT_EQ(grid.textMatrix(4, c), "") << c;
    }
    // An empty cell writes nothing.
    auto patch = fuelPickPatch(grid, 4, 5);
    // There are two layers to check: ok() says that nothing was wrong, has_value() whether there
    // is anything to write.
    ASSERT_TRUE(patch.ok());
    EXPECT_FALSE(patch->has_value());
}

TEST_F(FuelGridTest, AClickWritesTheCellsValueAtTheSlotsPosition) {
    planes.setFuel(4, 1000);
    fill();
    // 50 % of 1000 is 500: F4 01 at offsets 40 and 41 of slot 4's record.
    auto patch = fuelPickPatch(grid, 5, 12);
    ASSERT_TRUE(patch.ok());
    ASSERT_TRUE(patch->has_value());
    EXPECT_EQ((*patch)->offset, 216u * 4 + 40);
    EXPECT_EQ((*patch)->bytes, std::string("\xF4\x01", 2));

    std::string written = planes.bytes();
    // The patch goes into a copy, and the comparison with the whole expected file shows that no
    // other byte moved.
    ASSERT_TRUE(gamedata::applyPatch(written, **patch).ok());
    PlanesDat expected;
    expected.setFuel(4, 500);
    EXPECT_EQ(written, expected.bytes());

    // The names, the hidden position and the header write nothing.
    for (const auto& [row, col] : {std::pair{5, 0}, std::pair{5, 1}, std::pair{0, 12}}) {
        auto none = fuelPickPatch(grid, row, col);
        ASSERT_TRUE(none.ok());
        EXPECT_FALSE(none->has_value()) << row << "," << col;
    }
}

TEST_F(FuelGridTest, ACellThatHoldsNoFuelIsRefused) {
    fill();
    // 70000 is a number, but more than the two bytes can hold (65535).
    grid.setTextMatrix(2, 4, "70000");
    EXPECT_FALSE(fuelPickPatch(grid, 2, 4).ok());
    grid.setTextMatrix(2, 4, "12a");
    EXPECT_FALSE(fuelPickPatch(grid, 2, 4).ok());
    // Positions count from 1, so 0 names no byte. The fuel 12 is valid, which leaves the position
    // as the only reason to refuse.
    grid.setTextMatrix(2, 1, "0");
    grid.setTextMatrix(2, 4, "12");
    EXPECT_FALSE(fuelPickPatch(grid, 2, 4).ok());
}

TEST_F(FuelGridTest, TheChosenCellAloneInItsRowIsGreen) {
    fill();
    // Rows 3 and 9 keep their colours between the two rounds, so the second round also shows that
    // old plain cells take the new plain colour.
    for (const std::int64_t plain : {std::int64_t{0}, platform::rgb(255, 255, 192)}) {
        SCOPED_TRACE(plain);
        markFuelPick(grid, 3, 7, plain);
        // The second pick in the same row must turn column 7 back to the plain colour.
        markFuelPick(grid, 3, 12, plain);
        for (int c = 2; c <= 20; ++c) {
            EXPECT_EQ(grid.cellBackColor(3, c), c == 12 ? kGreen : plain) << c;
        }
        EXPECT_EQ(grid.row(), 3);
        EXPECT_EQ(grid.col(), 12);
        // Other rows keep their choice.
        markFuelPick(grid, 9, 2, plain);
        EXPECT_EQ(grid.cellBackColor(3, 12), kGreen);
        EXPECT_EQ(grid.cellBackColor(9, 2), kGreen);
    }
}

}  // namespace
}  // namespace zek::aircraft
