/*
 * Stands in for a real desktop by recording requests and giving prepared answers.
 */
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {

MessageAnswer ScriptedDesktop::messageBox(MessageIcon icon, const std::string& title,
                                          const std::string& text, MessageButtons buttons) {
    messages_.push_back({icon, title, text, buttons});
    MessageAnswer answer = MessageAnswer::Ok;
    // An empty queue answers Ok. A box with only an Ok button also uses up a queued answer, though
    // its result is Ok regardless.
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    if (buttons == MessageButtons::Ok) {
        answer = MessageAnswer::Ok;
    }
    return answer;
}

Status ScriptedDesktop::startProgram(const std::string& path) {
    // Recorded before the failure check, so failed starts are listed too.
    started_.push_back(path);
    if (!startFailure_.empty()) {
        return fail(startFailure_);
    }
    return {};
}

void ScriptedDesktop::beginProcess() {
    messages_.clear();
    started_.clear();
    title_.clear();
    ended_ = false;
}

void ScriptedDesktop::repaintWindows() {
    // Counted first, so the hook sees a total that includes this repaint.
    ++repaints_;
    if (onRepaint) {
        onRepaint();
    }
}

}  // namespace zek::platform
