#pragma once

#include "app/general_settings_page.h"
#include "core/interface_level.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::app {

/// Offers the interface level of the general settings to the other subsystems (the reset
/// keeps the Experts' Interface in the loaded-state file).
class InterfaceLevelPort : public core::Behaviour, public core::InterfaceLevel {
  public:
    InterfaceLevelPort(core::MainWindow& window, GeneralSettingsPage& general);
    bool expertsInterface() const override;

  private:
    GeneralSettingsPage& general_;
};

/// Provides the port on a window whose edition offers the choice of interface level.
void provideInterfaceLevel(core::MainWindow& window);

}  // namespace zek::app
