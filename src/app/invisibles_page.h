#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::app {

/// The never-shown frame of folder lists, file lists and labels used as variables, and the
/// key-control grid.
class InvisiblesPage : public core::Page {
  public:
    explicit InvisiblesPage(core::MainWindow& window);

    Frame Frame19{window_, "Frame19"};  // "Invisibles", never shown
    DirList Dir5{window_, "Dir5"};
    DirList Dir6{window_, "Dir6"};
    FileList File1{window_, "File1"};
    FileList File2{window_, "File2"};
    FileList File4{window_, "File4"};
    FileList backfile{window_, "backfile"};
    Label Label1{window_, "Label1"};    // EAW folder and a backslash
    Label Label2{window_, "Label2"};    // the loaded flight-model folder
    Label Label27{window_, "Label27"};  // target slot
    Label PcLabel{window_, "PcLabel"};  // target slot code
    Label DispLab{window_, "DispLab"};
    Label HUDLab{window_, "HUDLab"};
    Frame Frame1{window_, "Frame1"};
    Grid G7{window_, "G7"};                  // key-control lines
    Button Command15{window_, "Command15"};  // "OK! Set this one"
    List List5{window_, "List5"};            // the folder of each MUSIC# set listed in List4
};

}  // namespace zek::app
