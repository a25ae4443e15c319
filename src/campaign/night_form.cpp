/*
 * Builds the night switch window and the main window's button that opens it. Each option button
 * stands for the entry of kNightVersions with the same index, and that index is how the choice
 * reaches the code that writes the bytes. Both command buttons end in writeNight and differ only
 * in the flag they pass.
 */
#include "campaign/night_form.h"

#include <string>

#include "campaign/exe_patch_files.h"
#include "campaign/night_switch.h"
#include "core/control_seams.h"
#include "core/main_window.h"
#include "core/page_layout.h"
#include "platform/files/paths.h"

namespace zek::campaign {

NightForm::NightForm(core::Program& program)
    : platform::Form(program, "niteform"), program_(program) {
    setCaption("Bix's nightpatch");
    setFrame({.closeBox = true,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = false,
              .showInTaskbar = true});
    move(0, 0, 3240, 3615);

    // The window keeps its outer size; the frame fills its inner area with the same margin
    // all round, and the versions and buttons stand closer so that all of them fit in it.
    constexpr int kMargin = 120;
    // Needs the window's frame style and size set above, since the inner width and height are read
    // here.
    NPframe.move(kMargin, kMargin, scaleWidth() - 2 * kMargin, scaleHeight() - 2 * kMargin);
    NPframe.setCaption("Nightswitch");
    for (int i = 0; i < static_cast<int>(kNightVersions.size()); ++i) {
        platform::OptionButton& option = niteopt.add(i);
        option.placeIn(NPframe);
        option.move(240, 300 + 300 * i, 2535, 255);
        option.setCaption(std::string(kNightVersions[static_cast<std::size_t>(i)].caption));
    }
    // Gives the window a selected version from the start, the same one writeNight falls back on.
    niteopt[0].setValue(true);
    const int buttonHeight = 495;
    // The buttons are placed from the bottom up. In a frame 3000 high the day button starts at
    // 2385 and the night button at 1710, which leaves 180 between them.
    const int dayTop = NPframe.height() - kMargin - buttonHeight;
    nitebut.placeIn(NPframe);
    nitebut.move(360, dayTop - 180 - buttonHeight, 2385, buttonHeight);
    nitebut.setCaption("Day ==> Night");
    daybut.placeIn(NPframe);
    daybut.move(360, dayTop, 2385, buttonHeight);
    daybut.setCaption("Reset to normal");

    onLoad = [this] {
        // Centres the window across the screen: at a screen width of 15360 and a window width of
        // 3240 the left edge is 6060. The top is fixed.
        setLeft((program_.desktop().screenWidthTwips() - width()) / 2);
        setTop(2000);
    };
    nitebut.onClick = [this] { SetNightPatch(); };
    daybut.onClick = [this] { ResetNightPatch(); };
}

void NightForm::writeNight(bool night) {
    // Stays 0 when no option is selected.
    std::size_t version = 0;
    for (int i = 0; i < niteopt.count(); ++i) {
        if (niteopt[i].value()) {
            version = static_cast<std::size_t>(i);
        }
    }
    // Set before the write, so it holds the offset of the last attempt even when that attempt
    // fails.
    nightOffset_ = static_cast<long long>(kNightVersions[version].offset);
    const platform::Status written =
        writeNightBytes(platform::joinPath(program_.state().EAWDir, "eaw.exe"), version, night);
    if (!written) {
        program_.warn(std::string(night ? "Night" : "Day") + " was not set in eaw.exe." + "\r\n" +
                      written.error().describe());
    }
}

void NightForm::SetNightPatch() {
    writeNight(true);
}

void NightForm::ResetNightPatch() {
    writeNight(false);
}

NightButtonPage::NightButtonPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window) {
    using namespace core::layout;
    Command14.setCaption(std::string(program().edition().nightSwitchButton()));
    // A negative tab means the command row. With the launch button at 5000 this one starts at 3530
    // and ends at 4940, 60 short of it; if no launch button is found, it is not placed here at
    // all.
    if (where.tab >= 0) {
        placeOnPage(Command14, SSTab1, where.tab, kPageLeft + 240, kPageTop + 240, 2400, 375);
    } else if (auto* launch = core::reach(window, core::seams::kLaunchButton)) {
        // In the command row, left of the launch button.
        place(Command14, nullptr, launch->left() - 60 - 1410, launch->top(), 1410,
              launch->height());
    }
    Command14.onClick = [this] { ShowNightSwitch(); };
}

void NightButtonPage::ShowNightSwitch() {
    program().form<NightForm>("niteform").show();
}

}  // namespace zek::campaign
