#include "app/links_file.h"

#include "platform/text/basic.h"

namespace zek::app {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           platform::upperAnsi(text.substr(0, prefix.size())) == platform::upperAnsi(prefix);
}

}  // namespace

// Policy: the browser window shows web pages only. A link that names a local file, a
// program or another scheme ("file:", "javascript:", "C:\...") is listed but leads nowhere,
// so nothing on the player's machine is ever opened or started from the links list.
std::string webAddress(std::string_view line) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(line, scheme)) {
            return line.size() > scheme.size() ? std::string(line) : std::string();
        }
    }
    if (startsWithNoCase(line, "www.") && line.size() > 4) {
        return "http://" + std::string(line);
    }
    return {};
}

// Policy: links.txt holds pairs of lines, a caption and then its address. Only the first
// kMaxLinks pairs are taken; later lines are left out, so an address line is never listed
// as a caption. A caption on the last line without its address is listed and leads nowhere.
LinkList buildLinkList(const std::string& helpFilePath,
                       const std::vector<std::string>& linksLines) {
    LinkList list;
    list.captions.emplace_back(kHelpFileCaption);
    list.addresses.push_back(helpFilePath);
    for (std::size_t i = 0; i < linksLines.size() && list.captions.size() <= kMaxLinks; i += 2) {
        list.captions.push_back(linksLines[i]);
        list.addresses.push_back(i + 1 < linksLines.size() ? webAddress(linksLines[i + 1]) : "");
    }
    return list;
}

}  // namespace zek::app
