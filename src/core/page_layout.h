#pragma once

// What the pages of the main window share for their design values. Positions are in twips; on
// a tab page they count from the tab control's top left corner, tab captions included, as on
// the desktop the program was made for.

#include <cstdint>
#include <initializer_list>

#include "core/page.h"
#include "platform/controls/controls.h"

namespace zek::core::layout {

// The tab control and the band at its top that the tab captions and the window's command row
// share. Page contents start below the band.
constexpr int kTabLeft = 45;
constexpr int kTabTop = 45;
constexpr int kTabWidth = 12030;
constexpr int kTabHeight = 7770;
constexpr int kPageTop = 660;
constexpr int kPageLeft = 60;
constexpr int kPageWidth = kTabWidth - 2 * kPageLeft;
// The contents end this far above the tab control's foot: where the tab captions take two
// rows, the pages stand a few pixels lower, and a frame reaching the foot must still show its
// bottom edge inside the tab control's border.
constexpr int kPageBottom = kTabHeight - 90;
// When two pages share a tab, the upper one takes this much of the page's height and the lower
// one the rest, below a small gap.
constexpr int kUpperShareHeight = 4080;
constexpr int kShareGap = 60;
// A panel that shares General Settings takes the foot of the page's right column, from this
// column and this top down; the settings above it stand closer together.
constexpr int kGeneralRightColumn = kPageLeft + 5700 + 120;
constexpr int kGeneralPanelTop = 5475;
// The career panel of the campaign editions stands at the foot of the scripts tab's right
// column from this top down; what stands above it in that column ends clear of it.
constexpr int kScriptsCareerPanelTop = 6285;
// The early selection screen has three rows of category tabs; its pages start below them.
constexpr int kEarlyPageTop = 720;

/// The band of the page a page takes: its top and height in twips.
struct Share {
    int top;
    int height;
};
/// The band of its tab that the page at `where` takes.
Share pageShare(const PagePlace& where);
/// True when the page at `where` shares its tab with another.
inline bool sharesTab(const PagePlace& where) {
    return where.count > 1;
}

/// Places `control` in a frame (or on the window itself when `container` is null).
void place(platform::Control& control, platform::Control* container, int left, int top, int width,
           int height);
/// Places `control` on page `page` of a tab control.
void placeOnPage(platform::Control& control, platform::TabControl& tabs, int page, int left,
                 int top, int width, int height);
/// A button that shows its own colour.
void colourButton(platform::CommandButton& button, std::int64_t colour);
/// Hides each control.
void hide(std::initializer_list<platform::Control*> controls);
/// A label the player clicks like a button.
void linkLabel(platform::Label& label);

}  // namespace zek::core::layout
