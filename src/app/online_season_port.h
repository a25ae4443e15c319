#pragma once

#include "app/general_settings_page.h"
#include "core/main_window.h"

namespace zek::app {

/// Provides the season options of the online-code panel (`core::OnlineCodeSeason`) where
/// "General Settings" has the panel.
void provideOnlineSeason(core::MainWindow& window, GeneralSettingsPage& general);

}  // namespace zek::app
