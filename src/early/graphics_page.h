#pragma once

#include <string_view>

#include "core/main_window.h"
#include "core/page.h"
#include "core/page_registry.h"

namespace zek::early {

class SelectionScreen;

/// The Graphics page: one check box per G folder (`Check6`), several loaded at once, and
/// "Unload Grapics" (`Command4`), which unticks every ticked box. Ticking a box loads its
/// folder, unticking unloads it; a box whose move fails goes back to what the game folder
/// holds.
class GraphicsPage : public core::Page {
  public:
    GraphicsPage(core::MainWindow& window, core::PagePlace where);

    Array<Check> Check6{window_, "Check6"};
    Button Command4{window_, "Command4"};

    /// Builds the boxes from the ZEK folder's G folders that `Dir1` lists (the start-up).
    void build();
    /// A box ticked or unticked, by the player or by code.
    void ToggleGraphicsFolder(int index);
    /// The hover over a box: its folder in preview `preview` (a hidden box shows nothing).
    void MouseoverCB(platform::CheckBox& box, int index, int preview);
    /// "Unload Grapics".
    void UnloadAllGraphics();
    /// Unticks the box of the folder `name` without moving files (it has been unloaded).
    void forget(std::string_view name);

  private:
    SelectionScreen& screen() const;
    void tickQuietly(int index, bool ticked);
};

void registerGraphicsPage(core::Program& program);

}  // namespace zek::early
