#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zek::qtview {

// The program holds its texts as Windows-1252 bytes; Qt holds Unicode. Every text that
// crosses into a widget or comes back from one passes through these two.

/// A program text (Windows-1252) as a Qt string.
QString toQt(std::string_view ansi);
/// A Qt string as a program text (Windows-1252; characters it cannot hold become '?').
std::string fromQt(const QString& text);

/// A caption as a label shows it: "&&" is one '&' and a single '&' only marks the access key,
/// so it is left out.
QString withoutAccessKeys(const QString& caption);

/// A program text with CR LF line ends as a multi-line widget holds it (LF only), and back.
QString toQtLines(std::string_view ansi);
std::string fromQtLines(const QString& text);

}  // namespace zek::qtview
