/*
 * Builds a new eaw.ini from the template's lines and the options chosen on screen. rebuildEawIni
 * first drops the lines it will write anew, then finds the marker lines among those kept, edits
 * values in place for the key controls, and at last copies the lines out, adding the new ones
 * behind their section headings. The markers are indexes into the kept lines, so nothing may be
 * inserted or removed between finding them and the final copy.
 */
#include "app/ini_rebuild.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/text/basic.h"

namespace zek::app {

namespace {

using Lines = std::vector<std::string>;

// The sound lines that the codes S1 .. S9 and S0 set, by the code's digit.
constexpr std::array<std::string_view, 10> kSoundTargets = {
    "SUBTITLES", "SOUNDQ",    "SOUNDC",   "SOUNDD",    "SOUNDV",
    "ENGINEV",   "EXTERNALV", "MUSICVOL", "SPEECHVOL", "REVERSEST"};

// Nineteen characters long; the Mid call in rebuildEawIni starts at 20 to read what follows the
// "=", so the two must change together.
constexpr std::string_view kDisplayInfoKey = "DisplayInfoSetting=";
constexpr int kHudLines = 30;

bool isSyncKey(std::string_view line) {
    return line.starts_with("AI_PlaneUpdateRate=") || line.starts_with("PlayerPlaneUpdateRate=") ||
           line.starts_with("ClockSyncRate=");
}

// Must agree with addNetworkOptions: where the template's rates are kept, that function adds none,
// otherwise the file would hold two sets.
bool dropsSyncLines(const IniOptions& options, const IniRules& rules) {
    // Early editions keep the template's own rates while "Eaw.ini Sync Rate" is chosen.
    return rules.sync == SyncOptions::FixedRates || options.syncRate != 0;
}

// Under KeepTemplateLineToo the template's line stays and addNetworkOptions adds another; under
// NoLine the line goes and none is added.
bool dropsTimeOfDay(const IniRules& rules) {
    return rules.timeOfDay == TimeOfDayRule::Replace || rules.timeOfDay == TimeOfDayRule::NoLine;
}

// Keys are compared in exact case from the first character and in whatever section they stand, so
// "width=640" is kept while "Width=640" is dropped.
bool isReplaced(std::string_view line, const IniOptions& options, const IniRules& rules) {
    for (std::string_view key :
         {"Width=", "Height=", "AllowRespawn=", "StartOnGround=", "NoAI=", "ExtraSquads="}) {
        if (line.starts_with(key)) {
            return true;
        }
    }
    if (line.starts_with("TimeOfDay=")) {
        return dropsTimeOfDay(rules);
    }
    return isSyncKey(line) && dropsSyncLines(options, rules);
}

// A prefix test in any letter case, for which the marker itself must be upper case: "[Remap Keys]"
// matches "[REMAP". A line shorter than the marker does not match.
bool hasMarker(const std::string& line, std::string_view marker) {
    return platform::upperAnsi(platform::Left(line, static_cast<long long>(marker.size()))) ==
           marker;
}

// Where the markers of the kept lines are (indexes into the kept lines; the last match counts).
struct Markers {
    std::optional<std::size_t> remap;
    std::optional<std::size_t> display;
    std::optional<std::size_t> displayInfo;
    std::array<std::optional<std::size_t>, 10> sound{};
};

// Run on the kept lines after the filtering, so the indexes fit that list. A marker that is not
// found stays empty, and the edits that depend on it are skipped.
Markers findMarkers(const Lines& kept) {
    Markers found;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string& line = kept[i];
        if (hasMarker(line, "[REMAP")) {
            found.remap = i;
        }
        if (hasMarker(line, "[DISPLAY]")) {
            found.display = i;
        }
        if (hasMarker(line, "DISPLAYINFOSETTING")) {
            found.displayInfo = i;
        }
        for (std::size_t d = 0; d < kSoundTargets.size(); ++d) {
            if (hasMarker(line, kSoundTargets[d])) {
                found.sound[d] = i;
            }
        }
    }
    return found;
}

// The line keeps its key and "=" and takes the new value; a line without "=" stays as it is.
void setValue(std::string& line, std::string_view value) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) {
        line.erase(equals + 1);
        line += value;
    }
}

// A remap code is a plain decimal number of at least 1; anything else is skipped.
std::optional<std::size_t> remapDistance(const std::string& code) {
    // Nine digits at most keep the sum below from overflowing even a 32-bit size_t.
    if (code.empty() || code.size() > 9) {
        return std::nullopt;
    }
    std::size_t n = 0;
    for (char c : code) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n == 0 ? std::nullopt : std::optional<std::size_t>(n);
}

// Carries out the codes of the chosen key-control line, starting at field 1. "C12" sets hudLab to
// "12", "D225" sets dispLab to "225", "S7040" writes "040" into the MUSICVOL line, and "35"
// empties the value 35 lines after the remap marker. dispLab first returns to the template's
// value, so a line without a D code does not inherit an earlier one; hudLab is not reset.
void applyKeyControlLine(Lines& kept, const Markers& at, KeyControlState& kc) {
    kc.dispLab = kc.origDisplayInfo;
    const int last = lastCodeField(kc.line);
    for (int c = 1; c <= last; ++c) {
        const std::string& code = kc.line[static_cast<std::size_t>(c)];
        if (code.starts_with('C')) {
            kc.hudLab = code.substr(1);
        } else if (code.starts_with('D')) {
            kc.dispLab = code.substr(1);
        } else if (code.starts_with('S')) {
            // The second character must be a digit because it indexes the ten sound targets; a
            // bare "S" is skipped.
            if (code.size() >= 2 && code[1] >= '0' && code[1] <= '9') {
                const auto& target = at.sound[static_cast<std::size_t>(code[1] - '0')];
                if (target) {
                    setValue(kept[*target], std::string_view(code).substr(2));
                }
            }
        } else if (const auto n = remapDistance(code); n && at.remap) {
            // The distance counts kept lines, with the marker line itself as 0. A target beyond
            // the end is ignored.
            const std::size_t target = *at.remap + *n;
            if (target < kept.size()) {
                setValue(kept[target], "");
            }
        }
    }
}

void addResolution(Lines& out, const IniOptions& options, const IniRules& rules) {
    // In the order of the resolution options on screen: option 3 writes Width=1280 and
    // Height=1024, option 4 the same width with Height=960.
    static constexpr std::array<std::array<std::string_view, 2>, 7> kFixed = {{
        {"640", "480"},
        {"800", "600"},
        {"1024", "768"},
        {"1280", "1024"},
        {"1280", "960"},
        {"1600", "1200"},
        {"1152", "864"},
    }};
    if (options.resolution >= 0 && options.resolution < 7) {
        const auto& size = kFixed[static_cast<std::size_t>(options.resolution)];
        out.push_back("Width=" + std::string(size[0]));
        out.push_back("Height=" + std::string(size[1]));
    } else if (options.resolution == 7 && rules.pcResolution) {
        // The boxes hold one line each; a line break typed into them cannot start a new key.
        auto oneLine = [](std::string text) {
            std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
            return text;
        };
        out.push_back("Width=" + oneLine(options.pcWidth));
        out.push_back("Height=" + oneLine(options.pcHeight));
    }
}

// The first three lines are written whether on or off, since isReplaced has removed the template's
// own.
void addNetworkOptions(Lines& out, const IniOptions& options, const IniRules& rules) {
    out.push_back(options.startOnGround ? "StartOnGround=1" : "StartOnGround=0");
    out.push_back(options.noAI ? "NoAI=1" : "NoAI=0");
    out.push_back(options.allowRespawn ? "AllowRespawn=1" : "AllowRespawn=0");
    if (rules.timeOfDay == TimeOfDayRule::Replace ||
        rules.timeOfDay == TimeOfDayRule::KeepTemplateLineToo) {
        out.push_back(options.night ? "TimeOfDay=3" : "TimeOfDay=1");
    }
    using Rates = std::array<std::string_view, 3>;
    static constexpr std::array<Rates, 3> kFixedRates = {{
        {"350", "35", "140"},
        {"300", "30", "120"},
        {"200", "20", "80"},
    }};
    static constexpr std::array<Rates, 3> kModemRates = {{
        {"", "", ""},  // the template's own rates stay
        {"200", "20", "80"},
        {"140", "14", "70"},
    }};
    if (options.syncRate < 0 || options.syncRate > 2) {
        return;
    }
    // syncRate 1 writes 300, 30 and 120 with fixed rates, but 200, 20 and 80 with the modem table.
    // An empty first rate means that nothing is added.
    const auto& table = rules.sync == SyncOptions::FixedRates ? kFixedRates : kModemRates;
    const Rates& rates = table[static_cast<std::size_t>(options.syncRate)];
    if (rates[0].empty()) {
        return;
    }
    out.push_back("AI_PlaneUpdateRate=" + std::string(rates[0]));
    out.push_back("PlayerPlaneUpdateRate=" + std::string(rates[1]));
    out.push_back("ClockSyncRate=" + std::string(rates[2]));
}

void addExtraSquads(Lines& out, const IniOptions& options) {
    // The option "5" writes no line: the game then takes its own default.
    if (options.extraSquads >= 0 && options.extraSquads <= 4) {
        out.push_back("ExtraSquads=" + platform::CStr(options.extraSquads));
    }
}

}  // namespace

// Collects what the rebuild needs to know of an edition, so that the functions above take plain
// values.
IniRules IniRules::of(const Edition& edition) {
    return IniRules{.sync = edition.syncOptionForm(),
                    .timeOfDay = edition.timeOfDayRule(),
                    .pcResolution = edition.hasPcResolution()};
}

// The lines after the "[REMAP" line whose key bindings each key-control box of the first
// edition takes away, box by box in array order.
const std::array<std::vector<std::size_t>, 8>& keyBoxLines() {
    static const std::array<std::vector<std::size_t>, 8> lines = {{
        {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46},
        {34},
        {29},
        {102},
        {103, 104, 105, 32, 33},
        {106, 107, 108, 109},
        {100, 101, 32, 33},
        {112, 113, 114, 115, 116},
    }};
    return lines;
}

// Box 7 has key lines like the others and also replaces the DisplayInfoSetting value.
constexpr int kIconsInViewBox = 7;
constexpr const char* kNoIconsInView = "225";

void applyKeyBoxes(Lines& kept, const Markers& at, int boxes) {
    for (std::size_t box = 0; box < keyBoxLines().size(); ++box) {
        if ((boxes & (1 << box)) == 0 || !at.remap) {
            continue;
        }
        for (std::size_t n : keyBoxLines()[box]) {
            if (*at.remap + n < kept.size()) {
                setValue(kept[*at.remap + n], "");
            }
        }
    }
    if ((boxes & (1 << kIconsInViewBox)) != 0 && at.displayInfo) {
        kept[*at.displayInfo] = std::string(kDisplayInfoKey) + kNoIconsInView;
    }
}

// Takes the lines and the key-control state by value, so it can move and change them freely; the
// updated state goes back in the result.
IniRebuild rebuildEawIni(std::vector<std::string> templateLines, const IniOptions& options,
                         const IniRules& rules, KeyControlState kc) {
    Lines kept;
    kept.reserve(templateLines.size());
    for (std::string& line : templateLines) {
        if (!isReplaced(line, options, rules)) {
            kept.push_back(std::move(line));
        }
    }

    const Markers at = findMarkers(kept);
    if (at.displayInfo) {
        kc.origDisplayInfo = platform::Mid(kept[*at.displayInfo], 20);
        // A chosen line is applied only when the template has a DisplayInfoSetting line. An
        // applyRow already set by the caller counts without one.
        if (kc.lineChosen) {
            kc.applyRow = true;
        }
        // With no line to apply, the template's own value is written back below.
        if (!kc.applyRow) {
            kc.dispLab = kc.origDisplayInfo;
        }
    }
    if (kc.applyRow) {
        applyKeyControlLine(kept, at, kc);
    }
    // The whole line is replaced, so its key takes the standard spelling whatever the template
    // had.
    if (at.displayInfo) {
        kept[*at.displayInfo] = std::string(kDisplayInfoKey) + kc.dispLab;
    }
    // Counts up to thirty lines after "[DISPLAY]" without looking for the next section. Lines
    // without "=" stay as they are but still count.
    if (!kc.hudLab.empty() && at.display) {
        for (std::size_t i = *at.display + 1; i <= *at.display + kHudLines && i < kept.size();
             ++i) {
            setValue(kept[i], kc.hudLab);
        }
    }
    // The request is used up here, so the returned state does not apply the row again by itself.
    kc.applyRow = false;
    applyKeyBoxes(kept, at, options.keyBoxes);

    IniRebuild result;
    // One heading of each kind adds at most 2 + 7 + 1 = 10 lines, so the reserve covers them.
    result.lines.reserve(kept.size() + 12);
    for (std::string& line : kept) {
        // The headings must be tested before the line is moved out, as its content cannot be
        // relied on afterwards. "[GRAPHICS]" matches in any letter case, the other two only as
        // written, and a repeated heading gets its lines again.
        const bool graphics = platform::equalsNoCase(line, "[GRAPHICS]");
        const bool network = line == "[NETOPTION]";
        const bool eaw = line == "[EAW]";
        result.lines.push_back(std::move(line));
        if (graphics) {
            addResolution(result.lines, options, rules);
        }
        if (network) {
            addNetworkOptions(result.lines, options, rules);
        }
        if (eaw) {
            addExtraSquads(result.lines, options);
        }
    }
    result.keyControl = std::move(kc);
    return result;
}

}  // namespace zek::app
