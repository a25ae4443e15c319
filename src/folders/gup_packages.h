#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zek::folders {

// A GUP package is an AutoScript whose file name ends ".gup" and whose first characters say
// what it is for (compared exactly, letter case included):
//   "PXX..."           a common package, run first, always;
//   "M" + MM ...       the M package of GUP codes MMpp; "M" + MM + "s" does without terrain;
//   "P" + PP ...       the P package of GUP codes mmPP;
//   "S" + PP + season  the season package of the P package (season letter S, W or D);
//   "T" + PP + season  its terrain package.
// A GUP code is four characters MMPP; its halves are simply its first and last two characters.

/// The caption shown while "Load this Gup combination" or "Auto Set-up" runs the packages.
inline constexpr std::string_view kGupRunCaption =
    "...Please wait while a large number of combinations are assembled!";

/// The GUP code after a click on a package while the online code is enabled: a name beginning
/// "P" sets the last two characters to the name's second and third, a name beginning "M" the
/// first two; any other name leaves the code as it is.
std::string gupCodeAfterPreview(std::string_view code, std::string_view fileName);

/// What a package run is asked for.
struct GupRun {
    std::string code;  ///< the GUP code, MMPP
    /// The season letter of the season choice ('S', 'W' or 'D'); none for "Ignore".
    std::optional<char> season;
    /// "Ignore" is selected in the mirror of the season choice.
    bool ignoreSeason = false;
    /// "Load associated files (terrain etc)" is ticked when the run starts.
    bool terrain = true;
    /// One of the boxes "Unload loaded skins before re-loading" is ticked.
    bool unloadSkins = true;
};

/// One step of a package run, in the order it is carried out.
struct GupStep {
    enum class Kind {
        RunPackage,     ///< preview the package (selecting it in the list) and run it
        UntickTerrain,  ///< untick "Load associated files (terrain etc)"; it stays unticked
        UnloadSkins,    ///< unload every loaded skin
        RestoreCode     ///< put the run's GUP code back after the common packages
    };
    Kind kind;
    std::string package;  ///< the package's file name, for RunPackage

    friend bool operator==(const GupStep&, const GupStep&) = default;
};

/// The steps of a package run over the packages listed in `packages` (file names, in the
/// order the script list shows them).
///
/// Policy: every common package runs first, in list order; the run's GUP code is then put
/// back. Then each package is taken once, in list order, and the first test it passes
/// decides: its M package (an "s" after the code unticks the terrain box first, which keeps
/// every later terrain package from running); its P package; its season package, before which
/// the loaded skins are unloaded when a skin box is ticked, and which runs unless the season
/// is "Ignore"; its terrain package, while the terrain box is still ticked and the season is
/// not "Ignore". When no package of the chosen season exists, the summer one ("S") stands in
/// for the season and for the terrain; with "Ignore" the summer packages stand in always, so
/// only the skins are unloaded. A name of one or two characters never runs.
std::vector<GupStep> planGupRun(const std::vector<std::string>& packages, const GupRun& run);

/// The packages a GUP code needs and the list lacks, as the prefixes a package run looks for:
/// "M" + MM when no name of more than two characters begins with it, then "P" + PP likewise.
/// Empty when the code finds both.
std::vector<std::string> missingGupPackages(const std::vector<std::string>& packages,
                                            std::string_view code);

}  // namespace zek::folders
