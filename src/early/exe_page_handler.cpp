// The eaw.exe page's pick: the E folder's program file becomes the game's eaw.exe.

#include "early/exe_page_handler.h"

#include <memory>
#include <string>
#include <vector>

#include "core/program.h"
#include "early/selection_screen.h"
#include "folders/file_mover.h"
#include "platform/controls/names.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::early {

namespace {

// The files a pick never copies: the page's preview.
bool isPreviewFile(const std::string& name) {
    // These are the two names previewFolder looks for, compared whole: "mypic.bmp" would count as
    // an ordinary file and be copied.
    const std::string upper = platform::upperAscii(name);
    return upper == "CONTENTS.TXT" || upper == "MYPIC";
}

bool isProgramFile(const std::string& name) {
    const std::string upper = platform::upperAscii(name);
    // For "Eaw.Exe", 7 characters, the comparison starts at 3. The length test must come first,
    // because size() - 4 would wrap around on a shorter name.
    return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".EXE") == 0;
}

}  // namespace

ExePageHandler::ExePageHandler(core::MainWindow& window) : core::Behaviour(window) {
    // The page's click handler calls the screen's SelectExeFolder, which leads here from now on.
    screen().SelectExeFolder.set([this](int index) { SelectExeFolder(index); });
}

SelectionScreen& ExePageHandler::screen() const {
    return SelectionScreen::of(window_);
}

// The eaw.exe page offers its option array to the screen's routines.
platform::OptionButton* ExePageHandler::entry(int index) const {
    platform::ControlArray<platform::OptionButton>* options =
        screen().PageOptions[static_cast<int>(CategoryPage::Exe)];
    // Null covers an array not yet entered in the table as well as an index without a member, such
    // as the -2 of an unbuilt page, so callers need no range test of their own.
    return options != nullptr && options->has(index) ? &(*options)[index] : nullptr;
}

std::string ExePageHandler::captionOf(int index) const {
    const platform::OptionButton* option = entry(index);
    return option == nullptr ? std::string() : option->caption();
}

void ExePageHandler::SelectExeFolder(int index) {
    if (!window_.FormReady || index < 0) {
        return;
    }
    // Where a pristine eaw.exe is kept, a pick can be undone, so the old folder goes out first.
    // Otherwise the picked program is simply copied over the present one.
    if (program().edition().keepsPristineExe()) {
        pickKeepingCurrent(index);
    } else {
        pickOverwriting(index);
    }
}

// Puts the mark back after a refused pick, since the click has already moved it. FormReady is
// false meanwhile, so the Click this raises ends in SelectExeFolder's first test, and its former
// value is restored afterwards.
void ExePageHandler::markCurrent() {
    platform::OptionButton* current = entry(screen().pageState(CategoryPage::Exe).PageCurrent);
    if (current == nullptr || current->value()) {
        return;
    }
    const bool ready = window_.FormReady;
    window_.FormReady = false;
    current->setValue(true);
    window_.FormReady = ready;
}

// An empty result means refused, and the player has been told why; callers only stop. The name is
// checked before the disk is asked, so a caption leading elsewhere is never looked up.
std::string ExePageHandler::folderOf(int index) {
    const std::string caption = captionOf(index);
    const std::string folder = platform::joinPath(program().state().ZEKDir, caption);
    if (!platform::isPlainName(caption)) {
        program().warn("The eaw.exe folder \"" + caption +
                       "\" has a name that leads outside the ZEK folder. Nothing was changed.");
        return {};
    }
    if (!platform::folderExists(folder)) {
        program().warn("The eaw.exe folder " + folder +
                       " is no longer there. Nothing was changed.");
        return {};
    }
    return folder;
}

// Policy: both folders are checked before anything changes, so that a folder that has gone
// leaves eaw.exe and the marks as they were. A copy that fails stops the pick with a message;
// the picked folder counts as loaded then, so that the next pick takes out what it copied.
void ExePageHandler::pickKeepingCurrent(int index) {
    PageState& page = screen().pageState(CategoryPage::Exe);
    // Index PageCount is allowed, as it is the "Default EAW" entry; 0 means the page has no
    // folders.
    if (page.PageCount == 0 || index > page.PageCount || entry(index) == nullptr) {
        return;
    }
    core::Program& program = this->program();
    const std::string eawDir = program.state().EAWDir;
    const int current = page.PageCurrent;
    std::string leftFolder;
    std::string pickedFolder;
    // The assignment runs only when a folder is current. With "Default EAW" or -2, leftFolder
    // stays empty without a warning, and the MoveOut below is skipped.
    if (current >= 0 && current < page.PageCount && (leftFolder = folderOf(current)).empty()) {
        markCurrent();
        return;
    }
    if (index < page.PageCount && (pickedFolder = folderOf(index)).empty()) {
        markCurrent();
        return;
    }
    screen().CopyCaptionName = captionOf(current);
    // The old folder goes out before the new files come in; afterwards it could take away files of
    // the same name that were just copied.
    if (!leftFolder.empty()) {
        window_.MoveOut(leftFolder);
    }
    if (index == page.PageCount) {
        const std::string pristine = platform::joinPath(program.state().ZEKDir, "eaw.exe");
        // A failed restore is reported, but the page still moves to "Default EAW" below.
        if (auto restored = folders::restorePristineExe(pristine, eawDir); !restored) {
            program.report(restored.error());
        }
    } else {
        for (const std::string& name : platform::listFiles(pickedFolder, "*.*")) {
            if (isPreviewFile(name)) {
                continue;
            }
            // A program file arrives as eaw.exe whatever its own name, and others keep theirs:
            // "fast.exe" becomes eaw.exe, "notes.txt" stays "notes.txt". With several program
            // files, the last one listed remains.
            const std::string target =
                platform::joinPath(eawDir, isProgramFile(name) ? "eaw.exe" : name);
            if (auto copied = platform::copyFile(platform::joinPath(pickedFolder, name), target);
                !copied) {
                program.report(copied.error());
                break;
            }
        }
    }
    // Also reached after the break above, which is how a partly copied folder comes to be the one
    // the next pick takes out.
    page.PageCurrent = static_cast<std::int16_t>(index);
    screen().ShowWhatsLoaded();
    window_.SSTab1.setTab(SelectionScreen::kGeneralTab);
}

// The folder's program file: the last ".exe" it lists, else its one file beside the preview.
// No other file is ever written over eaw.exe.
void ExePageHandler::pickOverwriting(int index) {
    // PageHasFolders is tested and not PageCount, because without a default entry PageCount is the
    // last folder's index: a page with one folder has 0.
    if (!screen().pageState(CategoryPage::Exe).PageHasFolders || entry(index) == nullptr) {
        return;
    }
    core::Program& program = this->program();
    const std::string folder = folderOf(index);
    if (folder.empty()) {
        return;
    }
    std::vector<std::string> others;
    std::string programFile;
    for (const std::string& name : platform::listFiles(folder, "*.*")) {
        if (isPreviewFile(name)) {
            continue;
        }
        // Program files are collected here too, but the count matters only when none was found. A
        // folder with contents.txt, mypic and "eaw.new" gives one name, which is copied; a second
        // unknown file makes the choice unclear and ends in the warning.
        others.push_back(name);
        if (isProgramFile(name)) {
            programFile = name;
        }
    }
    if (programFile.empty() && others.size() == 1) {
        programFile = others.front();
    }
    if (programFile.empty()) {
        program.warn("The eaw.exe folder " + folder +
                     " holds no program file to copy. eaw.exe was not changed.");
        return;
    }
    // PageCurrent is not written on this path: nothing is taken out on the next pick, whose copy
    // replaces eaw.exe again.
    if (auto copied = platform::copyFile(platform::joinPath(folder, programFile),
                                         platform::joinPath(program.state().EAWDir, "eaw.exe"));
        !copied) {
        program.report(copied.error());
    }
    screen().ShowWhatsLoaded();
    window_.SSTab1.setTab(SelectionScreen::kGeneralTab);
}

void attachExePageHandler(SelectionScreen& screen) {
    // Calling this again for the same screen does nothing, so the routine is not set twice.
    if (screen.program().edition().earlyExePage() && screen.page<ExePageHandler>() == nullptr) {
        screen.attach(std::make_unique<ExePageHandler>(screen));
    }
}

}  // namespace zek::early
