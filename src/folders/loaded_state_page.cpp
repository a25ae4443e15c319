// The loaded-state file on the window: the writer that turns the grids' marks into
// FoldersLoaded.txt after every change, and the start-up replay that marks them again.

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/form_ready_pause.h"
#include "core/program.h"
#include "folders/folder_grid.h"
#include "folders/loaded_state.h"
#include "platform/files/file_ops.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

constexpr std::int64_t kLoadedColour = platform::rgb(192, 255, 192);
constexpr std::int64_t kSkinLoadedColour = platform::rgb(255, 224, 192);
constexpr std::string_view kSeasons = "ISWD";

std::string option(std::string_view name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

}  // namespace

void FolderGrid::WriteFoldersLoaded() {
    if (!window_.FormReady) {
        return;
    }
    const Edition& edition = program().edition();
    std::optional<core::FormReadyPause> pause;
    pause.emplace(window_.FormReady, core::FormReadyPause::After::Ready);
    auto* label8 = find<platform::Label>("Label8");
    auto* text2 = find<platform::TextBox>("Text2");
    if (label8 != nullptr) {
        label8->setCaption("");
        label8->setVisible(false);
    }
    if (text2 != nullptr) {
        text2->setText("");
    }

    LoadedState state;
    platform::Grid& grid = page.Unigrid;
    auto* list10 = find<platform::ListBox>("List10");
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 2) != "S") {
            continue;
        }
        const std::string& name = grid.textMatrix(r, 1);
        state.folders.push_back(name);
        if (list10 != nullptr && edition.writerSelectsFFolderInList() &&
            (name.starts_with("F ") || name.starts_with("F-"))) {
            for (int i = 0; i < list10->listCount(); ++i) {
                list10->setSelected(i, false);
                if (list10->list(i) == name) {
                    list10->setSelected(i, true);
                }
            }
        }
    }
    if (auto* sk1 = find<platform::Grid>("SK1"); sk1 != nullptr && sk1->cols() > 1) {
        for (int r = 1; r < sk1->rows(); ++r) {
            if (sk1->textMatrix(r, 1) == "S") {
                state.skins.push_back(sk1->textMatrix(r, 0));
            }
        }
    }
    auto* frame6 = find<platform::Frame>("Frame6");
    auto* g1 = find<platform::Grid>("G1");
    if (frame6 != nullptr && frame6->visible()) {
        window_.SeeFrames(true);
        if (g1 != nullptr && g1->cols() > 4) {
            for (int r = 1; r < g1->rows(); ++r) {
                if (g1->textMatrix(r, 4) == "S") {
                    state.aircraft.push_back(g1->textMatrix(r, 0));
                }
            }
        }
    }
    if (auto* text8 = find<platform::TextBox>("Text8")) {
        state.magicNumber = text8->text();
    }
    for (int i = 0; i < 4; ++i) {
        auto* season = find<platform::OptionButton>(option("Option7", i));
        if (season != nullptr && season->value()) {
            state.season = kSeasons[static_cast<std::size_t>(i)];
        }
    }
    if (auto* experts = find<platform::OptionButton>("Option10(1)")) {
        state.expertsInterface = experts->value();
    }

    const LoadedFileOptions options = LoadedFileOptions::of(edition);
    const std::string list = loadedList(state, options);
    if (auto written = writeLoadedFile(zekDir(), loadedFileBytes(state, options)); !written) {
        program().report(written.error().withConsequence(
            "\r\nThe list of loaded folders will not be restored at the next start."));
    }
    if (label8 != nullptr) {
        label8->setCaption(list);
        label8->setVisible(!list.empty());
    }
    if (text2 != nullptr) {
        text2->setText(list);
    }
    if (edition.writerFillsGupPanel()) {
        showInGupPanel(list);
    }
    pause.reset();
    window_.FillMisnPlaneList();
}

// The beginner's panel shows the loaded list too, and while anything is loaded the two
// package files that the GUP code names.
void FolderGrid::showInGupPanel(const std::string& list) {
    if (auto* text15 = find<platform::TextBox>("Text15")) {
        text15->setText(list);
    }
    auto* packageM = find<platform::Label>("Label49");
    auto* packageP = find<platform::Label>("GupPLabel");
    if (packageM == nullptr || packageP == nullptr) {
        return;
    }
    packageM->setCaption("");
    packageP->setCaption("");
    auto* text5 = find<platform::TextBox>("Text5");
    if (list.empty() || text5 == nullptr || text5->text().size() != 4) {
        return;
    }
    const std::string& code = text5->text();
    packageM->setCaption("M" + code.substr(0, 2) + ".gup");
    packageP->setCaption("P" + code.substr(2, 2) + ".gup");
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
    auto* label8 = find<platform::Label>("Label8");
    auto* text2 = find<platform::TextBox>("Text2");

    if (replay.expertsInterface) {
        if (auto* experts = find<platform::OptionButton>("Option10(1)")) {
            experts->setValue(true);
        }
    }
    platform::Grid& grid = page.Unigrid;
    auto* sk1 = find<platform::Grid>("SK1");
    auto* g1 = find<platform::Grid>("G1");
    // Each line is looked up by name, not against every row: the rows of each name in order.
    std::unordered_map<std::string, std::vector<int>> rowsByName;
    for (int r = 1; r < grid.rows(); ++r) {
        rowsByName[grid.textMatrix(r, 1)].push_back(r);
    }
    std::unordered_map<std::string, std::vector<int>> skinRowsByName;
    if (sk1 != nullptr && sk1->rows() > 1 && sk1->cols() > 1) {
        for (int r = 1; r < sk1->rows(); ++r) {
            if (!sk1->textMatrix(r, 0).empty()) {
                skinRowsByName[sk1->textMatrix(r, 0)].push_back(r);
            }
        }
    }
    for (const std::string& line : replay.names) {
        const auto named = rowsByName.find(line);
        for (const int r : named == rowsByName.end() ? std::vector<int>() : named->second) {
            grid.setTextMatrix(r, 2, "");
            grid.setRow(r);
            grid.setCol(1);
            grid.setCellBackColor(kLoadedColour);
            ToggleAddonFolder();
        }
        // A skin marked by the line is named by one of its endings.
        std::vector<int> skinRows;
        for (std::size_t start = 0; start < line.size() && !skinRowsByName.empty(); ++start) {
            if (const auto it = skinRowsByName.find(line.substr(start));
                it != skinRowsByName.end()) {
                skinRows.insert(skinRows.end(), it->second.begin(), it->second.end());
            }
        }
        std::sort(skinRows.begin(), skinRows.end());
        for (const int r : skinRows) {
            sk1->setTextMatrix(r, 1, "S");
            sk1->setCellBackColor(r, 0, kSkinLoadedColour);
        }
        if (g1 != nullptr && g1->cols() > 4) {
            for (int r = 0; r < g1->rows(); ++r) {
                if (g1->textMatrix(r, 0) != line) {
                    continue;
                }
                g1->setTextMatrix(r, 4, "S");
                g1->setCellBackColor(r, 3, kLoadedColour);
                g1->setCellBackColor(r, 0, kLoadedColour);
                g1->setRow(r);
                window_.SelectFlightModel();
                window_.SeeFrames(true);
            }
        }
    }
    if (replay.magicNumber) {
        const std::string& number = *replay.magicNumber;
        auto set = [&](std::string_view name, const std::string& text) {
            if (auto* box = find<platform::TextBox>(name)) {
                box->setText(text);
            } else if (auto* label = find<platform::Label>(name)) {
                label->setCaption(text);
            }
        };
        set("Text8", number);
        set("Label38", number);
        const std::size_t length = number.size();
        if (length == 7) {
            set("Text5", number.substr(0, 4));
        } else if (length == 11) {
            set("Text4", number.substr(0, 8));
        } else if (length == 15) {
            set("Text5", number.substr(8, 4));
            set("Text4", number.substr(0, 8));
        }
        if (length % 4 == 3) {
            set("Label40", number.substr(length - 3, 2));
        }
        if (const auto season = kSeasons.find(number.back()); season != std::string_view::npos) {
            for (std::string_view name : {"Option7", "Option9"}) {
                if (auto* button =
                        find<platform::OptionButton>(option(name, static_cast<int>(season)))) {
                    button->setValue(true);
                }
            }
        }
    }
    if (label8 != nullptr) {
        label8->setCaption(replay.loadedList);
        label8->setVisible(!replay.loadedList.empty());
    }
    if (text2 != nullptr) {
        text2->setText(replay.loadedList);
    }
    if (program().edition().writerFillsGupPanel()) {
        showInGupPanel(replay.loadedList);
    }
}

}  // namespace zek::folders
