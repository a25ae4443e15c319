/*
 * Lets other code ask the window, through a port, whether member 1 of Option10 is selected; the
 * answer is read from the control at each call.
 */
#include "app/interface_level_port.h"

#include <memory>

#include "app/general_settings_page.h"

namespace zek::app {

InterfaceLevelPort::InterfaceLevelPort(core::MainWindow& window, GeneralSettingsPage& general)
    : core::Behaviour(window), general_(general) {
    window.ports().provide<core::InterfaceLevel>(*this);
}

bool InterfaceLevelPort::expertsInterface() const {
    return general_.Option10.has(1) && general_.Option10[1].value();
}

void provideInterfaceLevel(core::MainWindow& window) {
    auto* general = window.page<GeneralSettingsPage>();
    // The last test makes a repeated call do nothing.
    if (general != nullptr && general->Option10.has(1) &&
        window.port<core::InterfaceLevel>() == nullptr) {
        window.attach(std::make_unique<InterfaceLevelPort>(window, *general));
    }
}

}  // namespace zek::app
