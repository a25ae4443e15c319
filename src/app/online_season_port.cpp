/*
 * Lets code that knows only core::OnlineCodeSeason read the Option7 buttons of the online-code
 * panel. The adapter keeps no copy of them and asks the button at each call.
 */
#include "app/online_season_port.h"

#include <memory>
#include <string>

#include "core/online_code_season.h"

namespace zek::app {

namespace {

class OnlineSeasonPort : public core::Behaviour, public core::OnlineCodeSeason {
  public:
    OnlineSeasonPort(core::MainWindow& window, GeneralSettingsPage::OnlineCodeEntry& entry)
        : core::Behaviour(window), entry_(entry) {}

    bool has(int index) const override { return entry_.Option7.has(index); }
    std::string caption(int index) const override { return entry_.Option7[index].caption(); }
    bool chosen(int index) const override { return entry_.Option7[index].value(); }

  private:
    GeneralSettingsPage::OnlineCodeEntry& entry_;
};

}  // namespace

void provideOnlineSeason(core::MainWindow& window, GeneralSettingsPage& general) {
    if (!general.onlineCode) {
        return;
    }
    auto port = std::make_unique<OnlineSeasonPort>(window, *general.onlineCode);
    // Provided by reference before the move below, which leaves port empty and hands the object to
    // the window.
    window.ports().provide<core::OnlineCodeSeason>(*port);
    window.attach(std::move(port));
}

}  // namespace zek::app
