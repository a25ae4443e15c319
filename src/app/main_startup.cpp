#include <string>

#include "app/category_fill.h"
#include "app/startup_steps.h"
#include "app/zek_form.h"
#include "core/program.h"
#include "folders/clean_up.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::app {

namespace {

constexpr const char* kCredits =
    "The ZEK selector for European Air War. With thanks to everyone whose add-ons make up the "
    "collection.";

// Steps whose routines belong to pages not built yet. Each stays a no-op until its page lands.

// The skin grid SK1 is refilled from Skinfolder by SkinRefresh.
void refreshSkinGrid(ZEKForm&) {}
// FoldersLoaded.txt is replayed: rows marked, the interface level and the Magic Number set.
void replayLoadedState(ZEKForm&) {}
// SeeFrames shows or hides the alternative-aircraft frame and its labels.
void seeFrames(ZEKForm&, bool) {}
// The online mission grid MISN gets its initial values.
void initMissionGrid(ZEKForm&) {}
// FillMisnPlaneList fills List6 with the slot list.
void fillMisnPlaneList(ZEKForm&) {}

void runStartupCleanUp(ZEKForm& form) {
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

// The picture of the game folder's file "background" (no extension, any letter case), or
// nothing.
std::string findBackgroundPicture(const std::string& eawDir) {
    const auto names = platform::listFiles(eawDir, "background");
    return names.empty() ? std::string() : eawDir + "\\" + names.front();
}

// A picture of the ZEK folder, spelt as on disk, or nothing when the file is missing.
std::string collectionPicture(const std::string& zekDir, const std::string& name) {
    const std::string path = platform::joinPath(zekDir, name);
    return platform::fileExists(path) ? platform::resolvePath(path) : std::string();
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

void ZEKForm::wireStartup() {
    onLoad = [this] { InitMainForm(); };
}

void ZEKForm::CleanUp() {
    auto failures = folders::CleanUp(program_.state().EAWDir);
    if (!failures.empty()) {
        program_.warn(folders::describeCleanUpFailures(failures));
    }
}

void ZEKForm::InitMainForm() {
    Program& program = program_;
    const Edition& edition = program.edition();
    core::ModuleState& state = program.state();
    platform::Desktop& desktop = program.desktop();
    FormReady = false;

    // 1-5: slot codes, placement, credits, the design caption, the screen size.
    ApplyKCRow = false;
    FillAircraftCodes(program);
    move((desktop.screenWidthTwips() - width()) / 2, (desktop.screenHeightTwips() - height()) / 2,
         width(), height());
    Label32.setCaption(kCredits);
    const std::string designCaption = caption();
    if (edition.hasPcResolution() && ScreenWidth.has(0) && ScreenWidth.has(1)) {
        ScreenWidth[0].setText(platform::CStr(desktop.screenWidthTwips() / 15));
        ScreenWidth[1].setText(platform::CStr(desktop.screenHeightTwips() / 15));
    }

    // 6-9: folders and state files that are missing; GUP packages into their own folder.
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
        setCaption("Please wait... cleaning up");
        runStartupCleanUp(*this);
        setCaption(designCaption);
    }

    // 11-12
    if (edition.locatorRemembersZekDir()) {
        writeLastZekDir(program);
    }
    Label35.setCaption("Current ZEK directory: " + platform::fileNamePart(state.ZEKDir));

    // 13-15: the GUP panel's season follows the online-code panel's; the categories.
    FormReady = false;
    for (int i = 0; i < 4; ++i) {
        if (Option9.has(i) && Option7.has(i)) {
            Option9[i].setCaption(Option7[i].caption());
            Option9[i].setValue(Option7[i].value());
        }
    }
    const std::vector<Category> categories = ReadCategories(program);
    FillCategoryList(*this, categories);

    // 16-18
    clearKeyControlByte(program);
    Label1.setCaption(state.EAWDir + "\\");
    pointFileList(File4, state.EAWDir, "*.*");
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
        Dir5.setPath(skinFolder);
    }
    List6.clear();
    refreshSkinGrid(*this);
    Label7.setVisible(true);
    if (edition.hasClearAllSkins()) {
        Check5.setVisible(true);
    }
    if (edition.hasSkinRename()) {
        Command12.setVisible(true);
        Text3.setVisible(true);
    }

    // 22
    replayLoadedState(*this);

    // 23: the blank picture.
    state.BackgroundPicture = findBackgroundPicture(state.EAWDir);
    if (Image1.has(0)) {
        Image1[0].setPicture(state.BackgroundPicture);
    }
    MyImage.setPicture(state.BackgroundPicture);
    Image2.setPicture(state.BackgroundPicture);

    // 24: the key-control grid G7 and the options Option13 from the game folder's KC.
    if (auto status = fillKeyControls(); !status) {
        program.warn(status.error().describe() + "\r\nNo key controls can be chosen.");
    }

    // 25-27
    const std::string newpic =
        edition.hasKcFile() ? collectionPicture(state.ZEKDir, "newpic") : std::string();
    Image3.setPicture(newpic);
    Image4.setPicture(newpic);
    const std::string autoscripts = platform::joinPath(state.ZEKDir, "Autoscripts");
    pointFileList(
        File10,
        edition.gupPackagesInOwnFolder() ? platform::joinPath(autoscripts, "GUPS") : autoscripts,
        "M*.gup;P*.gup");
    SSTab1.setTab(0);
    List3.setListIndex(0);

    // 28: only the installed rows of a replayed flight-model set stay in sight.
    if (Frame6.visible()) {
        seeFrames(*this, true);
        if (G1.cols() > 4) {
            for (int r = 1; r < G1.rows(); ++r) {
                G1.setRowHeight(r, G1.textMatrix(r, 4) == "S" ? G1.rowHeight(0) : 0);
            }
        }
    }

    // 29-32
    FormReady = true;
    initMissionGrid(*this);
    fillMisnPlaneList(*this);
    const std::string aiCode = Text4.text();
    if (platform::Val(aiCode) > 0 && Label28.count() == 4) {
        auto planeOf = [&](long long start) {
            return List6.list(static_cast<int>(platform::Val(platform::Mid(aiCode, start, 2))));
        };
        Label28[0].setCaption(planeOf(7));  // Allied fighter
        Label28[1].setCaption(planeOf(3));  // Allied bomber
        Label28[2].setCaption(planeOf(5));  // Axis fighter
        Label28[3].setCaption(planeOf(1));  // Axis bomber
    }

    // 33: the Experts' Interface (replayed from the loaded state) offers the expert tabs.
    ApplyInterfaceLevel();

    // 34-37
    pointFileList(GUPC, autoscripts, "*.set");
    ListMusicSets();
    if (edition.hasSkinSets()) {
        ReadSkinSets();
    }
    const std::string_view header = edition.skinGridHeaderText();
    if (!header.empty() && SK1.rows() > 0 && SK1.cols() > 0) {
        SK1.setTextMatrix(0, 0, std::string(header));
    }
}

}  // namespace zek::app
