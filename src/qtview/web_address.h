#pragma once

#include <QUrl>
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

}  // namespace zek::qtview
