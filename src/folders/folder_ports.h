#pragma once

#include "core/main_window.h"

namespace zek::folders {

class WorldSettingsPage;

/// Provides the ports of the folder grid's page on `window` as the page is built, so that the
/// behaviours of every subsystem find them: where the page lists music sets, the music-set
/// list (`core::MusicSetList`). The folder grid's rows (`core::FolderRows`) come with the
/// grid's behaviour.
void provideFolderPorts(core::MainWindow& window, WorldSettingsPage& page);

}  // namespace zek::folders
