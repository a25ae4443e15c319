/*
 * Registers the campaign pages, window behaviours and night form with the program, so that they
 * are built when a window or form asks for them. Which parts exist depends on the edition, so the
 * start-up hook looks them up and copes with either being absent. That hook is added last because
 * it needs parts that the earlier registrations create.
 */
#include "campaign/campaign_pages.h"

#include "campaign/campaign_reset.h"
#include "campaign/ldr_page.h"
#include "campaign/loaded_state_source.h"
#include "campaign/music_options_part.h"
#include "campaign/night_form.h"
#include "core/main_window.h"

namespace zek::campaign {

void registerPages(core::Program& program) {
    core::PageRegistry& pages = program.pages();
    pages.add(PageKind::LdrPatches, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<LdrPage>(window, place);
    });
    pages.add(PageKind::NightSwitchButton, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<NightButtonPage>(window, place);
    });
    // The first grid editions' music sets: option buttons on the "General" tab.
    pages.addBehaviour([](core::MainWindow& window) {
        // The null check keeps a second set of option buttons from being attached to the same
        // window.
        if (window.program().edition().musicSetForm() == MusicSetForm::OptionButtons &&
            window.page<MusicOptionsPart>() == nullptr) {
            window.attach(std::make_unique<MusicOptionsPart>(window));
        }
    });
    pages.addBehaviour(attachResetParticipant);
    pages.addBehaviour(attachLoadedStateSource);
    // The parts start up once the window's own start-up has made the folders ready.
    pages.addBehaviour([](core::MainWindow& window) {
        auto* ldr = window.page<LdrPage>();
        auto* music = window.page<MusicOptionsPart>();
        if (ldr == nullptr && music == nullptr) {
            return;
        }
        // The earlier onLoad is copied into the new handler and called first; without that, the
        // window's own start-up would be lost. The parts are held as plain pointers and must live
        // as long as the handler.
        window.onLoad = [ldr, music, before = window.onLoad] {
            if (before) {
                before();
            }
            if (ldr != nullptr) {
                ldr->StartLdrPage();
            }
            if (music != nullptr) {
                music->FillMusicOptions();
            }
        };
    });
}

void registerForms(core::Program& program) {
    if (program.edition().hasNightSwitch()) {
        program.registerForm("niteform", [&program](platform::Application&) {
            return std::make_unique<NightForm>(program);
        });
    }
}

}  // namespace zek::campaign
