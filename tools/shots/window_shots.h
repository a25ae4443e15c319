#pragma once

#include <QString>
#include <filesystem>

#include "edition/edition.h"

namespace zek::shots {

/// Renders one edition's windows as a player meets them, each to a PNG file named
/// "<edition>-<window>[-tab<n>].png" in the output folder: the locator's first start, the
/// main window with each of its tabs in front (the Experts' Interface chosen where there is
/// one), the links browser and the aircraft table editor. Works in the edition's own demo
/// game folder and collection below `work`. Returns the number of pictures written.
int renderEdition(const Edition& edition, const std::filesystem::path& work, const QString& outDir);

}  // namespace zek::shots
