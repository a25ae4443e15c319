/*
 * Offers the music folders as option buttons and turns a click into a folder swap. The constructor
 * takes over the settings page's buttons or builds its own, then hooks up the handlers.
 * FillMusicOptions writes folder names into the captions, and the click and mouse handlers read
 * them back to build paths, so the caption is what ties a button to its folder.
 */
#include "campaign/music_options_part.h"

#include <string>

#include "campaign/music_options.h"
#include "core/music_option_buttons.h"
#include "core/music_set_rules.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_swap.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::campaign {

namespace {

constexpr std::int64_t kFrameColour = platform::rgb(0xFF, 0xE0, 0xC0);

}  // namespace

struct MusicOptionsPart::OwnButtons {
    explicit OwnButtons(platform::Form& form) : form_(form) {}
    // Declared before the controls, because members are initialised in order and each control is
    // built from form_.
    platform::Form& form_;
    platform::Frame MusicFrame{form_, "MusicFrame"};
    platform::ControlArray<platform::OptionButton> Option12{form_, "Option12"};
};

MusicOptionsPart::MusicOptionsPart(core::MainWindow& window) : core::Behaviour(window) {
    using namespace core::layout;
    // General Settings holds the buttons in the editions that switch the sets so; elsewhere the
    // part makes its own.
    auto* shared = window.port<core::MusicOptionButtons>();
    if (shared == nullptr || !shared->buttons().has(0)) {
        own_ = std::make_unique<OwnButtons>(window);
        // Below the key controls of the "General" tab.
        placeOnPage(own_->MusicFrame, window_.SSTab1, 0, kPageLeft, 4620, 4815, 1215);
        own_->MusicFrame.setBackColor(kFrameColour);
        for (int i = 0; i < static_cast<int>(kMusicOptionCount); ++i) {
            platform::OptionButton& option = own_->Option12.add(i);
            // Buttons 0 to 2 form the left column at tops 420, 675 and 930; 3 to 6 form the right
            // one from 165 to 930, so both end on the same row.
            const bool left = i < 3;
            place(option, &own_->MusicFrame, left ? 570 : 2460,
                  left ? 420 + 255 * i : 165 + 255 * (i - 3), 1635, 195);
            option.setBackColor(kFrameColour);
            // Stays hidden until FillMusicOptions finds a folder for it.
            option.setVisible(false);
        }
    }
    platform::ControlArray<platform::OptionButton>& options =
        own_ ? own_->Option12 : shared->buttons();
    for (int i = 0; i < static_cast<int>(kMusicOptionCount); ++i) {
        // Stopping at the first gap keeps positions in buttons_ equal to the control indexes that
        // the handlers capture.
        if (!options.has(i)) {
            break;
        }
        platform::OptionButton* option = &options[i];
        buttons_.push_back(option);
        option->onClick = [this, i] { SwitchMusicOption(i); };
        option->onMouseMove = [this, i] { ShowMusicName(i); };
    }
    frame_ = buttons_.empty() ? nullptr : buttons_.front()->container();
    if (frame_ != nullptr) {
        // Moving from a button onto the frame clears the name that ShowMusicName put there.
        frame_->onMouseMove = [this] { frame_->setCaption(""); };
    }
}

MusicOptionsPart::~MusicOptionsPart() = default;

void MusicOptionsPart::FillMusicOptions() {
    const std::vector<std::string> captions =
        musicOptionCaptions(platform::listFolders(program().state().EAWDir));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // With three captions, buttons 0 to 2 are shown and the rest are emptied and hidden, which
        // also clears names from an earlier fill.
        const bool used = i < captions.size();
        buttons_[i]->setCaption(used ? captions[i] : std::string());
        buttons_[i]->setVisible(used);
    }
}

void MusicOptionsPart::SwitchMusicOption(int index) {
    platform::OptionButton& option = button(index);
    if (!option.value()) {
        return;
    }
    const std::string& eawDir = program().state().EAWDir;
    const core::MusicSwitchPlan plan = core::planMusicTempSwap(
        eawDir, platform::joinPath(eawDir, option.caption()),
        [](const std::string& path) { return platform::folderExists(path); });
    // A refusal is reported and nothing is moved; a plan with neither refusal nor steps passes
    // silently.
    if (!plan.refusal.empty()) {
        program().warn(plan.refusal);
    } else if (!plan.steps.empty()) {
        if (auto swapped = platform::swapFolders(eawDir, core::kMusicSwitch, plan.steps);
            !swapped) {
            program().warn("The music set could not be switched.\r\n" + swapped.error().describe());
        }
    }
    // Reached after a swap, a refusal and a failure alike, so the button never stays selected.
    option.setValue(false);
}

void MusicOptionsPart::ShowMusicName(int index) {
    const std::string& caption = button(index).caption();
    const std::string folder = platform::joinPath(program().state().EAWDir, caption);
    const std::string musicTxt = platform::joinPath(folder, "music.txt");
    // An empty caption marks a button without a folder, whose path would not name a music set.
    if (caption.empty() || frame_ == nullptr || !program().CheckFileExists(musicTxt)) {
        return;
    }
    auto lines = platform::readLines(musicTxt);
    // An unreadable or empty music.txt leaves the frame's caption as it was.
    if (lines && !lines->empty()) {
        frame_->setCaption(lines->front());
    }
}

}  // namespace zek::campaign
