/*
 * Lets the player load several graphics folders side by side, one check box for each. build()
 * makes the boxes from the folder list; after that a change of a box's value reaches
 * ToggleGraphicsFolder, which has PageMover move the files. Code that must change a box without
 * moving files goes through tickQuietly, which holds FormReady down for that moment. Box captions
 * are the folder names, so they serve both as labels and as the names handed to the mover.
 */
#include "early/graphics_page.h"

#include <memory>

#include "core/form_ready_pause.h"
#include "core/program.h"
#include "early/category_page.h"
#include "early/page_mover.h"
#include "early/screen_join.h"
#include "early/selection_screen.h"
#include "platform/files/paths.h"

namespace zek::early {

namespace {
constexpr int kGraphicsFrame = static_cast<int>(CategoryPage::Graphics);
}  // namespace

GraphicsPage::GraphicsPage(core::MainWindow& window, core::PagePlace where) : core::Page(window) {
    // Box 0 exists from the start, because build() takes the height of the other boxes from it.
    Check6.add(0).move(entryLeft(0), entryTop(0), kEntryWidth, 255);
    Command4.setCaption("Unload Grapics");
    Command4.move(entryLeft(1), entryTop(1), 1600, 255);
    Command4.setVisible(false);
    // The frame belongs to the SelectionScreen, so the controls are put into it through
    // ScreenJoin. The tab is captured by value, since `where` ends with the constructor.
    ScreenJoin::add(window, [this, tab = where.tab](SelectionScreen& screen) {
        platform::Frame& frame = screen.PageFrame[kGraphicsFrame];
        frame.placeIn(SSTab1, tab);
        Check6[0].placeIn(frame);
        Command4.placeIn(frame);
    });
    Check6.onClick = [this](int index) { ToggleGraphicsFolder(index); };
    Check6.onMouseMove = [this](int index) {
        MouseoverCB(Check6[index], index, infoOf(CategoryPage::Graphics).preview);
    };
    Command4.onClick = [this] { UnloadAllGraphics(); };
}

SelectionScreen& GraphicsPage::screen() const {
    return SelectionScreen::of(window_);
}

void GraphicsPage::MouseoverCB(platform::CheckBox& box, int /*index*/, int preview) {
    if (box.visible()) {
        previewFolder(screen(), box.caption(), preview);
    }
}

// Boxes are numbered by `n`, without gaps, while `i` runs over all listed folders. If the first
// and third of three folders belong here, they become boxes 0 and 1.
void GraphicsPage::build() {
    SelectionScreen& screen = this->screen();
    PageState& state = screen.pageState(CategoryPage::Graphics);
    Command4.setVisible(false);
    Check6[0].move(entryLeft(0), entryTop(0), kEntryWidth, Check6[0].height());
    int n = 0;
    for (int i = 0; i < screen.Dir1.listCount(); ++i) {
        const std::string name = platform::fileNamePart(screen.Dir1.list(i));
        if (!belongsToPage(name, 'G')) {
            continue;
        }
        state.PageHasFolders = true;
        // Box 0 is there already, and so are the others if build() runs again; only a missing box
        // is loaded.
        if (!Check6.has(n)) {
            Check6.load(n);
        }
        Check6[n].move(entryLeft(n), entryTop(n), kEntryWidth, Check6[0].height());
        Check6[n].setCaption(name);
        Check6[n].setVisible(true);
        // Holds the index of the last box, not the number of boxes: 1 when there are two.
        state.PageCount = static_cast<std::int16_t>(n);
        ++n;
    }
    if (state.PageHasFolders) {
        // After the loop `n` is one past the last box, so the button takes the next free place.
        Command4.move(entryLeft(n), entryTop(n), 1600, Command4.height());
        Command4.setVisible(true);
    }
}

// With FormReady down, ToggleGraphicsFolder returns at its first test; without the pause, putting
// a box back would start another move. The flag gets its earlier value back when `pause` ends.
void GraphicsPage::tickQuietly(int index, bool ticked) {
    core::FormReadyPause pause(window_.FormReady, core::FormReadyPause::After::AsBefore);
    Check6[index].setValue(ticked ? 1 : 0);
}

// Policy: a box shows what the game folder holds: a load that fails (taken back whole) unticks
// it, an unload that stops (or finds its folder gone) ticks it again.
void GraphicsPage::ToggleGraphicsFolder(int index) {
    SelectionScreen& screen = this->screen();
    if (!screen.FormReady || !Check6.has(index) || Check6[index].caption().empty()) {
        return;
    }
    platform::CheckBox& box = Check6[index];
    screen.CopyCaptionName = box.caption();
    PageMover& mover = PageMover::of(screen);
    // The box already shows its new state here, so ticked means that the folder is still to be
    // loaded.
    if (box.ticked()) {
        if (!mover.load(box.caption())) {
            tickQuietly(index, false);
        }
    } else if (!mover.unload(box.caption())) {
        tickQuietly(index, true);
    }
    screen.ShowWhatsLoaded();
}

void GraphicsPage::UnloadAllGraphics() {
    const int last = screen().pageState(CategoryPage::Graphics).PageCount;
    // The bound is included because PageCount is the last index; the second test ends the loop
    // where no box exists.
    for (int i = 0; i <= last && Check6.has(i); ++i) {
        if (Check6[i].ticked()) {
            screen().CopyCaptionName = Check6[i].caption();
            // Clearing the value runs the click handler, which does the unloading. If that fails
            // the box is ticked again, and the loop goes on to the next one.
            Check6[i].setValue(0);
        }
    }
}

// The name must match the caption exactly, including upper and lower case. Boxes that are not
// ticked are left alone.
void GraphicsPage::forget(std::string_view name) {
    Check6.forEach([&](int index, platform::CheckBox& box) {
        if (box.ticked() && box.caption() == name) {
            tickQuietly(index, false);
        }
    });
}

void registerGraphicsPage(core::Program& program) {
    program.pages().add(PageKind::GraphicsPage,
                        [](core::MainWindow& window, core::PagePlace where) {
                            return std::make_unique<GraphicsPage>(window, where);
                        });
}

}  // namespace zek::early
