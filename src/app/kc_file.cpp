/*
 * Turns key-control text into lines of tab-separated fields and reads the display codes out of
 * them. Field 0 is not searched for codes; lastCodeField bounds the search that
 * lookOfKeyControlLine makes.
 */
#include "app/kc_file.h"

#include <algorithm>
#include <cstddef>

#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::app {

std::vector<KeyControlLine> parseKeyControlFile(std::string_view bytes) {
    std::vector<KeyControlLine> lines;
    for (std::string_view text : platform::lineViews(bytes, kKeyControlLineLimit)) {
        KeyControlLine line;
        std::size_t start = 0;
        // An empty line gives one empty field, and two tabs in a row keep an empty field between
        // them. Fields past the limit are dropped.
        while (static_cast<int>(line.size()) < kKeyControlFieldLimit) {
            const std::size_t tab = text.find('\t', start);
            if (tab == std::string_view::npos) {
                line.emplace_back(text.substr(start));
                break;
            }
            line.emplace_back(text.substr(start, tab - start));
            start = tab + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Fields "A", "", "C5", "" give 2. The 0 for no code also covers an empty line.
int lastCodeField(const KeyControlLine& line) {
    const int end = std::min<int>(static_cast<int>(line.size()), kKeyControlFieldLimit) - 1;
    for (int c = end; c >= 1; --c) {
        if (!line[static_cast<std::size_t>(c)].empty()) {
            return c;
        }
    }
    return 0;
}

KeyControlLook lookOfKeyControlLine(const KeyControlLine& line,
                                    const std::string& fallbackDisplay) {
    KeyControlLook look{"", fallbackDisplay};
    const int last = lastCodeField(line);
    // Later codes win: "C5" then "C7" leaves "7".
    for (int c = 1; c <= last; ++c) {
        const std::string& code = line[static_cast<std::size_t>(c)];
        if (code.starts_with('C')) {
            look.hudColour = code.substr(1);
        } else if (code.starts_with('D')) {
            look.displayInfo = code.substr(1);
        }
    }
    return look;
}

std::string kcCode(int number) {
    // 7 gives "07", 12 gives "12" and 123 gives "23".
    return platform::Right("0" + platform::CStr(number), 2);
}

}  // namespace zek::app
