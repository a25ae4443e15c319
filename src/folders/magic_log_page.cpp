#include "folders/magic_log_page.h"

#include <array>

#include "core/program.h"
#include "folders/magic_log.h"

namespace zek::folders {

MagicLogPart::MagicLogPart(core::MainWindow& window, ScriptsPage& page)
    : core::Page(window), page_(page) {
    page.magicNumber->Command10.onClick = [this] { ShowMagicLog(); };
    page.MNLogADD.onClick = [this] { AddMagicLogEntry(); };
    page.MNLogSave.onClick = [this] { SaveMagicLog(); };
    page.MNLogHide.onClick = [this] { page_.Frame18.setVisible(false); };
    page.Frame18.onDblClick = [this] { page_.Frame18.setVisible(false); };
    if (page.MNLogRead) {
        page.MNLogRead->onClick = [this] { loadLog(); };
    }
}

void MagicLogPart::loadLog() {
    auto text = readMagicLog(program().state().ZEKDir);
    if (!text) {
        program().report(text.error());
        return;
    }
    page_.Text11.setText(*text);
}

void MagicLogPart::ShowMagicLog() {
    page_.Frame18.setVisible(true);
    if (auto status = ensureMagicLog(program().state().ZEKDir); !status) {
        program().report(status.error());
        return;
    }
    if (!page_.MNLogRead) {
        loadLog();  // else "Read" loads it
    }
}

void MagicLogPart::AddMagicLogEntry() {
    std::array<std::string, 4> labels;
    for (int i = 0; i < 4; ++i) {
        labels[static_cast<std::size_t>(i)] = page_.Label28[i].caption();
    }
    const std::string entry = magicLogEntry(page_.magicNumber->Text8.text(), labels);
    if (auto status = appendMagicLogEntry(program().state().ZEKDir, entry); !status) {
        program().report(status.error());
        return;
    }
    loadLog();
}

void MagicLogPart::SaveMagicLog() {
    if (auto status = saveMagicLog(program().state().ZEKDir, page_.Text11.text()); !status) {
        program().report(status.error());
    }
}

}  // namespace zek::folders
