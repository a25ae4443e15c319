#include "app/main_pages.h"

#include "app/app_forms.h"
#include "app/app_reset.h"
#include "app/checksum_button.h"
#include "app/interface_level_port.h"
#include "app/loaded_state_source.h"

#include "core/program.h"

namespace zek::app {

MainPages::MainPages(core::MainWindow& window, CommandRow& row, GeneralSettingsPage& general,
                     InvisiblesPage& hidden)
    : core::Behaviour(window),
      window(window),
      row(row),
      general(general),
      hidden(hidden),
      List3(window.control<platform::ListBox>("List3")),
      Unigrid(window.control<platform::Grid>("Unigrid")),
      MyImage(window.control<platform::Image>("MyImage")),
      List4(window.control<platform::ListBox>("List4")),
      Label11(window.control<platform::Label>("Label11")),
      GUPC(window.control<platform::FileListBox>("GUPC")),
      Image4(window.control<platform::Image>("Image4")),
      File10(window.control<platform::FileListBox>("File10")),
      List6(window.control<platform::ListBox>("List6")),
      Text4(window.control<platform::TextBox>("Text4")),
      SK1(window.control<platform::Grid>("SK1")),
      Image2(window.control<platform::Image>("Image2")),
      Label7(window.control<platform::Label>("Label7")),
      Check5(window.control<platform::CheckBox>("Check5")),
      Command12(window.control<platform::CommandButton>("Command12")),
      Text3(window.control<platform::TextBox>("Text3")),
      Frame6(window.control<platform::Frame>("Frame6")),
      G1(window.control<platform::Grid>("G1")),
      List10(window.control<platform::ListBox>("List10")),
      List8(window.control<platform::ListBox>("List8")),
      Label48(window.control<platform::Label>("Label48")),
      program_(window.program()) {
    wireStartup();
    wireSettings();
    wireKeyControls();
    wireCommands();
    wireGameData();
}

MainPages::~MainPages() = default;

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
    pages.addBehaviour([](core::MainWindow& window) {
        auto* row = window.page<CommandRow>();
        auto* general = window.page<GeneralSettingsPage>();
        auto* hidden = window.page<InvisiblesPage>();
        if (row != nullptr && general != nullptr && hidden != nullptr &&
            window.page<MainPages>() == nullptr) {
            window.attach(std::make_unique<MainPages>(window, *row, *general, *hidden));
        }
    });
    pages.addBehaviour(attachChecksumButton);
    pages.addBehaviour(provideInterfaceLevel);
    pages.addBehaviour(attachResetParticipant);
    pages.addBehaviour(attachLoadedStateSource);
}

MainPages& mainPages(core::Program& program) {
    auto& window = program.form<core::MainWindow>("ZEKForm");
    return *window.page<MainPages>();
}

}  // namespace zek::app
