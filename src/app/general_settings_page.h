#pragma once

#include <memory>

#include "core/key_control_choice.h"
#include "core/main_window.h"
#include "core/music_option_buttons.h"
#include "core/online_code.h"
#include "core/page.h"
#include "core/program.h"

namespace zek::app {

/// "General Settings": interface level, key controls, the game's options, online code entry.
/// It provides the online codes, the key-control choice and the music-set buttons as ports.
class GeneralSettingsPage : public core::Page,
                            public core::OnlineCode,
                            public core::KeyControlChoice,
                            public core::MusicOptionButtons {
  public:
    GeneralSettingsPage(core::MainWindow& window, core::PagePlace place);

    // core::OnlineCode
    platform::TextBox& handedGupCode() override { return Text6; }
    platform::CommandButton& doTheGups() override { return Command21; }
    platform::TextBox& handedAiCode() override { return Text7; }
    platform::CommandButton& doTheAis() override { return Command20; }
    platform::Label* clipboardNumber() override {
        return onlineCode ? &onlineCode->Label38 : nullptr;
    }
    platform::CommandButton* autoSetUp() override {
        return onlineCode ? &onlineCode->Command23 : nullptr;
    }
    platform::OptionButton* season(int index) override {
        return onlineCode && onlineCode->Option7.has(index) ? &onlineCode->Option7[index] : nullptr;
    }
    platform::CheckBox* associatedSkins() override {
        return onlineCode ? &onlineCode->Check9 : nullptr;
    }
    // core::KeyControlChoice
    platform::OptionButton* line(int index) override {
        return Option13.has(index) ? &Option13[index] : nullptr;
    }
    platform::Label& code() override { return Label40; }
    platform::CheckBox& cheatcheck() override { return Check4; }
    // core::MusicOptionButtons
    platform::ControlArray<platform::OptionButton>& buttons() override {
        return musicSets->Option12;
    }

    Label Label3{window_, "Label3"};  // opens the links browser
    Array<Image> Image1{window_, "Image1"};
    Label Label32{window_, "Label32"};            // credits
    Array<Option> Option10{window_, "Option10"};  // interface level, where the edition has it
    Frame Frame13{window_, "Frame13"};            // "Key Controls (KC)"
    Array<Option> Option13{window_, "Option13"};
    Check Check4{window_, "Check4"};    // "Activate the cheatcheck"
    Label Label40{window_, "Label40"};  // KC code
    Label Label35{window_, "Label35"};  // current ZEK directory
    Label Label19{window_, "Label19"};
    Label Label18{window_, "Label18"};  // description of the hovered key-control line
    Image Image3{window_, "Image3"};
    Label Label20{window_, "Label20"};
    Label Label21{window_, "Label21"};  // the chosen key-control option's caption
    Button IniEdit{window_, "IniEdit"};
    Frame Frame21{window_, "Frame21"};  // the ini editor, "Click to hide"
    Text Text14{window_, "Text14"};
    Button InSaver{window_, "InSaver"};
    Check Check13{window_, "Check13"};     // "Also in ZEK Directory"
    Button Command9{window_, "Command9"};  // "New ZEK Directory"
    Button Command2{window_, "Command2"};  // "Restore my original eaw.ini"
    Frame Frame2{window_, "Frame2"};       // "Screen resolution:"
    Array<Option> Option2{window_, "Option2"};
    Array<Text> ScreenWidth{window_, "ScreenWidth"};
    Frame Frame10{window_, "Frame10"};
    Check Check2{window_, "Check2"};            // "No AIs"
    Check Check1{window_, "Check1"};            // "Start on ground"
    Check Check3{window_, "Check3"};            // "Allow Respawn"
    Array<Option> Option8{window_, "Option8"};  // sync rates
    Frame Frame4{window_, "Frame4"};            // "Extra Squads"
    Array<Option> Option4{window_, "Option4"};
    Frame Frame17{window_, "Frame17"};  // "Set night game (host only)"
    Check Check12{window_, "Check12"};  // "Night"
    /// "Special Online Code Entry", in the editions with the Magic Number.
    struct OnlineCodeEntry {
        explicit OnlineCodeEntry(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Frame Frame12{form_, "Frame12"};
        Label Label36{form_, "Label36"};
        Label Label38{form_, "Label38"};
        Button Command23{form_, "Command23"};     // "Auto Set-up"
        Array<Option> Option7{form_, "Option7"};  // season, where the number carries one
        Label Label37{form_, "Label37"};          // "Associated Skins"
        Check Check9{form_, "Check9"};
    };
    std::unique_ptr<OnlineCodeEntry> onlineCode =
        program().edition().magicNumberForm() == MagicNumberForm::None
            ? nullptr
            : std::make_unique<OnlineCodeEntry>(window_);
    /// The music-set buttons of the editions that switch music sets by option buttons.
    struct MusicSetButtons {
        explicit MusicSetButtons(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Frame Frame12{form_, "Frame12"};
        Array<Option> Option12{form_, "Option12"};
    };
    std::unique_ptr<MusicSetButtons> musicSets =
        program().edition().musicSetForm() == MusicSetForm::OptionButtons
            ? std::make_unique<MusicSetButtons>(window_)
            : nullptr;
    Frame Frame15{window_, "Frame15"};  // "Do Not Delete!", never shown
    Text Text6{window_, "Text6"};
    Button Command21{window_, "Command21"};  // "Do the Gups"
    Text Text7{window_, "Text7"};
    Button Command20{window_, "Command20"};  // "Do the AIs"
};

}  // namespace zek::app
