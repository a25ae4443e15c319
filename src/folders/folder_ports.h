#pragma once

#include "core/main_window.h"

namespace zek::folders {

class WorldSettingsPage;

/// Provides the ports of the folder grid's page on `window` as the page is built, so that the
/// behaviours of every subsystem find them: the loaded folders of the folder grid
/// (`core::LoadedFolders`) and, where the page lists music sets, the music-set list
/// (`core::MusicSetList`).
void provideFolderPorts(core::MainWindow& window, WorldSettingsPage& page);

}  // namespace zek::folders
