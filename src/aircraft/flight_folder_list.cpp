/*
 * Turns a click in the flight-model folder list into a toggle of the folder with that name, looked
 * up in the window's folder rows to get its path.
 */
#include "aircraft/flight_folder_list.h"

#include <memory>
#include <string>

#include "core/folder_rows.h"

namespace zek::aircraft {

FlightFolderList::FlightFolderList(core::MainWindow& window, SkinSelectionPage& page)
    : core::Behaviour(window), page_(page) {
    page_.List10.onClick = [this] { ToggleFlightFolder(); };
}

void FlightFolderList::ToggleFlightFolder() {
    const core::FolderRows* folders = window_.port<core::FolderRows>();
    // A negative list index means that no entry is chosen, so there is no name to look up.
    if (!window_.FormReady || folders == nullptr || page_.List10.listIndex() < 0) {
        return;
    }
    const std::string chosen = page_.List10.list(page_.List10.listIndex());
    // Folder rows count from 1. The first match ends the search, and a name without a row does
    // nothing.
    for (int r = 1; r <= folders->count(); ++r) {
        if (folders->name(r) == chosen) {
            window_.ToggleAddonFolder(folders->path(r));
            return;
        }
    }
}

void attachFlightFolderList(core::MainWindow& window) {
    if (auto* page = window.page<SkinSelectionPage>();
        page != nullptr && window.page<FlightFolderList>() == nullptr) {
        window.attach(std::make_unique<FlightFolderList>(window, *page));
    }
}

}  // namespace zek::aircraft
