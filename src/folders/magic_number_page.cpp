#include "folders/magic_number_page.h"

#include "core/program.h"
#include "folders/gup_packages.h"
#include "folders/script_files.h"
#include "platform/files/listing.h"

namespace zek::folders {

MagicNumberPart::MagicNumberPart(core::MainWindow& window, ScriptsPage& page)
    : core::Behaviour(window),
      page_(page),
      panel_(*page.magicNumber),
      options_(MagicNumberOptions::of(window.program().edition())) {
    panel_.Command22.onClick = [this] { MakeMagicNumber(); };
    panel_.ClipClear.onClick = [this] { program().desktop().clearClipboard(); };
    if (auto* autoSetUp = named<platform::CommandButton>("Command23")) {
        autoSetUp->onClick = [this] { AutoSetUp(); };
    }
    if (auto* clipboardNumber = named<platform::Label>("Label38")) {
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
        platform::OptionButton* entry = option("Option7", i);
        if (entry == nullptr || !page.Option9.has(i)) {
            continue;
        }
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
        if (platform::OptionButton* entry = option("Option7", i); entry != nullptr) {
            entry->setValue(page_.Option9[i].value());
        }
    };
}

platform::OptionButton* MagicNumberPart::option(const char* array, int index) const {
    return named<platform::OptionButton>(std::string(array) + "(" + std::to_string(index) + ")");
}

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
    while (platform::OptionButton* entry = option("Option13", lines)) {
        if (!entry->enabled()) {
            break;
        }
        ++lines;
    }
    return lines;
}

void MagicNumberPart::press(const char* button) {
    if (auto* hidden = named<platform::CommandButton>(button);
        hidden != nullptr && hidden->onClick) {
        hidden->onClick();
    }
}

void MagicNumberPart::MakeMagicNumber() {
    MagicNumberInputs inputs;
    inputs.current = panel_.Text8.text();
    if (page_.missionMaker) {
        inputs.aiCode = page_.missionMaker->Text4.text();
    }
    if (auto* kcCode = named<platform::Label>("Label40")) {
        inputs.kcCode = kcCode->caption();
    }
    inputs.seasonIndex = selectedSeason();
    if (panel_.NumberCodes) {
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
    if (made.keptTail) {
        press("Command18");  // ApplyAICode, which writes the mission files
        press("Command17");  // and once more, as the maker always does
    }
    desktop.clearClipboard();
    desktop.setClipboardText(made.number);
    if (auto* clipboardNumber = named<platform::Label>("Label38")) {
        clipboardNumber->setCaption(desktop.clipboardText());
    }
    if (!made.keptTail) {
        if (auto* gupCode = named<platform::TextBox>("Text6");
            gupCode && !made.parts.gupCode.empty()) {
            gupCode->setText(made.parts.gupCode);
        }
        if (auto* aiCode = named<platform::TextBox>("Text7");
            aiCode && !made.parts.aiCode.empty()) {
            aiCode->setText(made.parts.aiCode);
            press("Command20");  // "Do the AIs"
        }
    }
    window_.WriteFoldersLoaded();
}

void MagicNumberPart::AutoSetUp() {
    platform::Desktop& desktop = program().desktop();
    const std::string number = desktop.clipboardText();
    // The clipboard may have changed since the pointer passed over the number: it is checked
    // again in full, and a number that does not fit this collection changes nothing.
    AutoSetUpLimits limits;
    limits.keyControlLines = keyControlLines();
    limits.planeCount = page_.missionMaker ? page_.missionMaker->List6.listCount() : 0;
    const ScriptListView packages =
        packageRunView(program().state().ZEKDir, ScriptOptions::of(program().edition()));
    limits.gupPackages = platform::listFiles(packages.folder, packages.pattern);
    auto plan = planAutoSetUp(number, limits, options_);
    if (!plan) {
        program().warn(plan.error().describe());
        return;
    }
    if (auto* clipboardNumber = named<platform::Label>("Label38")) {
        clipboardNumber->setCaption(number);
    }
    panel_.Text8.setText(number);
    if (plan->season) {
        if (platform::OptionButton* season = option("Option7", *plan->season)) {
            season->setValue(true);
        }
    }
    const std::string caption = window_.caption();
    window_.setCaption(std::string(kGupRunCaption));
    if (!plan->gupCode.empty()) {
        if (plan->reset) {
            window_.ResetAll();
        }
        if (auto* gupCode = named<platform::TextBox>("Text6")) {
            gupCode->setText(plan->gupCode);
            press("Command21");  // "Do the Gups"
        }
    }
    if (!plan->aiCode.empty()) {
        if (auto* aiCode = named<platform::TextBox>("Text7")) {
            aiCode->setText(plan->aiCode);
            press("Command20");  // "Do the AIs"
        }
    }
    if (plan->keyControl > 0) {
        if (platform::OptionButton* line = option("Option13", plan->keyControl - 1)) {
            line->setValue(true);
        }
        if (auto* cheatcheck = named<platform::CheckBox>("Check4")) {
            cheatcheck->setValue(1);
        }
    }
    window_.setCaption(caption);
    panel_.Text8.setText(number);
}

void MagicNumberPart::CheckClipboardNumber() {
    auto* clipboardNumber = named<platform::Label>("Label38");
    auto* autoSetUp = named<platform::CommandButton>("Command23");
    if (clipboardNumber == nullptr || autoSetUp == nullptr) {
        return;
    }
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
