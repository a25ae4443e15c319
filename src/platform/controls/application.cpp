#include "platform/controls/application.h"

#include <exception>

#include "platform/controls/names.h"
#include "platform/desktop/desktop.h"
#include "platform/files/listing_cache.h"

namespace zek::platform {

Application::Application(Desktop& desktop) : desktop_(desktop) {}

Application::~Application() {
    for (auto& [name, slot] : forms_) {
        if (slot.instance && observer_) {
            observer_->formUnloading(*slot.instance);
        }
        slot.instance.reset();
    }
    discarded_.clear();
}

void Application::registerForm(std::string name, FormFactory factory) {
    forms_[upperAscii(name)] = Slot{std::move(factory), nullptr};
}

std::vector<std::string> Application::formNames() const {
    std::vector<std::string> names;
    for (const auto& [name, slot] : forms_) {
        names.push_back(name);
    }
    return names;
}

Application::Slot* Application::findSlot(std::string_view name) const {
    auto it = forms_.find(upperAscii(name));
    return it == forms_.end() ? nullptr : const_cast<Slot*>(&it->second);
}

bool Application::isRegistered(std::string_view name) const {
    return findSlot(name) != nullptr;
}

Form& Application::form(std::string_view name) {
    Slot* slot = findSlot(name);
    if (slot == nullptr) {
        throw RuntimeError(BasicError::InvalidProcedureCall,
                           "no window is named " + std::string(name));
    }
    if (!slot->instance) {
        // The form is in place before Load runs, so Load may use its own controls.
        slot->instance = slot->factory(*this);
        Form& loaded = *slot->instance;
        if (observer_) {
            observer_->formLoaded(loaded);
        }
        if (loaded.onLoad) {
            loaded.onLoad();
        }
        return loaded;
    }
    return *slot->instance;
}

Form* Application::loadedForm(std::string_view name) const {
    Slot* slot = findSlot(name);
    return slot ? slot->instance.get() : nullptr;
}

void Application::unload(std::string_view name) {
    Slot* slot = findSlot(name);
    if (slot == nullptr || !slot->instance || slot->unloading) {
        return;  // an Unload handler that unloads its own window again (or ends) is ignored
    }
    Form& form = *slot->instance;
    if (form.onUnload) {
        slot->unloading = true;
        try {
            form.onUnload();
        } catch (...) {
            slot->unloading = false;
            throw;
        }
        slot->unloading = false;
    }
    form.hide();
    if (observer_) {
        observer_->formUnloading(form);
    }
    form.setObserver(nullptr);
    // Code of the form may still be running (a handler that unloads its own window): the
    // model lives on until the current event is over.
    discarded_.push_back(std::move(slot->instance));
    if (dispatchDepth_ == 0) {
        discarded_.clear();
    }
}

void Application::unloadAll() {
    for (const std::string& name : formNames()) {
        unload(name);
    }
}

void Application::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    unloadAll();
    desktop_.endProcess();
}

void Application::dispatch(const std::function<void()>& event) {
    if (ended_) {
        return;
    }
    ++dispatchDepth_;
    // Policy: an event is one operation of the program; the folders it looks into are
    // listed once for it (see ListingScope).
    const ListingScope listings;
    try {
        event();
    } catch (const RuntimeError& error) {
        lastUnhandledError_ = error.description();
        lastUnhandledErrorNumber_ = error.number();
        desktop_.messageBox(MessageIcon::Critical, title_, runTimeErrorReport(error),
                            MessageButtons::Ok);
    } catch (const std::exception& error) {
        // Not an error of the program's own kind: a fault, reported all the same.
        lastUnhandledError_ = error.what();
        lastUnhandledErrorNumber_ = 0;
        desktop_.messageBox(MessageIcon::Critical, title_,
                            "Unexpected error: " + lastUnhandledError_, MessageButtons::Ok);
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0) {
        discarded_.clear();
    }
}

}  // namespace zek::platform
