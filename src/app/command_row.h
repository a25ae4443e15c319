#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/page.h"

namespace zek::app {

/// The command row at the top right of the main window, in the band of the tab captions.
class CommandRow : public core::Page {
  public:
    explicit CommandRow(core::MainWindow& window);

    Button Command5{window_, "Command5"};    // "FLY"
    Check Check14{window_, "Check14"};       // "Exit ZEK"
    Button Command13{window_, "Command13"};  // "Edit Planes.dat"
    Button delmsn{window_, "delmsn"};        // "Del MSN"
    Button Command1{window_, "Command1"};    // "Reset All"
    Button Command8{window_, "Command8"};    // "Minimise"
    Button Command3{window_, "Command3"};    // "Exit"
    Check Check7{window_, "Check7"};         // "Exit quickly"

    /// The companion programs' buttons, left of the launch button, in the one edition that
    /// has them; elsewhere the window holds neither (its `Command11` may be another control).
    struct CompanionButtons {
        explicit CompanionButtons(core::MainWindow& window)
            : VUX{window, "VUX"}, Command11{window, "Command11"} {}
        Button VUX;        // "VUX"
        Button Command11;  // "VUX msn"
    };
    std::unique_ptr<CompanionButtons> companions;
};

}  // namespace zek::app
