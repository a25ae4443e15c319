/*
 * Runs the core reading of the skin sets on this window and joins the names it refuses into a
 * single warning, one line each; with none refused, no warning appears.
 */
#include "app/main_pages.h"
#include "core/program.h"
#include "core/skin_set_list.h"

namespace zek::app {

void MainPages::ReadSkinSets() {
    const std::vector<std::string> refused = core::ReadSkinSets(window);
    std::string text;
    for (const std::string& line : refused) {
        text += std::string(text.empty() ? "" : "\r\n") + "Skins.ini names the skin set \"" + line +
                "\", which cannot be the name of a folder in the ZEK folder. It is left out.";
    }
    if (!text.empty()) {
        program_.warn(text);
    }
}

}  // namespace zek::app
