/*
 * Turns the addresses a program gives into URLs, finds local files that hold a web page under a
 * plain name, and decides which URLs may be shown. urlFromAddress() comes first; its result can go
 * to sniffedWebPage(), which answers for local files alone.
 */
#include "qtview/web_address.h"

#include <QFile>
#include <QFileInfo>

#include "platform/files/paths.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

namespace {

// The scheme an address starts with ("http" in "http://..."), or empty. A single letter
// before the colon is a drive ("C:\...").
QString schemeOf(const QString& address) {
    const qsizetype colon = address.indexOf(u':');
    // No colon gives -1 and "C:\x" gives 1, so both mean no scheme. Past this check the scheme has
    // at least two characters, and scheme[0] exists.
    if (colon < 2) {
        return {};
    }
    const QString scheme = address.left(colon);
    if (!scheme[0].isLetter()) {
        return {};
    }
    for (QChar c : scheme) {
        if (!c.isLetterOrNumber() && c != u'+' && c != u'-' && c != u'.') {
            return {};
        }
    }
    return scheme.toLower();
}

}  // namespace

QUrl urlFromAddress(const std::string& address) {
    const QString text = toQt(address).trimmed();
    if (text.isEmpty()) {
        return QUrl(QStringLiteral("about:blank"));
    }
    if (!schemeOf(text).isEmpty()) {
        return QUrl(text);
    }
    // The file is looked for before the text is taken as a web address, so an existing file wins
    // over a site of the same name.
    const QString path = toQt(platform::resolvePath(address));
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        return QUrl::fromLocalFile(path);
    }
    return QUrl::fromUserInput(text);
}

std::optional<QByteArray> sniffedWebPage(const QUrl& url) {
    // What a page given whole to the engine may weigh.
    constexpr qint64 kLargestPage = 1'500'000;
    if (!url.isLocalFile()) {
        return std::nullopt;
    }
    const QFileInfo file(url.toLocalFile());
    const QString suffix = file.suffix().toLower();
    if (!file.isFile() || (!suffix.isEmpty() && suffix != u"txt") || file.size() > kLargestPage) {
        return std::nullopt;
    }
    QFile in(file.filePath());
    if (!in.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray content = in.readAll();
    // The search ignores case and looks at the first 1024 bytes, so blank lines or a comment may
    // precede the mark. The content is returned with its case unchanged.
    const QByteArray start = content.left(1024).toLower();
    for (const char* mark : {"<html", "<!doctype html", "<head", "<body", "<title"}) {
        if (start.contains(mark)) {
            return content;
        }
    }
    return std::nullopt;
}

bool isAllowedNavigation(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"file" || scheme == u"about" ||
           scheme == u"data" || scheme == u"blob";
}

}  // namespace zek::qtview
