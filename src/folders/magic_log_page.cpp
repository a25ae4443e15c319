/*
 * Connects the log frame's controls to MN.log. loadLog brings the file into the box, SaveMagicLog
 * writes the box to the file, and AddMagicLogEntry writes to the file first and then reloads the
 * box. File errors go to the program's report.
 */
#include "folders/magic_log_page.h"

#include <array>

#include "core/program.h"
#include "folders/magic_log.h"

namespace zek::folders {

// The page must already have its magicLog frame, which is dereferenced here. The handlers capture
// this object, so it has to live as long as they can fire.
MagicLogPart::MagicLogPart(core::MainWindow& window, ScriptsPage& page)
    : core::Behaviour(window), page_(page), log_(*page.magicLog) {
    if (page.magicNumber && page.magicNumber->Command10) {
        page.magicNumber->Command10->onClick = [this] { ShowMagicLog(); };
    }
    log_.MNLogADD.onClick = [this] { AddMagicLogEntry(); };
    log_.MNLogSave.onClick = [this] { SaveMagicLog(); };
    log_.MNLogHide.onClick = [this] { log_.Frame18.setVisible(false); };
    log_.Frame18.onDblClick = [this] { log_.Frame18.setVisible(false); };
    if (log_.MNLogRead) {
        log_.MNLogRead->onClick = [this] { loadLog(); };
    }
}

void MagicLogPart::loadLog() {
    auto text = readMagicLog(program().state().ZEKDir);
    if (!text) {
        program().report(text.error());
        return;
    }
    log_.Text11.setText(*text);
}

void MagicLogPart::ShowMagicLog() {
    log_.Frame18.setVisible(true);
    if (auto status = ensureMagicLog(program().state().ZEKDir); !status) {
        program().report(status.error());
        return;
    }
    // With a "Read" button the box keeps its present text until that button is clicked.
    if (!log_.MNLogRead) {
        loadLog();  // else "Read" loads it
    }
}

void MagicLogPart::AddMagicLogEntry() {
    std::array<std::string, 4> labels;
    // Without the mission maker the loop does not run, and the entry gets four empty labels.
    for (int i = 0; page_.missionMaker && i < 4; ++i) {
        labels[static_cast<std::size_t>(i)] = page_.missionMaker->Label28[i].caption();
    }
    const std::string number = page_.magicNumber ? page_.magicNumber->Text8.text() : std::string();
    const std::string entry = magicLogEntry(number, labels);
    if (auto status = appendMagicLogEntry(program().state().ZEKDir, entry); !status) {
        program().report(status.error());
        return;
    }
    loadLog();
}

void MagicLogPart::SaveMagicLog() {
    if (auto status = saveMagicLog(program().state().ZEKDir, log_.Text11.text()); !status) {
        program().report(status.error());
    }
}

}  // namespace zek::folders
