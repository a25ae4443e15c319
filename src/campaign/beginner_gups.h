#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "folders/gup_packages.h"

namespace zek::campaign {

// The beginner's panel sets the game folder up from one "M" and one "P" GUP package and a
// season, without the player knowing the GUP code: the code is made of the two digits behind
// "M" and "P" in the chosen names.

/// The season options of the panel in order: "Ignore", "Summer", "Winter", "Desert".
inline constexpr std::size_t kBeginnerSeasons = 4;

/// What the button is asked for.
struct BeginnerChoice {
    std::string mPackage;    ///< the chosen name of the "M" list ("" for none)
    std::string pPackage;    ///< the chosen name of the "P" list ("" for none)
    std::size_t season = 1;  ///< index of the season option
    /// "Ignore" has its own season letter ("N"); without it the summer packages stand in.
    bool ignoreHasLetter = true;
    bool terrain = true;      ///< "Load associated files (terrain etc)"
    bool unloadSkins = true;  ///< "Unload loaded skins before re-loading"
};

/// The GUP code of the two chosen packages: characters 2 and 3 of each name; nothing when a
/// package is not chosen, so that the button does nothing.
std::optional<std::string> beginnerGupCode(const BeginnerChoice& choice);

/// The steps of the run over the script list's names (in list order): the M and P packages of
/// the code, the season package (the skins unloaded first when the box says so) and the
/// terrain package, as an ordinary package run takes them, without its common packages.
std::vector<folders::GupStep> planBeginnerRun(const std::vector<std::string>& packages,
                                              const BeginnerChoice& choice,
                                              const std::string& code);

/// The text the panel shows for a package's bytes: each item on a line of its own, without
/// anything up to its last "\".
std::string gupContentsText(std::string_view bytes);

}  // namespace zek::campaign
