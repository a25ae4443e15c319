/*
 * Compares what the program, the desktop and the files show with what a script line expects, and
 * writes out a property's value for `print`. A check that holds hands back an empty Step, and one
 * that does not hands back a Failure with the expected and the actual value. Only expectMsgbox
 * changes a member, messagesSeen_, so its result depends on the expect-msgbox lines run before it.
 */
#include "zekscript/display.h"
#include "zekscript/file_check.h"
#include "zekscript/interpreter.h"

namespace zek::script {

Interpreter::Step Interpreter::expect(const Command& command) {
    platform::Value value;
    if (Step missing = readProperty(command.property, value)) {
        return missing;
    }
    const std::string actual = value.toText();
    if (actual != command.text) {
        return textMismatch(command.text, actual);
    }
    return {};
}

Interpreter::Step Interpreter::print(const Command& command) {
    platform::Value value;
    if (Step missing = readProperty(command.property, value)) {
        return missing;
    }
    // Printed as the two arguments of an `expect` that holds, ready to paste.
    *options_.out << command.property.text() << " " << scriptString(value.toText()) << "\n";
    return {};
}

Interpreter::Step Interpreter::expectMsgbox(const Command& command) {
    const auto& messages = desktop_.messages();
    const std::size_t seenBefore = messagesSeen_;
    // The count moves on before anything is compared, and only the newest box is looked at. With 2
    // boxes seen and 5 on record, the fifth is compared, and the third and fourth count as seen
    // too.
    messagesSeen_ = messages.size();
    const std::string expected = scriptString(command.text) + " " + scriptString(command.text2);
    if (messages.size() == seenBefore) {
        return mismatch(expected, "no message box since the last expect-msgbox");
    }
    const auto& last = messages.back();
    if (last.title != command.text || last.text != command.text2) {
        return mismatch(expected, scriptString(last.title) + " " + scriptString(last.text));
    }
    return {};
}

Interpreter::Step Interpreter::expectStarted(const Command& command) {
    const auto& started = desktop_.startedPrograms();
    if (started.empty()) {
        return mismatch(scriptString(command.text), "no program was started");
    }
    // Only the last program started counts, and nothing marks it as seen, so a second check can
    // match the same start.
    if (started.back() != command.text) {
        return mismatch(scriptString(command.text), scriptString(started.back()));
    }
    return {};
}

Interpreter::Step Interpreter::expectEnded() {
    if (!app_->ended() && !desktop_.processEnded()) {
        return mismatch("the program has ended", "it is still running");
    }
    return {};
}

Interpreter::Step Interpreter::expectFile(const Command& command) {
    std::string path;
    if (Step wrong = scriptPath(command.text, path)) {
        return wrong;
    }
    // `same` compares with a second file, named as the first is.
    std::string data = command.text2;
    if (command.fileCheck == FileCheck::Same) {
        if (Step wrong = scriptPath(command.text2, data)) {
            return wrong;
        }
    }
    // Zero is passed on when the script line gives no number.
    const long long number = command.numbers.empty() ? 0 : command.numbers.front();
    if (auto found = checkFile(path, command.fileCheck, number, data)) {
        Failure failure = mismatch(found->expected, found->actual);
        if (!found->note.empty()) {
            failure.detail += "\n" + found->note;
        }
        return failure;
    }
    return {};
}

}  // namespace zek::script
