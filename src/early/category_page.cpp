/*
 * Fills the selection screen's option pages from the ZEK folder, previews an entry under the mouse
 * and exchanges the loaded folder when an entry is picked. Registration creates the page objects
 * and attaches the screen's routines; once the screen joins, frames are placed and each page
 * enters its option array in the screen's table. The builder then writes the page state that picks
 * and unloads read: entries below PageCount are folders, and entry PageCount is "Default EAW"
 * where the page has one. Setting an option raises its Click, so marks set by code rely on
 * FormReady being false.
 */
#include "early/category_page.h"

#include <cctype>
#include <memory>

#include "core/control_seams.h"
#include "core/form_ready_pause.h"
#include "core/program.h"
#include "early/graphics_page.h"
#include "early/loaded_list.h"
#include "early/page_mover.h"
#include "early/screen_join.h"
#include "early/selection_screen.h"
#include "platform/controls/names.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::early {

namespace {

constexpr const char* kDefaultEntry = "Default EAW";

// The routines of the screen that the category pages own, set once per window.
class CategoryRoutines : public core::Behaviour {
  public:
    explicit CategoryRoutines(core::MainWindow& window) : core::Behaviour(window) {
        ScreenJoin::add(window, [](SelectionScreen& screen) {
            layOutPages(screen);
            screen.pageset.set([&screen](CategoryPage which,
                                         platform::ControlArray<platform::OptionButton>& options) {
                early::pageset(screen, which, options);
            });
            screen.MouseoverRB.set([&screen](platform::OptionButton& option, int, int n) {
                // A page without folders hides its member 0, and "Default EAW" stands for no
                // folder, so neither has anything to preview.
                if (!option.visible() || option.caption() == kDefaultEntry) {
                    return;
                }
                previewFolder(screen, option.caption(), n);
            });
        });
    }
};

}  // namespace

bool belongsToPage(std::string_view name, char letter) {
    // For 'S', "S Desert" and "s-desert" belong and "Skins" does not. The length test keeps
    // name[1] in range, and the cast is needed because toupper is undefined for negative char
    // values. `letter` must be upper case.
    return name.size() >= 2 && std::toupper(static_cast<unsigned char>(name[0])) == letter &&
           (name[1] == ' ' || name[1] == '-');
}

bool exePageHasDefault(const Edition& edition) {
    return edition.loadedFileFormat() != LoadedFileFormat::BareNames01;
}

void markQuietly(core::MainWindow& window, platform::OptionButton& option) {
    // The pause lasts until the function returns, so the Click raised by setValue finds FormReady
    // false and SelectPageFolder leaves at once. Without it, correcting a mark would start another
    // exchange of folders.
    core::FormReadyPause pause(window.FormReady, core::FormReadyPause::After::AsBefore);
    option.setValue(true);
}

CategoryOptionPage::CategoryOptionPage(core::MainWindow& window, CategoryPage which,
                                       core::PagePlace where)
    : core::Page(window), Options{window, std::string(infoOf(which).array)}, which_(which) {
    // Member 0 also sets the height of the whole page: pageset copies its 255 to every entry it
    // places.
    Options.add(0).move(entryLeft(0), entryTop(0), kEntryWidth, 255);
    ScreenJoin::add(window, [this, tab = where.tab](SelectionScreen& screen) {
        platform::Frame& frame = screen.PageFrame[static_cast<int>(which_)];
        frame.placeIn(SSTab1, tab);
        // From here on pageset's callers, forgetLoaded and the eaw.exe handler can find the
        // options by page number; until then the table may hold null, which forgetLoaded tests.
        screen.PageOptions[static_cast<int>(which_)] = &Options;
        Options[0].placeIn(frame);
    });
    Options.onClick = [this](int index) {
        switch (which_) {
            case CategoryPage::Fm:
                this->screen().SelectFmFolder(index);
                break;
            case CategoryPage::Exe:
                this->screen().SelectExeFolder(index);
                break;
            default:
                SelectPageFolder(index);
        }
    };
    Options.onMouseMove = [this](int index) { PreviewPageFolder(index); };
}

SelectionScreen& CategoryOptionPage::screen() const {
    return SelectionScreen::of(window_);
}

void CategoryOptionPage::PreviewPageFolder(int index) {
    if (Options.has(index)) {
        screen().MouseoverRB(Options[index], index, infoOf(which_).preview);
    }
}

// A pick's folders are checked before anything moves: a folder that has gone, or an unload that
// stops, leaves the page showing the folder that is still in the game folder; a load that fails
// (and is taken back) leaves the page on "Default EAW", which is what the game folder holds.
void CategoryOptionPage::SelectPageFolder(int index) {
    SelectionScreen& screen = this->screen();
    PageState& state = screen.pageState(which_);
    // FormReady is false while code sets marks, and PageCount is 0 on a page without folders.
    if (!screen.FormReady || state.PageCount == 0 || !Options.has(index)) {
        return;
    }
    PageMover& mover = PageMover::of(screen);
    const int current = state.PageCurrent;
    // PageCurrent can also be -2 or the index of "Default EAW"; in both cases there is no folder
    // to take out.
    const bool currentIsFolder = current >= 0 && current < state.PageCount && Options.has(current);
    const std::string picked = Options[index].caption();
    // By now the click has moved the mark to the picked entry, so a refused pick has to put it
    // back.
    auto keepCurrent = [&] {
        if (Options.has(current)) {
            markQuietly(screen, Options[current]);
        }
    };
    if (index < state.PageCount && !mover.stillThere(picked)) {
        keepCurrent();
        return;
    }
    // Picking the current folder again is not skipped: it is unloaded and loaded afresh, which the
    // script replay counts on when it selects an option twice.
    if (currentIsFolder) {
        screen.CopyCaptionName = Options[current].caption();
        if (!mover.unload(Options[current].caption())) {
            keepCurrent();
            screen.ShowWhatsLoaded();
            return;
        }
    }
    screen.CopyCaptionName = picked;
    int loaded = index;
    if (index < state.PageCount) {
        if (which_ == CategoryPage::SkinSets &&
            screen.program().edition().loadedFileFormat() == LoadedFileFormat::FullPaths02) {
            screen.SSTab1.setTabEnabled(infoOf(CategoryPage::Sky).tab, true);
        }
        // With three folders PageCount is 3. If loading entry 1 fails, the mark and PageCurrent
        // both go to 3, so the next pick finds no folder to unload.
        if (!mover.load(picked)) {
            loaded = state.PageCount;
            markQuietly(screen, Options[loaded]);
        }
    }
    state.PageCurrent = static_cast<std::int16_t>(loaded);
    screen.ShowWhatsLoaded();
    screen.SSTab1.setTab(SelectionScreen::kGeneralTab);
}

void pageset(SelectionScreen& screen, CategoryPage which,
             platform::ControlArray<platform::OptionButton>& options) {
    PageState& state = screen.pageState(which);
    const char letter = infoOf(which).letter;
    // The setValue near the end raises Click, which must not start a load. FormReady is still
    // false on return, so picks stay without effect until it is set again.
    screen.FormReady = false;
    auto place = [&](int n, const std::string& caption) {
        // Only missing members are created, as member 0 exists from the constructor and an earlier
        // build may have left others.
        if (!options.has(n)) {
            options.load(n);
        }
        platform::OptionButton& option = options[n];
        // Entries run left to right, then down: entry 3 gets left 50 + 2200 = 2250 and top 200 +
        // 250 = 450.
        option.move(entryLeft(n), entryTop(n), kEntryWidth, options[0].height());
        option.setCaption(caption);
        option.setVisible(true);
    };
    options[0].move(entryLeft(0), entryTop(0), kEntryWidth, options[0].height());
    int n = 0;
    for (int i = 0; i < screen.Dir1.listCount(); ++i) {
        const std::string name = platform::fileNamePart(screen.Dir1.list(i));
        if (!belongsToPage(name, letter)) {
            continue;
        }
        state.PageHasFolders = true;
        place(n, name);
        // While folders are placed this is the last folder's index: 2 after three folders. Adding
        // "Default EAW" as entry 3 raises it to 3, the number of folders.
        state.PageCount = static_cast<std::int16_t>(n);
        ++n;
    }
    // This return comes before the default is added, so PageCount stays at the last folder's index
    // and PageCurrent is not touched.
    if (which == CategoryPage::Exe && !exePageHasDefault(screen.program().edition())) {
        return;
    }
    if (state.PageHasFolders) {
        place(n, kDefaultEntry);
        options[n].setValue(true);
        state.PageCurrent = static_cast<std::int16_t>(n);
        state.PageCount = static_cast<std::int16_t>(n);
    } else {
        options[0].setVisible(false);
    }
}

void previewFolder(SelectionScreen& screen, const std::string& caption, int n) {
    const core::ModuleState& state = screen.program().state();
    // Preview numbers start at 1 and the picture table at 0, so `n` must be at least 1. The result
    // may be null, in which case only the description is shown.
    platform::Image* picture = core::reach(screen, core::seams::kPreviewPictures[n - 1]);
    if (!platform::isPlainName(caption)) {
        return;
    }
    const std::string folder = platform::joinPath(state.ZEKDir, caption);
    if (!platform::folderExists(folder)) {
        return;
    }
    // Hidden only after the checks above have passed, so a refused name leaves the old preview
    // standing.
    if (picture != nullptr) {
        picture->setVisible(false);
    }
    screen.PicFile.setPath(folder);
    std::string contents;
    std::string mypic;
    for (int i = 0; i < screen.PicFile.listCount(); ++i) {
        const std::string name = screen.PicFile.list(i);
        // The upper-cased copy serves only the comparison; the name is kept as listed for building
        // the path. The picture must be called exactly "mypic", without an extension.
        const std::string upper = platform::upperAscii(name);
        if (upper == "CONTENTS.TXT") {
            contents = name;
        } else if (upper == "MYPIC") {
            mypic = name;
        }
    }
    std::string text;
    if (!contents.empty()) {
        if (auto lines = platform::readLines(platform::joinPath(folder, contents))) {
            for (const std::string& line : *lines) {
                text += line;
                text += "\n\r";
            }
        }
    }
    // Set even when there is no text, so that the description of the entry shown before does not
    // remain.
    screen.Label9[n].setCaption(text);
    if (picture == nullptr) {
        return;
    }
    if (!mypic.empty()) {
        picture->setPicture(platform::joinPath(folder, mypic));
    } else if (!state.BackgroundPicture.empty()) {
        picture->setPicture(state.BackgroundPicture);
    }
    picture->setVisible(true);
}

void layOutPages(SelectionScreen& screen) {
    // Both lists work unseen: pageset reads the subfolders from Dir1, and previewFolder points
    // PicFile at a folder to list its files.
    screen.Dir1.setVisible(false);
    screen.PicFile.setVisible(false);
    for (const CategoryPageInfo& info : kCategoryPages) {
        platform::Frame& frame = screen.PageFrame[static_cast<int>(info.page)];
        frame.placeIn(screen.SSTab1, info.tab);
        frame.move(60, 720, screen.SSTab1.width() - 300, 6800);
        platform::Label& description = screen.Label9[info.preview];
        description.placeIn(frame);
        // The second column ends at 2250 + 2100 = 4350, left of 4800. The description ends at 180
        // + 2000 = 2180, above the picture's top of 2320, and the picture ends at 6520, inside the
        // frame's 6800.
        description.move(4800, 180, 5600, 2000);
        description.setBackColor(0xC0E0FF);
        description.setBorderStyle(1);
        if (auto* picture = core::reach(screen, core::seams::kPreviewPictures[info.preview - 1])) {
            picture->placeIn(frame);
            picture->move(4800, 2320, 5600, 4200);
            picture->setStretch(true);
            picture->setBorderStyle(1);
        }
    }
}

void forgetLoaded(core::MainWindow& window, std::string_view name) {
    SelectionScreen& screen = SelectionScreen::of(window);
    for (const CategoryPageInfo& info : kCategoryPages) {
        platform::ControlArray<platform::OptionButton>* options =
            screen.PageOptions[static_cast<int>(info.page)];
        PageState& state = screen.pageState(info.page);
        // The range test comes first because PageCurrent may be -2 or already stand on the
        // default. Captions are compared since the caller knows the folder only by name.
        if (options == nullptr || state.PageCurrent < 0 || state.PageCurrent >= state.PageCount ||
            !options->has(state.PageCurrent) || (*options)[state.PageCurrent].caption() != name) {
            continue;
        }
        if (options->has(state.PageCount)) {
            markQuietly(window, (*options)[state.PageCount]);
            state.PageCurrent = state.PageCount;
        }
    }
    // Graphics entries are check boxes, several of which can be ticked, so they are not covered by
    // the single PageCurrent above.
    if (auto* graphics = window.page<GraphicsPage>()) {
        graphics->forget(name);
    }
}

void registerCategoryPages(core::Program& program) {
    for (const CategoryPageInfo& info : kCategoryPages) {
        // Neither is a CategoryOptionPage; the Graphics page has its own registration below.
        if (info.page == CategoryPage::Missions || info.page == CategoryPage::Graphics) {
            continue;
        }
        program.pages().add(info.kind,
                            [which = info.page](core::MainWindow& window, core::PagePlace where) {
                                return std::make_unique<CategoryOptionPage>(window, which, where);
                            });
    }
    registerGraphicsPage(program);
    registerLoadedList(program);
    program.pages().addBehaviour([](core::MainWindow& window) {
        // An attached PageMover marks a window that is already set up, so a second run adds
        // nothing. SelectPageFolder needs the mover for each exchange.
        if (!window.program().edition().tabbedSelectionScreen() ||
            window.page<PageMover>() != nullptr) {
            return;
        }
        window.attach(std::make_unique<PageMover>(window));
        window.attach(std::make_unique<CategoryRoutines>(window));
    });
}

}  // namespace zek::early
