/*
 * Turns an error's fields into the text a player reads. describe() joins the sentence and the
 * consequence, and the sentence falls back on the kind's standard cause when no message was set.
 */
#include "platform/error.h"

#include <cctype>

namespace zek::platform {

// No default label, so a compiler can warn when a new kind lacks a case. The result is never
// empty, which sentence() relies on when it takes the first letter.
std::string_view causeOfKind(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::NotFound:
            return "it does not exist";
        case ErrorKind::PathNotFound:
            return "the folder does not exist";
        case ErrorKind::AccessDenied:
            return "access is denied";
        case ErrorKind::ReadOnly:
            return "the file is read-only";
        case ErrorKind::InUse:
            return "it is in use";
        case ErrorKind::NoSpace:
            return "the disk is full";
        case ErrorKind::AlreadyExists:
            return "it already exists";
        case ErrorKind::NotAFile:
            return "it is not a file";
        case ErrorKind::NotEmpty:
            return "the folder is not empty";
        case ErrorKind::TooLarge:
            return "the file is too large";
        case ErrorKind::Malformed:
            return "its content is not in the expected form";
        case ErrorKind::BadName:
            return "the name is not valid";
        case ErrorKind::DeviceError:
            return "the disk could not be read or written";
        case ErrorKind::TooManyFiles:
            return "too many files are open";
        case ErrorKind::Other:
            break;
    }
    return "an unexpected error occurred";
}

// Works on a copy and appends, so repeated calls stack their texts in order.
Error Error::withConsequence(std::string_view text) const {
    Error error = *this;
    error.consequence += text;
    return error;
}

std::string Error::describe() const {
    return sentence() + consequence;
}

std::string Error::sentence() const {
    // A specific message wins over the kind's general wording.
    const std::string_view cause = message.empty() ? causeOfKind(kind) : std::string_view(message);
    // The target plays no part here: without an action or a path it is left out.
    if (action.empty() && path.empty()) {
        if (!message.empty()) {
            return message;
        }
        // A bare cause becomes a sentence of its own.
        std::string text(cause);
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(cause[0])));
        return text + '.';
    }
    std::string text;
    // With action "copy", path "a.txt", target "b.txt" and kind NoSpace the result is "Could not
    // copy a.txt to b.txt: the disk is full." Without an action the text starts at the path.
    if (!action.empty()) {
        text = "Could not ";
        text += action;
        if (!path.empty()) {
            text += ' ';
        }
    }
    text += path;
    if (!target.empty()) {
        text += " to ";
        text += target;
    }
    text += ": ";
    text += cause;
    // A message may bring its own full stop, so one is added only where it is lacking.
    if (text.back() != '.') {
        text += '.';
    }
    return text;
}

}  // namespace zek::platform
