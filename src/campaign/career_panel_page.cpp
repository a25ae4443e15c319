/*
 * Lays out the career panel, shows what a career save holds and, on a click, loads the add-ons for
 * that save's next mission. Moving the pointer over the list only reads a save into the labels,
 * while a click goes on to change what is loaded. Depending on the edition, a click either replays
 * a season script over the present set-up or resets, runs the script of the save's year and
 * half-year, and puts a frontline file in place. A click on a frontline file takes the second path
 * too, with the date coming from the file's name. Script list, row lists and launch button belong
 * to other pages and are looked up at each use, so each lookup is tested for null.
 */
#include "campaign/career_panel_page.h"

#include "campaign/career_save.h"
#include "campaign/frontlines.h"
#include "campaign/season_scripts.h"
#include "core/aircraft_rows.h"
#include "core/control_seams.h"
#include "core/folder_rows.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "core/script_list.h"
#include "core/skin_rows.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::campaign {

using namespace core::layout;

namespace {

// Every entry of the save list is taken as this high.
constexpr int kEntryHeight = 180;
// The tab brought to the front once a career or frontline script has been handled.
constexpr int kScriptsTab = 3;

// Turns the script list to "All files", where it has that view.
void showAllScripts(const core::MainWindow& window) {
    if (auto* scripts = window.port<core::ScriptList>()) {
        if (auto* allFiles = scripts->allFiles()) {
            allFiles->setValue(true);
        }
    }
}

// The panel on a tab of its own: the labels above, the saves and the frontline files side by
// side below them.
void ownTabLayout(CareerPanelPage& f, int tab) {
    constexpr int kWidth = 6360;
    // Two equal columns with gaps of 120 at the left, middle and right: (6360 - 360) / 2 = 3000,
    // so the left column spans 120 to 3120 and the right one 3240 to 6240.
    constexpr int kHalf = (kWidth - 360) / 2;
    placeOnPage(f.CareerFrame, f.SSTab1, tab, kPageLeft, kPageTop, kWidth, kPageBottom - kPageTop);
    platform::Control* frame = &f.CareerFrame;
    place(f.Label24, frame, 120, 300, kWidth - 240, 240);
    place(f.Label29, frame, 120, 600, kHalf, 210);
    place(f.CareerDate, frame, 120, 840, kHalf, 240);
    place(f.SeasonCaption, frame, 240 + kHalf, 600, kHalf, 210);
    place(f.CareerSeason, frame, 240 + kHalf, 840, kHalf, 240);
    place(f.Label33, frame, 120, 1200, kHalf, 210);
    place(f.carfile, frame, 120, 1440, kHalf, 4200);
    if (f.frontlines) {
        place(f.frontlines->FrontlineFile, frame, 240 + kHalf, 1440, kHalf, 4200);
        place(f.frontlines->CareerScript, frame, 120, 5760, kHalf, 240);
    }
}

// The panel below the mission-file maker in the right-hand column of the scripts tab: the
// saves on the left, the pilot, date and season on the right.
void besideScriptsLayout(CareerPanelPage& f, int tab) {
    constexpr int kLeft = 8700;
    constexpr int kTop = kScriptsCareerPanelTop;
    // Width and height are what remains between this corner and the page's right and bottom edges,
    // so moving kLeft or kTop resizes the frame but not the controls inside it.
    placeOnPage(f.CareerFrame, f.SSTab1, tab, kLeft, kTop, kPageLeft + kPageWidth - kLeft,
                kPageBottom - kTop);
    platform::Control* frame = &f.CareerFrame;
    place(f.Label33, frame, 120, 210, 1980, 210);
    place(f.Label24, frame, 2160, 210, 990, 240);
    place(f.carfile, frame, 120, 450, 1500, 870);
    place(f.Label29, frame, 1680, 450, 1470, 210);
    place(f.CareerDate, frame, 1680, 660, 1470, 240);
    place(f.SeasonCaption, frame, 1680, 900, 1470, 210);
    place(f.CareerSeason, frame, 1680, 1110, 1470, 240);
}

}  // namespace

CareerPanelPage::CareerPanelPage(core::MainWindow& window, core::PagePlace where) : Page(window) {
    const Edition& edition = program().edition();
    // Must come before the layout: ownTabLayout places the frontline controls only if they already
    // exist.
    if (edition.hasFrontlineList()) {
        frontlines = std::make_unique<Frontlines>(window_);
    }
    if (edition.careerPanelOnOwnTab()) {
        ownTabLayout(*this, where.tab);
    } else {
        besideScriptsLayout(*this, where.tab);
    }
    CareerFrame.setCaption(std::string(edition.careerPanelCaption()));
    linkLabel(Label24);
    Label29.setCaption("Next Mission");
    SeasonCaption.setCaption("Season");
    Label33.setCaption("Career files avaiable:");
    carfile.setPattern("*.sve");

    carfile.onMouseMove = [this](int, int, int, int y) { ShowCareerInfo(y); };
    carfile.onClick = [this] { LoadCareer(); };
    if (frontlines) {
        // Hidden until pointLists finds the Frontlines folder; LoadCareer later takes visibility
        // as the sign that the list has files to choose from.
        frontlines->FrontlineFile.setVisible(false);
        frontlines->CareerScript.setVisible(edition.careerClickForm() ==
                                            CareerClickForm::LoadCareer);
        frontlines->FrontlineFile.onClick = [this] { LoadFrontline(); };
    }
    Label24.onClick = [this] { ResetCareerList(); };
}

void CareerPanelPage::pointLists() {
    const auto& state = program().state();
    const std::string savedata = platform::joinPath(state.EAWDir, "Savedata");
    // A missing folder leaves the list on its present path; the refresh below still runs and
    // re-reads that one.
    if (platform::folderExists(savedata)) {
        carfile.setPath(savedata);
    }
    carfile.setPattern("*.sve");
    carfile.refresh();
    const std::string folder = platform::joinPath(state.ZEKDir, "Frontlines");
    if (frontlines && platform::folderExists(folder)) {
        frontlines->FrontlineFile.setPath(folder);
        frontlines->FrontlineFile.setVisible(true);
    }
}

void CareerPanelPage::clearLabels() {
    for (Label* label : {&Label24, &CareerDate, &CareerSeason}) {
        label->setCaption("");
        label->refresh();
    }
}

void CareerPanelPage::ResetCareerList() {
    clearLabels();
    pointLists();
}

void CareerPanelPage::ShowCareerInfo(int y) {
    const Edition& edition = program().edition();
    const int count = carfile.listCount();
    // The pointer must be over an entry: with 5 saves the accepted range is 0 to 899. This limits
    // y by the total count and takes no account of scrolling.
    if (y < 0 || y > count * kEntryHeight - 1) {
        return;
    }
    // The entry under the pointer, counted from the first one in sight.
    const int index = carfile.topIndex() + y / kEntryHeight;
    // Scrolling can push the index past the end even when y passed the first test: with 5 saves,
    // topIndex 3 and y = 400, the index is 3 + 2 = 5, and there is no such entry.
    if (index >= count) {
        return;
    }
    Label24.setCaption("");
    // The size floor applies only in editions whose click runs LoadCareer's reset path; there a
    // file under 100000 bytes gives no save, so pointer and click agree on what counts as one.
    const auto save = readCareerSaveFile(platform::joinPath(carfile.path(), carfile.list(index)),
                                         edition.careerDateForm(),
                                         edition.careerClickForm() == CareerClickForm::LoadCareer);
    if (!save) {
        return;
    }
    Label24.setCaption(save->pilot);
    // A save too short for its date shows its pilot alone.
    CareerDate.setCaption(save->date ? careerDateText(*save->date) : "");
    CareerSeason.setCaption(save->date ? std::string(seasonOfDayCode(careerDayCode(*save->date)))
                                       : "");
}

void CareerPanelPage::LoadCareer() {
    const Edition& edition = program().edition();
    const std::string file = carfile.fileName();
    if (file.empty()) {
        return;
    }
    const std::string path = platform::joinPath(carfile.path(), file);
    // This branch resets nothing and leaves the tab and the launch button alone; the rest of the
    // method serves the editions that reset first.
    if (edition.careerClickForm() != CareerClickForm::LoadCareer) {
        // The season of the save's next mission is loaded on top of what is loaded.
        const auto save = readCareerSaveFile(path, edition.careerDateForm(), false);
        Label24.setCaption(save ? save->pilot : "");
        // Without a date there is no season to replay. The pilot's name, if one was read, stays on
        // show, and the date labels are emptied so that they don't describe another save.
        if (!save || !save->date) {
            CareerDate.setCaption("");
            CareerSeason.setCaption("");
            return;
        }
        const std::string season(seasonOfDayCode(careerDayCode(*save->date)));
        CareerDate.setCaption(careerDateText(*save->date));
        CareerSeason.setCaption(season);
        // For 5 July 1944 (month 6, day 4 as stored) the day code is 604 and the date code 440604;
        // 604 lies between 520 and 819, so the season is Summer.
        if (edition.careerDateForm() == CareerDateForm::FromEnd) {
            FAWday = std::to_string(careerDayCode(*save->date));
            FAWDate = std::to_string(careerDateCode(*save->date));
        }
        replaySeason(season);
        return;
    }

    // The list stays hidden while the save is being loaded, so every way out from here on has to
    // show it again.
    carfile.setVisible(false);
    showAllScripts(window_);
    const auto save = readCareerSaveFile(path, edition.careerDateForm(), true);
    if (!save || !save->date) {
        carfile.setVisible(true);
        return;
    }
    // The type needs its namespace here, because inside the class the plain name means the label
    // CareerDate.
    const campaign::CareerDate& date = *save->date;
    // The year is made signed before 1900 is taken off, so that an earlier year gives a negative
    // number instead of wrapping round. November 1943 gives "43S.TXT", since for a save only
    // January to March count as "W".
    const std::string script = careerScriptName(static_cast<long long>(date.year) - 1900,
                                                date.month, CareerScriptFor::Save);
    showCareerScript(script);
    CareerDate.setCaption(careerDateText(date));
    CareerDate.refresh();
    FAWDate = std::to_string(careerDateCode(date));
    FAWday = std::to_string(careerDayCode(date));
    // The reset has to come before the script and the frontline copy, which build the new set-up
    // on the cleared one. LoadFrontline keeps the same order.
    window_.ResetAll();
    runCareerScript(script);
    if (frontlines && frontlines->FrontlineFile.visible()) {
        FileList& list = frontlines->FrontlineFile;
        list.refresh();
        std::vector<std::string> names;
        for (int i = 0; i < list.listCount(); ++i) {
            names.push_back(list.list(i));
        }
        // No suitable frontline for the date is not an error: the copy is skipped and the career
        // stays loaded.
        if (const auto chosen = chooseFrontline(names, careerDateCode(date))) {
            copyFrontline(*chosen);
        }
    }
    carfile.refresh();
    if (auto* fly = core::reach(window_, core::seams::kLaunchButton)) {
        fly->setEnabled(true);
    }
    SSTab1.setTab(kScriptsTab);
    carfile.setVisible(true);
}

void CareerPanelPage::LoadFrontline() {
    if (!frontlines) {
        return;
    }
    const std::string name = frontlines->FrontlineFile.fileName();
    const std::optional<long long> code = frontlineDateCode(name);
    if (!code) {
        return;  // not a frontline file: its name gives no date
    }
    showAllScripts(window_);
    // Kept because the caption serves as a progress message during the work and is put back at the
    // end.
    const std::string caption = window_.caption();
    window_.setCaption("Cleaning up....");
    window_.ResetAll();
    window_.setCaption("Please wait while files are loaded....");
    auto* fly = core::reach(window_, core::seams::kLaunchButton);
    // The game can't be launched from this button while files are half loaded. It is enabled at
    // the end whatever its state was before.
    if (fly != nullptr) {
        fly->setEnabled(false);
    }
    const FrontlineMonth month = frontlineMonth(*code);
    // The frontline rule also counts October to December as "W", so November 1943 gives "43W.txt"
    // here but "43S.TXT" for a save. The different case of the ending doesn't matter, as
    // runCareerScript ignores case.
    const std::string script =
        careerScriptName(month.yearLess1900, month.month, CareerScriptFor::Frontline);
    showCareerScript(script);
    runCareerScript(script);
    copyFrontline(name);
    carfile.refresh();
    window_.setCaption(caption);
    if (fly != nullptr) {
        fly->setEnabled(true);
    }
    SSTab1.setTab(kScriptsTab);
}

// Returns true only when the file was copied. A start-on-ground control that is absent or not set
// to 1 gives false silently, while a failed copy is also reported. The frontline list must exist,
// which both callers check beforehand.
bool CareerPanelPage::copyFrontline(const std::string& name) {
    auto* startOnGround = core::reach(window_, core::seams::kStartOnGround);
    if (startOnGround == nullptr || startOnGround->value() != 1) {
        return false;
    }
    // Whichever frontline is chosen, it is copied under this one fixed name, so a new choice takes
    // the place of the last.
    const std::string target = platform::joinPath(program().state().EAWDir, "Frntline.dat");
    if (platform::Status copied =
            platform::copyFile(platform::joinPath(frontlines->FrontlineFile.path(), name), target);
        !copied) {
        program().reportFileError("put the frontline " + name + " in place",
                                  copied.error().describe());
        return false;
    }
    return true;
}

void CareerPanelPage::showCareerScript(const std::string& name) {
    if (frontlines) {
        frontlines->CareerScript.setCaption(name);
        frontlines->CareerScript.refresh();
    }
}

void CareerPanelPage::runCareerScript(const std::string& name) {
    auto* scriptList = window_.port<core::ScriptList>();
    if (scriptList == nullptr) {
        return;
    }
    platform::FileListBox* scripts = &scriptList->scripts();
    // The script list is shared with its own page and stays pointed at Autoscripts afterwards,
    // even when the wanted script is not found and nothing runs.
    scripts->setPath(platform::joinPath(program().state().ZEKDir, "Autoscripts"));
    scripts->refresh();
    const std::string wanted = platform::upperAnsi(name);
    for (int i = 0; i < scripts->listCount(); ++i) {
        if (platform::upperAnsi(scripts->list(i)) == wanted) {
            // RunAutoScript is given no name, so the script must be selected before the call.
            scripts->setListIndex(i);  // previews the script
            window_.RunAutoScript();
            return;
        }
    }
}

void CareerPanelPage::replaySeason(const std::string& season) {
    const auto lines =
        readSeasonScript(platform::joinPath(program().state().ZEKDir, "Autoscripts"), season);
    if (!lines) {
        return;  // no script of that season, or it cannot be read: nothing to replay
    }
    // Each of these may be null when its page is absent; the loops below then pass over that kind
    // of row and still handle the others.
    auto* folders = window_.port<core::FolderRows>();
    auto* skins = window_.port<core::SkinRows>();
    auto* aircraft = window_.port<core::AircraftRows>();
    for (const std::string& line : *lines) {
        // Rows count from 1. A line is compared exactly, case included, with the names of folders,
        // skins and aircraft alike, and the search doesn't stop at a match, so one line can load
        // several rows.
        for (int r = 1; folders != nullptr && r <= folders->count(); ++r) {
            if (folders->name(r) == line) {
                folders->select(r);
                // The call is a toggle, so a row already loaded is left out; otherwise replaying a
                // season twice would switch it off again.
                if (!folders->loaded(r)) {
                    window_.ToggleAddonFolder(folders->path(r));
                }
            }
        }
        for (int r = 1; skins != nullptr && r <= skins->count(); ++r) {
            if (skins->name(r) == line) {
                skins->select(r);
                if (!skins->loaded(r)) {
                    window_.ToggleSkinFolder(skins->name(r));
                }
            }
        }
        if (aircraft == nullptr || !aircraft->shown()) {
            continue;
        }
        for (int r = 1; r <= aircraft->count(); ++r) {
            if (aircraft->name(r) == line && !aircraft->installed(r)) {
                // The slot is marked first because the call after it takes no argument saying
                // which aircraft is meant.
                aircraft->markSlotInstalling(r);
                window_.G1DC();
            }
        }
    }
    // Written once after all the lines rather than per row, and also when no line matched
    // anything.
    window_.WriteFoldersLoaded();
}

}  // namespace zek::campaign
