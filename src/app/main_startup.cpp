#include <string>

#include "app/category_fill.h"
#include "app/main_pages.h"
#include "app/startup_steps.h"
#include "core/program.h"
#include "folders/clean_up.h"
#include "folders/complete_set.h"
#include "folders/folder_grid.h"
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

constexpr const char* kCredits =
    "The ZEK selector for European Air War. With thanks to everyone whose add-ons make up the "
    "collection.";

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

void pointFileList(platform::FileListBox& list, const std::string& folder,
                   const std::string& pattern) {
    if (!platform::folderExists(folder)) {
        return;  // the folder could not be created; the player has been told
    }
    list.setPath(folder);
    list.setPattern(pattern);
}

}  // namespace

void MainPages::wireStartup() {
    // The early selection screen starts up in its own steps.
    window.onLoad = [this] {
        if (program_.edition().tabbedSelectionScreen()) {
            InitSelectionScreen();
        } else {
            InitMainForm();
        }
    };
    window.CleanUp.set([this] { CleanUp(); });
    window.inisave.set([this] { inisave(); });
}

void MainPages::CleanUp() {
    auto failures = folders::CleanUp(program_.state().EAWDir);
    if (!failures.empty()) {
        program_.warn(folders::describeCleanUpFailures(failures));
    }
}

void MainPages::InitMainForm() {
    Program& program = program_;
    const Edition& edition = program.edition();
    core::ModuleState& state = program.state();
    platform::Desktop& desktop = program.desktop();
    window.FormReady = false;

    // 1-5: slot codes, placement, credits, the design caption, the screen size.
    ApplyKCRow = false;
    FillAircraftCodes(program);
    window.move((desktop.screenWidthTwips() - window.width()) / 2,
                (desktop.screenHeightTwips() - window.height()) / 2, window.width(),
                window.height());
    general.Label32.setCaption(kCredits);
    const std::string designCaption = window.caption();
    if (edition.hasPcResolution() && general.ScreenWidth.has(0) && general.ScreenWidth.has(1)) {
        general.ScreenWidth[0].setText(platform::CStr(desktop.screenWidthTwips() / 15));
        general.ScreenWidth[1].setText(platform::CStr(desktop.screenHeightTwips() / 15));
    }

    // 6-9: what a crash left is put right first (a music switch cut short would otherwise
    // look like a missing Music folder); then the folders and state files that are missing;
    // GUP packages into their own folder.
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
    createGameFolders(program);
    createStateFiles(program);
    createCollectionFolders(program);
    if (edition.gupPackagesInOwnFolder()) {
        const auto problems = moveGupPackages(state.ZEKDir);
        if (!problems.empty()) {
            std::string text = "These GUP packages stay in the Autoscripts folder:";
            for (const std::string& problem : problems) {
                text += "\r\n" + problem;
            }
            program.warn(text);
        }
    }

    // 10: a new collection starts from a game folder without the last one's loose files.
    if (state.PrevZEKDir != state.ZEKDir && edition.startupCleanupForm() != StartupCleanup::None) {
        window.setCaption("Please wait... cleaning up");
        runStartupCleanUp(*this);
        window.setCaption(designCaption);
    }

    // 11-12
    if (edition.locatorRemembersZekDir()) {
        writeLastZekDir(program);
    }
    general.Label35.setCaption("Current ZEK directory: " + platform::fileNamePart(state.ZEKDir));

    // 13-15: the GUP panel's season follows the online-code panel's; the categories.
    window.FormReady = false;
    for (int i = 0; general.onlineCode && i < 4; ++i) {
        auto* gupSeason =
            window.control<platform::OptionButton>("Option9(" + std::to_string(i) + ")");
        const auto& seasons = general.onlineCode->Option7;
        if (gupSeason != nullptr && seasons.has(i)) {
            gupSeason->setCaption(seasons[i].caption());
            gupSeason->setValue(seasons[i].value());
        }
    }
    const std::vector<Category> categories = ReadCategories(program);
    FillCategoryList(*this, categories);

    // 16-18
    clearKeyControlByte(program);
    hidden.Label1.setCaption(state.EAWDir + "\\");
    pointFileList(hidden.File4, state.EAWDir, "*.*");
    const bool gameIniMissing = !platform::fileExists(platform::joinPath(state.EAWDir, "eaw.ini"));
    const bool templateMissing = !platform::fileExists(platform::joinPath(state.ZEKDir, "eaw.ini"));
    keepPristineCopies(*this);

    // 19: the options are read back from the game's eaw.ini; a missing one leaves the
    // defaults (told once: the template step has told already when it needed the file).
    if (auto status = readBackStartupIni(); !status && !(gameIniMissing && templateMissing)) {
        program.warn(status.error().describe() + "\r\nThe settings on screen are the defaults.");
    }

    // 20-21: folder grid, flight-model list and skin grid.
    FillFolderGrid(*this, categories);
    const std::string skinFolder = platform::joinPath(state.ZEKDir, "Skinfolder");
    if (platform::folderExists(skinFolder)) {
        hidden.Dir5.setPath(skinFolder);
    }
    if (List6 != nullptr) {
        List6->clear();
    }
    window.SkinRefresh();
    if (Label7 != nullptr) {
        Label7->setVisible(true);
    }
    if (edition.hasClearAllSkins() && Check5 != nullptr) {
        Check5->setVisible(true);
    }
    if (edition.hasSkinRename() && Command12 != nullptr && Text3 != nullptr) {
        Command12->setVisible(true);
        Text3->setVisible(true);
    }

    // 22
    folders::replayLoadedState(window);

    // 23: the blank picture.
    state.BackgroundPicture = findBackgroundPicture(state.EAWDir);
    if (general.Image1.has(0)) {
        general.Image1[0].setPicture(state.BackgroundPicture);
    }
    for (platform::Image* picture : {MyImage, Image2}) {
        if (picture != nullptr) {
            picture->setPicture(state.BackgroundPicture);
        }
    }

    // 24: the key-control grid G7 and the options Option13 from the game folder's KC.
    if (auto status = fillKeyControls(); !status) {
        program.warn(status.error().describe() + "\r\nNo key controls can be chosen.");
    }

    // 25-27
    const std::string newpic =
        edition.hasKcFile() ? collectionPicture(state.ZEKDir, "newpic") : std::string();
    general.Image3.setPicture(newpic);
    if (Image4 != nullptr) {
        Image4->setPicture(newpic);
    }
    if (File10 != nullptr) {
        // With GUP packages the page starts in its "Gup files" view; where the packages lie in
        // Autoscripts itself that view takes every package, the season and terrain ones too.
        // Before them the list shows every file of Autoscripts.
        const folders::ScriptListView view = folders::scriptListView(
            edition.hasGupCode() ? folders::ScriptKind::GupFiles : folders::ScriptKind::AllFiles,
            state.ZEKDir, folders::ScriptOptions::of(edition));
        pointFileList(*File10, view.folder, view.pattern);
    }
    window.SSTab1.setTab(0);
    if (List3 != nullptr) {
        List3->setListIndex(0);
    }

    // 28: only the installed rows of a replayed flight-model set stay in sight.
    if (Frame6 != nullptr && G1 != nullptr && Frame6->visible()) {
        window.SeeFrames(true);
        if (G1->cols() > 4) {
            for (int r = 1; r < G1->rows(); ++r) {
                G1->setRowHeight(r, G1->textMatrix(r, 4) == "S" ? G1->rowHeight(0) : 0);
            }
        }
    }

    // The slot filter starts on "Selected": the loaded skins and installed aircraft.
    if (edition.hasSlotFilter()) {
        if (auto* slotFilter = window.control<platform::ListBox>("List1")) {
            slotFilter->setListIndex(1);
        }
    }

    // 29-32
    // The mission grid MISN holds its start values from the page's design.
    window.FormReady = true;
    window.FillMisnPlaneList();
    const std::string aiCode = Text4 != nullptr ? Text4->text() : std::string();
    if (platform::Val(aiCode) > 0 && List6 != nullptr) {
        auto planeOf = [&](long long start) {
            return List6->list(static_cast<int>(platform::Val(platform::Mid(aiCode, start, 2))));
        };
        // Allied fighter, Allied bomber, Axis fighter, Axis bomber.
        constexpr long long kStarts[] = {7, 3, 5, 1};
        for (int i = 0; i < 4; ++i) {
            auto* label = window.control<platform::Label>("Label28(" + std::to_string(i) + ")");
            if (label != nullptr) {
                label->setCaption(planeOf(kStarts[i]));
            }
        }
    }

    // 33: the Experts' Interface (replayed from the loaded state) offers the expert tabs.
    ApplyInterfaceLevel();

    // 34-37
    if (GUPC != nullptr) {
        const folders::ScriptListView sets =
            folders::completeSetListView(state.ZEKDir, edition.completeSetsForm());
        pointFileList(*GUPC, sets.folder, sets.pattern);
    }
    ListMusicSets();
    if (edition.hasSkinSets()) {
        ReadSkinSets();
    }
    const std::string_view header = edition.skinGridHeaderText();
    if (!header.empty() && SK1 != nullptr && SK1->rows() > 0 && SK1->cols() > 0) {
        SK1->setTextMatrix(0, 0, std::string(header));
    }
    // The plane-set table as it was last applied.
    window.ReadPlaneSetFile();
}

}  // namespace zek::app
