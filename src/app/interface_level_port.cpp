#include "app/interface_level_port.h"

#include <memory>

#include "app/general_settings_page.h"

namespace zek::app {

InterfaceLevelPort::InterfaceLevelPort(core::MainWindow& window, MainPages& form)
    : core::Behaviour(window), form_(form) {
    window.ports().provide<core::InterfaceLevel>(*this);
}

bool InterfaceLevelPort::expertsInterface() const {
    return form_.ExpertsInterface();
}

void provideInterfaceLevel(core::MainWindow& window) {
    auto* form = window.page<MainPages>();
    auto* general = window.page<GeneralSettingsPage>();
    if (form != nullptr && general != nullptr && general->Option10.has(1) &&
        window.port<core::InterfaceLevel>() == nullptr) {
        window.attach(std::make_unique<InterfaceLevelPort>(window, *form));
    }
}

}  // namespace zek::app
