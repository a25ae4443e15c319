/*
 * Shows the chosen set and loads it, with the page's entry list as the link between the two.
 * Reading a set fills that list, the picture and the description; loading replays whatever the
 * list holds and does not open the file again. A set therefore has to be read before it can be
 * loaded.
 */
#include "folders/complete_set_page.h"

#include "core/program.h"
#include "folders/complete_set.h"
#include "folders/gup_packages.h"
#include "folders/script_replay.h"
#include "folders/window_replay.h"
#include "platform/files/file_ops.h"

namespace zek::folders {

CompleteSetPart::CompleteSetPart(core::MainWindow& window, CompleteSetsPage& page)
    : core::Behaviour(window), page_(page) {
    page.GUPC.onClick = [this] { ReadSetFile(); };
    page.GUPC.onDblClick = [this] { LoadCompleteSet(); };
    page.LoadQ.onClick = [this] { LoadCompleteSet(); };
    page.Label53.onClick = [this] {
        if (platform::folderExists(page_.GUPC.path())) {
            page_.GUPC.refresh();
        }
    };
}

std::string CompleteSetPart::shownPicture(const std::string& path) {
    // Even the default picture may be absent, and an empty path then stands for no picture.
    return platform::fileExists(path) ? path : std::string();
}

void CompleteSetPart::ReadSetFile() {
    const std::string& zekDir = program().state().ZEKDir;
    // Everything is cleared before the read, so that after a failure, or with no file chosen, the
    // previous set's entries are not left behind for a later load.
    page_.List9.clear();
    page_.Image4.setPicture(shownPicture(noSetPicture(zekDir)));
    page_.Label51.setCaption("");
    const std::string name = page_.GUPC.fileName();
    if (name.empty()) {
        return;
    }
    const CompleteSetsForm form = program().edition().completeSetsForm();
    auto set = readCompleteSet(page_.GUPC.path(), name, zekDir, form);
    if (!set) {
        program().report(set.error());
        return;
    }
    for (const std::string& entry : set->entries) {
        page_.List9.addItem(entry);
    }
    page_.Image4.setPicture(shownPicture(set->picture));
    page_.Label51.setCaption(set->description);

    // The first set lists are GUP packages: a click on one sets half of the GUP code as a
    // package preview does.
    if (form == CompleteSetsForm::GupList23 || form == CompleteSetsForm::SetFilesPlain) {
        auto* enabled = window_.control<platform::CheckBox>("Check8");
        auto* gupCode = window_.control<platform::TextBox>("Text5");
        // Both controls are looked up by name and may be missing from a window; the code is then
        // left alone, as it is while the box is unticked.
        if (enabled != nullptr && gupCode != nullptr && enabled->ticked()) {
            gupCode->setText(gupCodeAfterPreview(gupCode->text(), name));
        }
    }
}

void CompleteSetPart::LoadCompleteSet() {
    // The entries are copied out before the replay starts, so it works from its own list. An empty
    // list is passed on too, together with the state of the reset box.
    std::vector<std::string> entries;
    for (int i = 0; i < page_.List9.listCount(); ++i) {
        entries.push_back(page_.List9.list(i));
    }
    WindowReplayTarget target(window_);
    loadCompleteSet(entries, target, page_.Check6.ticked(),
                    ReplayRules::completeSet(program().edition().autoScriptKeepsAiAndKc()));
}

}  // namespace zek::folders
