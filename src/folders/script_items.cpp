/*
 * Cuts script text into items line by line, then reduces an item to the name after its last
 * separator. readScriptItems keeps whole paths, while readScriptEntries runs the same split and
 * passes each item through scriptEntry.
 */
#include "folders/script_items.h"

#include "platform/files/text_file.h"

namespace zek::folders {

namespace {

// Appends to items without clearing, so the lines of a file collect in one list.
void splitLine(std::string_view line, std::vector<std::string>& items) {
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && line[pos] == ' ') {
            ++pos;
        }
        std::string item;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) {
                items.emplace_back(line.substr(pos + 1));
                return;
            }
            item = line.substr(pos + 1, close - pos - 1);
            pos = close + 1;
            // The search starts behind the closing quote, so quoted commas do not split: "A,B"x, C
            // gives A,B and then C.
            const std::size_t comma = line.find(',', pos);
            items.push_back(std::move(item));
            if (comma == std::string_view::npos) {
                return;
            }
            pos = comma + 1;
            continue;
        }
        const std::size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos) {
            items.emplace_back(line.substr(pos));
            return;
        }
        items.emplace_back(line.substr(pos, comma - pos));
        // After a final comma pos equals the line's length, and the next turn adds the empty item
        // and returns.
        pos = comma + 1;
    }
}

}  // namespace

std::vector<std::string> readScriptItems(std::string_view bytes) {
    std::vector<std::string> items;
    for (const std::string& line : platform::splitLines(bytes)) {
        splitLine(line, items);
    }
    return items;
}

std::string scriptEntry(std::string_view item) {
    // An item that ends in a separator, such as "Sets\", gives an empty entry.
    const std::size_t cut = item.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? item : item.substr(cut + 1));
}

std::vector<std::string> readScriptEntries(std::string_view bytes) {
    std::vector<std::string> entries;
    for (const std::string& item : readScriptItems(bytes)) {
        entries.push_back(scriptEntry(item));
    }
    return entries;
}

}  // namespace zek::folders
