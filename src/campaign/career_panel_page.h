#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/page.h"

namespace zek::campaign {

/// The career panel: the career saves of the game's Savedata, the pilot, date and season of
/// the save under the pointer, and a click that sets the game folder up for the save's next
/// mission (its season script in the older editions; Reset All, its career script and its
/// frontline in the newer ones, which also list the frontline files).
class CareerPanelPage : public core::Page {
  public:
    CareerPanelPage(core::MainWindow& window, core::PagePlace place);

    Frame CareerFrame{window_, "CareerFrame"};  // "Career selection"
    Label Label24{window_, "Label24"};          // the pilot; a click re-reads the list
    Label Label29{window_, "Label29"};          // "Next Mission"
    Label CareerDate{window_, "CareerDate"};
    Label SeasonCaption{window_, "SeasonCaption"};  // "Season"
    Label CareerSeason{window_, "CareerSeason"};
    Label Label33{window_, "Label33"};  // "Career files avaiable:"
    FileList carfile{window_, "carfile"};
    /// The frontline files and the career script last chosen (the later panel).
    struct Frontlines {
        explicit Frontlines(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        FileList FrontlineFile{form_, "FrontlineFile"};
        Label CareerScript{form_, "CareerScript"};
    };
    std::unique_ptr<Frontlines> frontlines;
    /// The date code and the day code of the last save loaded.
    std::string FAWDate;
    std::string FAWday;

    /// The pointer over the save list, `y` twips below its top.
    void ShowCareerInfo(int y);
    /// A click on a save.
    void LoadCareer();
    /// A click on a frontline file.
    void LoadFrontline();
    /// Empties the labels and reads the save list again.
    void ResetCareerList();
    /// Start-up: points the lists at their folders.
    void pointLists();

  private:
    void replaySeason(const std::string& season);
    void showCareerScript(const std::string& name);
    void runCareerScript(const std::string& name);
    bool copyFrontline(const std::string& name);
    void clearLabels();
};

}  // namespace zek::campaign
