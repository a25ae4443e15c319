#pragma once

#include "core/loaded_state_sources.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::campaign {

class BeginnerGupPage;

/// The beginner's panel shows the loaded list too, and while anything is loaded the two
/// package files that the GUP code names. It adds nothing to the file.
class LoadedGupPanel final : public core::Behaviour, public core::LoadedStateSource {
  public:
    LoadedGupPanel(core::MainWindow& window, BeginnerGupPage& page);

    void contribute(core::LoadedState&) override {}
    void replay(const core::LoadedReplay&) override {}
    void show(const core::ShownLoadedList& shown) override;

  private:
    BeginnerGupPage& page_;
};

/// Registers the panel where the edition's beginner's panel shows the loaded list.
void attachLoadedStateSource(core::MainWindow& window);

}  // namespace zek::campaign
