#pragma once

#include <string>
#include <string_view>

namespace zek::platform {

/// Upper-cases ASCII letters only: control, form and property names are plain ASCII.
inline std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

}  // namespace zek::platform
