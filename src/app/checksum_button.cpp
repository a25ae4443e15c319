/*
 * Builds a button that starts hidden and whose click reads the key-control byte from the game
 * folder into the window's caption. The window owns the button once attachChecksumButton has
 * handed it over. That call has to come after the general settings page is attached, because
 * without the page it does nothing.
 */
#include "app/checksum_button.h"

#include <string>

#include "app/general_settings_page.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "gamedata/key_control_byte.h"

namespace zek::app {

using namespace core::layout;

ChecksumButton::ChecksumButton(core::MainWindow& window) : core::Behaviour(window) {
    auto* general = window.page<GeneralSettingsPage>();
    // Left of the frame's foot in the selection screen, further right in the grid window.
    const bool selectionScreen = program().edition().tabbedSelectionScreen();
    place(V1Checksum, general != nullptr ? &general->Frame13 : nullptr,
          selectionScreen ? 2790 : 3270, 3300, selectionScreen ? 1185 : 645, 495);
    V1Checksum.setCaption("V1cheksum");
    V1Checksum.setVisible(false);
    V1Checksum.setEnabled(false);
    V1Checksum.onClick = [this] { ShowKeyControlByte(); };
}

void ChecksumButton::ShowKeyControlByte() {
    // The byte is read anew at each click, from the game folder the state names at that moment.
    auto byte = gamedata::readKeyControlByte(program().state().EAWDir);
    if (!byte) {
        program().report(byte.error());
        return;
    }
    window_.setCaption(" " + std::to_string(*byte));
}

void attachChecksumButton(core::MainWindow& window) {
    // The last test keeps a repeated call from attaching a second button.
    if (window.program().edition().hasV1ChecksumButton() &&
        window.page<GeneralSettingsPage>() != nullptr && window.page<ChecksumButton>() == nullptr) {
        window.attach(std::make_unique<ChecksumButton>(window));
    }
}

}  // namespace zek::app
