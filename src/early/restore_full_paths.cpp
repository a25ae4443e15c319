// The second edition's start-up replays what was loaded when the selector last ended: the
// folders of FoldersLoaded.txt are marked on the screen, and the alternatives of
// PlanesLoaded.txt installed again.

#include "early/restore_full_paths.h"

#include <algorithm>

#include "aircraft/skin_folder.h"
#include "core/form_ready_pause.h"
#include "core/program.h"
#include "early/category_page.h"
#include "early/graphics_page.h"
#include "early/loaded_list.h"
#include "early/page_mover.h"
#include "early/planes_page.h"
#include "early/selection_screen.h"
#include "early/slot_marks.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::early {

namespace {

constexpr const char* kCrLf = "\r\n";

// The option pages in the order the replay looks a name up on them.
constexpr CategoryPage kLookUpOrder[] = {
    CategoryPage::Sounds,   CategoryPage::Sky,      CategoryPage::Exe,      CategoryPage::Fm,
    CategoryPage::Missions, CategoryPage::Terrains, CategoryPage::SkinSets, CategoryPage::Gunsight,
};

// A folder path compared as the file system does: either separator, any letter case, no
// separator at its end.
bool sameFolder(std::string a, std::string b) {
    for (std::string* path : {&a, &b}) {
        std::replace(path->begin(), path->end(), '\\', '/');
        while (path->size() > 1 && path->back() == '/') {
            path->pop_back();
        }
    }
    return platform::equalsNoCase(a, b);
}

// Marks every entry captioned `name`: the page options (each page's current entry follows),
// the Graphics boxes and the slot skins. FormReady is false, so the clicks the marks raise
// move nothing.
void markEverywhere(SelectionScreen& screen, const std::string& name) {
    core::FormReadyPause pause(screen.FormReady, core::FormReadyPause::After::AsBefore);
    for (const CategoryPage page : kLookUpOrder) {
        auto* options = screen.PageOptions[static_cast<int>(page)];
        PageState& state = screen.pageState(page);
        if (options == nullptr) {
            continue;
        }
        for (int k = 0; k <= state.PageCount && options->has(k); ++k) {
            platform::OptionButton& option = (*options)[k];
            if (option.caption() != name) {
                continue;
            }
            option.setValue(false);
            option.setValue(true);
            state.PageCurrent = static_cast<std::int16_t>(k);
        }
    }
    if (auto* graphics = screen.page<GraphicsPage>()) {
        const int last = screen.pageState(CategoryPage::Graphics).PageCount;
        for (int k = 0; k <= last && graphics->Check6.has(k); ++k) {
            if (graphics->Check6[k].caption() == name) {
                graphics->Check6[k].setValue(0);
                graphics->Check6[k].setValue(1);
            }
        }
    }
    if (auto* slots = screen.port<SkinSlotMarks>()) {
        (void)slots->markLoaded(name);
    }
}

// Copies the listed folder into the cleaned game folder; false when it was not copied (the
// player has been told, and nothing of it is left).
bool copyIn(SelectionScreen& screen, const LoadedLine& line) {
    core::Program& program = screen.program();
    if (line.kind == LoadedLine::Kind::Skin) {
        if (auto copied = aircraft::copySkinIn(line.folder, program.state().EAWDir,
                                               program.edition().skinKeepList());
            !copied) {
            program.warn("The skin \"" + line.name + "\" was not loaded again.\r\n" +
                         copied.error().describe());
            return false;
        }
        return true;
    }
    // The mover copies only while the window is ready: ready for this one copy.
    screen.CopyCaptionName = line.name;
    screen.FormReady = true;
    const bool loaded = PageMover::of(screen).load(line.name);
    screen.FormReady = false;
    return loaded;
}

}  // namespace

LoadedLine resolveLoadedLine(std::string_view line, const std::string& zekDir) {
    LoadedLine resolved;
    if (line.empty()) {
        return resolved;
    }
    resolved.name = platform::fileNamePart(line);
    const std::string parent = platform::parentFolder(line);
    resolved.kind = LoadedLine::Kind::Elsewhere;
    if (!platform::isPlainName(resolved.name)) {
        return resolved;
    }
    if (sameFolder(parent, zekDir)) {
        resolved.kind = LoadedLine::Kind::Folder;
        resolved.folder = platform::joinPath(zekDir, resolved.name);
    } else if (sameFolder(parent, platform::joinPath(zekDir, "SkinFolder"))) {
        resolved.kind = LoadedLine::Kind::Skin;
        resolved.folder =
            platform::joinPath(platform::joinPath(zekDir, "Skinfolder"), resolved.name);
    } else {
        return resolved;
    }
    if (!platform::folderExists(resolved.folder)) {
        resolved.kind = LoadedLine::Kind::Gone;
    }
    return resolved;
}

std::vector<std::string> readStateFileLines(SelectionScreen& screen, const std::string& path) {
    if (!platform::fileExists(path)) {
        return {};
    }
    auto lines = platform::readLines(path);
    if (!lines) {
        screen.program().report(lines.error().withConsequence("\r\nNothing of it was restored."));
        return {};
    }
    return std::move(*lines);
}

// Policy: a line that cannot be applied (its folder gone, or a path outside the collection,
// which is never copied from) is skipped and the replay goes on, so that the lines after it
// stay marked and the loaded list rewritten at the end of the start-up keeps them.
void ReplayFoldersLoaded(SelectionScreen& screen, bool copyIn) {
    core::Program& program = screen.program();
    const std::string& zekDir = program.state().ZEKDir;
    screen.FormReady = false;
    auto* list = screen.page<LoadedList>();
    std::vector<std::string> skipped;
    for (const std::string& line :
         readStateFileLines(screen, platform::joinPath(zekDir, "FoldersLoaded.txt"))) {
        const LoadedLine resolved = resolveLoadedLine(line, zekDir);
        switch (resolved.kind) {
            case LoadedLine::Kind::Empty:
                continue;
            case LoadedLine::Kind::Elsewhere:
                skipped.push_back(line + " (not a folder of the collection)");
                continue;
            case LoadedLine::Kind::Gone:
                skipped.push_back(line + " (the folder is no longer there)");
                continue;
            case LoadedLine::Kind::Folder:
            case LoadedLine::Kind::Skin:
                break;
        }
        if (copyIn && !early::copyIn(screen, resolved)) {
            continue;
        }
        if (list != nullptr) {
            list->Label8.setCaption(list->Label8.caption() + line + kCrLf);
        }
        markEverywhere(screen, resolved.name);
    }
    screen.FormReady = false;
    if (!skipped.empty()) {
        std::string text =
            "These lines of FoldersLoaded.txt were skipped; what they name is not marked "
            "loaded:";
        for (const std::string& line : skipped) {
            text += kCrLf + line;
        }
        program.warn(text);
    }
}

void ReplayPlanesLoaded(SelectionScreen& screen) {
    auto* planes = screen.page<PlanesPage>();
    if (planes == nullptr) {
        return;
    }
    screen.FormReady = false;
    auto* list = screen.page<LoadedList>();
    const std::string path =
        platform::joinPath(screen.program().state().ZEKDir, "PlanesLoaded.txt");
    for (const std::string& line : readStateFileLines(screen, path)) {
        if (line.empty()) {
            continue;
        }
        if (list != nullptr && list->Label15 != nullptr) {
            list->Label15->setCaption(list->Label15->caption() + line + kCrLf);
        }
        // Only a cell of the Planes grid, which lists the loaded set's own P-folders, is ever
        // installed: a line that names anything else matches no cell.
        (void)planes->InstallListedPlane(line);
    }
    screen.FormReady = false;
}

}  // namespace zek::early
