#include "app/launch_exit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_browser.h"
#include "core/folder_rows.h"
#include "core/key_control_boxes.h"
#include "core/program.h"
#include "gamedata/airgrid.h"
#include "gamedata/key_control_byte.h"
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
void startThenLeave(LaunchAndExit& form, const std::string& programName) {
    Program& program = form.program();
    const LaunchForm launch = program.edition().launchForm();
    const std::string path =
        platform::resolvePath(platform::joinPath(program.state().EAWDir, programName));
    if (!platform::fileExists(path)) {
        program.warn("The game folder holds no " + programName + ":" + kCrLf + path);
        return;
    }
    const int windowState = form.window().windowState();
    if (launch != LaunchForm::Fly) {
        form.MinimiseSelector();
    }
    if (platform::Status started = program.desktop().startProgram(path); !started) {
        form.window().setWindowState(windowState);
        program.warn(started.error().describe());
        return;
    }
    if (launch != LaunchForm::LaunchEaw && form.row.Check14.ticked()) {
        program.end();
        return;
    }
    form.MinimiseSelector();
}

// Clears the key-control byte of both game files that exist; a missing file is no error and
// is never created. False, with the player told, when a file could not be written.
bool clearKeyControlBytes(Program& program) {
    const auto failures =
        gamedata::writeKeyControlByte(program.state().EAWDir, 0, gamedata::KeyControlFiles::Both);
    if (failures.empty()) {
        return true;
    }
    program.warn("The cheatcheck could not be switched off in " + failures.front().file + ":" +
                 kCrLf + gamedata::describeFailures(failures) + kCrLf + kCrLf +
                 "The selector stays open.");
    return false;
}

// The editions with campaign folders keep the game's saves in the ZEK folder's "C" companion of
// the loaded campaign: the last loaded grid row whose name begins with "Q". Copying happens
// before the game folder is put back; a save that cannot be copied stops the exit, and the
// saves stay in Savedata.
bool copySaveDataToCampaign(LaunchAndExit& form) {
    Program& program = form.program();
    std::string campaign;
    if (const auto* rows = form.window().port<core::FolderRows>()) {
        for (const int row : rows->loadedRows()) {
            if (const std::string name = rows->name(row); !name.empty() && name[0] == 'Q') {
                campaign = name;
            }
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

// Policy: the tabs before the edition's first experts' tab are always available; that tab and
// every later one only in the Experts' Interface. The player is never left on a tab that is
// no longer available.
void offerTabs(LaunchAndExit& form, bool experts) {
    const std::optional<int> firstExpertTab = form.program().edition().firstExpertTab();
    if (!firstExpertTab) {
        return;
    }
    platform::TabControl& tabs = form.window().SSTab1;
    for (int tab = 0; tab < tabs.tabs(); ++tab) {
        tabs.setTabEnabled(tab, tab < *firstExpertTab || experts);
    }
    if (!tabs.tabEnabled(tabs.tab())) {
        tabs.setTab(0);
    }
}

}  // namespace

LaunchAndExit::LaunchAndExit(core::MainWindow& window, CommandRow& row,
                             GeneralSettingsPage& general)
    : core::Behaviour(window), row(row), general(general) {
    const Edition& edition = program().edition();

    row.Command5.setCaption(std::string(edition.launchButtonCaption()));
    row.Check14.setVisible(edition.launchForm() != LaunchForm::LaunchEaw);
    row.Check7.setVisible(edition.hasExitQuickly());
    row.Command8.setVisible(edition.hasMinimiseButton());
    row.delmsn.setVisible(edition.hasDelMsnButton());
    general.Option10.forEach(
        [&](int, Option& option) { option.setVisible(edition.hasInterfaceLevel()); });

    row.Command5.onClick = [this] { LaunchGame(); };
    row.Command3.onClick = [this] { ExitCommand(); };
    row.Command8.onClick = [this] { MinimiseSelector(); };
    row.Command1.onClick = [this] { window_.ResetAll(); };
    general.Command9.onClick = [this] { ChangeZEKFolder(); };
    row.delmsn.onClick = [this] { DeleteDefaultMissions(); };
    general.Option10.onClick = [this](int index) { SetInterfaceLevel(index); };
    if (row.companions) {
        row.companions->VUX.onClick = [this] { RunVux(); };
        row.companions->Command11.onClick = [this] { RunVuxMissionTool(); };
    }
    general.Label3.onClick = [this] { OpenBrowser(); };
    row.Command13.onClick = [this] { gamedata::OpenPlanesEditor(program()); };
}

void LaunchAndExit::LaunchGame() {
    startThenLeave(*this, "eaw.exe");
}

void LaunchAndExit::RunVux() {
    startThenLeave(*this, "VUX.exe");
}

void LaunchAndExit::RunVuxMissionTool() {
    startThenLeave(*this, "VUXMSNFL.exe");
}

// A quick exit leaves eaw.ini and the key-control bytes as the game needs them.
void LaunchAndExit::ExitCommand() {
    const Edition& edition = program().edition();
    if (!edition.exitButtonIsOrderlyAtOnce() && row.Check7.ticked()) {
        program().end();
        return;
    }
    ExitSelector();
}

void LaunchAndExit::ExitSelector() {
    if (general.Check4.ticked()) {
        const std::string question = std::string("This action will cancel the cheatcheck ") +
                                     kCrLf + "which is currently set to on." + kCrLf + "Proceed?";
        const platform::MessageAnswer answer = program().desktop().messageBox(
            platform::MessageIcon::Exclamation,
            "To continue with the current setting just minimise the ZEK form!", question,
            platform::MessageButtons::OkCancel);
        if (answer != platform::MessageAnswer::Ok) {
            return;
        }
    }
    if (!clearKeyControlBytes(program())) {
        return;
    }
    if (program().edition().exitCopiesSaveDataToCampaign() && !copySaveDataToCampaign(*this)) {
        return;
    }
    // A template that is missing or cannot be copied does not hold the selector: the restore
    // has told the player what it left as it was, and in the editions whose Exit is always
    // this one there is no other way out.
    window_.RestoreOriginalIni();
    // The first edition's key-control boxes end unticked whatever the restore could do.
    if (auto* boxes = window_.port<core::KeyControlBoxes>()) {
        boxes->untickAll();
    }
    // The add-on folders stay loaded and the loaded-state file is already current; what else
    // the next start reads is saved by its owner.
    bool stay = false;
    window_.Leaving.announce(stay);
    if (stay) {
        return;
    }
    window_.setCaption("");
    // The unload ends this behaviour with the window: the program is held here.
    Program& program = this->program();
    program.unload("ZEKForm");
    program.unload("frmBrowser");
    program.unload("Form2");
    program.end();
}

void LaunchAndExit::MinimiseSelector() {
    window_.setWindowState(kMinimised);
}

void LaunchAndExit::ChangeZEKFolder() {
    Program& program = this->program();
    if (!program.edition().changeZekFolderResetsNothing()) {
        window_.ResetAll();
    }
    // The unload ends this window's pages: nothing of them is used after it.
    program.unload("ZEKForm");
    program.form("Form2").show();
}

// Every default mission save goes, whatever its number and letter case, and nothing else. A
// save that cannot be deleted stays; the player hears of it once.
void LaunchAndExit::DeleteDefaultMissions() {
    const std::string savedata = platform::joinPath(program().state().EAWDir, "savedata");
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
        program().warn("These default mission saves could not be deleted:" + kept);
    }
}

void LaunchAndExit::ApplyInterfaceLevel() {
    offerTabs(*this, ExpertsInterface());
}

// The loaded-state writer keeps the level chosen here as its line "EI".
void LaunchAndExit::SetInterfaceLevel(int index) {
    offerTabs(*this, index == 1);
    window_.WriteFoldersLoaded();
}

bool LaunchAndExit::ExpertsInterface() const {
    return general.Option10.has(1) && general.Option10[1].value();
}

void LaunchAndExit::OpenBrowser() {
    auto& browser = program().form<frmBrowser>("frmBrowser");
    const platform::Desktop& desktop = program().desktop();
    browser.move(0, 0, desktop.screenWidthTwips(), desktop.screenHeightTwips());
    browser.setLeft(0);
    browser.show();
}

}  // namespace zek::app
