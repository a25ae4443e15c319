#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::app {

/// The button "V1cheksum" of the key-control frame in the editions of 2003 and June 2004:
/// created hidden and disabled, and nothing of the program shows it. Its click shows the
/// key-control byte of the game's flt.cdf in the window's caption. It bears a name of its own
/// because the window's "Re-Name" is `Command12` there too.
class ChecksumButton : public core::Behaviour {
  public:
    explicit ChecksumButton(core::MainWindow& window);

    Button V1Checksum{window_, "V1Checksum"};

    /// The click: the window's caption becomes the byte in decimal with a leading blank
    /// (" 5"). A flt.cdf that is missing or too short is told and the caption stays.
    void ShowKeyControlByte();
};

/// Attaches the button where the edition has it and the window has the key-control frame.
void attachChecksumButton(core::MainWindow& window);

}  // namespace zek::app
