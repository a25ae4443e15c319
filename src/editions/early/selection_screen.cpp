#include "editions/early/selection_screen.h"

#include <string>

#include "app/main_pages.h"
#include "app/startup_steps.h"
#include "core/program.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::editions::early {

namespace {

constexpr const char* kCredits =
    "The ZEK add-on collection for European Air War.\r\n"
    "The selector loads its add-ons into the game.\r\n"
    "Click here for Support, Links and Downloads";

// The game folder's picture "background" (no extension, any letter case), or nothing.
std::string findBackgroundPicture(const std::string& eawDir) {
    const auto names = platform::listFiles(eawDir, "background");
    return names.empty() ? std::string() : platform::joinPath(eawDir, names.front());
}

}  // namespace

// The shell builds the edition's fourteen tabs and the pages it lists: the command row, the
// invisibles and the General Settings page on the General tab. The screen adds what only it
// has there and replaces the grid editions' start-up by its own.
SelectionScreen::SelectionScreen(core::Program& program) : core::MainWindow(program) {
    const Edition& edition = program.edition();
    if (edition.keyControlForm() == KeyControlForm::EightBoxes) {
        buildKeyControlBoxes();
    }
    if (edition.hasV1ChecksumButton()) {
        buildChecksumButton();
    }
    onLoad = [this] { InitSelectionScreen(); };
}

SelectionScreen::~SelectionScreen() = default;

void SelectionScreen::InitSelectionScreen() {
    auto* main = page<app::MainPages>();
    if (main == nullptr) {
        return;
    }
    core::Program& program = this->program();
    const Edition& edition = program.edition();
    core::ModuleState& state = program.state();
    app::GeneralSettingsPage& general = main->general;
    app::InvisiblesPage& hidden = main->hidden;

    main->ApplyKCRow = false;
    general.Label3.setCaption(kCredits);
    // The loaded list of the first edition stands on the General tab, so its tab 10 is
    // unused; the Planes tab waits for a flight-model set with aircraft.
    if (edition.loadedFileFormat() == LoadedFileFormat::BareNames01) {
        SSTab1.setTabEnabled(kLoadedListTab, false);
    }
    SSTab1.setTabEnabled(kPlanesTab, false);
    if (edition.locatorRemembersZekDir()) {
        app::writeLastZekDir(program);
    }
    app::clearKeyControlByte(program);
    FormReady = false;

    platform::Desktop& desktop = program.desktop();
    move((desktop.screenWidthTwips() - width()) / 2, (desktop.screenHeightTwips() - height()) / 2,
         width(), height());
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
    app::keepPristineCopies(*main);
    if (auto status = main->readBackStartupIni(); !status && !(gameIniMissing && templateMissing)) {
        program.warn(status.error().describe() + "\r\nThe settings on screen are the defaults.");
    }

    // Every key-control box shows its base caption and " enabled"; the restore of the
    // template unticks them.
    for (int i = 0; Check5.has(i); ++i) {
        KeyBoxBaseCaptions[static_cast<std::size_t>(i)] = Check5[i].caption();
        Check5[i].setCaption(Check5[i].caption() + " enabled");
    }
    main->RestoreOriginalIni();
    for (int i = 7; i >= 0; --i) {
        if (Check5.has(i)) {
            Check5[i].setValue(0);
        }
    }
    FormReady = true;
    inisave();

    state.BackgroundPicture = findBackgroundPicture(state.EAWDir);
    if (general.Image1.has(0)) {
        general.Image1[0].setPicture(state.BackgroundPicture);
    }
    const std::string skinFolder = platform::joinPath(state.ZEKDir, "Skinfolder");
    if (platform::folderExists(skinFolder)) {
        hidden.Dir5.setPath(skinFolder);
    }

    FormReady = false;
    main->ListMusicSets();
    if (edition.hasKcFile()) {
        if (auto status = main->fillKeyControls(); !status) {
            program.warn(status.error().describe() + "\r\nNo key controls can be chosen.");
        }
        const std::string newpic = platform::joinPath(state.ZEKDir, "newpic");
        general.Image3.setPicture(platform::fileExists(newpic) ? platform::resolvePath(newpic)
                                                               : std::string());
    }
    FormReady = true;
    inisave();
    SSTab1.setTab(kGeneralTab);
}

}  // namespace zek::editions::early
