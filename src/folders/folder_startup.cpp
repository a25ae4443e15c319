#include "folders/folder_startup.h"

#include <string>

#include "core/collection_picture.h"
#include "core/online_code.h"
#include "core/program.h"
#include "folders/complete_set.h"
#include "folders/complete_sets_page.h"
#include "folders/folder_grid.h"
#include "folders/folder_grid_rules.h"
#include "folders/script_files.h"
#include "folders/scripts_page.h"
#include "folders/world_settings_page.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

constexpr int kNameColumnWidth = 5000;

void pointFileList(platform::FileListBox& list, const std::string& folder,
                   const std::string& pattern) {
    if (!platform::folderExists(folder)) {
        return;  // the folder could not be created; the player has been told
    }
    list.setPath(folder);
    list.setPattern(pattern);
}

}  // namespace

std::vector<Category> ReadCategories(core::Program& program) {
    const std::string path = platform::joinPath(program.state().ZEKDir, "zek.ini");
    if (!platform::fileExists(path) &&
        !platform::listNonFiles(program.state().ZEKDir, "zek.ini").empty()) {
        program.warn("\"" + path +
                     "\" is not an ordinary file (a folder, a pipe or a device), so no add-on "
                     "categories and no add-on folders can be listed.");
        return {};
    }
    if (!platform::fileExists(path)) {
        program.warn(
            "The ZEK folder has no zek.ini, so no add-on categories and no add-on folders can "
            "be listed.");
        return {};
    }
    auto lines = platform::readLines(path);
    if (!lines) {
        program.report(lines.error().withConsequence(
            "\r\nNo add-on categories and no add-on folders can be listed."));
        return {};
    }
    return parseZekIni(*lines);
}

FolderStartup::FolderStartup(core::MainWindow& window) : core::Behaviour(window) {
    using core::StartupPhase;
    core::StartupPhases& startup = window.startup;
    startup.add(StartupPhase::Categories, [this] {
        followOnlineSeason();
        fillCategories();
    });
    startup.add(StartupPhase::FolderGrid, [this] { fillFolderGrid(); });
    startup.add(StartupPhase::Skins, [this] {
        if (auto* scripts = window_.page<ScriptsPage>(); scripts && scripts->missionMaker) {
            scripts->missionMaker->List6.clear();
        }
    });
    startup.add(StartupPhase::LoadedState, [this] { replayLoadedState(window_); });
    startup.add(StartupPhase::BlankPictures, [this] { showBlankPicture(); });
    startup.add(StartupPhase::CollectionPictures, [this] { showCollectionPictureAndScripts(); });
    startup.add(StartupPhase::FirstView, [this] { showFirstCategory(); });
    startup.add(StartupPhase::Ready, [this] { fillOnlinePlanes(); });
    startup.add(StartupPhase::CompleteSets, [this] { pointCompleteSets(); });
}

// The GUP panel's season follows the online-code panel's.
void FolderStartup::followOnlineSeason() {
    auto* scripts = window_.page<ScriptsPage>();
    auto* code = window_.port<core::OnlineCode>();
    if (scripts == nullptr || code == nullptr) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (const platform::OptionButton* season = code->season(i);
            season != nullptr && scripts->Option9.has(i)) {
            scripts->Option9[i].setCaption(season->caption());
            scripts->Option9[i].setValue(season->value());
        }
    }
}

// `CategoryLetters` and the category list `List3` ("Show ALL", "Show Selections", then each
// category's name), so that entry i of the list has the letter of entry i - 2.
void FolderStartup::fillCategories() {
    categories_ = ReadCategories(program());
    auto& letters = window_.CategoryLetters;
    letters.fill(std::string());
    for (std::size_t k = 0; k < categories_.size() && k < letters.size(); ++k) {
        letters[k] = categories_[k].letter;
    }
    auto* page = window_.page<WorldSettingsPage>();
    if (page == nullptr) {
        return;
    }
    page->List3.clear();
    page->List3.addItem("Show ALL");
    page->List3.addItem("Show Selections");
    for (std::size_t k = 0; k < categories_.size() && k < letters.size(); ++k) {
        page->List3.addItem(categories_[k].name);
    }
}

// The folder grid `Unigrid` (full path, name, empty mark) from the categories and the ZEK
// folder's subfolders, sized to its rows; the flight-model folders are announced; the skin
// folder `Skinfolder` is created when the collection has none.
void FolderStartup::fillFolderGrid() {
    auto* page = window_.page<WorldSettingsPage>();
    if (page == nullptr) {
        return;
    }
    core::Program& program = this->program();
    const std::string& zekDir = program.state().ZEKDir;
    platform::Grid& grid = page->Unigrid;

    auto* folderGrid = window_.page<FolderGrid>();
    if (folderGrid == nullptr) {
        return;
    }
    FolderGridRows& rows = folderGrid->rows();

    grid.setVisible(false);
    rows.clear();
    grid.setCols(3);
    grid.setFixedCols(0);

    std::vector<std::string> flightModels;
    for (const FolderGridEntry& entry :
         folderGridEntries(categories_, platform::listFolders(zekDir))) {
        rows.add(platform::joinPath(zekDir, entry.name), entry.name);
        if (entry.letter == "F") {
            flightModels.push_back(entry.name);
        }
    }
    window_.FlightModelFoldersListed.announce(flightModels);

    program.EnsureFolder(platform::joinPath(zekDir, "Skinfolder"));

    grid.setColWidth(0, 0);
    grid.setColWidth(1, kNameColumnWidth);
    grid.setFixedRows(1);
    grid.setHeight(folderGridHeight(grid.rowHeight(0), grid.rows()));
    grid.setVisible(true);
}

void FolderStartup::showBlankPicture() {
    if (auto* page = window_.page<WorldSettingsPage>()) {
        page->MyImage.setPicture(program().state().BackgroundPicture);
    }
}

void FolderStartup::showCollectionPictureAndScripts() {
    const Edition& edition = program().edition();
    const std::string& zekDir = program().state().ZEKDir;
    if (auto* sets = window_.page<CompleteSetsPage>()) {
        sets->Image4.setPicture(edition.hasKcFile() ? core::collectionPicture(zekDir, "newpic")
                                                    : std::string());
    }
    if (auto* scripts = window_.page<ScriptsPage>()) {
        // With GUP packages the page starts in its "Gup files" view; where the packages lie in
        // Autoscripts itself that view takes every package, the season and terrain ones too.
        // Before them the list shows every file of Autoscripts.
        const ScriptListView view =
            scriptListView(edition.hasGupCode() ? ScriptKind::GupFiles : ScriptKind::AllFiles,
                           zekDir, ScriptOptions::of(edition));
        pointFileList(scripts->File10, view.folder, view.pattern);
    }
}

void FolderStartup::showFirstCategory() {
    if (auto* page = window_.page<WorldSettingsPage>()) {
        page->List3.setListIndex(0);
    }
}

// The mission grid MISN holds its start values from the page's design. The AI code of the
// mission maker names the four AI planes: Allied fighter, Allied bomber, Axis fighter, Axis
// bomber.
void FolderStartup::fillOnlinePlanes() {
    window_.FillMisnPlaneList();
    auto* scripts = window_.page<ScriptsPage>();
    if (scripts == nullptr || !scripts->missionMaker) {
        return;
    }
    ScriptsPage::MissionMaker& maker = *scripts->missionMaker;
    const std::string aiCode = maker.Text4.text();
    if (platform::Val(aiCode) <= 0) {
        return;
    }
    constexpr long long kStarts[] = {7, 3, 5, 1};
    for (int i = 0; i < 4; ++i) {
        if (maker.Label28.has(i)) {
            maker.Label28[i].setCaption(maker.List6.list(
                static_cast<int>(platform::Val(platform::Mid(aiCode, kStarts[i], 2)))));
        }
    }
}

void FolderStartup::pointCompleteSets() {
    if (auto* sets = window_.page<CompleteSetsPage>()) {
        const ScriptListView view =
            completeSetListView(program().state().ZEKDir, program().edition().completeSetsForm());
        pointFileList(sets->GUPC, view.folder, view.pattern);
    }
}

void attachFolderStartup(core::MainWindow& window) {
    if (!window.program().edition().tabbedSelectionScreen() &&
        window.page<FolderStartup>() == nullptr) {
        window.attach(std::make_unique<FolderStartup>(window));
    }
}

}  // namespace zek::folders
