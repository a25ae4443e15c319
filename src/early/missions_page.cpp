// The Missions page: a pick loads a mission folder like any page and swaps the game's saves
// with the companion folders of the entry left and the entry picked.

#include "early/missions_page.h"

#include <memory>
#include <optional>
#include <string>

#include "core/page_layout.h"
#include "core/page_registry.h"
#include "core/program.h"
#include "early/category_page.h"
#include "early/missions_page_saves.h"
#include "early/screen_join.h"
#include "platform/controls/names.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::early {

namespace {

constexpr const char* kDefaultEntry = "M-Default EAW";
constexpr int kEntryHeight = 195;

}  // namespace

MissionsPage::MissionsPage(core::MainWindow& window) : core::Page(window) {
    // The window builds its pages before the screen's own members: the frame is reached once
    // the start-up runs.
    Option1.add(0);
    Option1.onClick = [this](int index) { SelectMissionFolder(index); };
    Option1.onMouseMove = [this](int index) { PreviewMissionFolder(index); };
    window.startup.add(core::StartupPhase::ScreenMissions, [this] { buildMissionsPage(); });
    ScreenJoin::add(window, [this](SelectionScreen& screen) {
        screen.PageOptions[static_cast<int>(CategoryPage::Missions)] = &Option1;
    });
}

std::string MissionsPage::captionOf(int index) const {
    return Option1.has(index) ? Option1[index].caption() : std::string();
}

void MissionsPage::ensureFolder(const std::string& path) {
    if (program().edition().hasEnsureFolder()) {
        program().EnsureFolder(path);
    } else {
        (void)platform::createFolder(path);
    }
}

// Entries fill the two columns of every category page, row by row.
void MissionsPage::buildMissionsPage() {
    SelectionScreen& screen = this->screen();
    PageState& page = state();
    const std::string zekDir = program().state().ZEKDir;
    const bool companions = program().edition().missionPageCompanions();
    page = PageState{};
    Option1[0].setCaption("");
    core::layout::place(Option1[0], &screen.PageFrame[static_cast<int>(CategoryPage::Missions)],
                        entryLeft(0), entryTop(0), kEntryWidth, kEntryHeight);
    const auto placeEntry = [this](int n) -> Option& {
        Option& entry = n == 0 ? Option1[0] : Option1.load(n);
        entry.move(entryLeft(n), entryTop(n), kEntryWidth, Option1[0].height());
        return entry;
    };
    screen.Dir1.setPath(zekDir);
    screen.Dir1.refresh();
    int n = 0;
    for (int i = 0; i < screen.Dir1.listCount(); ++i) {
        const std::string name = platform::fileNamePart(screen.Dir1.list(i));
        if (!belongsToPage(name, 'M')) {
            continue;
        }
        page.PageHasFolders = true;
        Option& entry = placeEntry(n);
        entry.setCaption(name);
        // A name whose companion would be no plain folder of the ZEK folder gets none; its
        // pick tells the player.
        if (companions) {
            if (const std::optional<std::string> companion = missionCompanionName(name)) {
                ensureFolder(platform::joinPath(zekDir, *companion));
            }
        }
        entry.setVisible(true);
        page.PageCount = static_cast<std::int16_t>(n);
        ++n;
    }
    if (n == 0) {
        return;
    }
    Option& fallback = placeEntry(n);
    fallback.setCaption(kDefaultEntry);
    fallback.setVisible(true);
    fallback.setValue(true);
    if (companions) {
        ensureFolder(platform::joinPath(zekDir, *missionCompanionName(kDefaultEntry)));
    }
    page.PageCount = static_cast<std::int16_t>(n);
    page.PageCurrent = static_cast<std::int16_t>(n);
    ensureFolder(saveFolderOf(program().state().EAWDir));
}

void MissionsPage::markCurrent() {
    const int current = state().PageCurrent;
    if (!Option1.has(current) || Option1[current].value()) {
        return;
    }
    // Selecting raises the pick again; the window is not ready for it meanwhile.
    const bool ready = window_.FormReady;
    window_.FormReady = false;
    Option1[current].setValue(true);
    window_.FormReady = ready;
}

// Policy: the saves of the entry left are copied out and read back before anything changes,
// so that a copy that fails stops the pick with the game folder, the saves and the marks as
// they were. The mission folders are checked first for the same reason: a folder that has
// gone cannot be unloaded or loaded, and the marks stay true to what the game folder holds.
void MissionsPage::SelectMissionFolder(int index) {
    PageState& page = state();
    if (!window_.FormReady || page.PageCount == 0 || index < 0 || index > page.PageCount ||
        !Option1.has(index)) {
        return;
    }
    core::Program& program = this->program();
    const std::string zekDir = program.state().ZEKDir;
    const std::string savedata = saveFolderOf(program.state().EAWDir);
    const int current = page.PageCurrent;
    const std::string leftCaption = captionOf(current);
    const std::string pickedCaption = captionOf(index);
    const std::optional<std::string> leftCompanion = missionCompanionName(leftCaption);
    const std::optional<std::string> pickedCompanion = missionCompanionName(pickedCaption);
    for (const auto& [caption, companion] :
         {std::pair{leftCaption, leftCompanion}, std::pair{pickedCaption, pickedCompanion}}) {
        if (!companion || !platform::isPlainName(caption)) {
            program.warn("The mission folder \"" + caption +
                         "\" has a name that cannot keep its saves in the ZEK folder. Nothing "
                         "was changed.");
            markCurrent();
            return;
        }
    }
    for (const int entry : {current, index}) {
        const std::string folder = platform::joinPath(zekDir, captionOf(entry));
        if (entry >= 0 && entry < page.PageCount && !platform::folderExists(folder)) {
            program.warn("The mission folder " + folder +
                         " is no longer there. Nothing was changed.");
            markCurrent();
            return;
        }
    }

    if (auto out = copySavesOut(savedata, platform::joinPath(zekDir, *leftCompanion)); !out) {
        program.report(out.error());
        markCurrent();
        return;
    }
    if (current >= 0 && current < page.PageCount) {
        window_.MoveOut(platform::joinPath(zekDir, leftCaption));
    }
    screen().CopyCaptionName = pickedCaption;
    if (index < page.PageCount) {
        window_.MoveIn(platform::joinPath(zekDir, pickedCaption));
    }
    page.PageCurrent = static_cast<std::int16_t>(index);

    const std::string pickedFolder = platform::joinPath(zekDir, *pickedCompanion);
    platform::Status in = emptySaveFolder(savedata);
    if (in) {
        in = copySavesIn(pickedFolder, savedata);
    }
    if (!in) {
        program.warn(in.error().describe() + "\nThe saves of \"" + leftCaption + "\" are kept in " +
                     platform::joinPath(zekDir, *leftCompanion) + ", those of \"" + pickedCaption +
                     "\" in " + pickedFolder + ".");
    }
    screen().ShowWhatsLoaded();
    window_.SSTab1.setTab(SelectionScreen::kGeneralTab);
}

void MissionsPage::PreviewMissionFolder(int index) {
    if (index == state().PageCount || !Option1.has(index)) {
        return;
    }
    screen().MouseoverRB(Option1[index], index, infoOf(CategoryPage::Missions).preview);
}

void registerMissionsPage(core::Program& program) {
    program.pages().add(PageKind::MissionsPage, [](core::MainWindow& window, core::PagePlace) {
        return std::make_unique<MissionsPage>(window);
    });
}

}  // namespace zek::early
