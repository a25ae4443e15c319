#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/page.h"
#include "core/program.h"

namespace zek::folders {

/// "Autoscripts and Convoys": scripts, GUP packages, Magic Number, convoys, mission files.
class ScriptsPage : public core::Page {
  public:
    ScriptsPage(core::MainWindow& window, core::PagePlace place);

    Frame Frame3{window_, "Frame3"};
    FileList File10{window_, "File10"};
    Array<Option> Option5{window_, "Option5"};
    Button Command4{window_, "Command4"};
    Label Label13{window_, "Label13"};
    List List2{window_, "List2"};
    Button Command6{window_, "Command6"};
    Frame Frame16{window_, "Frame16"};  // "Host Gup Settings"
    Check Check8{window_, "Check8"};
    Text Text5{window_, "Text5"};
    Button Command19{window_, "Command19"};
    Array<Option> Option9{window_, "Option9"};
    Check Check10{window_, "Check10"};
    Check Check11{window_, "Check11"};
    Frame Frame8{window_, "Frame8"};  // "Save your AutoScript"
    Array<Label> Label5{window_, "Label5"};
    Text Text1{window_, "Text1"};
    Button Command7{window_, "Command7"};
    Text Text2{window_, "Text2"};
    /// The boxes "AI" and "KC" of the save panel, in the edition whose scripts keep the AI code
    /// and the key-control selection.
    struct ScriptExtrasBoxes {
        explicit ScriptExtrasBoxes(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Check SaveAI{form_, "SaveAI"};
        Check SaveKC{form_, "SaveKC"};
    };
    std::unique_ptr<ScriptExtrasBoxes> scriptExtras =
        program().edition().autoScriptKeepsAiAndKc() ? std::make_unique<ScriptExtrasBoxes>(window_)
                                                     : nullptr;
    /// "Make the Magic Number!", in the editions with the Magic Number.
    struct MagicNumberPanel {
        MagicNumberPanel(platform::Form& form, bool choosesCodes)
            : form_(form),
              NumberCodes(choosesCodes ? std::make_unique<Array<Option>>(form, "NumberCodes")
                                       : nullptr) {}
        platform::Form& form_;
        Frame Frame14{form_, "Frame14"};
        Text Text8{form_, "Text8"};
        Button Command22{form_, "Command22"};
        Button ClipClear{form_, "ClipClear"};
        Button Command10{form_, "Command10"};
        /// "Both", "Gup Code only", "AI Code only": what the first online edition's number holds.
        std::unique_ptr<Array<Option>> NumberCodes;
    };
    std::unique_ptr<MagicNumberPanel> magicNumber =
        program().edition().magicNumberForm() == MagicNumberForm::None
            ? nullptr
            : std::make_unique<MagicNumberPanel>(
                  window_, program().edition().magicNumberForm() == MagicNumberForm::V08);
    /// "Set convoy sizes", in the editions with convoys.
    struct ConvoyPanel {
        explicit ConvoyPanel(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Frame Frame20{form_, "Frame20"};
        Label Label41{form_, "Label41"};
        Label Label54{form_, "Label54"};
        Label Label55{form_, "Label55"};
        Text Text12{form_, "Text12"};
        Text Text13{form_, "Text13"};
        Text Text15{form_, "Text15"};
        Label Label56{form_, "Label56"};
        Label Label57{form_, "Label57"};
        Label Label58{form_, "Label58"};
    };
    std::unique_ptr<ConvoyPanel> convoys =
        program().edition().hasConvoys() ? std::make_unique<ConvoyPanel>(window_) : nullptr;
    /// The second reset button of the grid editions up to May 2005 (there "Command11" is the
    /// command row's hidden "VUX msn" and "Command10" the Magic Number's "Show Magic Log").
    struct SecondReset {
        explicit SecondReset(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Button ResetCompletely2{form_, "ResetCompletely2"};
    };
    std::unique_ptr<SecondReset> secondReset =
        program().edition().resetForm() == ResetForm::Toggles03 ||
                program().edition().resetForm() == ResetForm::MarksAndPattern
            ? std::make_unique<SecondReset>(window_)
            : nullptr;
    Frame Frame7{window_, "Frame7"};  // "MISN File maker for online play"
    List List6{window_, "List6"};
    /// "Update plane list", in the first edition with the mission-file maker.
    std::unique_ptr<Button> UpdatePlaneList =
        program().edition().hasUpdatePlaneListButton()
            ? std::make_unique<Button>(window_, "UpdatePlaneList")
            : nullptr;
    Array<Option> Option3{window_, "Option3"};
    Text Text4{window_, "Text4"};
    Label Label34{window_, "Label34"};
    Array<Label> Label28{window_, "Label28"};
    Grid MISN{window_, "MISN"};
    Button Command17{window_, "Command17"};
    Button Command18{window_, "Command18"};
    Frame Frame18{window_, "Frame18"};  // "Magic number Log"
    Text Text11{window_, "Text11"};
    Button MNLogADD{window_, "MNLogADD"};
    Button MNLogSave{window_, "MNLogSave"};
    Button MNLogHide{window_, "MNLogHide"};
    /// "Read", in the editions whose "Show Magic Log" does not load the log.
    std::unique_ptr<Button> MNLogRead = program().edition().magicLogNeedsReadButton()
                                            ? std::make_unique<Button>(window_, "MNLogRead")
                                            : nullptr;
    Label Label8{window_, "Label8"};
};

}  // namespace zek::folders
