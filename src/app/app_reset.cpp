#include "app/app_reset.h"

#include "app/general_settings_page.h"

namespace zek::app {

namespace {

void resetStage(GeneralSettingsPage& general, ResetForm form, core::ResetStage stage) {
    switch (stage) {
        case core::ResetStage::Begun:
            // The newest reset shows the key-control code of no key controls.
            if (form == ResetForm::ResetAll) {
                general.Label40.setCaption("00");
            }
            break;
        case core::ResetStage::IniRestored:
            // Unticking raises the box's click, which saves the restored eaw.ini without it.
            general.Check4.setValue(0);
            break;
        case core::ResetStage::OnlineCodesCleared:
            if (general.onlineCode) {
                general.onlineCode->Command23.setEnabled(false);
                general.onlineCode->Label38.setCaption("");
            }
            break;
        default:
            break;
    }
}

}  // namespace

void attachResetParticipant(core::MainWindow& window) {
    if (auto* general = window.page<GeneralSettingsPage>()) {
        window.Resetting.subscribe([general](ResetForm form, core::ResetStage stage) {
            resetStage(*general, form, stage);
        });
    }
}

}  // namespace zek::app
