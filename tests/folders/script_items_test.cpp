/*
 * Checks how the bytes of a script become a list of names. readScriptItems splits lines and commas
 * and takes off quotes, scriptEntry cuts an item down to what follows its last separator, and
 * readScriptEntries does both in that order.
 */
#include "folders/script_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zek::folders {
namespace {

using Items = std::vector<std::string>;

struct ItemCase {
    const char* name;
    std::string bytes;
    Items items;
};

TEST(ScriptItems, LinesSplitIntoItems) {
    // A quote counts only at the start of an item, after optional blanks. It then protects commas
    // but not line ends, and what follows the closing quote is dropped up to the next comma. CR LF
    // is one line end, not two. Empty items are kept, so an empty file gives none while a lone
    // line end gives one.
    const ItemCase cases[] = {
        {"one name a line", "F-Set\r\nG-Clouds\r\n", {"F-Set", "G-Clouds"}},
        {"last line without an end", "F-Set\r\nG-Clouds", {"F-Set", "G-Clouds"}},
        {"lone LF and lone CR end lines too", "A\nB\rC", {"A", "B", "C"}},
        {"commas split a line", "F-Set,G-Clouds, T-Alps", {"F-Set", "G-Clouds", "T-Alps"}},
        {"leading blanks dropped, trailing kept",
         "   F-Set  ,  G Clouds ",
         {"F-Set  ", "G Clouds "}},
        {"tabs are not blanks", "\tF-Set", {"\tF-Set"}},
        {"quotes keep commas", "\"F-Set, big\",G-Clouds", {"F-Set, big", "G-Clouds"}},
        {"blanks before a quote", "  \"F-Set, big\"", {"F-Set, big"}},
        {"text after the closing quote is dropped", "\"F-Set\" x,G", {"F-Set", "G"}},
        {"an unclosed quote runs to the line end", "\"F-Set, big\r\nG", {"F-Set, big", "G"}},
        {"a quote inside an item is kept", "F\"Set", {"F\"Set"}},
        {"empty line gives one empty item", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"trailing comma gives an empty item", "A,\r\nB", {"A", "", "B"}},
        {"two commas", "A,,B", {"A", "", "B"}},
        {"a line of blanks gives an empty item", "   \r\n", {""}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
        {"ANSI bytes pass unchanged", "F-\xC9t\xE9\r\n", {"F-\xC9t\xE9"}},
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(readScriptItems(c.bytes), c.items) << c.name;
    }
}

TEST(ScriptItems, AnEntryIsTheTextAfterTheLastSeparator) {
    // Both slashes count as separators. An item that ends in one gives an empty entry, and two
    // dots without a separator pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Games\\F-Set", "F-Set"},
        {"/home/x/F-Set", "F-Set"},
        {"..\\..\\Windows", "Windows"},
        {"C:\\Games\\", ""},
        {"F-Set", "F-Set"},
        {"..", ".."},
        {"", ""},
    };
    for (const auto& [item, entry] : cases) {
        EXPECT_EQ(scriptEntry(item), entry) << item;
    }
}

TEST(ScriptItems, EntriesOfAScript) {
    // The quoted item is first split off whole as X\Y, Z and only then cut at its backslash, which
    // leaves Y, Z. The blank line stays as an empty entry.
    EXPECT_EQ(readScriptEntries("C:\\Games\\F-Set\r\n\r\nF-A,G-B\r\n\"X\\Y, Z\"\r\n"),
              (Items{"F-Set", "", "F-A", "G-B", "Y, Z"}));
}

}  // namespace
}  // namespace zek::folders
