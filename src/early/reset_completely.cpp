/*
 * Carries out the whole reset when the window's ResetAll is raised. ResetCompletely first selects
 * the default missions entry, then deletes loose files from the game folder and restores the ini,
 * and only then puts the option pages on their defaults, so that their handlers run against a
 * cleaned folder. FormReady is the shared switch: true while a selection has to act, false during
 * the deletion. The state files are emptied near the end, after the page handlers have run. A
 * failed deletion or file write is told to the player and the remaining steps still run.
 */
#include "early/reset_completely.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/key_control_boxes.h"
#include "core/key_control_choice.h"
#include "core/program.h"
#include "early/autoscripts_page.h"
#include "early/graphics_page.h"
#include "early/loaded_list.h"
#include "early/missions_page.h"
#include "early/selection_screen.h"
#include "early/slot_marks.h"
#include "folders/clean_up.h"
#include "gamedata/key_control_byte.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::early {

namespace {

constexpr const char* kCleaningUp = "Please wait... cleaning up";

// The first edition's reset deletes the loose files of the second's pattern except the ".hm"
// and ".jpg" files.
constexpr std::array<std::string_view, 2> kFirstEditionKept = {"EXTRA.SPT", "CHATLINE.TXT"};
// The kept names are needed because "*.spt" and "*.txt" would otherwise take EXTRA.SPT and
// CHATLINE.TXT.
constexpr folders::LooseFileRule kFirstEditionLooseFiles{
    "*.pcx;*.txt;mypic;planepic;skinpic;*.mnu;*.dat;*.mpc;*.wsp;*.pic;*.spt;*.str;*.ter;*.tm;"
    "*.tpc;*.flt;*.3dz;*.snd;*.bil;*.bin;*.cpt",
    kFirstEditionKept};

// The option pages in the order the reset puts them back on their defaults; the second
// edition's eaw.exe page comes last (the first edition's has no default).
constexpr std::array kDefaultOrder{
    CategoryPage::Fm,  CategoryPage::Missions, CategoryPage::SkinSets, CategoryPage::Terrains,
    CategoryPage::Sky, CategoryPage::Gunsight, CategoryPage::Sounds,   CategoryPage::Exe,
};

}  // namespace

// The handler holds `this`, so the object has to live as long as ResetAll can be raised.
CompleteReset::CompleteReset(core::MainWindow& window) : core::Behaviour(window) {
    window.ResetAll.set([this] { ResetCompletely(); });
}

SelectionScreen& CompleteReset::screen() const {
    return SelectionScreen::of(window_);
}

bool CompleteReset::secondEdition() const {
    // The loaded list's format stands for the edition: any format but FullPaths02 takes the first
    // edition's branches in this class.
    return program().edition().loadedFileFormat() == LoadedFileFormat::FullPaths02;
}

void CompleteReset::ResetCompletely() {
    SelectionScreen& screen = this->screen();
    // Read before the first handler runs, because the progress text replaces the caption and the
    // old one is put back twice below.
    const std::string caption = screen.caption();
    screen.FormReady = true;
    missionsToDefault();

    screen.setCaption(kCleaningUp);
    screen.FormReady = false;
    deleteLooseFiles();
    // Label9 counts from 1; an index the screen lacks is passed over.
    for (int i = 1; i <= kCategoryPageCount; ++i) {
        if (screen.Label9.has(i)) {
            screen.Label9[i].setCaption("");
        }
    }
    auto* list = screen.page<LoadedList>();
    if (list != nullptr) {
        list->Label8.setCaption("");
    }
    // The restore leaves the window ready: every handler raised from here on acts.
    screen.RestoreOriginalIni();
    screen.FormReady = true;
    if (!secondEdition()) {
        if (auto* boxes = screen.port<core::KeyControlBoxes>()) {
            boxes->untickAll();
        }
    }
    screen.setCaption(caption);
    if (auto* keys = screen.port<core::KeyControlChoice>()) {
        keys->cheatcheck().setValue(0);
    }
    screen.ShowWhatsLoaded();

    // FormReady has to be true by now: with it false, selecting a default would change only the
    // mark and the page's folder would stay loaded.
    pagesToDefault();
    if (auto* graphics = screen.page<GraphicsPage>();
        graphics != nullptr && screen.pageState(CategoryPage::Graphics).PageHasFolders) {
        const int last = screen.pageState(CategoryPage::Graphics).PageCount;
        // PageCount is the last index, not a size: with PageCount 3 the boxes 0 to 3 are unticked.
        // The first missing index ends the loop.
        for (int k = 0; k <= last && graphics->Check6.has(k); ++k) {
            graphics->Check6[k].setValue(0);
        }
    }
    screen.setCaption(caption);
    screen.ShowWhatsLoaded();

    core::Program& program = this->program();
    const auto failures = gamedata::writeKeyControlByte(program.state().EAWDir, 0,
                                                        gamedata::KeyControlFiles::FltCdfOnly);
    if (!failures.empty()) {
        program.warn(gamedata::describeFailures(failures));
    }
    // The slot skins' files went with the loose files: the slots only forget them.
    if (auto* slots = screen.port<SkinSlotMarks>()) {
        slots->clearAll();
    }
    // Comes after the page handlers, so that nothing they may have recorded in these files
    // outlives the reset.
    emptyStateFiles();
    if (secondEdition()) {
        screen.ShowWhatsLoaded();
        if (auto* box = screen.page<AutoScriptsPage>()) {
            box->Text2.setText("");
        }
    } else if (list != nullptr) {
        list->Label8.setCaption("");
    }
    screen.FormReady = true;
}

// Selecting the default raises the pick only when it was not selected; the pick then runs
// for it all the same, so that the default saves are back in any case.
void CompleteReset::missionsToDefault() {
    SelectionScreen& screen = this->screen();
    const PageState& state = screen.pageState(CategoryPage::Missions);
    auto* options = screen.PageOptions[static_cast<int>(CategoryPage::Missions)];
    // The default entry sits at index PageCount: with PageCount 4 it is entry 4. With PageCount 0
    // the page has no default, and nothing is selected or run.
    if (state.PageCount <= 0 || options == nullptr || !options->has(state.PageCount)) {
        return;
    }
    platform::OptionButton& fallback = (*options)[state.PageCount];
    if (!fallback.value()) {
        fallback.setValue(true);
    } else if (auto* missions = screen.page<MissionsPage>()) {
        missions->SelectMissionFolder(state.PageCount);
    }
}

void CompleteReset::deleteLooseFiles() {
    // Files that could not be deleted come back as a list and are told in one message; the reset
    // goes on without them.
    const auto failures =
        folders::CleanUp(program().state().EAWDir,
                         secondEdition() ? folders::earlyLooseFileRule() : kFirstEditionLooseFiles);
    if (!failures.empty()) {
        program().warn(folders::describeCleanUpFailures(failures));
    }
}

void CompleteReset::pagesToDefault() {
    SelectionScreen& screen = this->screen();
    for (const CategoryPage page : kDefaultOrder) {
        if (page == CategoryPage::Exe && !secondEdition()) {
            continue;
        }
        const PageState& state = screen.pageState(page);
        auto* options = screen.PageOptions[static_cast<int>(page)];
        // Skipping here also skips the eaw.exe copy below, so an eaw.exe page without folders
        // leaves the game's program alone.
        if (state.PageCount <= 0 || options == nullptr || !options->has(state.PageCount)) {
            continue;
        }
        (*options)[state.PageCount].setValue(true);
        // The copy follows the selection, because the handler which that raises works on the same
        // file and would otherwise have the last word.
        if (page == CategoryPage::Exe) {
            copyPristineExe();
        }
    }
}

// The game program is the pristine copy again, whatever the eaw.exe page's unload left.
void CompleteReset::copyPristineExe() {
    core::Program& program = this->program();
    const std::string pristine = platform::joinPath(program.state().ZEKDir, "eaw.exe");
    const std::string game = platform::joinPath(program.state().EAWDir, "eaw.exe");
    // Tested before the game's file is touched, so that without a pristine copy its attributes
    // stay unchanged too.
    if (!platform::fileExists(pristine)) {
        program.warn(
            "The ZEK folder keeps no pristine eaw.exe, so the game's eaw.exe was left "
            "as it is.");
        return;
    }
    // A read-only attribute on the game's file would make the overwrite fail.
    if (platform::fileExists(game)) {
        (void)platform::clearAttributes(game);  // a failure shows in the copy below
    }
    if (auto copied = platform::copyFile(pristine, game); !copied) {
        program.report(copied.error().withConsequence("\r\nThe game's eaw.exe was left as it is."));
    }
}

void CompleteReset::emptyStateFiles() {
    core::Program& program = this->program();
    // Each file is handled on its own: if FoldersLoaded.txt cannot be written, that is reported
    // and PlanesLoaded.txt is still emptied.
    for (const char* name : {"FoldersLoaded.txt", "PlanesLoaded.txt"}) {
        const std::string path = platform::joinPath(program.state().ZEKDir, name);
        if (auto written = platform::writeFileAtomically(path, ""); !written) {
            program.report(written.error());
        }
    }
}

void registerCompleteReset(core::Program& program) {
    program.pages().addBehaviour([](core::MainWindow& window) {
        // The second test keeps a window from getting two resets.
        if (!window.program().edition().tabbedSelectionScreen() ||
            window.page<CompleteReset>() != nullptr) {
            return;
        }
        window.attach(std::make_unique<CompleteReset>(window));
    });
}

}  // namespace zek::early
