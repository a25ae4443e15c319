#pragma once

#include <filesystem>
#include <iosfwd>

#include <string>
#include <vector>

#include "demo_tree.h"
#include "edition/edition.h"

namespace zek::demo {

/// Adds the demo game folder below "EAW/" in the form `edition` reads: the game's program and
/// data files, its settings, key controls, music sets, saves and the LDR patch folder.
void buildGameFolder(DemoTree& tree, const Edition& edition);

/// Adds the demo add-on collection below "ZEK/" in the form `edition` reads: categories,
/// add-on folders of every kind, skins and skin sets, AutoScripts, GUP packages, complete
/// sets and the browser pages.
void buildCollection(DemoTree& tree, const Edition& edition);

/// The code letters of the campaign folders `edition` offers: "Q" where campaign folders keep
/// their saves in save folders, "C" where C is the campaign letter with a rule of its own;
/// none in the editions before campaign folders.
std::vector<char> campaignLetters(const Edition& edition);

/// Checks a demo tree on disk against the formats `edition` reads; reports each fault on
/// `report` and returns the number of faults found.
int checkDemoCollection(const std::filesystem::path& outDir, bool firstStart,
                        const Edition& edition, std::ostream& report);

}  // namespace zek::demo
