#include "campaign/beginner_gups.h"

#include <array>

#include "folders/script_items.h"
#include "platform/text/basic.h"

namespace zek::campaign {

namespace {

constexpr std::array<char, kBeginnerSeasons> kSeasonLetters = {'N', 'S', 'W', 'D'};

}  // namespace

std::optional<std::string> beginnerGupCode(const BeginnerChoice& choice) {
    if (choice.mPackage.empty() || choice.pPackage.empty()) {
        return std::nullopt;
    }
    return platform::Mid(choice.mPackage, 2, 2) + platform::Mid(choice.pPackage, 2, 2);
}

std::vector<folders::GupStep> planBeginnerRun(const std::vector<std::string>& packages,
                                              const BeginnerChoice& choice,
                                              const std::string& code) {
    const bool ignore = choice.season == 0;
    folders::GupRun run;
    run.code = code;
    if (!ignore || choice.ignoreHasLetter) {
        run.season = kSeasonLetters[choice.season < kBeginnerSeasons ? choice.season : 1];
    }
    // Where "Ignore" has no letter of its own the packages of the summer run whatever the
    // season, as they stand in for a missing one.
    run.ignoreSeason = ignore && choice.ignoreHasLetter;
    run.terrain = choice.terrain;
    run.unloadSkins = choice.unloadSkins;
    std::vector<folders::GupStep> steps = folders::planGupRun(packages, run);
    // The panel runs no common packages: drop them and the restore of the code after them.
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        if (it->kind == folders::GupStep::Kind::RestoreCode) {
            steps.erase(steps.begin(), it + 1);
            break;
        }
    }
    return steps;
}

std::string gupContentsText(std::string_view bytes) {
    std::string text;
    for (const std::string& item : folders::readScriptItems(bytes)) {
        text += folders::scriptEntry(item) + "\r\n";
    }
    return text;
}

}  // namespace zek::campaign
