#include "early/screen_exit.h"

#include <string>

#include "core/program.h"
#include "early/loaded_list.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::early {

ScreenExit::ScreenExit(core::MainWindow& window) : core::Behaviour(window) {
    if (program().edition().loadedFileFormat() != LoadedFileFormat::FullPaths02) {
        return;
    }
    window.Leaving.subscribe([this](bool& stay) {
        if (!SavePlanesLoaded()) {
            stay = true;
        }
    });
}

// Policy: the list is replaced whole or not at all; when it cannot be written the player is
// told and the selector stays open, so that the next start does not lose the aircraft.
bool ScreenExit::SavePlanesLoaded() {
    core::Program& prog = program();
    std::string text;
    if (const auto* list = window_.page<LoadedList>();
        list != nullptr && list->Label15 != nullptr) {
        text = list->Label15->caption();
    }
    text += "\r\n";
    const std::string path = platform::joinPath(prog.state().ZEKDir, "PlanesLoaded.txt");
    if (auto written = platform::writeFileAtomically(path, text); !written) {
        prog.report(written.error().withConsequence(
            "\r\nThe list of installed aircraft was not saved. The selector stays open."));
        return false;
    }
    return true;
}

}  // namespace zek::early
