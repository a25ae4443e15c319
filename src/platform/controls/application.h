#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls/form.h"

namespace zek::platform {

class Desktop;

/// What the desktop front end hears of the forms as a whole.
class ApplicationObserver {
  public:
    virtual ~ApplicationObserver() = default;
    virtual void formLoaded(Form& form) = 0;
    /// Called before the form's model is destroyed; the front end lets go of it.
    virtual void formUnloading(Form& form) = 0;
};

/// The running program's forms and desktop. A form is registered by name with a factory;
/// it is loaded on first use, and unloading it discards all its state.
class Application {
  public:
    explicit Application(Desktop& desktop);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Desktop& desktop() const { return desktop_; }

    /// The title of the message boxes the platform raises itself (an unhandled error), set by
    /// whoever makes the program. Empty by default: the desktop then chooses its own.
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;
    void registerForm(std::string name, FormFactory factory);
    std::vector<std::string> formNames() const;

    /// The form, loading it first when needed (its Load runs before this returns).
    Form& form(std::string_view name);
    template <typename T>
    T& form(std::string_view name) {
        return static_cast<T&>(form(name));
    }
    /// The form when it is loaded, else null. Never loads.
    Form* loadedForm(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return loadedForm(name) != nullptr; }
    bool isRegistered(std::string_view name) const;

    /// Unloads the form: Unload runs, the front end lets go, the state is discarded once
    /// the current event has finished. Called again for the same form while its Unload
    /// handler runs, it does nothing.
    void unload(std::string_view name);
    void unloadAll();

    /// Ends the program (Basic's End): every form is unloaded and the desktop ends the
    /// process. Handlers return after calling it; nothing else runs.
    void end();
    bool ended() const { return ended_; }

    /// Runs one event from the outside world (a click, a timer tick). An error that no
    /// handler dealt with is reported through the desktop, under the title, and the program
    /// goes on: a run-time error as "Run-time error '53': File not found" and what failed.
    void dispatch(const std::function<void()>& event);
    /// The description of the last unhandled error (without its number), empty when none
    /// happened.
    const std::string& lastUnhandledError() const { return lastUnhandledError_; }
    /// The Basic number of the last unhandled error; 0 when none happened or it had none.
    int lastUnhandledErrorNumber() const { return lastUnhandledErrorNumber_; }

    void setObserver(ApplicationObserver* observer) { observer_ = observer; }

  private:
    struct Slot {
        FormFactory factory;
        std::unique_ptr<Form> instance;
        bool unloading = false;  // its Unload handler is running
    };
    Slot* findSlot(std::string_view name) const;

    Desktop& desktop_;
    std::map<std::string, Slot, std::less<>> forms_;  // keyed by upper-cased name
    std::vector<std::unique_ptr<Form>> discarded_;
    int dispatchDepth_ = 0;
    bool ended_ = false;
    std::string title_;
    std::string lastUnhandledError_;
    int lastUnhandledErrorNumber_ = 0;
    ApplicationObserver* observer_ = nullptr;
};

}  // namespace zek::platform
