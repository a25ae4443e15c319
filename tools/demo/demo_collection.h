#pragma once

#include <filesystem>
#include <iosfwd>

#include "demo_tree.h"

namespace zek::demo {

/// Adds the demo game folder below "EAW/": the game's program and data files, its settings,
/// key controls, music sets, saves and the LDR patch folder.
void buildGameFolder(DemoTree& tree);

/// Adds the demo add-on collection below "ZEK/": categories, add-on folders of every kind,
/// skins and skin sets, AutoScripts, GUP packages, complete sets and the browser pages.
void buildCollection(DemoTree& tree);

/// Checks a demo tree on disk against the formats the selector reads; reports each fault on
/// `report` and returns the number of faults found.
int checkDemoCollection(const std::filesystem::path& outDir, bool firstStart, std::ostream& report);

}  // namespace zek::demo
