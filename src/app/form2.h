#pragma once

#include "platform/controls/controls.h"

namespace zek::core {
class Program;
}

namespace zek::app {

using core::Program;

/// The folder locator, the selector's start-up window: it refuses a second instance, fixes
/// the game folder and the ZEK folder, makes sure the small state files exist and hands
/// over to the main window.
class Form2 : public platform::Form {
  public:
    explicit Form2(Program& program);

    platform::DriveListBox Drive1{*this, "Drive1"};
    platform::DirListBox Dir1{*this, "Dir1"};
    platform::ControlArray<platform::OptionButton> Option1{*this, "Option1"};
    platform::Label Label1{*this, "Label1"};
    platform::Label Label3{*this, "Label3"};
    platform::Label Label2{*this, "Label2"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::FileListBox File1{*this, "File1"};

    /// Load: the single-instance guard and the automatic launch.
    void StartLocator();
    /// OK: stores the folders, creates the state files and shows the main window.
    void LaunchSelector();
    /// The chosen folder changed: fills the label of the current mode.
    void PickLocatorFolder();
    /// The chosen drive changed: the folder list moves to it.
    void PickLocatorDrive();

  private:
    /// True when the folder lists exactly one visible file of that name (any letter case).
    bool folderLists(const std::string& folder, const std::string& fileName);
    bool zekFolderMode() const { return Option1[0].value(); }

    Program& program_;
};

}  // namespace zek::app
