#pragma once

#include <string>
#include <string_view>

namespace zek::script {

/// The program's text (Windows-1252 bytes) as a quoted script string in UTF-8, written so
/// that pasting it into a script gives the same bytes back: control bytes and the five
/// bytes Windows-1252 leaves undefined as escapes, and $ as $$.
std::string scriptString(std::string_view ansi);

/// Where two long texts part: "first difference at byte N: ..." with a little of each from
/// there, quoted; empty when the texts are equal or short enough to compare by eye.
std::string firstDifference(std::string_view expected, std::string_view actual);

}  // namespace zek::script
