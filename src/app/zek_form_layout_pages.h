#pragma once

#include <span>
#include <string_view>

namespace zek::app {

/// Which tab of the main window holds each group of controls, for one edition's list of tab
/// captions. -1: the edition has no tab for that group.
struct LayoutPages {
    int general = -1;
    int completeSets = -1;
    int world = -1;
    int scripts = -1;
    int skins = -1;
};

/// Policy: a group goes on the first tab whose caption names its content, compared without
/// regard to case: "General ..." for the settings, "... complete sets ..." for the set list,
/// "World settings ..." for the folder grid, "Autoscripts ..." for the scripts and
/// "... skins ..." or "Skin selection" for the skin grid. One tab may hold two groups
/// ("World settings and complete sets"). Tabs left without a caption take, in order, the
/// folder grid and then the skins when no caption names them; the complete sets only ever
/// go on a tab that names them.
LayoutPages layoutPagesFor(std::span<const std::string_view> captions);

}  // namespace zek::app
