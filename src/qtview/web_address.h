#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>
#include <string>

namespace zek::qtview {

// Policy: the browser window shows web pages and the collection's own files, nothing else.
// An address with a scheme of two letters or more is taken as a URL; anything else is a
// file path of the program (either separator, names matched case-blind) when that file
// exists, else a web address typed without its scheme. Navigation is allowed to the schemes
// that show a page (http, https, file, and the internal about, data and blob pages); every
// other scheme (mailto, a registered program's scheme, javascript) is refused, so a link
// can never start a program.

/// The URL the browser loads for an address the program gives.
QUrl urlFromAddress(const std::string& address);

/// True when the browser may show `url`.
bool isAllowedNavigation(const QUrl& url);

// A collection's start page is a web page in a file without extension ("linkscreen"), and
// its help file may be one in a ".txt" file: the browser engine would show either as plain
// text, so such a file is given to it as HTML when its content is a web page, as the
// desktop's own browser judged by the content. Text that is no web page stays text.

/// The content of a local file without extension or with ".txt" that holds a web page, or
/// nothing (another file, a file that is no web page, or one too large to pass whole).
std::optional<QByteArray> sniffedWebPage(const QUrl& url);

}  // namespace zek::qtview
