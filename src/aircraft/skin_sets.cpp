/*
 * Works out the two folder renames that exchange the active skin set for another, or the reason to
 * refuse, without touching a folder itself.
 */
#include "aircraft/skin_sets.h"

#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

constexpr std::string_view kActiveFolder = "Skinfolder";

}  // namespace

SkinSetSwitch planSkinSetSwitch(std::string_view current, std::string_view chosen) {
    SkinSetSwitch plan;
    if (current.empty()) {
        plan.refusal =
            "The skin set now in Skinfolder has no name: every set that Skins.ini lists has a "
            "folder of its own. Add a line naming the active set to Skins.ini, then switch.";
        return plan;
    }
    for (std::string_view name : {current, chosen}) {
        if (platform::equalsNoCase(name, kActiveFolder)) {
            plan.refusal = "\"" + std::string(name) +
                           "\" cannot be the name of a skin set: the active set's folder "
                           "has that name. Rename it in Skins.ini.";
            return plan;
        }
    }
    // Both fields stay empty here, which tells the caller that there is nothing to do.
    if (platform::equalsNoCase(current, chosen)) {
        return plan;
    }
    // The order matters, since Skinfolder must be vacated before the chosen set can take the name.
    // Going from "Desert" to "Winter", Skinfolder becomes Desert, then Winter becomes Skinfolder.
    plan.renames = {{std::string(kActiveFolder), std::string(current)},
                    {std::string(chosen), std::string(kActiveFolder)}};
    return plan;
}

}  // namespace zek::aircraft
