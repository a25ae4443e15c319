#pragma once

#include "app/main_pages.h"
#include "core/interface_level.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::app {

/// Offers the interface level of the general settings to the other subsystems (the reset
/// keeps the Experts' Interface in the loaded-state file).
class InterfaceLevelPort : public core::Behaviour, public core::InterfaceLevel {
  public:
    InterfaceLevelPort(core::MainWindow& window, MainPages& form);
    bool expertsInterface() const override;

  private:
    MainPages& form_;
};

/// Provides the port on a window whose edition offers the choice of interface level.
void provideInterfaceLevel(core::MainWindow& window);

}  // namespace zek::app
