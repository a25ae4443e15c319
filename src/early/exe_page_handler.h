#pragma once

#include <string>

#include "core/main_window.h"
#include "core/page.h"

namespace zek::platform {
class OptionButton;
}

namespace zek::early {

class SelectionScreen;

/// The pick of the eaw.exe page (tab 6, letter E), the screen's routine `SelectExeFolder`:
/// an E folder's program becomes the game folder's eaw.exe. In the second edition the page
/// keeps the folder loaded, unloads it at the next pick and its "Default EAW" puts the
/// pristine eaw.exe of the ZEK folder back; the first edition's page has folders only, keeps
/// no current entry and writes the picked folder's program over eaw.exe at each pick.
class ExePageHandler : public core::Behaviour {
  public:
    explicit ExePageHandler(core::MainWindow& window);

    /// The pick of entry `index` of the page; does nothing until the window is ready, on a
    /// page without folders or for a negative index.
    void SelectExeFolder(int index);

  private:
    SelectionScreen& screen() const;
    /// Entry `index` of the page's option array `Option7`, which the category pages build.
    platform::OptionButton* entry(int index) const;
    std::string captionOf(int index) const;
    /// The form that keeps the loaded folder and offers "Default EAW".
    void pickKeepingCurrent(int index);
    /// The first edition's form.
    void pickOverwriting(int index);
    /// Selects the entry `PageCurrent` again without running the pick.
    void markCurrent();
    /// The folder of entry `index` when its name is a plain folder of the ZEK folder that is
    /// still there; otherwise tells the player and gives "".
    std::string folderOf(int index);
};

/// Attaches the eaw.exe page's pick to a screen whose edition has the page; the screen calls
/// it once its own members stand.
void attachExePageHandler(SelectionScreen& screen);

}  // namespace zek::early
