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

// A collection's start page is a web page in a file without extension ("linkscreen"), which
// the browser engine would show as plain text: such a file is given to it as HTML.

/// The content of a local file without extension that holds a web page, or nothing (a
/// file with an extension, a file that is no web page, or one too large to pass whole).
std::optional<QByteArray> untypedWebPage(const QUrl& url);

}  // namespace zek::qtview
