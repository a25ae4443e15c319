#pragma once

#include <string>

#include "app/module_state.h"
#include "edition/edition.h"
#include "platform/controls/application.h"

namespace zek::app {

class Form2;
class ZEKForm;

/// The running selector: one edition, its windows, the desktop it runs on and the state
/// all windows share. The executables and the scenario runner each make one.
class Program : public platform::Application {
  public:
    Program(Edition edition, platform::Desktop& desktop);
    ~Program() override;

    const Edition& edition() const { return edition_; }
    ModuleState& state() { return state_; }
    const ModuleState& state() const { return state_; }

    /// Starts the selector as the executable does: the locator is the start-up window.
    void start();

    Form2& form2();
    ZEKForm& zekForm();

    // Existence helpers that see every file, hidden ones included. Letter case does not
    // matter. The first two keep their answer in the shared state.
    bool CheckFolderExists(const std::string& path);
    bool CheckFileExists(const std::string& path);
    /// Deletes the file when it exists; true when it existed. A file that cannot be deleted
    /// is reported to the player and left in place.
    bool DeleteFileIfExists(const std::string& path);

    /// Tells the player about a failed file operation, once, in the program's words.
    void reportFileError(const std::string& what, const std::string& reason);

  private:
    Edition edition_;
    ModuleState state_;
};

}  // namespace zek::app
