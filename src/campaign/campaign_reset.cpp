#include "campaign/campaign_reset.h"

#include "campaign/beginner_gup_page.h"
#include "campaign/career_panel_page.h"
#include "core/program.h"

namespace zek::campaign {

namespace {

// The pilot, date and season of the picked save go empty: the saves changed.
void clearCareerLabels(core::MainWindow& window) {
    auto* career = window.page<CareerPanelPage>();
    if (career == nullptr || !window.program().edition().resetEmptiesCareerLabels()) {
        return;
    }
    career->Label24.setCaption("");
    career->CareerDate.setCaption("");
    career->CareerSeason.setCaption("");
}

// Nothing is loaded any more: the beginner's panel shows no loaded list and no packages.
void clearGupPanel(core::MainWindow& window) {
    auto* beginner = window.page<BeginnerGupPage>();
    if (beginner == nullptr || !beginner->loaded ||
        !window.program().edition().writerFillsGupPanel()) {
        return;
    }
    beginner->loaded->Text15.setText("");
    beginner->loaded->Label49.setCaption("");
    beginner->loaded->GupPLabel.setCaption("");
}

}  // namespace

void attachResetParticipant(core::MainWindow& window) {
    window.Resetting.subscribe([&window](ResetForm, core::ResetStage stage) {
        if (stage == core::ResetStage::FoldersUnloaded) {
            clearCareerLabels(window);
        } else if (stage == core::ResetStage::StateCleared) {
            clearGupPanel(window);
        }
    });
}

}  // namespace zek::campaign
