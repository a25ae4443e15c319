/*
 * Connects the Magic Number controls on the host's panel and in the guest's online code entry to
 * the functions that make, check and plan a number. For the host, MakeMagicNumber gathers boxes,
 * options and label, then puts the result into Text8 and the clipboard. For the guest,
 * CheckClipboardNumber decides whether the set-up button is enabled, and AutoSetUp turns the
 * clipboard's text into a plan before it touches a control. Mission files and GUP packages are
 * handled by pressing other parts' buttons, so those handlers must be installed by then. Either
 * port may be null, and the uses here are guarded for that.
 */
#include "folders/magic_number_page.h"

#include "core/program.h"
#include "folders/gup_packages.h"
#include "folders/script_files.h"
#include "platform/files/listing.h"

namespace zek::folders {

// The page must already have its Magic Number panel, since panel_ is bound to it here. The options
// and both ports are fetched once, so a port that the window gains later is not noticed.
MagicNumberPart::MagicNumberPart(core::MainWindow& window, ScriptsPage& page)
    : core::Behaviour(window),
      page_(page),
      panel_(*page.magicNumber),
      options_(MagicNumberOptions::of(window.program().edition())),
      online_(window.port<core::OnlineCode>()),
      keys_(window.port<core::KeyControlChoice>()) {
    panel_.Command22.onClick = [this] { MakeMagicNumber(); };
    panel_.ClipClear.onClick = [this] { program().desktop().clearClipboard(); };
    if (auto* autoSetUp = online_ != nullptr ? online_->autoSetUp() : nullptr) {
        autoSetUp->onClick = [this] { AutoSetUp(); };
    }
    if (auto* clipboardNumber = online_ != nullptr ? online_->clipboardNumber() : nullptr) {
        clipboardNumber->onMouseMove = [this](int, int, int, int) { CheckClipboardNumber(); };
        if (program().edition().hasMagicNumberPaste()) {
            // Pressing any button on the number pastes the clipboard's text, whatever it is;
            // the next move over it checks it again.
            clipboardNumber->onMouseDown = [this, clipboardNumber](int, int, int, int) {
                clipboardNumber->setCaption(program().desktop().clipboardText());
            };
        }
    }
    // The season of the online code and the host's GUP season are one choice in two places.
    for (int i = 0; i < 4; ++i) {
        platform::OptionButton* entry = entrySeason(i);
        if (entry == nullptr || !page.Option9.has(i)) {
            continue;
        }
        // Assigning onClick replaces the handler, so the one already installed is kept and run
        // first. A handler that another part assigns after this would drop the mirroring.
        auto before = entry->onClick;
        entry->onClick = [this, before, entry, i] {
            if (before) {
                before();
            }
            if (window_.FormReady) {
                page_.Option9[i].setValue(entry->value());
            }
        };
    }
    page.Option9.onClick = [this](int i) {
        if (!window_.FormReady) {
            return;  // start-up, a reset and the loaded-state writer set both themselves
        }
        if (platform::OptionButton* entry = entrySeason(i); entry != nullptr) {
            entry->setValue(page_.Option9[i].value());
        }
    };
}

platform::OptionButton* MagicNumberPart::entrySeason(int index) const {
    return online_ != nullptr ? online_->season(index) : nullptr;
}

// The lowest selected index wins. With no option selected the -1 falls under seasonLetter's
// "anything else" and stands for "I".
int MagicNumberPart::selectedSeason() const {
    for (int i = 0; i < 4; ++i) {
        if (page_.Option9.has(i) && page_.Option9[i].value()) {
            return i;
        }
    }
    return -1;
}

int MagicNumberPart::keyControlLines() const {
    // The start-up offers one enabled option per line of KC.
    int lines = 0;
    // Counting stops at the first missing or disabled option. With options 0 to 4 enabled and 5
    // disabled the result is 5, so key controls 1 to 5 can be planned; without the key-control
    // choice it is 0.
    while (platform::OptionButton* entry = keys_ != nullptr ? keys_->line(lines) : nullptr) {
        if (!entry->enabled()) {
            break;
        }
        ++lines;
    }
    return lines;
}

// Calls the handler directly and does not look at the button's enabled state; a button without a
// handler is passed over silently.
void MagicNumberPart::press(platform::CommandButton* button) {
    if (button != nullptr && button->onClick) {
        button->onClick();
    }
}

// A missing mission maker or key-control choice leaves its code empty, and a panel without
// NumberCodes keeps CodeChoice::Both.
void MagicNumberPart::MakeMagicNumber() {
    MagicNumberInputs inputs;
    inputs.current = panel_.Text8.text();
    if (page_.missionMaker) {
        inputs.aiCode = page_.missionMaker->Text4.text();
    }
    if (keys_ != nullptr) {
        inputs.kcCode = keys_->code().caption();
    }
    inputs.seasonIndex = selectedSeason();
    if (panel_.NumberCodes) {
        // Entry i belongs to option i of NumberCodes, so the two orders must be changed together.
        const CodeChoice choices[] = {CodeChoice::Both, CodeChoice::GupCodeOnly,
                                      CodeChoice::AiCodeOnly};
        for (int i = 0; i < 3; ++i) {
            if ((*panel_.NumberCodes)[i].value()) {
                inputs.choice = choices[i];
            }
        }
    }
    const MadeMagicNumber made = makeMagicNumber(inputs, options_);

    platform::Desktop& desktop = program().desktop();
    panel_.Text8.setText(made.number);
    // With "01020304123405S" in the box and "05060708" in Text4 the number becomes
    // "05060708123405S". The GUP code, KC code and season are as before, so only the mission files
    // have to follow.
    if (made.keptTail) {
        if (page_.missionMaker) {
            press(&page_.missionMaker->Command18);  // ApplyAICode, which writes the mission files
            press(&page_.missionMaker->Command17);  // and once more, as the maker always does
        }
    }
    desktop.clearClipboard();
    desktop.setClipboardText(made.number);
    if (auto* clipboardNumber = online_ != nullptr ? online_->clipboardNumber() : nullptr) {
        // The caption is read back from the clipboard, so it shows what the clipboard holds rather
        // than what was meant to go there.
        clipboardNumber->setCaption(desktop.clipboardText());
    }
    if (!made.keptTail && online_ != nullptr) {
        if (!made.parts.gupCode.empty()) {
            // The host's GUP code is only filled in here; doTheGups is pressed in AutoSetUp alone.
            online_->handedGupCode().setText(made.parts.gupCode);
        }
        if (!made.parts.aiCode.empty()) {
            // The text has to be in place before the press, because MissionPart::DoTheAIs reads
            // its code from this box.
            online_->handedAiCode().setText(made.parts.aiCode);
            press(&online_->doTheAis());
        }
    }
    window_.WriteFoldersLoaded();
}

void MagicNumberPart::AutoSetUp() {
    platform::Desktop& desktop = program().desktop();
    // One copy of the text serves the check, the caption and Text8, so a clipboard change during
    // the run has no effect on it.
    const std::string number = desktop.clipboardText();
    // The clipboard may have changed since the pointer passed over the number: it is checked
    // again in full, and a number that does not fit this collection changes nothing.
    AutoSetUpLimits limits;
    limits.keyControlLines = keyControlLines();
    // The AI code is checked against List6 as it is filled at this moment; without a mission maker
    // the count is 0.
    limits.planeCount = page_.missionMaker ? page_.missionMaker->List6.listCount() : 0;
    const ScriptListView packages =
        packageRunView(program().state().ZEKDir, ScriptOptions::of(program().edition()));
    limits.gupPackages = platform::listFiles(packages.folder, packages.pattern);
    auto plan = planAutoSetUp(number, limits, options_);
    // This is the last point where the number can be turned down. Everything above only reads, and
    // the steps below are not rolled back.
    if (!plan) {
        program().warn(plan.error().describe());
        return;
    }
    if (auto* clipboardNumber = online_ != nullptr ? online_->clipboardNumber() : nullptr) {
        clipboardNumber->setCaption(number);
    }
    panel_.Text8.setText(number);
    if (plan->season) {
        if (platform::OptionButton* season = entrySeason(*plan->season)) {
            season->setValue(true);
        }
    }
    const std::string caption = window_.caption();
    window_.setCaption(std::string(kGupRunCaption));
    if (!plan->gupCode.empty()) {
        // The reset empties the game folder, so it must come before the packages are loaded, or it
        // would take them away again.
        if (plan->reset) {
            window_.ResetAll();
        }
        if (online_ != nullptr) {
            online_->handedGupCode().setText(plan->gupCode);
            press(&online_->doTheGups());
        }
    }
    // DoTheAIs writes the mission files into the game folder, so this also has to follow the
    // reset.
    if (!plan->aiCode.empty() && online_ != nullptr) {
        online_->handedAiCode().setText(plan->aiCode);
        press(&online_->doTheAis());
    }
    if (plan->keyControl > 0 && keys_ != nullptr) {
        // Key control counts from 1 and the lines from 0: a number ending in "05S" selects
        // line(4).
        if (platform::OptionButton* line = keys_->line(plan->keyControl - 1)) {
            line->setValue(true);
        }
        keys_->cheatcheck().setValue(1);
    }
    window_.setCaption(caption);
    // Set a second time so that the box ends up with the number whatever the steps in between left
    // there.
    panel_.Text8.setText(number);
}

void MagicNumberPart::CheckClipboardNumber() {
    auto* clipboardNumber = online_ != nullptr ? online_->clipboardNumber() : nullptr;
    auto* autoSetUp = online_ != nullptr ? online_->autoSetUp() : nullptr;
    if (clipboardNumber == nullptr || autoSetUp == nullptr) {
        return;
    }
    // Caption and button are cleared first, so the early return for an unusable text leaves the
    // set-up disabled. Only the form is checked here: an enabled button can still end in a refusal
    // by planAutoSetUp, which also knows the limits.
    clipboardNumber->setCaption("");
    autoSetUp->setEnabled(false);
    const std::string text = program().desktop().clipboardText();
    if (!isUsableClipboardNumber(text, options_.form)) {
        return;
    }
    clipboardNumber->setCaption(text);
    autoSetUp->setEnabled(true);
}

}  // namespace zek::folders
