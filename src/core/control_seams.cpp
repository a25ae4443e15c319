/*
 * Gathers the seams, whose control types differ, into one uniform table that can be walked without
 * knowing those types. Each entry pairs a seam's name and edition test with a lookup function made
 * for its control type. A seam added to the header must be entered here by hand.
 */
#include "core/control_seams.h"

#include <array>

namespace zek::core {

namespace {

template <typename T>
bool holds(const MainWindow& window, std::string_view name) {
    return window.control<T>(name) != nullptr;
}

// Taking the address of holds<T> keeps the type in the function pointer, since SeamCheck itself
// has no T.
template <typename T>
constexpr SeamCheck check(const ControlSeam<T>& seam, std::string_view kind) {
    return {seam.name, kind, seam.reached, &holds<T>};
}

}  // namespace

std::span<const SeamCheck> controlSeams() {
    // Static storage keeps the returned span valid after the call.
    static const std::array kManifest = {
        check(seams::kFmSetFolder, "label"),
        check(seams::kTargetSlot, "label"),
        check(seams::kTargetCode, "label"),
        check(seams::kGameFiles, "file list"),
        check(seams::kLaunchButton, "command button"),
        check(seams::kStartOnGround, "check box"),
        check(seams::kKeyBoxFrame, "frame"),
        check(seams::kKeyBoxCheatcheck, "check box"),
        check(seams::kPreviewPictures[0], "picture"),
        check(seams::kPreviewPictures[1], "picture"),
        check(seams::kPreviewPictures[2], "picture"),
        check(seams::kPreviewPictures[3], "picture"),
        check(seams::kPreviewPictures[4], "picture"),
        check(seams::kPreviewPictures[5], "picture"),
        check(seams::kPreviewPictures[6], "picture"),
        check(seams::kPreviewPictures[7], "picture"),
        check(seams::kPreviewPictures[8], "picture"),
    };
    return kManifest;
}

}  // namespace zek::core
