#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::campaign {

// The season scripts are four AutoScripts of the ZEK folder's `Autoscripts`, one per season,
// saved from the AutoScript editor and replayed on top of what is loaded when a career save of
// that season is clicked.

/// The seasons in the order of their boxes, with their files.
struct SeasonScript {
    std::string_view season;  ///< as the career panel names it
    std::string_view file;
};
inline constexpr std::array<SeasonScript, 4> kSeasonScripts = {{
    {"Winter", "SeaWin.txt"},
    {"Spring", "SeaSpr.txt"},
    {"Summer", "SeaSum.txt"},
    {"Autumn", "SeaAut.txt"},
}};

/// Writes `text` and CR LF into the file of every season whose box is ticked, replacing it
/// whole; the other files stay as they are. Stops at the first file that cannot be written.
platform::Status saveSeasonScripts(std::string_view autoscripts, const std::array<bool, 4>& ticked,
                                   std::string_view text);

/// The lines of the season's script, each whole without its line end (commas and "\" are part
/// of the line); nothing when the season has no script or it cannot be read, so the replay is
/// skipped.
std::optional<std::vector<std::string>> readSeasonScript(std::string_view autoscripts,
                                                         std::string_view season);

}  // namespace zek::campaign
