/*
 * Runs the linked-skins panel and the tools under the skin grid. The constructor creates the
 * option buttons, places the controls and then connects their clicks. AircraftInstalled remembers
 * the aircraft's folder and, depending on the mode, filters the grid or fills List1 from
 * skins.txt; SaveLinkedSkins writes List1 back to that remembered folder, so an installation has
 * to come first. Filtering only sets row heights to 0, which is why ShowAllSkins can bring the
 * rows back.
 */
#include "aircraft/linked_skins.h"

#include <algorithm>
#include <vector>

#include "aircraft/linked_skins_file.h"
#include "aircraft/skin_grid.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::aircraft {

using namespace core::layout;

namespace {

// The values are the Option6 indexes and must match the order of the captions in layOut.
enum Mode { kInactive = 0, kActive = 1, kAdd = 2 };

// Row 0 is the header, so entry i of the result is grid row i + 1; AircraftInstalled relies on
// this shift.
std::vector<std::string> listedSkins(const platform::Grid& grid) {
    std::vector<std::string> names;
    for (int r = 1; r < grid.rows(); ++r) {
        names.push_back(grid.textMatrix(r, 0));
    }
    return names;
}

}  // namespace

LinkedSkins::LinkedSkins(SkinGrid& skins)
    : Frame11(skins.window(), "Frame11"),
      Option6(skins.window(), "Option6"),
      List1(skins.window(), "List1"),
      Label45(skins.window(), "Label45"),
      Label33(skins.window(), "Label33"),
      Label52(skins.window(), "Label52"),
      skins_(skins) {
    // Must come before layOut, which places and captions Option6[0] to Option6[2].
    Option6.addRange(0, 2);
    layOut();
    wire();
}

// The panel takes the lower part of the skin frame's right side, where the description box
// gives up room; the grid tools stand under the skin grid.
void LinkedSkins::layOut() {
    SkinSelectionPage& f = skins_.f;
    const bool live = skins_.program().edition().linkedSkinsLive();
    platform::Control* frame = &f.Frame9;
    const int side = f.Text10.left();
    const int width = f.Text10.width();

    // Hidden, it keeps inside the lower skin frame of the editions with a plane-set frame.
    const int panelTop = std::min(4950, frame->height() - 1980 - 60);
    place(Frame11, frame, side, panelTop, width, 1980);
    Frame11.setCaption("Linked skins");
    Frame11.setVisible(live);
    const char* modes[] = {"Inactive", "Active", "Add"};
    for (int i = 0; i < 3; ++i) {
        place(Option6[i], &Frame11, 120, 240 + i * 270, 1080, 255);
        Option6[i].setCaption(modes[i]);
    }
    Option6[kInactive].setValue(true);
    place(List1, &Frame11, 1260, 240, width - 1380, 780);
    place(Label45, &Frame11, 120, 1080, 480, 270);
    Label45.setCaption("Clr");
    linkLabel(Label45);
    // Check16 and Label31 belong to the page but are placed inside Frame11, so they show only
    // while the panel does.
    place(f.Check16, &Frame11, 120, 1380, 1500, 255);
    place(f.Label31, &Frame11, 1680, 1080, width - 1800, 840);
    f.Label31.setWordWrap(true);

    if (live) {
        // The description box now ends at 4590, which leaves 30 above Label30 at 4620; the panel's
        // usual top is 4950.
        place(f.Text10, frame, side, f.Text10.top(), width, 4950 - 60 - 300 - f.Text10.top());
        place(f.Label30, frame, side, 4950 - 330, f.Label30.width(), f.Label30.height());
        place(f.SK1, frame, f.SK1.left(), f.SK1.top(), f.SK1.width(), f.SK1.height() - 300);
        f.Check16.setVisible(true);
    }
    // Has to be read after SK1 was shortened. The 300 taken from the grid are this gap of 30 plus
    // the labels' height of 270, so the tools end where the grid used to end.
    const int toolsTop = f.SK1.top() + f.SK1.height() + 30;
    place(Label33, frame, f.SK1.left(), toolsTop, 2040, 270);
    Label33.setCaption("Sort by aircraft name");
    linkLabel(Label33);
    place(Label52, frame, f.SK1.left() + 2160, toolsTop, f.SK1.width() - 2160, 270);
    Label52.setCaption("Show all skins");
    linkLabel(Label52);
    Label33.setVisible(live);
    Label52.setVisible(live);
}

// The handlers capture this, so the object must stay in place for as long as the controls can
// fire.
void LinkedSkins::wire() {
    SkinSelectionPage& f = skins_.f;
    List1.onClick = [this] {
        // The index is negative when no entry is selected, and then there is nothing to remove.
        if (List1.listIndex() >= 0) {
            List1.removeItem(List1.listIndex());
        }
    };
    Label45.onClick = [this] { List1.clear(); };
    f.Label31.onClick = [this] { SaveLinkedSkins(); };
    f.Check16.onClick = [this] { FindSkinLast(); };
    Label33.onClick = [this] { SortSkinGrid(); };
    Label52.onClick = [this] { ShowAllSkins(); };
}

bool LinkedSkins::addsOnClick() const {
    return skins_.program().edition().linkedSkinsLive() && Option6[kAdd].value();
}

void LinkedSkins::addClickedSkin() {
    platform::Grid& grid = skins_.f.SK1;
    const int row = grid.row();
    // Clicks on the header row or outside the rows add nothing.
    if (row < 1 || row >= grid.rows()) {
        return;
    }
    skins_.PictureSelectsSkin = true;
    skins_.f.Frame5.setCaption("Selection by picture is Active!");
    List1.addItem(grid.textMatrix(row, 0));
}

void LinkedSkins::AircraftInstalled(const std::string& aircraftFolder) {
    if (!skins_.program().edition().linkedSkinsLive()) {
        return;
    }
    // Stored before the mode is looked at, so that a list built later can still be saved for an
    // aircraft installed while the mode was "Inactive".
    installedFolder_ = aircraftFolder;
    const bool active = Option6[kActive].value();
    if (!active && !Option6[kAdd].value()) {
        return;
    }
    List1.clear();
    const std::string path = platform::joinPath(aircraftFolder, "skins.txt");
    std::vector<std::string> linked;
    bool hasFile = platform::fileExists(path);
    if (hasFile) {
        auto bytes = platform::readFile(path, platform::kTextFileLimit);
        if (!bytes) {
            skins_.program().report(bytes.error());
            // After the report, an unreadable skins.txt counts as absent, so "Active" shows all
            // skins instead of hiding them all.
            hasFile = false;
        } else {
            linked = readLinkedSkins(*bytes);
        }
    }
    // The mode "Add" only loads the list; row heights in the grid are left as they are.
    if (!active) {
        for (const std::string& name : linked) {
            List1.addItem(name);
        }
        return;
    }
    platform::Grid& grid = skins_.f.SK1;
    const int height = grid.rowHeight(0);
    const std::vector<bool> shown = linkedSkinsShown(listedSkins(grid), linked);
    for (int r = 1; r < grid.rows(); ++r) {
        // Row r is entry r - 1, so row 3 reads shown[2]. Without a file each row gets the header's
        // height, which also undoes the filter of an earlier installation.
        grid.setRowHeight(r, !hasFile || shown[static_cast<std::size_t>(r - 1)] ? height : 0);
    }
}

void LinkedSkins::SaveLinkedSkins() {
    // An empty list writes nothing, so a skins.txt already in the folder keeps its content.
    if (List1.listCount() == 0) {
        return;
    }
    if (installedFolder_.empty()) {
        skins_.program().warn(
            "Install an aircraft first: its linked skins are saved into its folder.");
        return;
    }
    std::vector<std::string> names;
    for (int i = 0; i < List1.listCount(); ++i) {
        names.push_back(List1.list(i));
    }
    const std::string path = platform::joinPath(installedFolder_, "skins.txt");
    if (auto written = platform::writeFileAtomically(path, linkedSkinsBytes(names)); !written) {
        skins_.program().report(written.error());
    }
}

void LinkedSkins::SortSkinGrid() {
    platform::Grid& grid = skins_.f.SK1;
    for (int c = 1; c < grid.cols() && c <= 3; ++c) {
        grid.setColWidth(c, 0);
    }
    // The caption doubles as the state: it names the sort the next click will do. "Sort by
    // aircraft name" sorts by column 3 and then offers the folder name, which is column 0.
    const bool byDescription = Label33.caption() == "Sort by aircraft name";
    const int column = byDescription ? 3 : 0;
    if (grid.rows() > 1 && column < grid.cols()) {
        skins_.SkinBusy = false;
        grid.setRow(1);
        grid.setCol(column);
        grid.sort(1);
        skins_.SkinBusy = true;
        grid.setColWidth(column, 3600);
    }
    Label33.setCaption(byDescription ? "Sort by A- folder name" : "Sort by aircraft name");
}

void LinkedSkins::ShowAllSkins() {
    for (const char* name : {"G1", "SK1"}) {
        // A grid the window does not have comes back null and is skipped.
        if (auto* grid = skins_.window().control<platform::Grid>(name)) {
            for (int r = 1; r < grid->rows(); ++r) {
                // The header's height is the measure for the other rows, so row 0 itself must
                // never be hidden.
                grid->setRowHeight(r, grid->rowHeight(0));
            }
        }
    }
}

void LinkedSkins::FindSkinLast() {
    SkinSelectionPage& f = skins_.f;
    // Hidden first, so that Label31, whose click saves the list, reappears only when Check16 is
    // ticked while Frame6 is visible. If Frame6 is hidden the tick is taken back.
    f.Label31.setVisible(false);
    if (!f.Check16.ticked()) {
        return;
    }
    if (f.Frame6.visible()) {
        f.Label31.setVisible(true);
    } else {
        f.Check16.setValue(0);
    }
}

}  // namespace zek::aircraft
