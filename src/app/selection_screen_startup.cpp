// The start-up of the tabbed selection screen of the first two editions: the General tab's
// settings, key controls and pictures, in the screen's own steps (no folder grid).

#include <string>

#include "app/main_pages.h"
#include "app/startup_steps.h"
#include "core/program.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::app {

namespace {

constexpr const char* kEarlyCredits =
    "The ZEK add-on collection for European Air War.\r\n"
    "The selector loads its add-ons into the game.\r\n"
    "Click here for Support, Links and Downloads";

// Tabs of the fourteen-tab screen.
constexpr int kGeneralTab = 0;
constexpr int kLoadedListTab = 10;
constexpr int kPlanesTab = 11;

// The first edition's key-control boxes, from the last to the first.
void untickKeyControlBoxes(core::MainWindow& window) {
    for (int i = 7; i >= 0; --i) {
        if (auto* box = window.control<platform::CheckBox>("Check5(" + std::to_string(i) + ")")) {
            box->setValue(0);
        }
    }
}

}  // namespace

void MainPages::InitSelectionScreen() {
    Program& program = program_;
    const Edition& edition = program.edition();
    core::ModuleState& state = program.state();

    ApplyKCRow = false;
    general.Label3.setCaption(kEarlyCredits);
    // The loaded list of the first edition stands on the General tab, so its tab 10 is
    // unused; the Planes tab waits for a flight-model set with aircraft.
    if (edition.loadedFileFormat() == LoadedFileFormat::BareNames01) {
        window.SSTab1.setTabEnabled(kLoadedListTab, false);
    }
    window.SSTab1.setTabEnabled(kPlanesTab, false);
    if (edition.locatorRemembersZekDir()) {
        writeLastZekDir(program);
    }
    clearKeyControlByte(program);
    window.FormReady = false;

    platform::Desktop& desktop = program.desktop();
    window.move((desktop.screenWidthTwips() - window.width()) / 2,
                (desktop.screenHeightTwips() - window.height()) / 2, window.width(),
                window.height());
    for (int i = 0; i <= 5; ++i) {
        general.Option2[i].setValue(false);
    }
    hidden.Label1.setCaption(state.EAWDir + "\\");
    if (platform::folderExists(state.EAWDir)) {
        hidden.File4.setPath(state.EAWDir);
        hidden.File4.setPattern("*.*");
    }
    hidden.File1.setVisible(false);

    // The first edition's locator makes no state file: the screen makes the missing ones.
    if (!edition.locatorRemembersZekDir()) {
        for (const char* name : {"FoldersLoaded.txt", "PlanesLoaded.txt"}) {
            const std::string path = platform::joinPath(state.ZEKDir, name);
            if (program.CheckFileExists(path)) {
                continue;
            }
            if (auto status = platform::writeFileAtomically(path, ""); !status) {
                program.warn(status.error().describe());
            }
        }
    }

    // The ini template (and, where the screen restores the game program, the pristine
    // eaw.exe), then the options as the game's eaw.ini has them.
    const bool gameIniMissing = !platform::fileExists(platform::joinPath(state.EAWDir, "eaw.ini"));
    const bool templateMissing = !platform::fileExists(platform::joinPath(state.ZEKDir, "eaw.ini"));
    keepPristineCopies(*this);
    if (auto status = readBackStartupIni(); !status && !(gameIniMissing && templateMissing)) {
        program.report(
            status.error().withConsequence("\r\nThe settings on screen are the defaults."));
    }

    // The restore of the template unticks the key-control boxes.
    RestoreOriginalIni();
    untickKeyControlBoxes(window);
    window.FormReady = true;
    inisave();

    state.BackgroundPicture = findBackgroundPicture(state.EAWDir);
    if (general.Image1.has(0)) {
        general.Image1[0].setPicture(state.BackgroundPicture);
    }
    const std::string skinFolder = platform::joinPath(state.ZEKDir, "Skinfolder");
    if (platform::folderExists(skinFolder)) {
        hidden.Dir5.setPath(skinFolder);
    }

    window.FormReady = false;
    ListMusicSets();
    if (edition.hasKcFile()) {
        if (auto status = fillKeyControls(); !status) {
            program.report(status.error().withConsequence("\r\nNo key controls can be chosen."));
        }
        general.Image3.setPicture(collectionPicture(state.ZEKDir, "newpic"));
    }
    window.FormReady = true;
    inisave();
    window.SSTab1.setTab(kGeneralTab);
}

}  // namespace zek::app
