#pragma once

#include <memory>

#include "core/host_gup_code.h"
#include "core/main_window.h"
#include "core/online_plane_list.h"
#include "core/page.h"
#include "core/program.h"
#include "core/script_editor.h"
#include "core/script_list.h"

namespace zek::folders {

/// "Autoscripts and Convoys": scripts, GUP packages, Magic Number, convoys, mission files. It
/// provides the script list, the script editor, the host's GUP code and the online plane list
/// as ports.
class ScriptsPage : public core::Page, public core::ScriptList, public core::ScriptEditor {
  public:
    ScriptsPage(core::MainWindow& window, core::PagePlace place);

    // core::ScriptList
    platform::FileListBox& scripts() override { return File10; }
    platform::OptionButton* allFiles() override { return Option5.has(0) ? &Option5[0] : nullptr; }
    // core::ScriptEditor
    platform::Frame& saveFrame() override { return Frame8; }
    platform::Frame* magicNumberFrame() override {
        return magicNumber ? &magicNumber->Frame14 : nullptr;
    }
    platform::TextBox& editor() override { return Text2; }

    Frame Frame3{window_, "Frame3"};
    FileList File10{window_, "File10"};
    /// "All files" and "Gup files": members only in the editions with GUP packages.
    Array<Option> Option5{window_, "Option5"};
    /// "Delete this Autoscript", from the edition after the first grid edition.
    std::unique_ptr<Button> Command4 = program().edition().hasDeleteAutoScript()
                                           ? std::make_unique<Button>(window_, "Command4")
                                           : nullptr;
    Label Label13{window_, "Label13"};
    List List2{window_, "List2"};
    Button Command6{window_, "Command6"};
    /// "Host Gup Settings", in the editions with GUP packages.
    struct HostGupPanel : core::HostGupCode {
        explicit HostGupPanel(platform::Form& form) : form_(form) {}
        platform::TextBox& code() override { return Text5; }
        platform::CheckBox& terrain() override { return Check11; }
        platform::Form& form_;
        Frame Frame16{form_, "Frame16"};
        Check Check8{form_, "Check8"};
        Text Text5{form_, "Text5"};
        Button Command19{form_, "Command19"};
        Check Check10{form_, "Check10"};
        Check Check11{form_, "Check11"};
    };
    std::unique_ptr<HostGupPanel> hostGup =
        program().edition().hasGupCode() ? std::make_unique<HostGupPanel>(window_) : nullptr;
    /// The season options of "Host Gup Settings": members only where the Magic Number carries a
    /// season.
    Array<Option> Option9{window_, "Option9"};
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
        MagicNumberPanel(platform::Form& form, bool choosesCodes, bool showsLog)
            : form_(form),
              Command10(showsLog ? std::make_unique<Button>(form, "Command10") : nullptr),
              NumberCodes(choosesCodes ? std::make_unique<Array<Option>>(form, "NumberCodes")
                                       : nullptr) {}
        platform::Form& form_;
        Frame Frame14{form_, "Frame14"};
        Text Text8{form_, "Text8"};
        Button Command22{form_, "Command22"};
        Button ClipClear{form_, "ClipClear"};
        /// "Show Magic Log", in the editions with the Magic Number log.
        std::unique_ptr<Button> Command10;
        /// "Both", "Gup Code only", "AI Code only": what the first online edition's number holds.
        std::unique_ptr<Array<Option>> NumberCodes;
    };
    std::unique_ptr<MagicNumberPanel> magicNumber =
        program().edition().magicNumberForm() == MagicNumberForm::None
            ? nullptr
            : std::make_unique<MagicNumberPanel>(
                  window_, program().edition().magicNumberForm() == MagicNumberForm::V08,
                  program().edition().hasMagicLog());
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
    /// "MISN File maker for online play", the mission bytes under it and the two commands that
    /// write them, in the editions with the mission-file maker.
    struct MissionMaker : core::OnlinePlaneList {
        MissionMaker(platform::Form& form, bool updateButton)
            : form_(form),
              UpdatePlaneList(updateButton ? std::make_unique<Button>(form, "UpdatePlaneList")
                                           : nullptr) {}
        platform::ListBox& planes() override { return List6; }
        platform::Form& form_;
        Frame Frame7{form_, "Frame7"};
        List List6{form_, "List6"};
        /// "Update plane list", in the first edition with the mission-file maker.
        std::unique_ptr<Button> UpdatePlaneList;
        Array<Option> Option3{form_, "Option3"};
        Text Text4{form_, "Text4"};
        Label Label34{form_, "Label34"};
        Array<Label> Label28{form_, "Label28"};
        Grid MISN{form_, "MISN"};
        Button Command17{form_, "Command17"};
        Button Command18{form_, "Command18"};
    };
    std::unique_ptr<MissionMaker> missionMaker =
        program().edition().hasMissionMaker()
            ? std::make_unique<MissionMaker>(window_,
                                             program().edition().hasUpdatePlaneListButton())
            : nullptr;
    /// "Magic number Log", which opens over the mission-file maker, in the editions with the
    /// log.
    struct MagicLogFrame {
        MagicLogFrame(platform::Form& form, bool readButton)
            : form_(form),
              MNLogRead(readButton ? std::make_unique<Button>(form, "MNLogRead") : nullptr) {}
        platform::Form& form_;
        Frame Frame18{form_, "Frame18"};
        Text Text11{form_, "Text11"};
        Button MNLogADD{form_, "MNLogADD"};
        Button MNLogSave{form_, "MNLogSave"};
        Button MNLogHide{form_, "MNLogHide"};
        /// "Read", in the editions whose "Show Magic Log" does not load the log.
        std::unique_ptr<Button> MNLogRead;
    };
    std::unique_ptr<MagicLogFrame> magicLog =
        program().edition().hasMagicLog() && program().edition().hasMissionMaker()
            ? std::make_unique<MagicLogFrame>(window_,
                                              program().edition().magicLogNeedsReadButton())
            : nullptr;
    Label Label8{window_, "Label8"};
};

}  // namespace zek::folders
