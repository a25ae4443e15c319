/*
 * Gathers the captions of the entries selected across the selection screen into one text with a
 * line per folder, and sends that text to a label, to FoldersLoaded.txt and to the AutoScripts
 * text box. The constructor lays out the labels and hands ShowWhatsLoaded to the screen through
 * ScreenJoin, so other pages can ask for a refresh without knowing this class. Nothing is cached:
 * a refresh reads the controls as they stand, so it belongs after a page has updated its marks. A
 * successful write of the file also closes the records of the folder moves behind it.
 */
#include "early/loaded_list.h"

#include <memory>
#include <vector>

#include "core/program.h"
#include "early/autoscripts_page.h"
#include "early/category_page.h"
#include "early/graphics_page.h"
#include "early/installed_planes.h"
#include "early/screen_join.h"
#include "early/selection_screen.h"
#include "early/skin_slot_choice.h"
#include "folders/folder_work.h"
#include "folders/move_rules.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/work_record.h"

namespace zek::early {

namespace {

constexpr const char* kCrLf = "\r\n";

// The option pages in the order of the loaded list.
constexpr CategoryPage kListOrder[] = {
    CategoryPage::Sky, CategoryPage::Gunsight, CategoryPage::Sounds,   CategoryPage::Exe,
    CategoryPage::Fm,  CategoryPage::Missions, CategoryPage::SkinSets, CategoryPage::Terrains,
};

// Option `index` of a page, through the array its page gave the screen.
const platform::OptionButton* optionOf(const SelectionScreen& screen, CategoryPage page,
                                       int index) {
    // Null covers both a page that has not given the screen its array and an index the array
    // lacks, so a caller can walk a range of indexes without checking first.
    const auto* options = screen.PageOptions[static_cast<int>(page)];
    return options != nullptr && options->has(index) ? &(*options)[index] : nullptr;
}

constexpr std::int64_t kListColour = 0xFFFFC0;

}  // namespace

LoadedList::LoadedList(core::MainWindow& window, core::PagePlace where) : core::Page(window) {
    auto show = [&](Label& label, int left) {
        label.placeIn(SSTab1, where.tab);
        label.setBackColor(kListColour);
        label.setBorderStyle(1);
        label.move(left, 690, 2205, 5175);
    };
    if (fullPaths()) {
        show(Label8, 240);
        Label8.setWidth(5000);
        // label15_ owns the control and Label15 only points to it. In the other edition the
        // pointer stays null, which ShowWhatsLoaded tests before it asks for installed aircraft.
        label15_ = std::make_unique<Label>(window, "Label15");
        Label15 = label15_.get();
        show(*Label15, 5400);
        Label15->setWidth(5000);
        // Both labels start hidden because they are still empty; ShowWhatsLoaded shows each one
        // once it has text.
        Label8.setVisible(false);
        Label15->setVisible(false);
    } else {
        // Between the key-control boxes and the settings column of the General tab.
        show(Label8, 3810);
        Label8.move(3810, 720, 2010, 5700);
    }
    ScreenJoin::add(window, [this](SelectionScreen& screen) {
        screen.ShowWhatsLoaded.set([this] { ShowWhatsLoaded(); });
    });
}

SelectionScreen& LoadedList::screen() const {
    return SelectionScreen::of(window_);
}

bool LoadedList::fullPaths() const {
    return program().edition().loadedFileFormat() == LoadedFileFormat::FullPaths02;
}

// The order of the lines is fixed: the option pages as in kListOrder, then the Graphics boxes,
// then the skin slots. An entry that stands for a page's default is no folder and is left out.
std::string LoadedList::loadedFolders() const {
    const SelectionScreen& screen = this->screen();
    const std::string& zekDir = program().state().ZEKDir;
    const bool full = fullPaths();
    std::string list;
    auto add = [&](const std::string& line) {
        list += full ? platform::joinPath(zekDir, line) : line;
        list += kCrLf;
    };
    for (const CategoryPage page : kListOrder) {
        const PageState& state = screen.Pages[static_cast<int>(page)];
        // The first edition's eaw.exe page has no default: its last entry is a folder too.
        const int last = page == CategoryPage::Exe && !exePageHasDefault(program().edition())
                             ? state.PageCount
                             : state.PageCount - 1;
        for (int i = 0; i <= last; ++i) {
            const platform::OptionButton* option = optionOf(screen, page, i);
            if (option != nullptr && option->value()) {
                add(option->caption());
            }
        }
    }
    if (const auto* graphics = window_.page<GraphicsPage>()) {
        const int last = screen.Pages[static_cast<int>(CategoryPage::Graphics)].PageCount;
        // These are check boxes, so several can add a line each. The walk includes PageCount
        // itself and ends at the first index that has no box.
        for (int i = 0; i <= last && graphics->Check6.has(i); ++i) {
            if (graphics->Check6[i].ticked()) {
                add(graphics->Check6[i].caption());
            }
        }
    }
    if (const auto* slots = window_.port<SkinSlotChoice>()) {
        for (int slot = 0; slot < SkinSlotChoice::kSlotCount; ++slot) {
            if (slots->SlotSkinCount(slot) <= 0) {
                continue;
            }
            const std::string skin = slots->selectedSkin(slot);
            if (!skin.empty()) {
                // The folder is joined here and the ZEK folder in add, which gives ZEKDir,
                // SkinFolder and the skin's name in the full form.
                add(full ? platform::joinPath("SkinFolder", skin) : skin);
            }
        }
    }
    return list;
}

// Policy: the file is replaced whole or not at all; a write that fails is told to the player
// and the list on screen stands.
void LoadedList::ShowWhatsLoaded() {
    core::Program& program = this->program();
    const bool full = fullPaths();
    const std::string folders = loadedFolders();
    Label8.setCaption(folders);
    std::string planes;
    if (Label15 != nullptr) {
        if (const auto* installed = window_.port<InstalledPlanes>()) {
            // These entries go in as they come, without the ZEK folder put before them, and they
            // stay out of FoldersLoaded.txt, which gets only the folders.
            for (const std::string& entry : installed->installedEntries()) {
                planes += entry + kCrLf;
            }
        }
        Label15->setCaption(planes);
    }
    // In the edition with bare names, a refresh before FormReady changes the controls but leaves
    // the file and the move records alone.
    if (full || window_.FormReady) {
        const std::string path = platform::joinPath(program.state().ZEKDir, "FoldersLoaded.txt");
        // Each line already ends in CR LF, so the extra one closes the file with an empty line;
        // with nothing loaded the file holds a single CR LF.
        if (auto status = platform::writeFileAtomically(path, folders + kCrLf); !status) {
            program.warn(status.error().describe());
        } else {
            // The list names the outcome of the folders moved since it was written last: their
            // record goes, and with it the game files a load replaced.
            const core::ModuleState& state = program.state();
            // This must come after the write has succeeded. When the write fails, both records
            // stay, since the file does not yet tell how the moves ended.
            folders::finishFolderChange(state.ZEKDir, state.EAWDir,
                                        folders::MoveOptions::of(program.edition()));
            (void)platform::endWork(state.ZEKDir, platform::kSkinWorkRecordName);
        }
    }
    if (auto* box = window_.page<AutoScriptsPage>()) {
        box->Text2.setText(folders + planes);
    }
    if (full) {
        // Label15 needs no null test here: full comes from the same edition check that made the
        // constructor create it.
        Label8.setVisible(!folders.empty());
        Label15->setVisible(!planes.empty());
    }
}

void registerLoadedList(core::Program& program) {
    program.pages().add(PageKind::LoadedList, [](core::MainWindow& window, core::PagePlace where) {
        return std::make_unique<LoadedList>(window, where);
    });
}

}  // namespace zek::early
