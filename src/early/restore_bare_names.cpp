/*
 * Rebuilds the selection marks from the text of the loaded list. restoreBareNames clears
 * FormReady, reads the file and passes each line through applyLoadedLines to markLoadedLine, which
 * compares it with the captions on the pages and hands it to the skin slots. An exception raised
 * by a line becomes a RestoreStop, which is told as one warning. FormReady is still false on
 * return, so code that wants the handlers to act afterwards has to set it.
 */
#include "early/restore_bare_names.h"

#include <exception>

#include "core/program.h"
#include "early/graphics_page.h"
#include "early/loaded_list.h"
#include "early/selection_screen.h"
#include "early/slot_marks.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::early {

namespace {

constexpr const char* kCrLf = "\r\n";

// The order the restore compares a line with the pages in.
constexpr CategoryPage kRestoreOrder[] = {
    CategoryPage::Sounds,   CategoryPage::Sky,      CategoryPage::Exe,
    CategoryPage::Fm,       CategoryPage::Missions, CategoryPage::Graphics,
    CategoryPage::Terrains, CategoryPage::SkinSets, CategoryPage::Gunsight,
};

// The Graphics and eaw.exe pages keep no current entry.
bool keepsCurrent(CategoryPage page) {
    return page != CategoryPage::Graphics && page != CategoryPage::Exe;
}

}  // namespace

std::optional<RestoreStop> applyLoadedLines(std::string_view text,
                                            const std::function<void(const std::string&)>& apply) {
    int number = 0;
    for (const std::string& line : platform::splitLines(text)) {
        ++number;
        try {
            apply(line);
        } catch (const std::exception& failure) {
            return RestoreStop{number, line, failure.what()};
        }
    }
    return std::nullopt;
}

std::string describeRestoreStop(const RestoreStop& stop) {
    return "The loaded list FoldersLoaded.txt was restored only up to line " +
           std::to_string(stop.line) + ", \"" + stop.text +
           "\", which could not be marked:" + kCrLf + stop.reason + kCrLf + kCrLf +
           "That line and the lines after it are not marked as loaded.";
}

void markLoadedLine(SelectionScreen& screen, const std::string& line) {
    if (auto* list = screen.page<LoadedList>()) {
        // Added before the test for an empty line, so an empty line still puts its CR LF into
        // Label8.
        list->Label8.setCaption(list->Label8.caption() + line + kCrLf);
    }
    // An empty line (the writer's closing one) names no folder: it would otherwise match the
    // empty first entry of every page without folders and show it as loaded.
    if (line.empty()) {
        return;
    }
    for (const CategoryPage page : kRestoreOrder) {
        PageState& state = screen.pageState(page);
        if (page == CategoryPage::Graphics) {
            auto* graphics = screen.page<GraphicsPage>();
            // A missing index is passed over and does not end the loop: with PageCount 5 and no
            // box 2, boxes 3 to 5 are still compared.
            for (int i = 0; graphics != nullptr && i <= state.PageCount; ++i) {
                if (graphics->Check6.has(i) && graphics->Check6[i].caption() == line) {
                    graphics->Check6[i].setValue(1);
                }
            }
            continue;
        }
        auto* options = screen.PageOptions[static_cast<int>(page)];
        for (int i = 0; options != nullptr && i <= state.PageCount; ++i) {
            // The search goes on after a match: if entries 1 and 4 share the caption, both are
            // selected in turn and PageCurrent ends as 4.
            if (!options->has(i) || (*options)[i].caption() != line) {
                continue;
            }
            (*options)[i].setValue(true);
            if (keepsCurrent(page)) {
                state.PageCurrent = static_cast<std::int16_t>(i);
            }
        }
    }
    if (auto* slots = screen.port<SkinSlotMarks>()) {
        slots->markLoaded(line);
    }
}

void restoreBareNames(SelectionScreen& screen) {
    core::Program& program = screen.program();
    // Has to precede the first mark: with FormReady true, a selection would run its page's handler
    // and copy files.
    screen.FormReady = false;
    const std::string path = platform::joinPath(program.state().ZEKDir, "FoldersLoaded.txt");
    if (!program.CheckFileExists(path)) {
        return;
    }
    auto text = platform::readFile(path, platform::kTextFileLimit);
    if (!text) {
        program.warn("The loaded list could not be restored: " + text.error().describe() + kCrLf +
                     kCrLf + "Nothing is marked as loaded.");
        return;
    }
    if (auto stop = applyLoadedLines(
            *text, [&screen](const std::string& line) { markLoadedLine(screen, line); })) {
        program.warn(describeRestoreStop(*stop));
    }
}

void attachBareNamesRestore(core::MainWindow& window) {
    // The screen is looked up when the phase runs, so registering does not need a finished screen.
    window.startup.add(core::StartupPhase::ScreenRestore,
                       [&window] { restoreBareNames(SelectionScreen::of(window)); });
}

}  // namespace zek::early
