/*
 * Maps one edition's tab captions to tab indexes for each group of controls. Captions are first
 * matched by their wording, ignoring case; then the folder grid and the skins, if still at -1,
 * look for a tab with an empty caption. The result depends on the captions alone and no state is
 * kept.
 */
#include "app/zek_form_layout_pages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zek::app {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, so each character passes through unsigned
    // char first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

int firstTab(std::span<const std::string_view> captions, bool (*names)(const std::string&)) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (names(lowerCase(captions[i]))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

LayoutPages layoutPagesFor(std::span<const std::string_view> captions) {
    LayoutPages pages;
    pages.general =
        firstTab(captions, [](const std::string& c) { return c.starts_with("general"); });
    pages.completeSets =
        firstTab(captions, [](const std::string& c) { return c.find("complete sets") != c.npos; });
    pages.world =
        firstTab(captions, [](const std::string& c) { return c.starts_with("world settings"); });
    pages.scripts =
        firstTab(captions, [](const std::string& c) { return c.starts_with("autoscripts"); });
    pages.skins = firstTab(captions, [](const std::string& c) {
        return c.find("skins") != c.npos || c.starts_with("skin selection");
    });

    // Unnamed tabs take the folder grid first, then the skins.
    for (int* group : {&pages.world, &pages.skins}) {
        if (*group >= 0) {
            continue;
        }
        // Captions "General Settings", "", "" give the folder grid tab 1; the skins then skip tab
        // 1, already taken, and get tab 2. With no empty tab left the group stays at -1.
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const int tab = static_cast<int>(i);
            if (captions[i].empty() && tab != pages.world && tab != pages.skins) {
                *group = tab;
                break;
            }
        }
    }
    return pages;
}

}  // namespace zek::app
