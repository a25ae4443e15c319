#pragma once

#include <string>
#include <string_view>

#include "core/module_state.h"
#include "core/page_registry.h"
#include "edition/edition.h"
#include "platform/controls/application.h"
#include "platform/desktop/desktop.h"

namespace zek::core {

/// The running selector: one edition, its windows, the desktop it runs on and the state all
/// windows share. It knows its windows by name only: the composition that makes it registers
/// each window's factory. The executables and the scenario runner each make one.
class Program : public platform::Application {
  public:
    Program(Edition edition, platform::Desktop& desktop);
    ~Program() override;

    const Edition& edition() const { return edition_; }
    ModuleState& state() { return state_; }
    /// Which subsystem builds which page of the main window.
    PageRegistry& pages() { return pages_; }
    const PageRegistry& pages() const { return pages_; }
    const ModuleState& state() const { return state_; }

    /// Starts the selector as the executable does: the locator "Form2" is the start-up
    /// window; it shows itself unless it has already handed over to the main window.
    void start();

    // Existence helpers that see every file, hidden ones included. Letter case does not
    // matter. The first two keep their answer in the shared state.
    bool CheckFolderExists(const std::string& path);
    bool CheckFileExists(const std::string& path);
    /// Makes the folder when it is missing, one level only: a folder whose parent is missing
    /// is not made (a game or ZEK folder that went away is never made anew). A folder that
    /// cannot be made is told to the player. The result is whether the folder was there
    /// before the call.
    bool EnsureFolder(const std::string& path);
    /// Deletes the file when it exists; true when it existed. A file that cannot be deleted
    /// is reported to the player and left in place.
    bool DeleteFileIfExists(const std::string& path);

    // --- Telling the player -------------------------------------------------------------------

    /// The one way to tell the player something: a message box with an OK button under the
    /// program's title.
    void tell(platform::MessageIcon icon, const std::string& text);
    /// Tells the player of a problem: `tell` with the exclamation mark.
    void warn(const std::string& text) { tell(platform::MessageIcon::Exclamation, text); }
    /// Tells the player about a failed file operation, once, in the program's words: "Could
    /// not " + `what` + ":" and the reason on the next line. A reason that already says "Could
    /// not" stands alone.
    void reportFileError(const std::string& what, const std::string& reason);
    /// Tells the player about a failed operation in the error's own sentence, which names the
    /// action, the file and the cause once each.
    void report(const platform::Error& error) { warn(error.describe()); }

  private:
    Edition edition_;
    ModuleState state_;
    PageRegistry pages_;
};

/// The control `name` of the loaded window `form` when it is of kind `T`, else null: how a
/// subsystem's own window reads a control its subsystem declares on another window (the
/// plane-set table `ZEKForm.SG` from the skin chooser); it never loads the window. Another
/// subsystem's controls are reached through the main window's ports.
template <typename T>
T* loadedControl(const platform::Application& program, std::string_view form,
                 std::string_view name) {
    platform::Form* window = program.loadedForm(form);
    return window == nullptr ? nullptr : dynamic_cast<T*>(window->findControl(name));
}

}  // namespace zek::core
