#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::app {

/// The address list of the links browser: the captions in list order and, at the same index,
/// the address the browser is sent to. An empty address leads nowhere.
struct LinkList {
    std::vector<std::string> captions;
    std::vector<std::string> addresses;
};

/// The most links `links.txt` can add to the list.
inline constexpr int kMaxLinks = 50;

/// The caption of the list's first entry, the collection's help page.
inline constexpr std::string_view kHelpFileCaption = "Help file for this program!";

/// The address a line of `links.txt` may send the browser to: "http://" and "https://"
/// addresses as they are, "www." addresses as "http://" ones; empty for anything else.
std::string webAddress(std::string_view line);

/// The address list: entry 0 is the help page at `helpFilePath`, then one entry per pair of
/// lines of `links.txt` (caption, address), at most kMaxLinks of them.
LinkList buildLinkList(const std::string& helpFilePath, const std::vector<std::string>& linksLines);

}  // namespace zek::app
