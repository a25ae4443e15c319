/*
 * Converts text between the program's ANSI bytes and Qt's Unicode strings, passing through UTF-8
 * both ways, and adapts captions and line ends for widgets.
 */
#include "qtview/qt_text.h"

#include "platform/text/ansi.h"

namespace zek::qtview {

QString toQt(std::string_view ansi) {
    return QString::fromStdString(platform::utf8FromAnsi(ansi));
}

std::string fromQt(const QString& text) {
    return platform::ansiFromUtf8(text.toStdString());
}

QString withoutAccessKeys(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // The bounds test lets a lone '&' at the end be dropped like one elsewhere: "A&&B &C&"
            // gives "A&B C".
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString toQtLines(std::string_view ansi) {
    QString text = toQt(ansi);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string fromQtLines(const QString& text) {
    QString lines = text;
    lines.replace(QChar::ParagraphSeparator, u'\n');
    // Pairs are folded to LF first; otherwise the next step would turn "\r\n" into "\r\r\n".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQt(lines);
}

}  // namespace zek::qtview
