/*
 * Works out which GUP packages a code calls for, by comparing the first characters of file names
 * with prefixes built from the two halves of the code. It runs nothing itself: planGupRun returns
 * an ordered list of steps for the caller to carry out, and missingGupPackages applies the same
 * three-character test to report gaps.
 */
#include "folders/gup_packages.h"

#include <algorithm>

#include "platform/text/basic.h"

namespace zek::folders {

namespace {

using platform::Left;
using platform::Mid;
using platform::Right;

bool anyBegins(const std::vector<std::string>& packages, const std::string& prefix) {
    return std::any_of(packages.begin(), packages.end(),
                       [&](const std::string& name) { return Left(name, 4) == prefix; });
}

bool anyRuns(const std::vector<std::string>& packages, const std::string& prefix) {
    return std::any_of(packages.begin(), packages.end(), [&](const std::string& name) {
        return name.size() > 2 && Left(name, 3) == prefix;
    });
}

}  // namespace

// Positions count from 1. From code "0512", a click on "P34.gup" gives "0534" and a click on
// "M07.gup" gives "0712".
std::string gupCodeAfterPreview(std::string_view code, std::string_view fileName) {
    if (fileName.starts_with('P')) {
        return Left(code, 2) + Mid(fileName, 2, 2);
    }
    if (fileName.starts_with('M')) {
        return Mid(fileName, 2, 2) + Right(code, 2);
    }
    return std::string(code);
}

std::vector<GupStep> planGupRun(const std::vector<std::string>& packages, const GupRun& run) {
    using Kind = GupStep::Kind;
    std::vector<GupStep> steps;
    for (const std::string& name : packages) {
        if (name.size() > 2 && name.starts_with("PXX")) {
            steps.push_back({Kind::RunPackage, name});
        }
    }
    steps.push_back({Kind::RestoreCode, {}});

    const std::string first = Left(run.code, 2);
    const std::string last = Right(run.code, 2);
    const std::string letter = run.season ? std::string(1, *run.season) : std::string();
    const std::string m = "M" + first;
    const std::string p = "P" + last;
    std::string s = "S" + last + letter;
    std::string t = run.terrain ? "T" + last + letter : std::string();
    // Season and terrain fall back separately, so a winter season package can be paired with
    // summer terrain. With no season letter the prefix has three characters, which a
    // four-character comparison does not match for a normal file name; that is how "Ignore"
    // reaches the summer packages.
    if (!anyBegins(packages, s)) {
        s = "S" + last + "S";
    }
    if (!t.empty() && !anyBegins(packages, t)) {
        t = "T" + last + "S";
    }

    bool terrain = run.terrain;
    for (const std::string& name : packages) {
        if (name.size() <= 2) {
            continue;
        }
        if (Left(name, 3) == m) {
            // For code "0512" this is "M05s.gup" as against "M05.gup". Clearing the local flag
            // affects names later in the list; a terrain package listed earlier already has its
            // step.
            if (Mid(name, 4, 1) == "s") {
                terrain = false;
                steps.push_back({Kind::UntickTerrain, {}});
            }
            steps.push_back({Kind::RunPackage, name});
        } else if (Left(name, 3) == p) {
            steps.push_back({Kind::RunPackage, name});
        } else if (Left(name, 4) == s) {
            if (run.unloadSkins) {
                steps.push_back({Kind::UnloadSkins, {}});
            }
            if (!run.ignoreSeason) {
                steps.push_back({Kind::RunPackage, name});
            }
        } else if (terrain && Left(name, 4) == t && !run.ignoreSeason) {
            steps.push_back({Kind::RunPackage, name});
        }
    }
    return steps;
}

std::vector<std::string> missingGupPackages(const std::vector<std::string>& packages,
                                            std::string_view code) {
    std::vector<std::string> missing;
    for (const std::string& prefix : {"M" + Left(code, 2), "P" + Right(code, 2)}) {
        if (!anyRuns(packages, prefix)) {
            missing.push_back(prefix);
        }
    }
    return missing;
}

}  // namespace zek::folders
