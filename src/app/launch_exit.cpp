#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_browser.h"
#include "app/key_control_byte.h"
#include "app/zek_form.h"
#include "core/program.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::app {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kMinimised = 1;

// Policy: the selector leaves the screen only for a program that has started. When the
// program is missing or cannot be started the player is told why and the window is back in
// the state it had; nothing ends.
void startThenLeave(ZEKForm& form, const std::string& programName) {
    Program& program = form.program();
    const LaunchForm launch = program.edition().launchForm();
    const std::string path =
        platform::resolvePath(platform::joinPath(program.state().EAWDir, programName));
    if (!platform::fileExists(path)) {
        program.warn("The game folder holds no " + programName + ":" + kCrLf + path);
        return;
    }
    const int windowState = form.windowState();
    if (launch != LaunchForm::Fly) {
        form.MinimiseSelector();
    }
    if (platform::Status started = program.desktop().startProgram(path); !started) {
        form.setWindowState(windowState);
        program.warn(started.error().describe());
        return;
    }
    if (launch != LaunchForm::LaunchEaw && form.Check14.ticked()) {
        program.end();
        return;
    }
    form.MinimiseSelector();
}

// Clears the key-control byte of both game files that exist; a missing file is no error and
// is never created. False, with the player told, when a file could not be written.
bool clearKeyControlBytes(Program& program) {
    const auto failures = writeKeyControlByte(program.state().EAWDir, 0, KeyControlFiles::Both);
    if (failures.empty()) {
        return true;
    }
    program.warn("The cheatcheck could not be switched off in " + failures.front().file + ":" +
                 kCrLf + describeFailures(failures) + kCrLf + kCrLf + "The selector stays open.");
    return false;
}

// The editions with campaign folders keep the game's saves in the ZEK folder's "C" companion of
// the loaded campaign: the last loaded grid row whose name begins with "Q". Copying happens
// before the game folder is put back; a save that cannot be copied stops the exit, and the
// saves stay in Savedata.
bool copySaveDataToCampaign(ZEKForm& form) {
    Program& program = form.program();
    std::string campaign;
    for (int r = 1; r < form.Unigrid.rows(); ++r) {
        const std::string& name = form.Unigrid.textMatrix(r, 1);
        if (form.Unigrid.cols() > 2 && !name.empty() && name[0] == 'Q' &&
            form.Unigrid.textMatrix(r, 2) == "S") {
            campaign = name;
        }
    }
    if (campaign.empty()) {
        return true;
    }
    const std::string& eawDir = program.state().EAWDir;
    const std::string savedata = platform::joinPath(eawDir, "Savedata");
    const std::string target = platform::joinPath(program.state().ZEKDir, "C" + campaign.substr(1));
    if (!platform::folderExists(savedata)) {
        return true;
    }
    if (platform::Status created = platform::createFolder(target); !created) {
        program.warn("The saves could not be kept in " + target + ":" + kCrLf +
                     created.error().describe() + kCrLf + kCrLf + "The selector stays open.");
        return false;
    }
    for (const std::string& name : platform::listFiles(savedata, "*")) {
        const std::string from = platform::joinPath(savedata, name);
        if (platform::Status copied = platform::copyFile(from, platform::joinPath(target, name));
            !copied) {
            program.warn("The save " + name + " could not be kept in " + target + ":" + kCrLf +
                         copied.error().describe() + kCrLf + kCrLf + "The selector stays open.");
            return false;
        }
    }
    return true;
}

// True when the game's eaw.ini holds exactly the template kept in the ZEK folder.
bool iniMatchesTemplate(const Program& program) {
    const core::ModuleState& state = program.state();
    auto game = platform::readFile(platform::joinPath(state.EAWDir, "eaw.ini"));
    auto kept = platform::readFile(platform::joinPath(state.ZEKDir, "eaw.ini"));
    return game && kept && *game == *kept;
}

// Policy: the tabs before the edition's first experts' tab are always available; that tab and
// every later one only in the Experts' Interface. The player is never left on a tab that is
// no longer available.
void offerTabs(ZEKForm& form, bool experts) {
    const std::optional<int> firstExpertTab = form.program().edition().firstExpertTab();
    if (!firstExpertTab) {
        return;
    }
    platform::TabControl& tabs = form.SSTab1;
    for (int tab = 0; tab < tabs.tabs(); ++tab) {
        tabs.setTabEnabled(tab, tab < *firstExpertTab || experts);
    }
    if (!tabs.tabEnabled(tabs.tab())) {
        tabs.setTab(0);
    }
}

}  // namespace

void ZEKForm::wireCommands() {
    const Edition& edition = program_.edition();

    Command5.setCaption(std::string(edition.launchButtonCaption()));
    Check14.setVisible(edition.launchForm() != LaunchForm::LaunchEaw);
    Check7.setVisible(edition.hasExitQuickly());
    Command8.setVisible(edition.hasMinimiseButton());
    delmsn.setVisible(edition.hasDelMsnButton());
    Option10.forEach([&](int, Option& option) { option.setVisible(edition.hasInterfaceLevel()); });

    // The companion buttons stand left of the launch button.
    Command11.setCaption("VUX msn");
    Command11.setStyle(1);
    Command11.setBackColor(platform::rgb(0, 255, 0));
    Command11.move(Command5.left() - 60 - 975, Command5.top(), 975, Command5.height());
    VUX.setCaption("VUX");
    VUX.setStyle(1);
    VUX.setBackColor(platform::rgb(255, 255, 0));
    VUX.move(Command11.left() - 60 - 735, Command5.top(), 735, Command5.height());
    VUX.setVisible(edition.hasCompanionButtons());
    Command11.setVisible(edition.hasCompanionButtons());
    List5.setVisible(false);

    Command5.onClick = [this] { LaunchGame(); };
    Command3.onClick = [this] { ExitCommand(); };
    Command8.onClick = [this] { MinimiseSelector(); };
    delmsn.onClick = [this] { DeleteDefaultMissions(); };
    Option10.onClick = [this](int index) { SetInterfaceLevel(index); };
    VUX.onClick = [this] { RunVux(); };
    Command11.onClick = [this] { RunVuxMissionTool(); };
    Label3.onClick = [this] { OpenBrowser(); };
    switch (edition.musicSetForm()) {
        case MusicSetForm::MusicIni:
            List4.onClick = [this] { SwitchMusicFolder(); };
            break;
        case MusicSetForm::MusicTxtList:
            List4.onClick = [this] { SwitchMusicSet(); };
            break;
        case MusicSetForm::None:
        case MusicSetForm::OptionButtons:
            break;
    }
}

void ZEKForm::LaunchGame() {
    startThenLeave(*this, "eaw.exe");
}

void ZEKForm::RunVux() {
    startThenLeave(*this, "VUX.exe");
}

void ZEKForm::RunVuxMissionTool() {
    startThenLeave(*this, "VUXMSNFL.exe");
}

// A quick exit leaves eaw.ini and the key-control bytes as the game needs them.
void ZEKForm::ExitCommand() {
    const Edition& edition = program_.edition();
    if (!edition.exitButtonIsOrderlyAtOnce() && Check7.ticked()) {
        program_.end();
        return;
    }
    ExitSelector();
}

void ZEKForm::ExitSelector() {
    if (Check4.ticked()) {
        const std::string question = std::string("This action will cancel the cheatcheck ") +
                                     kCrLf + "which is currently set to on." + kCrLf + "Proceed?";
        const platform::MessageAnswer answer = program_.desktop().messageBox(
            platform::MessageIcon::Exclamation,
            "To continue with the current setting just minimise the ZEK form!", question,
            platform::MessageButtons::OkCancel);
        if (answer != platform::MessageAnswer::Ok) {
            return;
        }
    }
    if (!clearKeyControlBytes(program_)) {
        return;
    }
    if (program_.edition().exitCopiesSaveDataToCampaign() && !copySaveDataToCampaign(*this)) {
        return;
    }
    RestoreOriginalIni();
    if (!iniMatchesTemplate(program_)) {
        return;  // the restore has told the player why; the selector stays open
    }
    // The add-on folders stay loaded and the loaded-state file is already current.
    setCaption("");
    program_.unload("ZEKForm");
    program_.unload("frmBrowser");
    program_.unload("Form2");
    program_.end();
}

void ZEKForm::MinimiseSelector() {
    setWindowState(kMinimised);
}

// Every default mission save goes, whatever its number and letter case, and nothing else. A
// save that cannot be deleted stays; the player hears of it once.
void ZEKForm::DeleteDefaultMissions() {
    const std::string savedata = platform::joinPath(program_.state().EAWDir, "savedata");
    if (!platform::folderExists(savedata)) {
        return;
    }
    std::string kept;
    for (const std::string& name : platform::listFiles(savedata, "Default*.msn")) {
        if (platform::Status deleted = platform::deleteFile(platform::joinPath(savedata, name));
            !deleted) {
            kept += kCrLf + name + ": " + deleted.error().message;
        }
    }
    if (!kept.empty()) {
        program_.warn("These default mission saves could not be deleted:" + kept);
    }
}

void ZEKForm::ApplyInterfaceLevel() {
    offerTabs(*this, ExpertsInterface());
}

// The loaded-state writer keeps the level chosen here as its line "EI".
void ZEKForm::SetInterfaceLevel(int index) {
    offerTabs(*this, index == 1);
}

bool ZEKForm::ExpertsInterface() const {
    return Option10.has(1) && Option10[1].value();
}

void ZEKForm::OpenBrowser() {
    auto& browser = program_.form<frmBrowser>("frmBrowser");
    const platform::Desktop& desktop = program_.desktop();
    browser.move(0, 0, desktop.screenWidthTwips(), desktop.screenHeightTwips());
    browser.setLeft(0);
    browser.show();
}

}  // namespace zek::app
