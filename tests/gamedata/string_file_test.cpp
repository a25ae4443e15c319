#include "gamedata/string_file.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zek::gamedata {
namespace {

using Strings = std::vector<std::string>;

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

Strings readOk(const std::string& file) {
    auto strings = readStringFile(file, "test.str");
    EXPECT_TRUE(strings.ok()) << (strings.ok() ? "" : strings.error().message);
    return strings.ok() ? *strings : Strings{};
}

std::string writeOk(const Strings& strings, SizeField sizeField) {
    auto file = writeStringFile(strings, sizeField, "test.str");
    EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.error().message);
    return file.ok() ? *file : std::string();
}

TEST(StringFileTest, writesPackedTablesWithEitherSizeField) {
    EXPECT_EQ(writeOk({"A", "BC"}, SizeField::DataSize),
              bytes({13, 0, 0, 0, 2, 0, 0, 0, 8, 0, 0, 0, 10, 0, 0, 0, 'A', 0, 'B', 'C', 0}));
    EXPECT_EQ(writeOk({"A", "BC"}, SizeField::WholeLength),
              bytes({21, 0, 0, 0, 2, 0, 0, 0, 8, 0, 0, 0, 10, 0, 0, 0, 'A', 0, 'B', 'C', 0}));
    EXPECT_EQ(writeOk({}, SizeField::DataSize), std::string(8, '\0'));
    EXPECT_EQ(writeOk({}, SizeField::WholeLength), bytes({8, 0, 0, 0, 0, 0, 0, 0}));
    // An empty string is a lone zero byte whose entry is the next entry minus 1.
    EXPECT_EQ(writeOk({"", "x"}, SizeField::DataSize),
              bytes({11, 0, 0, 0, 2, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0, 0, 'x', 0}));
}

TEST(StringFileTest, whatTheWriterWritesReadsBackAndIsWrittenAgainByteForByte) {
    const std::vector<Strings> tables = {
        {},
        {""},
        {"A", "BC"},
        {"  Spit IX  ", "", "", "\xC4hre \xFF"},
        Strings(30, "P-38 Lightning"),
        {std::string(300, 'n'), "x"},  // entries above 255 need both bytes
    };
    for (SizeField sizeField : {SizeField::DataSize, SizeField::WholeLength}) {
        for (const Strings& strings : tables) {
            const std::string file = writeOk(strings, sizeField);
            EXPECT_EQ(readOk(file), strings);
            EXPECT_EQ(writeOk(readOk(file), sizeField), file);
        }
    }
}

TEST(StringFileTest, readsByTheEntriesWhateverLiesBetweenTheStrings) {
    // Fixed-width slots: zero padding after each string, entries 12 and 20.
    const std::string padded = bytes({24, 0, 0, 0, 3,   0,   0, 0, 12, 0,   0, 0, 17,  0, 0, 0,
                                      20, 0, 0, 0, 'A', 'B', 0, 0, 0,  'C', 0, 0, 'D', 0, 0, 0});
    EXPECT_EQ(readOk(padded), (Strings{"AB", "C", "D"}));
    // Written back compact, with recomputed entries and size.
    EXPECT_EQ(writeOk(readOk(padded), SizeField::DataSize),
              bytes({19, 0, 0,  0, 3, 0, 0,   0,   12, 0,   0, 0,   15, 0,
                     0,  0, 17, 0, 0, 0, 'A', 'B', 0,  'C', 0, 'D', 0}));
}

TEST(StringFileTest, theLastStringEndsWhereTheSizeFieldSays) {
    // Data size 9: the last string is "AB" and its zero; the bytes after it are not part of it.
    EXPECT_EQ(readOk(bytes({9, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 'A', 'B', 0, 'X', 'Y'})),
              (Strings{"AB"}));
    // Data size 7 leaves "ABC" a stored length of 3: the text is that length minus one.
    EXPECT_EQ(readOk(bytes({7, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 'A', 'B', 'C'})), (Strings{"AB"}));
    // A size field holding the whole length runs past the file's end; reading stops there.
    const std::string whole = writeOk({"A", "BC"}, SizeField::WholeLength);
    EXPECT_EQ(readOk(whole), (Strings{"A", "BC"}));
    EXPECT_EQ(writeOk(readOk(whole), SizeField::DataSize),
              writeOk({"A", "BC"}, SizeField::DataSize));
}

TEST(StringFileTest, oddEntriesGiveEmptyTextsThatKeepTheirPlaces) {
    // Entry 2 below entry 1: string 1 has a negative length and string 2 starts inside the
    // entry table at a zero byte. Both texts are empty and nothing shifts.
    const std::string file = bytes({22, 0, 0, 0, 4, 0,  0, 0, 16, 0,   0,   0, 19,  0,   0,
                                    0,  2, 0, 0, 0, 19, 0, 0, 0,  'A', 'B', 0, 'C', 'D', 0});
    EXPECT_EQ(readOk(file), (Strings{"AB", "", "", "CD"}));
    // A count of 0 is an empty table.
    EXPECT_EQ(readOk(bytes({0, 0, 0, 0, 0, 0, 0, 0})), Strings{});
    // Only the two low bytes of a field are read.
    EXPECT_EQ(readOk(bytes({7, 0, 9, 9, 1, 0, 9, 9, 4, 0, 9, 9, 'A', 'B', 0})), (Strings{"AB"}));
}

TEST(StringFileTest, refusesMalformedFilesWithAReason) {
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", "", "too few for its 8-byte header"},
        {"seven bytes", bytes({0, 0, 0, 0, 0, 0, 0}), "too few for its 8-byte header"},
        {"entry table cut", bytes({8, 0, 0, 0, 2, 0, 0, 0, 8, 0, 0, 0, 9, 0}),
         "ends inside their table"},
        {"count above 32767", bytes({0, 0, 0, 0, 0, 0x80, 0, 0}), "above 32767"},
        {"size above 32767", bytes({0xFF, 0xFF, 0, 0, 0, 0, 0, 0}), "above 32767"},
        {"entry above 32767", bytes({5, 0, 0, 0, 1, 0, 0, 0, 0, 0x80, 0, 0, 'A', 0}),
         "position of string 0 is above 32767"},
        {"string past the end", bytes({9, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0, 'A', 0}),
         "string 0 begins past the end"},
    };
    for (const Case& c : cases) {
        auto strings = readStringFile(c.file, "pnames.str");
        ASSERT_FALSE(strings.ok()) << c.name;
        EXPECT_NE(strings.error().message.find("pnames.str cannot be read"), std::string::npos)
            << c.name;
        EXPECT_NE(strings.error().message.find(c.reason), std::string::npos)
            << c.name << ": " << strings.error().message;
    }
}

TEST(StringFileTest, refusesStringsTheFileCannotHold) {
    auto zero = writeStringFile({"ok", std::string("a\0b", 3)}, SizeField::DataSize, "pnames.str");
    ASSERT_FALSE(zero.ok());
    EXPECT_NE(zero.error().message.find("string 1 holds a zero byte"), std::string::npos);

    // One string of 32762 characters: data size 4 + 32763 = 32767, the largest value.
    const Strings largest = {std::string(32762, 'x')};
    EXPECT_TRUE(writeStringFile(largest, SizeField::DataSize, "pnames.str").ok());
    EXPECT_FALSE(writeStringFile(largest, SizeField::WholeLength, "pnames.str").ok());
    EXPECT_EQ(readOk(writeOk(largest, SizeField::DataSize)), largest);
    auto tooLong = writeStringFile({std::string(32763, 'x')}, SizeField::DataSize, "pnames.str");
    ASSERT_FALSE(tooLong.ok());
    EXPECT_NE(tooLong.error().message.find("32767"), std::string::npos);
    EXPECT_TRUE(writeStringFile({std::string(32754, 'x')}, SizeField::WholeLength, "x").ok());
    EXPECT_FALSE(writeStringFile({std::string(32755, 'x')}, SizeField::WholeLength, "x").ok());
}

}  // namespace
}  // namespace zek::gamedata
