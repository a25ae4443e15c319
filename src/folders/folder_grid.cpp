/*
 * Connects the add-on folder grid to the code that loads and unloads folders, and filters and
 * previews its rows. Clicks, the Enter key and requests from other pages end in switch_, which
 * does the work and marks the rows through the shared rows_. Filtering changes only row heights,
 * headings and colours, so a row keeps its number whichever filter is on. The preview follows the
 * mouse and remembers its row in PreviewedRow to avoid reading the same folder again.
 */
#include "folders/folder_grid.h"

#include <algorithm>
#include <vector>

#include "core/program.h"
#include "folders/campaign_change.h"
#include "folders/folder_work.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::folders {

namespace {

constexpr std::int64_t kLoadedColour = FolderGridRows::kLoadedColour;
// The height of a visible row; a row is hidden by giving it height 0.
constexpr int kShownRow = 240;

// A text shorter than head is no match and no error: compare stops at the end of the text, so "C"
// does not begin with "C-".
bool beginsWith(const std::string& text, std::string_view head) {
    return text.compare(0, head.size(), head) == 0;
}

}  // namespace

FolderGrid::FolderGrid(core::MainWindow& window, WorldSettingsPage& worldSettings)
    : core::Behaviour(window),
      page(worldSettings),
      letters_(CodeLetterOptions::of(window.program().edition())),
      rows_(window, worldSettings.Unigrid),
      switch_(window, rows_) {
    window.ports().provide<core::FolderRows>(rows_);
    // This handler and those below capture this, so the grid must live as long as the window or
    // the page can call them.
    window.ToggleAddonFolder.set([this](const std::string& path) { ToggleAddonFolderAt(path); });
    // Other pages name the folder they load or unload.
    window.Udel.set([this](const std::string& path) {
        switch_.unload(path, switch_.goesToSavedata(path));
        // In the Early form an unload requested from outside does not write the loaded list. The
        // MoveIn handler below does not write it in any form.
        if (program().edition().moveOutForm() != MoveOutForm::Early) {
            WriteFoldersLoaded();
        }
    });
    window.MoveIn.set([this](const std::string& folder) {
        switch_.moveIn(folder, switch_.goesToSavedata(folder));
    });
    window.MoveOut.set([this](const std::string& folder) {
        switch_.moveOut(folder, switch_.goesToSavedata(folder));
        if (program().edition().moveOutForm() != MoveOutForm::Early) {
            WriteFoldersLoaded();
        }
    });
    window.WriteFoldersLoaded.set([this] { WriteFoldersLoaded(); });
    window.ResetAll.set([this] { ResetAll(); });

    page.Unigrid.onClick = [this] { ToggleAddonFolder(); };
    page.Unigrid.onKeyPress = [this](int& key) {
        // 13 is the Enter key, which acts like a click.
        if (key == 13) {
            ToggleAddonFolder();
        }
    };
    page.Unigrid.onMouseMove = [this] { PreviewAddonFolder(page.Unigrid.mouseRow()); };
    page.List3.onClick = [this] { FilterFolderGrid(); };
    page.List3.onMouseMove = [this] { ClearFolderPreview(); };
    page.LoadFrame.onMouseMove = [this] { ClearFolderPreview(); };
    // The button is optional; without it there is nothing to connect.
    if (auto* second = find<platform::CommandButton>("ResetCompletely2")) {
        second->onClick = [this] { ResetAll(); };
    }
}

std::string FolderGrid::eawDir() const {
    return program().state().EAWDir;
}

std::string FolderGrid::zekDir() const {
    return program().state().ZEKDir;
}

std::string FolderGrid::pristineExe() const {
    return platform::joinPath(zekDir(), "eaw.exe");
}

void FolderGrid::clearFlightModelGrid() {
    switch_.clearAircraft();
}

// The switch marks the rows; the grid keeps its current cell where a click left it, on the
// name of a row whose unload was tried.
void FolderGrid::ToggleAddonFolder() {
    platform::Grid& grid = page.Unigrid;
    const int r = grid.row();
    // Row 0 is the heading, so only rows from 1 up can be toggled.
    if (r < 1 || r >= grid.rows()) {
        return;
    }
    // Must be read before toggleRow, which can change the row's state.
    const bool wasLoaded = rows_.loaded(r);
    const AddonSwitch::Outcome outcome = switch_.toggleRow(r);
    if (wasLoaded && window_.FormReady && outcome != AddonSwitch::Outcome::Nothing) {
        grid.setCol(1);
    }
}

void FolderGrid::ToggleAddonFolderAt(const std::string& path) {
    if (const int row = rows_.rowOf(path); row > 0) {
        // The row is selected first because ToggleAddonFolder takes its row from the grid. A path
        // without a row never gets here.
        rows_.select(row);
        page.Unigrid.setCol(1);
        ToggleAddonFolder();
    }
}

void FolderGrid::FilterFolderGrid() {
    platform::Grid& grid = page.Unigrid;
    const int i = page.List3.listIndex();
    page.Label6.setCaption("");
    std::string letter;
    // Entry 0 of the list stands for all folders and entry 1 for the loaded ones; categories start
    // at 2, so entry 2 reads CategoryLetters[0]. An entry past the letters leaves letter empty,
    // and then no row is changed.
    if (i > 1 && static_cast<std::size_t>(i - 2) < window_.CategoryLetters.size()) {
        letter = window_.CategoryLetters[static_cast<std::size_t>(i - 2)];
        page.Label6.setCaption(letter);
    }
    if (grid.rows() > 0 && grid.cols() > 1) {
        grid.setTextMatrix(0, 1, "All folders are available");
    }
    if (i == 0) {
        for (int r = 1; r <= rows_.count(); ++r) {
            const std::string name = rows_.name(r);
            const bool hidden =
                name == "Autoscripts" || name == "Skinfolder" || beginsWith(name, "C-");
            grid.setRowHeight(r, hidden ? 0 : kShownRow);
        }
    } else if (i == 1) {
        // All rows are hidden first, so that just those from loadedRows come back.
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setRowHeight(r, 0);
        }
        for (const int r : rows_.loadedRows()) {
            grid.setRowHeight(r, kShownRow);
            // The colour goes to the current cell, so row and column are set first. The grid's
            // current cell therefore ends on the last loaded row.
            grid.setRow(r);
            grid.setCol(1);
            grid.setCellBackColor(kLoadedColour);
        }
    } else if (i > 1 && !letter.empty()) {
        for (int r = 1; r <= rows_.count(); ++r) {
            const std::string name = rows_.name(r);
            // For the letter "C" both "C-Name" and "C Name" belong, but "Camp" does not.
            const bool inCategory =
                beginsWith(name, letter + "-") || beginsWith(name, letter + " ");
            grid.setRowHeight(r, inCategory ? kShownRow : 0);
        }
        grid.setTextMatrix(0, 1,
                           isMultiSelect(letter.front(), letters_)
                               ? "Multiple selections are allowed!"
                               : "Only one selection can be made!");
    }
}

void FolderGrid::PreviewAddonFolder(int row) {
    platform::Grid& grid = page.Unigrid;
    // Mouse moves arrive in quick succession; leaving early on the same row avoids reading its
    // files each time.
    if (row == PreviewedRow || row < 0 || row >= grid.rows()) {
        return;
    }
    const std::string& background = program().state().BackgroundPicture;
    page.MyLabel.setCaption("");
    page.Text9.setText("");
    // Set before the folder is looked at, so a folder without a picture shows the background and
    // not the previous row's picture.
    page.MyImage.setPicture(background);
    const std::string folder = grid.textMatrix(row, 0);
    if (!folder.empty() && platform::folderExists(folder)) {
        const auto contents = platform::listFiles(folder, "contents.txt");
        if (!contents.empty()) {
            if (auto text = platform::readFile(platform::joinPath(folder, contents.front()));
                text) {
                // Lines end in CR LF whichever line ends the file has.
                std::string shown;
                std::size_t start = 0;
                // "a\nb" becomes "a\r\nb\r\n": the last line gets an ending even if the file has
                // none. For that line end is the text's size, so start passes it and the loop
                // stops.
                while (start < text->size()) {
                    std::size_t end = text->find('\n', start);
                    if (end == std::string::npos) {
                        end = text->size();
                    }
                    std::string line = text->substr(start, end - start);
                    if (!line.empty() && line.back() == '\r') {
                        line.pop_back();
                    }
                    shown += line + "\r\n";
                    start = end + 1;
                }
                page.MyLabel.setCaption(shown);
                page.Text9.setText(shown);
            }
        }
        const auto pictures = platform::listFiles(folder, "mypic;skinpic;*.jpg;*.bmp;*.gif");
        if (!pictures.empty()) {
            page.MyImage.setPicture(platform::joinPath(folder, pictures.front()));
        }
    }
    // Set even when the folder is missing or empty, so that it is not looked up again at the next
    // mouse move.
    PreviewedRow = row;
}

void FolderGrid::ClearFolderPreview() {
    page.MyLabel.setCaption("");
    page.MyImage.setPicture(program().state().BackgroundPicture);
}

void replayLoadedState(core::MainWindow& window) {
    // A window without this page is left alone.
    if (auto* grid = window.page<FolderGrid>()) {
        grid->ReplayLoadedState();
    }
}

}  // namespace zek::folders
