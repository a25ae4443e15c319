// The app's steps of the start-up: the window's place, the folders and state files made
// ready, the game's settings read back, the key controls, the pictures of its own pages and the
// music sets; in the main window's phases and in the selection screen's.

#include <string>

#include "app/main_pages.h"
#include "app/startup_steps.h"
#include "core/collection_picture.h"
#include "core/form_ready_pause.h"
#include "core/program.h"
#include "folders/clean_up.h"
#include "folders/folder_work.h"
#include "folders/listed_skins.h"
#include "folders/script_files.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/kept_copies.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::app {

namespace {

using core::StartupPhase;

constexpr const char* kCredits =
    "The ZEK selector for European Air War. With thanks to everyone whose add-ons make up the "
    "collection.";

constexpr const char* kEarlyCredits =
    "The ZEK add-on collection for European Air War.\r\n"
    "The selector loads its add-ons into the game.\r\n"
    "Click here for Support, Links and Downloads";

// The General tab of the selection screen.
constexpr int kGeneralTab = 0;

void runStartupCleanUp(MainPages& form) {
    switch (form.program().edition().startupCleanupForm()) {
        case StartupCleanup::None:
            return;
        case StartupCleanup::CleanUp:
            form.CleanUp();
            return;
        case StartupCleanup::EarlyScreenPattern:
        case StartupCleanup::OwnLooseFileRemoval: {
            // The first grid editions remove the loose files themselves, with the shorter
            // pattern list of the early selection screen.
            auto failures =
                folders::CleanUp(form.program().state().EAWDir, folders::earlyLooseFileRule());
            if (!failures.empty()) {
                form.program().warn(folders::describeCleanUpFailures(failures));
            }
            return;
        }
    }
}

void centre(core::MainWindow& window) {
    const platform::Desktop& desktop = window.program().desktop();
    window.move((desktop.screenWidthTwips() - window.width()) / 2,
                (desktop.screenHeightTwips() - window.height()) / 2, window.width(),
                window.height());
}

}  // namespace

void MainPages::registerStartup() {
    // However the start-up ends, the window then takes the player's option clicks: a step
    // that failed (told by the dispatcher) leaves no window deaf to them.
    window.onLoad = [this] {
        core::FormReadyPause ready(window.FormReady, core::FormReadyPause::After::Ready);
        window.startup.run();
    };
    window.CleanUp.set([this] { CleanUp(); });

    core::StartupPhases& startup = window.startup;
    startup.add(StartupPhase::Placement, [this] { placeWindow(); });
    startup.add(StartupPhase::Recovery, [this] { recoverCrashedWork(); });
    startup.add(StartupPhase::CollectionFolders, [this] { makeCollectionReady(); });
    startup.add(StartupPhase::LooseFileCleanUp, [this] { cleanUpForNewCollection(); });
    startup.add(StartupPhase::CollectionName, [this] {
        if (program().edition().locatorRemembersZekDir()) {
            writeLastZekDir(program());
        }
        general.Label35.setCaption("Current ZEK directory: " +
                                   platform::fileNamePart(program().state().ZEKDir));
    });
    startup.add(StartupPhase::Categories, [this] { window.FormReady = false; });
    startup.add(StartupPhase::GameSettings, [this] { readGameSettings(); });
    startup.add(StartupPhase::Skins, [this] {
        const std::string skinFolder = platform::joinPath(program().state().ZEKDir, "Skinfolder");
        if (platform::folderExists(skinFolder)) {
            hidden.Dir5.setPath(skinFolder);
        }
    });
    startup.add(StartupPhase::BlankPictures, [this] { showBlankPicture(); });
    startup.add(StartupPhase::KeyControls, [this] { offerKeyControls(); });
    startup.add(StartupPhase::CollectionPictures, [this] {
        general.Image3.setPicture(program().edition().hasKcFile()
                                      ? core::collectionPicture(program().state().ZEKDir, "newpic")
                                      : std::string());
    });
    startup.add(StartupPhase::FirstView, [this] { window.SSTab1.setTab(0); });
    startup.add(StartupPhase::Ready, [this] { window.FormReady = true; });
    // The Experts' Interface (replayed from the loaded state) offers the expert tabs.
    startup.add(StartupPhase::InterfaceLevel, [this] { launch.ApplyInterfaceLevel(); });
    startup.add(StartupPhase::MusicSets, [this] { music.ListMusicSets(); });

    startup.add(StartupPhase::ScreenCredits, [this] {
        recoverCrashedWork();
        keys.ApplyKCRow = false;
        general.Label3.setCaption(kEarlyCredits);
    });
    startup.add(StartupPhase::ScreenSetUp, [this] { setUpScreen(); });
    startup.add(StartupPhase::ScreenSettings, [this] {
        readGameIni();
        // The restore of the template unticks the key-control boxes.
        settings.RestoreOriginalIni();
    });
    startup.add(StartupPhase::ScreenReady, [this] { readyScreen(); });
}

void MainPages::CleanUp() {
    auto failures = folders::CleanUp(program().state().EAWDir);
    if (!failures.empty()) {
        program().warn(folders::describeCleanUpFailures(failures));
    }
}

// The slot codes, the window's place, the credits and the screen size; the caption of the
// design is kept for the clean-up's "Please wait".
void MainPages::placeWindow() {
    const Edition& edition = program().edition();
    const platform::Desktop& desktop = program().desktop();
    window.FormReady = false;
    keys.ApplyKCRow = false;
    FillAircraftCodes(program());
    centre(window);
    general.Label32.setCaption(kCredits);
    designCaption_ = window.caption();
    if (edition.hasPcResolution() && general.ScreenWidth.has(0) && general.ScreenWidth.has(1)) {
        general.ScreenWidth[0].setText(platform::CStr(desktop.screenWidthTwips() / 15));
        general.ScreenWidth[1].setText(platform::CStr(desktop.screenHeightTwips() / 15));
    }
}

// What a crash left is put right first (a music switch cut short would otherwise look like a
// missing Music folder).
void MainPages::recoverCrashedWork() {
    Program& program = this->program();
    recoverInterruptedWork(program, [this, &program] {
        // An add-on folder's files first: a campaign change that was loading one brings its
        // files back on top of what the loaded list names.
        const core::ModuleState& paths = program.state();
        std::string recovered = folders::recoverFolderChange(
            folders::MoveOptions::of(program.edition()), paths.EAWDir, paths.ZEKDir);
        const std::string aircraft = platform::recoverKeptCopies(paths.ZEKDir, paths.EAWDir);
        if (!aircraft.empty()) {
            recovered += (recovered.empty() ? "" : "\r\n") + aircraft;
        }
        std::string campaign;
        window.RecoverCampaignChange(campaign);
        if (!campaign.empty()) {
            recovered += (recovered.empty() ? "" : "\r\n") + campaign;
        }
        std::string skins;
        window.RecoverSkinChange(folders::listedSkinTest(program.edition(), paths.ZEKDir), skins);
        if (!skins.empty()) {
            recovered += (recovered.empty() ? "" : "\r\n") + skins;
        }
        return recovered;
    });
}

// The folders and state files that are missing; GUP packages into their own folder.
void MainPages::makeCollectionReady() {
    Program& program = this->program();
    createGameFolders(program);
    createStateFiles(program);
    createCollectionFolders(program);
    if (program.edition().gupPackagesInOwnFolder()) {
        const auto problems = moveGupPackages(program.state().ZEKDir);
        if (!problems.empty()) {
            std::string text = "These GUP packages stay in the Autoscripts folder:";
            for (const std::string& problem : problems) {
                text += "\r\n" + problem;
            }
            program.warn(text);
        }
    }
}

// A new collection starts from a game folder without the last one's loose files.
void MainPages::cleanUpForNewCollection() {
    const core::ModuleState& state = program().state();
    if (state.PrevZEKDir != state.ZEKDir &&
        program().edition().startupCleanupForm() != StartupCleanup::None) {
        window.setCaption("Please wait... cleaning up");
        runStartupCleanUp(*this);
        window.setCaption(designCaption_);
    }
}

void MainPages::readGameSettings() {
    const core::ModuleState& state = program().state();
    clearKeyControlByte(program());
    hidden.Label1.setCaption(state.EAWDir + "\\");
    if (platform::folderExists(state.EAWDir)) {
        hidden.File4.setPath(state.EAWDir);
        hidden.File4.setPattern("*.*");
    }
    readGameIni();
}

// The ini template (and, where the edition restores the game program, the pristine eaw.exe)
// is kept; then the options are read back from the game's eaw.ini. A missing one leaves the
// defaults (told once: the template step has told already when it needed the file).
void MainPages::readGameIni() {
    const core::ModuleState& state = program().state();
    const bool gameIniMissing = !platform::fileExists(platform::joinPath(state.EAWDir, "eaw.ini"));
    const bool templateMissing = !platform::fileExists(platform::joinPath(state.ZEKDir, "eaw.ini"));
    keepPristineCopies(window);
    if (auto status = settings.readBackStartupIni();
        !status && !(gameIniMissing && templateMissing)) {
        program().report(
            status.error().withConsequence("\r\nThe settings on screen are the defaults."));
    }
}

void MainPages::showBlankPicture() {
    core::ModuleState& state = program().state();
    state.BackgroundPicture = findBackgroundPicture(state.EAWDir);
    if (general.Image1.has(0)) {
        general.Image1[0].setPicture(state.BackgroundPicture);
    }
}

// The key-control grid G7 and the options Option13 from the game folder's KC.
void MainPages::offerKeyControls() {
    if (auto status = keys.fillKeyControls(); !status) {
        program().report(status.error().withConsequence("\r\nNo key controls can be chosen."));
    }
}

void MainPages::setUpScreen() {
    const core::ModuleState& state = program().state();
    if (program().edition().locatorRemembersZekDir()) {
        writeLastZekDir(program());
    }
    clearKeyControlByte(program());
    // The pristine copies are kept before the restore copies any page's folder in again (the
    // settings' step finds them kept).
    keepPristineCopies(window);
    window.FormReady = false;
    centre(window);
    for (int i = 0; i <= 5; ++i) {
        general.Option2[i].setValue(false);
    }
    hidden.Label1.setCaption(state.EAWDir + "\\");
    if (platform::folderExists(state.EAWDir)) {
        hidden.File4.setPath(state.EAWDir);
        hidden.File4.setPattern("*.*");
    }
    hidden.File1.setVisible(false);
}

void MainPages::readyScreen() {
    const core::ModuleState& state = program().state();
    window.FormReady = true;
    settings.inisave();
    showBlankPicture();
    const std::string skinFolder = platform::joinPath(state.ZEKDir, "Skinfolder");
    if (platform::folderExists(skinFolder)) {
        hidden.Dir5.setPath(skinFolder);
    }
    {
        core::FormReadyPause pause(window.FormReady, core::FormReadyPause::After::Ready);
        music.ListMusicSets();
        if (program().edition().hasKcFile()) {
            offerKeyControls();
            general.Image3.setPicture(core::collectionPicture(state.ZEKDir, "newpic"));
        }
    }
    settings.inisave();
    window.SSTab1.setTab(kGeneralTab);
}

}  // namespace zek::app
