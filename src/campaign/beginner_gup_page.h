#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/page.h"

namespace zek::campaign {

/// The beginner's panel: one "M" and one "P" GUP package and a season, loaded with one button
/// after a reset of the game folder.
class BeginnerGupPage : public core::Page {
  public:
    BeginnerGupPage(core::MainWindow& window, core::PagePlace place);

    Frame Frame22{window_, "Frame22"};
    FileList GUPM{window_, "GUPM"};
    FileList GUPP{window_, "GUPP"};
    Text GUPMTxt{window_, "GUPMTxt"};
    Text GUPPTxt{window_, "GUPPTxt"};
    Array<Option> Option11{window_, "Option11"};  // Ignore, Summer, Winter, Desert
    Button BegGupLoad{window_, "BegGupLoad"};
    /// The loaded list and the names of the two packages of the GUP code (the later panel).
    struct LoadedList {
        explicit LoadedList(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Label Label48{form_, "Label48"};  // "Folders currently loaded:"
        Text Text15{form_, "Text15"};
        Label Label49{form_, "Label49"};
        Label GupPLabel{form_, "GupPLabel"};
    };
    std::unique_ptr<LoadedList> loaded;

    /// A click on a package: its items in the box under its list.
    void ShowGupContents(platform::FileListBox& list, platform::TextBox& box);
    void LoadBeginnerGups();
    /// Start-up: points the lists at the packages.
    void pointLists();
};

}  // namespace zek::campaign
