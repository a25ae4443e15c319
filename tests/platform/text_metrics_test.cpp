// Text measured in twips without a screen, and labels that size themselves to their caption.

#include <gtest/gtest.h>

#include <string>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/desktop/text_metrics.h"

namespace zek::platform {
namespace {

TEST(TextMetrics, TheFixedTableMeasuresByFontSizeAndWeight) {
    struct Case {
        FontSpec font;
        const char* text;
        int width;
    };
    // Widths grow in step with the font size: "Hi" is 112 + 41 = 153 at size 8 and 306 at size 16.
    // Bold characters are wider, "i" being 51 instead of 41. Text of several lines is as wide as
    // its widest line, here "longer".
    const Case cases[] = {
        {{8, false}, "", 0},
        {{8, false}, "i", 41},
        {{8, true}, "i", 51},
        {{8, false}, "Hi", 112 + 41},
        {{16, false}, "Hi", (112 + 41) * 2},
        {{8, false}, "\xE9", 124},  // outside ASCII: as wide as '#'
        {{8, false}, "ab\r\nlonger\nc", 41 + 91 + 94 + 94 + 91 + 61},  // the widest line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixedTextWidth(c.font, c.text), c.width) << c.text;
    }
    // Empty text is still one line high.
    EXPECT_EQ(fixedTextHeight({8, false}, ""), 195);
    EXPECT_EQ(fixedTextHeight({8, false}, "one\r\ntwo\rthree"), 3 * 195);
    // 195 * 12 / 8 is 292.5, and the half is dropped.
    EXPECT_EQ(fixedTextHeight({12, true}, "x"), 292);
}

TEST(TextMetrics, WrappingBreaksAtBlanksAndLineEnds) {
    // Every character 100 twips wide, a blank too.
    auto measure = [](std::string_view s) { return static_cast<int>(s.size()) * 100; };
    struct Case {
        const char* text;
        int width;
        int lines;
    };
    // A line may fill the width exactly: "abc def" needs 7 * 100 = 700, so it fits in 700 but
    // breaks at 699. "ab  cd" fits in 500 because its two blanks are measured as one.
    const Case cases[] = {
        {"", 500, 1},
        {"abc def", 700, 1},
        {"abc def", 699, 2},
        {"abc def ghi", 700, 2},
        {"abcdefgh ij", 500, 2},  // a word too wide stands alone
        {"ab\r\ncd", 900, 2},
        {"ab  cd", 500, 1},  // blanks between words take one place
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrappedLineCount(c.text, c.width, measure), c.lines)
            << '"' << c.text << "\" in " << c.width;
    }
}

struct LabelForm : Form {
    explicit LabelForm(Application& app) : Form(app, "Form1") {
        Label63.move(300, 200, 1000, 300);
        Label63.setAutoSize(true);
    }
    Label Label63{*this, "Label63"};
    Label Plain{*this, "Plain"};
};

// Members are built from top to bottom, and each one uses the one before it. Changing their order
// would hand out references to objects that do not exist yet.
struct AutoSizeTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    LabelForm form{app};
    Label& label = form.Label63;
};

TEST_F(AutoSizeTest, ALabelThatSizesItselfFollowsItsCaptionAndFont) {
    label.setCaption("Spitfire");
    // The size given by move() is replaced, while the left and top edges stay where it put them.
    EXPECT_EQ(label.width(), fixedTextWidth({8, false}, "Spitfire"));
    EXPECT_EQ(label.height(), 195);
    EXPECT_EQ(label.left(), 300);
    EXPECT_EQ(label.top(), 200);
    label.setCaption("Line one\r\nand the second line");
    EXPECT_EQ(label.width(), fixedTextWidth({8, false}, "and the second line"));
    EXPECT_EQ(label.height(), 2 * 195);
    label.setFontBold(true);
    EXPECT_EQ(label.width(), fixedTextWidth({8, true}, "and the second line"));
    label.setFontSize(16);
    // 390 is the line height at size 16, twice the 195 of size 8; the caption still has two lines.
    EXPECT_EQ(label.height(), 2 * 390);
    EXPECT_EQ(label.width(), label.textWidth("and the second line"));
}

TEST_F(AutoSizeTest, TheAccessKeyMarkTakesNoRoomAndABorderTakesSome) {
    label.setCaption("&Save && go");
    // The single "&" is dropped and the doubled one shows as one, so the text measured is "Save &
    // go".
    EXPECT_EQ(label.width(), fixedTextWidth({8, false}, "Save & go"));
    label.setBorderStyle(1);
    // The border adds 60 twips in all to the width, and the same to the height.
    EXPECT_EQ(label.width(), fixedTextWidth({8, false}, "Save & go") + 60);
    EXPECT_EQ(label.height(), 195 + 60);
    // A lone "&" marks the character after it, even a blank.
    label.setCaption("Save & go");
    EXPECT_EQ(label.width(), fixedTextWidth({8, false}, "Save  go") + 60);
}

TEST_F(AutoSizeTest, AWrappingLabelKeepsItsWidthAndGrowsInHeight) {
    // Wrapping has to be on before the caption is set; without it the label would take the
    // caption's full width and lose the one set here.
    label.setWordWrap(true);
    label.setWidth(fixedTextWidth({8, false}, "Selection by"));
    label.setCaption("Selection by picture is Active!");
    EXPECT_EQ(label.width(), fixedTextWidth({8, false}, "Selection by"));
    // The width just holds "Selection by", so the rest breaks into "picture is" and "Active!",
    // three lines in all.
    EXPECT_EQ(label.height(), 3 * 195);
}

TEST_F(AutoSizeTest, ALabelWithoutAutoSizeKeepsItsSizeUntilItIsTurnedOn) {
    Label& plain = form.Plain;
    plain.move(0, 0, 500, 300);
    plain.setCaption("A caption far wider than the label");
    EXPECT_EQ(plain.width(), 500);
    // Turning it on fits the label to the caption it already has, without waiting for a new one.
    plain.setAutoSize(true);
    EXPECT_EQ(plain.width(), fixedTextWidth({8, false}, "A caption far wider than the label"));
    EXPECT_EQ(plain.height(), 195);
}

}  // namespace
}  // namespace zek::platform
