/*
 * Offers the game folder's music sets as option buttons and swaps the chosen one in. A button's
 * caption is its only link to a folder: filling writes the captions, and the click and mouse
 * handlers join them to EAWDir again. FillMusicOptions must therefore run before a button is of
 * use, as the constructor leaves them all hidden.
 */
#include "editions/campaign/music_options_part.h"

#include <string>

#include "app/music_set_rules.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "editions/campaign/music_options.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_swap.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::editions::campaign {

namespace {

constexpr std::int64_t kFrameColour = platform::rgb(0xFF, 0xE0, 0xC0);

}  // namespace

MusicOptionsPart::MusicOptionsPart(core::MainWindow& window) : core::Page(window) {
    using namespace core::layout;
    // Below the key controls of the "General" tab.
    placeOnPage(MusicFrame, SSTab1, 0, kPageLeft, 4620, 4815, 1215);
    MusicFrame.setBackColor(kFrameColour);
    for (int i = 0; i < static_cast<int>(kMusicOptionCount); ++i) {
        Option& option = Option12.add(i);
        // Buttons 0 to 2 form the left column, the rest the right one, which starts a row higher:
        // button 3 is at 165, and button 4 at 420, level with button 0.
        const bool left = i < 3;
        place(option, &MusicFrame, left ? 570 : 2460, left ? 420 + 255 * i : 165 + 255 * (i - 3),
              1635, 195);
        option.setBackColor(kFrameColour);
        option.setVisible(false);
    }
    Option12.onClick = [this](int index) { SwitchMusicOption(index); };
    Option12.onMouseMove = [this](int index) { ShowMusicName(index); };
    MusicFrame.onMouseMove = [this] { MusicFrame.setCaption(""); };
}

void MusicOptionsPart::FillMusicOptions() {
    const std::vector<std::string> captions =
        musicOptionCaptions(platform::listFolders(program().state().EAWDir));
    // Unused buttons lose their caption too, so a repeated fill leaves no old folder name behind.
    for (int i = 0; i < Option12.count(); ++i) {
        const bool used = i < static_cast<int>(captions.size());
        Option12[i].setCaption(used ? captions[static_cast<std::size_t>(i)] : std::string());
        Option12[i].setVisible(used);
    }
}

void MusicOptionsPart::SwitchMusicOption(int index) {
    Option& option = Option12[index];
    if (!option.value()) {
        return;
    }
    const std::string& eawDir = program().state().EAWDir;
    const app::MusicSwitchPlan plan = app::planMusicTempSwap(
        eawDir, platform::joinPath(eawDir, option.caption()),
        [](const std::string& path) { return platform::folderExists(path); });
    // A plan with neither a refusal nor steps changes nothing and gives no message.
    if (!plan.refusal.empty()) {
        program().warn(plan.refusal);
    } else if (!plan.steps.empty()) {
        if (auto swapped = platform::swapFolders(eawDir, app::kMusicSwitch, plan.steps); !swapped) {
            program().warn("The music set could not be switched.\r\n" + swapped.error().describe());
        }
    }
    // Reached after a refusal or a failed swap as well, so a selected button never marks the
    // current set.
    option.setValue(false);
}

void MusicOptionsPart::ShowMusicName(int index) {
    const std::string folder =
        platform::joinPath(program().state().EAWDir, Option12[index].caption());
    const std::string musicTxt = platform::joinPath(folder, "music.txt");
    // With no music.txt, or an empty one, the frame keeps its previous caption until the mouse
    // moves over the frame itself.
    if (Option12[index].caption().empty() || !program().CheckFileExists(musicTxt)) {
        return;
    }
    auto lines = platform::readLines(musicTxt);
    if (lines && !lines->empty()) {
        MusicFrame.setCaption(lines->front());
    }
}

}  // namespace zek::editions::campaign
