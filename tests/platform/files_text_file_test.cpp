/*
 * Checks that text is cut into lines at every kind of line end, joined again with CR LF, and
 * carried through a file with its other bytes unchanged. splitLines and lineViews run over the
 * same table and must agree.
 */
#include "platform/files/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_dir.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;
using Lines = std::vector<std::string>;

TEST(TextLines, EndAtCrLfLoneCrOrLoneLf) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // CR LF is one line end but LF CR is two, so "a\n\rb" has an empty line in the middle. A line
    // end closes a line and does not open another: "a\r\n" holds one line, and empty text holds
    // none.
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"  padded  \r\n", {"  padded  "}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
        const std::vector<std::string_view> views = lineViews(c.bytes);
        EXPECT_EQ(Lines(views.begin(), views.end()), c.lines) << testing::PrintToString(c.bytes);
        // The second argument caps the number of lines; the minimum covers empty text, which gives
        // none.
        const std::vector<std::string_view> first = lineViews(c.bytes, 1);
        EXPECT_EQ(first.size(), std::min<std::size_t>(1, c.lines.size()));
    }
}

TEST(TextLines, JoiningEndsEveryLineWithCrLf) {
    EXPECT_EQ(joinLinesCrLf({}), "");
    EXPECT_EQ(joinLinesCrLf({""}), "\r\n");
    EXPECT_EQ(joinLinesCrLf({"F-Set", "", "S p38h"}), "F-Set\r\n\r\nS p38h\r\n");
}

TEST(TextFiles, EveryByteButCrAndLfSurvivesAWriteAndARead) {
    TestDir dir;
    std::string line;
    // NUL is among these bytes, so nothing on the way may treat the line as a C string.
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            line += static_cast<char>(byte);
        }
    }
    const Lines lines = {line, "", "last"};
    ASSERT_TRUE(writeLines(dir.path("zek.ini"), lines).ok());
    // Looks at the raw bytes before reading back, since matching mistakes in writer and reader
    // would otherwise cancel out.
    EXPECT_EQ(dir.read("zek.ini"), line + "\r\n\r\nlast\r\n");
    Result<Lines> read = readLines(dir.path("ZEK.INI"));
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, lines);
}

TEST(TextFiles, ReadingAMissingFileIsAnErrorNamingIt) {
    TestDir dir;
    Result<Lines> read = readLines(dir.path("KC"));
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().describe().find(dir.path("KC")), std::string::npos);
}

}  // namespace
}  // namespace zek::platform
