/*
 * Moves add-on folders between the ZEK folder and the game folder. Requests come in two ways: by
 * full path through the window's MoveIn, MoveOut and Udel, which first check that the path lies
 * directly inside the ZEK folder, and by bare name through load and unload, which build the path
 * themselves. Both ways meet in moveIn and moveOut, which run the move, show its progress in the
 * window's caption and report a failure. The edition's move options are taken once, at
 * construction, and serve both directions.
 */
#include "early/page_mover.h"

#include "core/main_window.h"
#include "core/program.h"
#include "early/category_page.h"
#include "early/selection_screen.h"
#include "folders/file_mover.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::early {

PageMover::PageMover(core::MainWindow& window)
    : core::Behaviour(window), moves_(folders::MoveOptions::of(window.program().edition())) {
    window.MoveIn.set([this](const std::string& path) {
        if (inCollection(path)) {
            moveIn(path);
        }
    });
    // The early screens write their loaded list in the page handlers, not in the unload.
    window.MoveOut.set([this](const std::string& path) {
        if (inCollection(path)) {
            moveOut(path);
        }
    });
    window.Udel.set([this](const std::string& path) { forget(path); });
}

PageMover& PageMover::of(core::MainWindow& window) {
    return *window.page<PageMover>();
}

// An empty result is the refusal, so a caller must test for it before using the path.
std::string PageMover::folderOf(std::string_view name) const {
    if (!platform::isPlainName(name)) {
        return {};
    }
    return platform::joinPath(program().state().ZEKDir, name);
}

bool PageMover::inCollection(const std::string& path) {
    const std::string name = platform::fileNamePart(path);
    const std::string folder = folderOf(name);
    // A plain last part is not enough: for ZEKDir/A/B the name B may pass, but the parent is
    // ZEKDir/A, so the path is refused. Both sides are resolved so that two spellings of one
    // folder compare equal.
    if (!folder.empty() && platform::resolvePath(platform::parentFolder(path)) ==
                               platform::resolvePath(program().state().ZEKDir)) {
        return true;
    }
    program().warn("\"" + path + "\" is not a folder of the ZEK folder; nothing was moved.");
    return false;
}

bool PageMover::stillThere(std::string_view name) {
    const std::string folder = folderOf(name);
    if (folder.empty()) {
        program().warn("\"" + std::string(name) +
                       "\" is not a folder of the ZEK folder; nothing was moved.");
        return false;
    }
    if (!platform::folderExists(folder)) {
        program().warn("The folder \"" + folder +
                       "\" is no longer there; nothing was loaded or unloaded.");
        return false;
    }
    return true;
}

bool PageMover::load(std::string_view name) {
    const std::string folder = folderOf(name);
    if (folder.empty()) {
        // Called for its warning: with an empty folderOf it takes its first branch, tells the
        // player and returns false.
        return stillThere(name);
    }
    return moveIn(folder);
}

bool PageMover::unload(std::string_view name) {
    const std::string folder = folderOf(name);
    if (folder.empty()) {
        return stillThere(name);
    }
    return moveOut(folder);
}

// The move keeps its record in the ZEK folder until the loaded list names its outcome, so that
// a crash in between is put right at the next start.
folders::AddonMove PageMover::moveOf(const std::string& folder) const {
    const core::ModuleState& state = program().state();
    return {folder, state.EAWDir, platform::joinPath(state.ZEKDir, "eaw.exe"), false, state.ZEKDir};
}

// Policy: a load happens whole or not at all (the mover takes back what it had copied).
bool PageMover::moveIn(const std::string& folder) {
    // Answering true without a move lets the caller go on as after a successful load. Only this
    // direction has the check; moveOut also works during start-up.
    if (!window_.FormReady) {
        return true;
    }
    core::Program& program = this->program();
    const std::string caption = window_.caption();
    const std::string name = SelectionScreen::of(window_).CopyCaptionName;
    const folders::MoveReport report =
        folders::MoveIn(moveOf(folder), moves_, [&](const folders::MoveProgress& step) {
            window_.setCaption(step.step == folders::MoveProgress::Step::Copying
                                   ? folders::copyingCaption(name, step.name)
                                   : folders::deletingCaption(step.name));
        });
    // The old caption comes back before the result is looked at, so a failed load restores it too.
    window_.setCaption(caption);
    if (!report.ok()) {
        program.report(*report.error);
        return false;
    }
    return true;
}

// Policy: an unload that stops leaves the folder loaded; unloading it again finishes the work.
bool PageMover::moveOut(const std::string& folder) {
    core::Program& program = this->program();
    const std::string caption = window_.caption();
    const folders::MoveReport report =
        folders::MoveOut(moveOf(folder), moves_, [&](const folders::MoveProgress& step) {
            window_.setCaption(folders::deletingCaption(step.name));
        });
    window_.setCaption(caption);
    if (!report.ok()) {
        program.report(*report.error);
        return false;
    }
    return true;
}

void PageMover::forget(const std::string& path) {
    // The order matters: the path is checked before any file is deleted, and a stopped unload
    // returns here because the folder still counts as loaded, so its page entry must keep naming
    // it.
    if (!inCollection(path) || !moveOut(path)) {
        return;
    }
    forgetLoaded(window_, platform::fileNamePart(path));
}

}  // namespace zek::early
