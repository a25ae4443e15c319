#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/result.h"

namespace zek::core {
class Program;
}

namespace zek::app {

using core::Program;

/// The main window: a row of commands and the tab control with the selector's pages, plus
/// invisible controls that serve as folder enumerators and variables. The window holds the
/// controls and its own fields; each behaviour lives in its own file beside it.
class ZEKForm : public platform::Form {
  public:
    explicit ZEKForm(Program& program);
    ~ZEKForm() override;

    Program& program() const { return program_; }

    using Button = platform::CommandButton;
    using Check = platform::CheckBox;
    using Option = platform::OptionButton;
    using Label = platform::Label;
    using Text = platform::TextBox;
    using Frame = platform::Frame;
    using Image = platform::Image;
    using List = platform::ListBox;
    using FileList = platform::FileListBox;
    using DirList = platform::DirListBox;
    using Grid = platform::Grid;
    template <typename T>
    using Array = platform::ControlArray<T>;

    // --- Top row ----------------------------------------------------------------------------
    Button Command5{*this, "Command5"};    // "FLY"
    Check Check14{*this, "Check14"};       // "Exit ZEK"
    Button Command13{*this, "Command13"};  // "Edit Planes.dat"
    Button delmsn{*this, "delmsn"};        // "Del MSN"
    Button Command1{*this, "Command1"};    // "Reset All"
    Button Command8{*this, "Command8"};    // "Minimise"
    Button Command3{*this, "Command3"};    // "Exit"
    Check Check7{*this, "Check7"};         // "Exit quickly"

    platform::TabControl SSTab1{*this, "SSTab1"};

    // --- General Settings -------------------------------------------------------------------
    Label Label3{*this, "Label3"};  // opens the links browser
    Array<Image> Image1{*this, "Image1"};
    Label Label32{*this, "Label32"};            // credits
    Array<Option> Option10{*this, "Option10"};  // interface level
    Frame Frame13{*this, "Frame13"};            // "Key Controls (KC)"
    Array<Option> Option13{*this, "Option13"};
    Check Check4{*this, "Check4"};    // "Activate the cheatcheck"
    Label Label40{*this, "Label40"};  // KC code
    Label Label35{*this, "Label35"};  // current ZEK directory
    Label Label19{*this, "Label19"};
    Label Label18{*this, "Label18"};  // description of the hovered key-control line
    Image Image3{*this, "Image3"};
    Label Label20{*this, "Label20"};
    Label Label21{*this, "Label21"};  // the chosen key-control option's caption
    Button IniEdit{*this, "IniEdit"};
    Frame Frame21{*this, "Frame21"};  // the ini editor, "Click to hide"
    Text Text14{*this, "Text14"};
    Button InSaver{*this, "InSaver"};
    Check Check13{*this, "Check13"};     // "Also in ZEK Directory"
    Button Command9{*this, "Command9"};  // "New ZEK Directory"
    Button Command2{*this, "Command2"};  // "Restore my original eaw.ini"
    Frame Frame2{*this, "Frame2"};       // "Screen resolution:"
    Array<Option> Option2{*this, "Option2"};
    Array<Text> ScreenWidth{*this, "ScreenWidth"};
    Frame Frame10{*this, "Frame10"};
    Check Check2{*this, "Check2"};            // "No AIs"
    Check Check1{*this, "Check1"};            // "Start on ground"
    Check Check3{*this, "Check3"};            // "Allow Respawn"
    Array<Option> Option8{*this, "Option8"};  // sync rates
    Frame Frame4{*this, "Frame4"};            // "Extra Squads"
    Array<Option> Option4{*this, "Option4"};
    Frame Frame17{*this, "Frame17"};  // "Set night game (host only)"
    Check Check12{*this, "Check12"};  // "Night"
    Frame Frame12{*this, "Frame12"};  // "Special Online Code Entry"
    Label Label36{*this, "Label36"};
    Label Label38{*this, "Label38"};
    Button Command23{*this, "Command23"};     // "Auto Set-up"
    Array<Option> Option7{*this, "Option7"};  // season
    Label Label37{*this, "Label37"};          // "Associated Skins"
    Check Check9{*this, "Check9"};
    Frame Frame15{*this, "Frame15"};  // "Do Not Delete!", never shown
    Text Text6{*this, "Text6"};
    Button Command21{*this, "Command21"};  // "Do the Gups"
    Text Text7{*this, "Text7"};
    Button Command20{*this, "Command20"};  // "Do the AIs"

    // --- Complete Sets ----------------------------------------------------------------------
    Frame Frame23{*this, "Frame23"};
    FileList GUPC{*this, "GUPC"};
    Label Label51{*this, "Label51"};
    Image Image4{*this, "Image4"};
    Button LoadQ{*this, "LoadQ"};     // "Load this package"
    Check Check6{*this, "Check6"};    // "Re-set before loading"
    Label Label53{*this, "Label53"};  // "Refresh the list"
    List List9{*this, "List9"};

    // --- World Settings ---------------------------------------------------------------------
    Frame LoadFrame{*this, "LoadFrame"};
    Label Label22{*this, "Label22"};
    List List3{*this, "List3"};  // categories
    Label Label9{*this, "Label9"};
    Label Label6{*this, "Label6"};
    Grid Unigrid{*this, "Unigrid"};
    Image MyImage{*this, "MyImage"};
    Label MyLabel{*this, "MyLabel"};
    Text Text9{*this, "Text9"};
    List List4{*this, "List4"};  // music sets
    Label Label15{*this, "Label15"};
    Label Label11{*this, "Label11"};

    // --- Autoscripts and Convoys ------------------------------------------------------------
    Frame Frame3{*this, "Frame3"};
    FileList File10{*this, "File10"};
    Array<Option> Option5{*this, "Option5"};
    Button Command4{*this, "Command4"};
    Label Label13{*this, "Label13"};
    List List2{*this, "List2"};
    Button Command6{*this, "Command6"};
    Frame Frame16{*this, "Frame16"};  // "Host Gup Settings"
    Check Check8{*this, "Check8"};
    Text Text5{*this, "Text5"};
    Button Command19{*this, "Command19"};
    Array<Option> Option9{*this, "Option9"};
    Check Check10{*this, "Check10"};
    Check Check11{*this, "Check11"};
    Frame Frame8{*this, "Frame8"};  // "Save your AutoScript"
    Array<Label> Label5{*this, "Label5"};
    Text Text1{*this, "Text1"};
    Button Command7{*this, "Command7"};
    Text Text2{*this, "Text2"};
    Frame Frame14{*this, "Frame14"};  // "Make the Magic Number!"
    Text Text8{*this, "Text8"};
    Button Command22{*this, "Command22"};
    Button ClipClear{*this, "ClipClear"};
    Button Command10{*this, "Command10"};
    Frame Frame20{*this, "Frame20"};  // "Set convoy sizes"
    Label Label41{*this, "Label41"};
    Label Label54{*this, "Label54"};
    Label Label55{*this, "Label55"};
    Text Text12{*this, "Text12"};
    Text Text13{*this, "Text13"};
    Text Text15{*this, "Text15"};
    Label Label56{*this, "Label56"};
    Label Label57{*this, "Label57"};
    Label Label58{*this, "Label58"};
    Frame Frame7{*this, "Frame7"};  // "MISN File maker for online play"
    List List6{*this, "List6"};
    Array<Option> Option3{*this, "Option3"};
    Text Text4{*this, "Text4"};
    Label Label34{*this, "Label34"};
    Array<Label> Label28{*this, "Label28"};
    Grid MISN{*this, "MISN"};
    Button Command17{*this, "Command17"};
    Button Command18{*this, "Command18"};
    Frame Frame18{*this, "Frame18"};  // "Magic number Log"
    Text Text11{*this, "Text11"};
    Button MNLogADD{*this, "MNLogADD"};
    Button MNLogSave{*this, "MNLogSave"};
    Button MNLogHide{*this, "MNLogHide"};
    Label Label8{*this, "Label8"};

    // --- Skin selection ---------------------------------------------------------------------
    Frame Frame9{*this, "Frame9"};
    Grid SK1{*this, "SK1"};
    Image Image2{*this, "Image2"};
    Text Text10{*this, "Text10"};
    Label skinname{*this, "skinname"};
    Label PicASkin{*this, "PicASkin"};
    Label Label30{*this, "Label30"};
    Label Label39{*this, "Label39"};       // "Clear all skins"
    Button Command12{*this, "Command12"};  // "Re-Name"
    Text Text3{*this, "Text3"};
    Check Check5{*this, "Check5"};  // "Include flt files"
    Label Label7{*this, "Label7"};
    Label Label42{*this, "Label42"};
    Label SkinSlotLab{*this, "SkinSlotLab"};
    Label SkinLab2{*this, "SkinLab2"};
    Frame Frame6{*this, "Frame6"};  // "Alternative FM/DMs:"
    Grid G1{*this, "G1"};
    Array<Option> Option1{*this, "Option1"};  // fuel
    Label Label50{*this, "Label50"};
    Label Label23{*this, "Label23"};
    Label Label25{*this, "Label25"};
    Label Label26{*this, "Label26"};
    Label Label31{*this, "Label31"};
    Check Check16{*this, "Check16"};  // "Find skin last!"
    Frame Frame5{*this, "Frame5"};    // "Flight and skin folders"
    List List10{*this, "List10"};
    List List8{*this, "List8"};  // skin sets
    Label Label48{*this, "Label48"};
    Label Label49{*this, "Label49"};
    Label Label44{*this, "Label44"};

    // --- Invisibles -------------------------------------------------------------------------
    Frame Frame19{*this, "Frame19"};  // "Invisibles", never shown
    DirList Dir5{*this, "Dir5"};
    DirList Dir6{*this, "Dir6"};
    FileList File1{*this, "File1"};
    FileList File2{*this, "File2"};
    FileList File4{*this, "File4"};
    FileList backfile{*this, "backfile"};
    Label Label1{*this, "Label1"};    // EAW folder and a backslash
    Label Label2{*this, "Label2"};    // the loaded flight-model folder
    Label Label27{*this, "Label27"};  // target slot
    Label PcLabel{*this, "PcLabel"};  // target slot code
    Label DispLab{*this, "DispLab"};
    Label HUDLab{*this, "HUDLab"};
    Frame Frame1{*this, "Frame1"};
    Grid G7{*this, "G7"};                  // key-control lines
    Button Command15{*this, "Command15"};  // "OK! Set this one"

    // --- Window fields ----------------------------------------------------------------------
    bool FormReady = false;
    bool ApplyKCRow = false;
    std::string OrigDisplayInfo;
    std::string KCCode = "00";
    std::array<std::string, 256> CategoryLetters{};
    std::array<std::string, 11> MusicNames{};
    std::array<std::string, 51> SkinSetNames{};
    int SkinSetCount = 0;
    std::string CopySource;
    std::string CopyTarget;

    // --- Start-up ---------------------------------------------------------------------------
    /// Load: makes both folders ready, reads the settings back, fills the lists and grids,
    /// replays the loaded state and only then sets FormReady.
    void InitMainForm();
    /// Deletes the loose game files of the EAW folder (34 patterns, four names kept); a file
    /// that cannot be deleted stays and the player is told. Sets no caption.
    void CleanUp();
    /// Reads Skins.ini into `SkinSetNames`, the skin-set list `List8` (the sets whose folder
    /// exists) and `Label48` (the current set, the one without a folder of its name).
    void ReadSkinSets();

    // --- Game settings ----------------------------------------------------------------------
    /// Rebuilds the game folder's eaw.ini from the template and the options on screen and
    /// writes the key-control byte. Does nothing while FormReady is false.
    void inisave();
    /// "Restore my original eaw.ini": copies the template over the game's eaw.ini (and, in
    /// the editions that do, the pristine eaw.exe over the game's), sets the options back from
    /// it and clears the key-control choice. Leaves FormReady true.
    void RestoreOriginalIni();
    /// Shows the ini editor with the game folder's eaw.ini.
    void ShowIniEditor();
    /// Saves the editor's text as the game's eaw.ini (and as the template when "Also in ZEK
    /// Directory" is ticked).
    void SaveIniText();
    void HideIniEditor();
    /// The start-up reading: clears the options, selects "0" extra squads and the first sync
    /// rate, then sets the options from the game folder's eaw.ini without rebuilding it. An
    /// unreadable or missing file leaves those defaults and is returned as the error.
    platform::Status readBackStartupIni();
    /// True once the player has been told that a key-control byte could not be written.
    bool KeyControlByteWarned = false;

    // --- Key controls -----------------------------------------------------------------------
    void SelectKeyControl(int index);
    void ShowKeyControl();
    void SetKeyControl();
    void ToggleCheatcheck();
    void ShowKeyControlHint(int index);
    void ClearKeyControlHint();
    /// A double-click on the current selection clears the key-control choice: the box is
    /// emptied, the cheatcheck unticked, the options cleared and eaw.ini rebuilt.
    void ClearKeyControlChoice();
    /// Fills the key-control grid `G7` from the game folder's `KC` (at most 30 lines of at most
    /// 40 fields; more is ignored) and offers one option of `Option13` per line. A missing
    /// `KC` offers none; an unreadable one offers none and is returned as the error.
    platform::Status fillKeyControls();
    /// The fields of the chosen key-control line (`G7`'s current row); empty when none.
    std::vector<std::string> chosenKeyControlLine() const;

    // --- Launch, exit and window commands ---------------------------------------------------
    Button VUX{*this, "VUX"};              // "VUX", one edition only
    Button Command11{*this, "Command11"};  // "VUX msn", one edition only
    List List5{*this, "List5"};            // hidden: the folder of each MUSIC# set listed in List4

    /// "FLY": starts the game folder's eaw.exe without waiting, then ends the selector or
    /// minimises it as "Exit ZEK" says. When the game cannot be started the player is told and
    /// the selector stays as it was.
    void LaunchGame();
    /// "Exit": ends at once while "Exit quickly" is ticked, else runs ExitSelector.
    void ExitCommand();
    /// The orderly exit: asks before it cancels an active cheatcheck, clears the key-control
    /// bytes of the files that exist, puts the eaw.ini template back and ends. Returns with the
    /// selector running when the player cancels or a file cannot be written.
    void ExitSelector();
    void MinimiseSelector();
    /// "Del MSN": deletes every Default*.msn of the game's Savedata folder.
    void DeleteDefaultMissions();
    /// Fills the music-set list `List4` and the current set `Label11` from the game folder.
    void ListMusicSets();
    /// Switches to the Music.ini set chosen in `List4` by renaming folders.
    void SwitchMusicFolder();
    /// Switches to the MUSIC# set chosen in `List4` through the folder Musictemp.
    void SwitchMusicSet();
    /// Click of `Option10`: applies the interface level of the clicked button.
    void SetInterfaceLevel(int index);
    /// Makes the tabs available that the selected interface level offers.
    void ApplyInterfaceLevel();
    /// True while the Experts' Interface (`Option10(1)`) is selected.
    bool ExpertsInterface() const;
    void RunVux();
    void RunVuxMissionTool();
    /// Opens the links browser over the whole screen.
    void OpenBrowser();
    /// Music.ini problems have been reported once in this window's life.
    bool MusicIniReported = false;

  private:
    // Each behaviour's file lays out or wires its own controls.
    void buildLayout();
    void wireStartup();
    void wireSettings();
    void wireKeyControls();
    void wireCommands();
    void wireGameData();

    Program& program_;
};

}  // namespace zek::app
