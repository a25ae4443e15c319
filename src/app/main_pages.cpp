/*
 * Registers the factories of three pages and the functions that attach behaviours to a window, and
 * builds the behaviours that work across those pages. attachMainPages looks the pages up in the
 * window, creates the behaviours in dependency order and ends with MainPages, which holds
 * references to them all. The window owns each attached part, so these references are valid only
 * while it keeps them.
 */
#include "app/main_pages.h"

#include "app/app_forms.h"
#include "app/app_reset.h"
#include "app/checksum_button.h"
#include "app/interface_level_port.h"
#include "app/loaded_state_source.h"

#include "core/program.h"

namespace zek::app {

MainPages::MainPages(core::MainWindow& window, CommandRow& row, GeneralSettingsPage& general,
                     InvisiblesPage& hidden, IniSettings& settings, KeyControls& keys,
                     LaunchAndExit& launch, MusicSets& music)
    : core::Behaviour(window),
      window(window),
      row(row),
      general(general),
      hidden(hidden),
      settings(settings),
      keys(keys),
      launch(launch),
      music(music) {
    // Comes last, once the references to the pages and behaviours are bound.
    registerStartup();
}

MainPages::~MainPages() = default;

namespace {

// The app's behaviours over its three pages, each attached to the window, then the part that
// starts them up.
void attachMainPages(core::MainWindow& window) {
    auto* row = window.page<CommandRow>();
    auto* general = window.page<GeneralSettingsPage>();
    auto* hidden = window.page<InvisiblesPage>();
    // The behaviours hold references to all three pages, so one missing page means none is
    // attached. An existing MainPages stops a second set.
    if (row == nullptr || general == nullptr || hidden == nullptr ||
        window.page<MainPages>() != nullptr) {
        return;
    }
    const auto attach = [&window](auto part) -> auto& {
        // The reference is taken before the move empties `part`; moving the unique_ptr leaves the
        // object itself where it is, so the reference stays good.
        auto& attached = *part;
        window.attach(std::move(part));
        return attached;
    };
    // KeyControls is built first because IniSettings takes a reference to it.
    auto& keys = attach(std::make_unique<KeyControls>(window, *general, *hidden));
    auto& settings = attach(std::make_unique<IniSettings>(window, *general, *hidden, keys));
    auto& launch = attach(std::make_unique<LaunchAndExit>(window, *row, *general));
    auto& music = attach(std::make_unique<MusicSets>(window, *general, *hidden));
    attach(std::make_unique<MainPages>(window, *row, *general, *hidden, settings, keys, launch,
                                       music));
}

}  // namespace

void registerPages(core::Program& program) {
    core::PageRegistry& pages = program.pages();
    pages.add(PageKind::CommandRow, [](core::MainWindow& window, core::PagePlace) {
        return std::make_unique<CommandRow>(window);
    });
    pages.add(PageKind::GeneralSettings, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<GeneralSettingsPage>(window, place);
    });
    pages.add(PageKind::Invisibles, [](core::MainWindow& window, core::PagePlace) {
        return std::make_unique<InvisiblesPage>(window);
    });
    pages.addBehaviour(attachMainPages);
    pages.addBehaviour(attachChecksumButton);
    pages.addBehaviour(provideInterfaceLevel);
    pages.addBehaviour(attachResetParticipant);
    pages.addBehaviour(attachLoadedStateSource);
}

// registerPages must have run before the window is built: the result of the page lookup is
// dereferenced without a null check.
MainPages& mainPages(core::Program& program) {
    auto& window = program.form<core::MainWindow>("ZEKForm");
    return *window.page<MainPages>();
}

}  // namespace zek::app
