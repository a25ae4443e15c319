/*
 * Patches images in memory and touches no file. Applying and taking off both parse the LDR bytes,
 * change their own copy of the image and return it, or return an error naming the file.
 * planForgetAll runs the take-off for one source after another on a single image and collects the
 * entries that fail.
 */
#include "campaign/ldr_patching.h"

#include "folders/ldr_file.h"

namespace zek::campaign {

namespace {

platform::Error refused(std::string_view ldrName, const platform::Error& reason) {
    return platform::fail("The patch file \"" + std::string(ldrName) +
                          "\" cannot be used: " + reason.message + ".");
}

}  // namespace

platform::Result<std::string> withLdrApplied(std::string_view ldrBytes, std::string exe,
                                             std::string_view ldrName) {
    auto ldr = folders::parseLdr(ldrBytes);
    if (!ldr) {
        return refused(ldrName, ldr.error());
    }
    // exe was taken by value, so a refusal drops this copy together with anything already written
    // into it.
    if (auto applied = folders::applyLdr(*ldr, exe); !applied) {
        return refused(ldrName, applied.error());
    }
    return exe;
}

platform::Result<std::string> withLdrTakenOff(std::string_view ldrBytes, std::string exe,
                                              std::string_view pristine, std::string_view ldrName) {
    auto ldr = folders::parseLdr(ldrBytes);
    if (!ldr) {
        return refused(ldrName, ldr.error());
    }
    if (auto undone = folders::undoLdr(*ldr, exe, pristine); !undone) {
        return refused(ldrName, undone.error());
    }
    return exe;
}

ForgetPlan planForgetAll(const std::vector<AppliedLdrSource>& sources, std::string exe,
                         std::string_view pristine) {
    ForgetPlan plan;
    for (const AppliedLdrSource& source : sources) {
        if (!source.bytes) {
            // The false asks for no duplicate check, so an entry listed twice that fails twice is
            // kept twice.
            plan.kept.add(source.entry, false);
            plan.problems.push_back(
                "The patch file \"" + source.entry +
                "\" stays listed as applied: " + source.bytes.error().describe());
            continue;
        }
        // exe is copied here, not moved: if this entry is refused, the image with the earlier
        // entries put back is still needed for the next one.
        auto restored = withLdrTakenOff(*source.bytes, exe, pristine, source.entry);
        if (!restored) {
            plan.kept.add(source.entry, false);
            plan.problems.push_back(restored.error().describe() + " It stays listed as applied.");
            continue;
        }
        exe = std::move(*restored);
    }
    plan.exe = std::move(exe);
    return plan;
}

}  // namespace zek::campaign
