// The loaded-state file on the window: the writer that turns the marks into FoldersLoaded.txt
// after every change, and the start-up replay that marks them again. This subsystem keeps the
// sequence, the file, the folder grid's rows and the Magic Number and loaded list of its
// scripts page; every other part comes from the loaded-state sources that the other
// subsystems register on the window (core/loaded_state_sources.h).

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/form_ready_pause.h"
#include "core/program.h"
#include "folders/folder_grid.h"
#include "folders/loaded_state.h"
#include "folders/scripts_page.h"
#include "platform/files/file_ops.h"

namespace zek::folders {

namespace {

constexpr std::int64_t kLoadedColour = FolderGridRows::kLoadedColour;
constexpr std::string_view kSeasons = "ISWD";

}  // namespace

void FolderGrid::WriteFoldersLoaded() {
    if (!window_.FormReady) {
        return;
    }
    const Edition& edition = program().edition();
    std::optional<core::FormReadyPause> pause;
    pause.emplace(window_.FormReady, core::FormReadyPause::After::Ready);
    auto* scripts = window_.page<ScriptsPage>();
    if (scripts != nullptr) {
        scripts->Label8.setCaption("");
        scripts->Label8.setVisible(false);
        scripts->Text2.setText("");
    }

    LoadedState state;
    state.folders = rows_.loadedNames();
    for (core::LoadedStateSource* source : window_.loadedStateSources.all()) {
        source->contribute(state);
    }
    if (scripts != nullptr && scripts->magicNumber) {
        state.magicNumber = scripts->magicNumber->Text8.text();
    }

    const LoadedFileOptions options = LoadedFileOptions::of(edition);
    const std::string list = loadedList(state, options);
    if (auto written = writeLoadedFile(zekDir(), loadedFileBytes(state, options)); !written) {
        program().report(written.error().withConsequence(
            "\r\nThe list of loaded folders will not be restored at the next start."));
    }
    showLoadedList(list);
    pause.reset();
    window_.FillMisnPlaneList();
}

// The scripts page shows the loaded list; so may the pages of other subsystems.
void FolderGrid::showLoadedList(const std::string& list) {
    auto* scripts = window_.page<ScriptsPage>();
    if (scripts != nullptr) {
        scripts->Label8.setCaption(list);
        scripts->Label8.setVisible(!list.empty());
        scripts->Text2.setText(list);
    }
    showLoadedListOnOtherPages(list);
}

void FolderGrid::showLoadedListOnOtherPages(const std::string& list) {
    auto* scripts = window_.page<ScriptsPage>();
    core::ShownLoadedList shown{list, {}};
    if (scripts != nullptr && scripts->hostGup) {
        shown.gupCode = scripts->hostGup->Text5.text();
    }
    for (core::LoadedStateSource* source : window_.loadedStateSources.all()) {
        source->show(shown);
    }
}

// Policy: nothing is copied or deleted here; the files of the last run are still in the game
// folder. A line that names nothing is kept in the list shown and marks nothing.
void FolderGrid::ReplayLoadedState() {
    const LoadedFileOptions options = LoadedFileOptions::of(program().edition());
    auto bytes = platform::readFile(loadedFilePath(zekDir()));
    if (!bytes) {
        if (platform::fileExists(loadedFilePath(zekDir()))) {
            program().report(bytes.error().withConsequence("\r\nNo folder is marked loaded."));
        }
        return;
    }
    const Replay replay = readLoadedFile(*bytes, options);
    replayFolderRows(replay.names);
    if (replay.magicNumber) {
        replayMagicNumber(*replay.magicNumber);
    }
    for (core::LoadedStateSource* source : window_.loadedStateSources.all()) {
        source->replay(replay);
    }
    showLoadedList(replay.loadedList);
}

// Each line loads the rows of its name, in line order, as a click would. The lines are found
// by name, and the loaded rows each toggle's rule looks at come from an index kept here, so
// the replay passes over the grid once however many lines it has.
void FolderGrid::replayFolderRows(const std::vector<std::string>& names) {
    platform::Grid& grid = page.Unigrid;
    std::unordered_map<std::string, std::vector<int>> rowsByName;
    LoadedRowIndex loaded;
    for (int r = 1; r <= rows_.count(); ++r) {
        const std::string name = rows_.name(r);
        rowsByName[name].push_back(r);
        if (!name.empty() && rows_.loaded(r)) {
            loaded.set(name[0], r, true);
        }
    }
    switch_.useLoadedIndex(&loaded);
    const struct KeepIndex {
        AddonSwitch& addons;
        ~KeepIndex() { addons.useLoadedIndex(nullptr); }
    } keepIndex{switch_};
    for (const std::string& line : names) {
        const auto named = rowsByName.find(line);
        if (named == rowsByName.end() || line.empty()) {
            continue;
        }
        const char letter = line[0];
        for (const int r : named->second) {
            rows_.clearMark(r);
            grid.setRow(r);
            grid.setCol(1);
            grid.setCellBackColor(kLoadedColour);
            loaded.set(letter, r, false);
            ToggleAddonFolder();
            // The toggle marks the row and unmarks the row of its letter it replaced.
            loaded.set(letter, r, rows_.loaded(r));
            if (const int replaced = switch_.lastReplaced(); replaced > 0) {
                loaded.set(letter, replaced, rows_.loaded(replaced));
            }
        }
    }
}

// The Magic Number goes back into its box; the GUP code and the AI code it holds go back into
// theirs, and its season letter chooses the host's season.
void FolderGrid::replayMagicNumber(const std::string& number) {
    auto* scripts = window_.page<ScriptsPage>();
    if (scripts == nullptr) {
        return;
    }
    if (scripts->magicNumber) {
        scripts->magicNumber->Text8.setText(number);
    }
    const std::size_t length = number.size();
    auto* gupCode = scripts->hostGup ? &scripts->hostGup->Text5 : nullptr;
    auto* aiCode = scripts->missionMaker ? &scripts->missionMaker->Text4 : nullptr;
    if (length == 7 && gupCode != nullptr) {
        gupCode->setText(number.substr(0, 4));
    } else if (length == 11 && aiCode != nullptr) {
        aiCode->setText(number.substr(0, 8));
    } else if (length == 15) {
        if (gupCode != nullptr) {
            gupCode->setText(number.substr(8, 4));
        }
        if (aiCode != nullptr) {
            aiCode->setText(number.substr(0, 8));
        }
    }
    if (const auto season = kSeasons.find(number.back());
        season != std::string_view::npos && scripts->Option9.has(static_cast<int>(season))) {
        scripts->Option9[static_cast<int>(season)].setValue(true);
    }
}

}  // namespace zek::folders
