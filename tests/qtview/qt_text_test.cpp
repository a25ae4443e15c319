// Texts and colours crossing between the program and Qt.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/controls/value.h"
#include "qtview/colours.h"
#include "qtview/qt_text.h"
#include "qtview/twips.h"

namespace zek::qtview {
namespace {

// Checks the pure conversions between the program's values and Qt's: Windows-1252 bytes to QString
// and back, captions with access keys, line ends, colour numbers and twips. Each test feeds fixed
// values to free functions and compares the results, so no window is needed and the tests do not
// depend on each other. The colour tests take the palette of the running application as the
// reference.
TEST(QtText, everyWindows1252ByteGoesRound) {
    std::string all;
    // Zero is left out; the range covers the bytes to which Windows-1252 assigns no character,
    // such as 81 and 8D, and these must survive the round trip too.
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(fromQt(toQt(all)), all);
    // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this tells
    // the two encodings apart.
    EXPECT_EQ(toQt("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(fromQt(QString(QChar(0x4E2D))), "?") << "no Windows-1252 character";
}

TEST(QtText, accessKeysLeaveLabelCaptions) {
    // In "&&&x" the first two signs make one visible "&" and the third marks the x, which leaves
    // "&x". A single sign at the very end marks nothing and disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"&Address:", "Address:"},
        {"Save && exit", "Save & exit"},
        {"&&&x", "&x"},
        {"trailing &", "trailing "},
        {"none", "none"},
    };
    for (const auto& [caption, shown] : cases) {
        EXPECT_EQ(withoutAccessKeys(QString::fromUtf8(caption)), QString::fromUtf8(shown))
            << caption;
    }
}

TEST(QtText, linesAreCrLfInTheProgramAndLfOnScreen) {
    EXPECT_EQ(toQtLines("a\r\nb\r\n"), "a\nb\n");
    EXPECT_EQ(fromQtLines("a\nb"), "a\r\nb");
    // Qt's text documents use the paragraph separator character where plain text has a line feed,
    // so it must become CR LF as well.
    EXPECT_EQ(fromQtLines(QString("a") + QChar::ParagraphSeparator + "b"), "a\r\nb");
}

TEST(QtColours, basicColoursAreBlueGreenRed) {
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(qtColour(platform::rgb(255, 192, 192), palette), QColor(255, 192, 192));
    // The number holds blue in its highest colour byte, so 0x00FF0000 is pure blue and not red.
    EXPECT_EQ(qtColour(0x00FF0000, palette), QColor(0, 0, 255));
    EXPECT_EQ(qtColour(0, palette), QColor(0, 0, 0));
}

TEST(QtColours, systemColoursFollowThePalette) {
    const QPalette palette = QApplication::palette();
    // The last case has its top bit set, which no plain blue-green-red number has; such values are
    // looked up in the palette.
    const std::pair<std::int64_t, QPalette::ColorRole> cases[] = {
        {platform::SystemColour::ButtonFace, QPalette::Button},
        {platform::SystemColour::ButtonText, QPalette::ButtonText},
        {platform::SystemColour::WindowBackground, QPalette::Base},
        {platform::SystemColour::WindowText, QPalette::Text},
        {0x8000000D, QPalette::Highlight},
    };
    for (const auto& [colour, role] : cases) {
        EXPECT_TRUE(isSystemColour(colour));
        EXPECT_EQ(qtColour(colour, palette), palette.color(role)) << std::hex << colour;
    }
    EXPECT_FALSE(isSystemColour(platform::rgb(0, 128, 128)));
}

TEST(QtTwips, fifteenTwipsToThePixelRounded) {
    // 12225 / 15 is exactly 815. 7 / 15 is about 0.47 and goes down to 0, while 8 / 15 is about
    // 0.53 and goes up to 1. Negative positions keep their sign.
    EXPECT_EQ(pixels(12225), 815);
    EXPECT_EQ(pixels(7), 0);
    EXPECT_EQ(pixels(8), 1);
    EXPECT_EQ(pixels(-75000), -5000);
    EXPECT_EQ(twips(815), 12225);
}

}  // namespace
}  // namespace zek::qtview
