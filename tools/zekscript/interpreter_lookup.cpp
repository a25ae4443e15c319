/*
 * Resolves the names a script writes into live forms, controls and property values, or into an
 * error the script's writer can act on. readProperty goes through findControl for a control's
 * property, and findControl goes through findLoadedForm; a window's own property takes a separate
 * path inside readProperty. Results come back through the reference parameters, while the returned
 * Step is empty on success and tests true on failure.
 */
#include <exception>

#include "platform/controls/names.h"
#include "zekscript/interpreter.h"

namespace zek::script {

Interpreter::Step Interpreter::findLoadedForm(const std::string& name,
                                              platform::Form*& form) const {
    // Asked first so that a misspelt window and one that is merely not loaded get different
    // messages.
    if (!app_->isRegistered(name)) {
        return scriptError("no window is named " + name);
    }
    form = app_->loadedForm(name);
    if (form == nullptr) {
        return scriptError(name + " is not loaded");
    }
    return {};
}

Interpreter::Step Interpreter::findControl(const ControlRef& ref,
                                           platform::Control*& control) const {
    platform::Form* form = nullptr;
    if (Step missing = findLoadedForm(ref.form, form)) {
        return missing;
    }
    control = form->findControl(ref.reference());
    if (control != nullptr) {
        return {};
    }
    // The lookup has failed, so the walk below just picks the message. If Option1 is an array,
    // "Option1" asks for an index, while "Option1(7)" with no element 7 passes both checks and
    // ends at the last message.
    const std::string wanted = platform::upperAscii(ref.control);
    for (const platform::Control* candidate : form->controls()) {
        if (platform::upperAscii(candidate->name()) != wanted) {
            continue;
        }
        if (!ref.index) {
            return scriptError(ref.control + " of " + ref.form + " is a control array: write " +
                               ref.control + "(index)");
        }
        if (candidate->index() < 0) {
            return scriptError(ref.control + " of " + ref.form +
                               " is a single control: write it without an index");
        }
    }
    return scriptError(ref.form + " has no control " + ref.reference());
}

Interpreter::Step Interpreter::readProperty(const PropertyRef& ref, platform::Value& value) const {
    const std::string name = platform::upperAscii(ref.name);
    if (!ref.control) {
        if (!app_->isRegistered(ref.form)) {
            return scriptError("no window is named " + ref.form);
        }
        const platform::Form* form = app_->loadedForm(ref.form);
        // LOADED and VISIBLE must be answered before the null check, since false is a valid answer
        // for a registered window that is not loaded.
        if (name == "LOADED") {
            value = form != nullptr;
            return {};
        }
        if (form == nullptr && name == "VISIBLE") {
            value = false;
            return {};
        }
        if (form == nullptr) {
            return scriptError(ref.form + " is not loaded");
        }
        if (!form->getProperty(name, ref.args, value)) {
            return scriptError("the window " + ref.form + " has no property " + ref.name);
        }
        return {};
    }
    platform::Control* control = nullptr;
    if (Step missing = findControl(*ref.control, control)) {
        return missing;
    }
    bool known = false;
    // An exception from the control becomes a script error naming the property, so it ends the
    // step instead of leaving this method.
    try {
        known = control->getProperty(name, ref.args, value);
    } catch (const std::exception& error) {
        return scriptError(ref.text() + ": " + error.what());
    }
    if (!known) {
        return scriptError(ref.control->text() + " (" +
                           std::string(platform::kindName(control->kind())) + ") has no property " +
                           ref.name);
    }
    return {};
}

}  // namespace zek::script
