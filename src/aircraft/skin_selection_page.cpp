#include "aircraft/skin_selection_page.h"

#include <algorithm>

#include "core/page_layout.h"
#include "core/program.h"

namespace zek::aircraft {

using namespace core::layout;

namespace {

constexpr int kSkinFrameWidth = 7260;
// Sharing the tab with the plane-set frame, the skin frames take its upper part: the skin frame
// is narrower, the side column wider and the frames beside it lower.
constexpr int kSharedSkinFrameWidth = 6810;

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// The skin grid with its tools on the left; the chosen skin's name, picture, model code and
// description on the right. Rows count from the frame's bottom, so the frame may be lower.
void skinFrame(SkinSelectionPage& f, int page, const Box& box) {
    placeOnPage(f.Frame9, f.SSTab1, page, box.left, box.top, box.width, box.height);
    platform::Control* frame = &f.Frame9;

    constexpr int kGridWidth = 3915;
    const int gridBottom = box.height - 1320;
    place(f.SK1, frame, 120, 240, kGridWidth, gridBottom - 240);
    f.SK1.setCols(4);
    f.SK1.setFixedCols(0);
    f.SK1.setBackColor(platform::rgb(255, 255, 192));
    // The start-up shows the hint, the box and the rename tools.
    place(f.Label7, frame, 120, gridBottom + 60, kGridWidth, 240);
    f.Label7.setCaption("Double-click to select/deselect");
    f.Label7.setVisible(false);
    place(f.Label39, frame, 120, gridBottom + 360, 1560, 270);
    f.Label39.setCaption("Clear all skins");
    linkLabel(f.Label39);
    place(f.Check5, frame, 1800, gridBottom + 360, kGridWidth - 1680, 255);
    f.Check5.setCaption("Include flt files");
    f.Check5.setVisible(false);
    place(f.Command12, frame, 120, gridBottom + 750, 1080, 375);
    f.Command12.setCaption("Re-Name");
    f.Command12.setVisible(false);
    place(f.Text3, frame, 1260, gridBottom + 780, kGridWidth - 1140, 315);
    f.Text3.setVisible(false);

    constexpr int kSide = 120 + kGridWidth + 120;
    const int width = box.width - kSide - 120;
    const int pictureHeight = std::min(2400, box.height - 2880);
    place(f.skinname, frame, kSide, 240, width, 240);
    f.skinname.setFontBold(true);
    place(f.Image2, frame, kSide, 540, width, pictureHeight);
    f.Image2.setStretch(true);
    const int underPicture = 540 + pictureHeight + 60;
    place(f.PicASkin, frame, kSide, underPicture, width, 240);
    place(f.Label42, frame, kSide, underPicture + 300, 900, 240);
    f.Label42.setCaption("Skin slot");
    place(f.SkinSlotLab, frame, kSide + 960, underPicture + 300, 600, 240);
    f.SkinSlotLab.setFontBold(true);
    place(f.SkinLab2, frame, kSide + 1620, underPicture + 300, width - 1620, 240);
    f.SkinLab2.setFontBold(true);
    const int textTop = underPicture + 600;
    const int saveTop = box.height - 960;
    place(f.Text10, frame, kSide, textTop, width, saveTop - 90 - textTop);
    f.Text10.setMultiLine(true);
    place(f.Label30, frame, kSide, saveTop, 1920, 270);
    f.Label30.setCaption("Save \"Contents.txt\"");
    linkLabel(f.Label30);

    // The linked-skin tools have no use in this window; they stay hidden.
    place(f.Check16, frame, kSide, saveTop + 390, 1500, 255);
    f.Check16.setCaption("Find skin last!");
    f.Check16.setVisible(false);
    place(f.Label31, frame, kSide + 1560, saveTop + 390, width - 1560, 420);
    f.Label31.setCaption("Save for the selected P folder");
    f.Label31.setVisible(false);
}

// The frame and the design values its two layouts share.
void flightModelCommon(SkinSelectionPage& f, int page, const Box& box) {
    placeOnPage(f.Frame6, f.SSTab1, page, box.left, box.top, box.width, box.height);
    f.Frame6.setCaption("Alternative FM/DMs:");
    f.Frame6.setVisible(false);
    f.G1.setCols(7);
    f.G1.setFixedCols(0);
    f.G1.setToolTipText("Double click to select an aircraft with the fuel % selected");
    f.Label50.setCaption("Sort by aircraft name");
    linkLabel(f.Label50);
    f.Label23.setCaption("Double-click to select");
    const char* fuel[] = {"100%", "75%", "50%", "25%"};
    for (int i = 0; i < 4; ++i) {
        f.Option1[i].setCaption(fuel[i]);
    }
    f.Option1[0].setValue(true);
    f.Label25.setCaption("Max Fuel:");
    f.Label26.setBorderStyle(1);
}

// The grid's width where its tools take a narrow column: the folder names show whole beside
// the slot code.
constexpr int kNarrowToolsGridWidth = 2250;
constexpr int kNarrowToolsLeft = 120 + kNarrowToolsGridWidth + 120;

// "Alternative FM/DMs:", shown while a loaded flight-model set offers aircraft: the grid on
// the left, its tools in a column beside it. The column is narrow and the grid takes the room,
// so that the folder names show whole; only the editions with six fuel shares or the "ALL"
// label there keep the wide column. The slot switch, the hovered aircraft's slot and the slot
// lists stand in the column, under the fuel shares or beside them.
void flightModelFrame(SkinSelectionPage& f, int page, const Box& box) {
    flightModelCommon(f, page, box);
    platform::Control* frame = &f.Frame6;
    const Edition& edition = f.program().edition();
    const bool moreTools = edition.fuelOptionCount() > 4 || edition.slotFilterHasAllLabel();
    const int kSide = moreTools ? 2040 : kNarrowToolsLeft;
    f.fmToolsLeft = kSide;
    place(f.G1, frame, 120, 240, kSide - 240, 3660);
    const int width = box.width - kSide - 120;
    place(f.Label50, frame, kSide, 240, width, 270);
    place(f.Label23, frame, kSide, 570, width, 240);
    for (int i = 0; i < 4; ++i) {
        place(f.Option1[i], frame, kSide, 900 + i * 270, moreTools ? 1200 : 900, 255);
    }
    place(f.Label25, frame, kSide, 2070, 1020, 240);
    place(f.Label26, frame, kSide + 1080, 2070, std::min(900, width - 1080), 240);
    f.slotLists = {kSide, 2400, 900, 1260};
}

// The same, lower: the fuel shares and the slot lists stand side by side under the tools,
// the maximum fuel below both.
void sharedFlightModelFrame(SkinSelectionPage& f, int page, const Box& box) {
    flightModelCommon(f, page, box);
    platform::Control* frame = &f.Frame6;
    constexpr int kSide = kNarrowToolsLeft;
    f.fmToolsLeft = kSide;
    place(f.G1, frame, 120, 240, kNarrowToolsGridWidth, box.height - 360);
    const int width = box.width - kSide - 120;
    place(f.Label50, frame, kSide, 240, width, 270);
    place(f.Label23, frame, kSide, 570, width, 240);
    for (int i = 0; i < 4; ++i) {
        place(f.Option1[i], frame, kSide, 900 + i * 270, 900, 255);
    }
    const int fuelTop = box.height - 420;
    place(f.Label25, frame, kSide, fuelTop, 780, 240);
    place(f.Label26, frame, kSide + 840, fuelTop, 900, 240);
    // Two-digit slot numbers: narrow lists at the frame's right edge, ending above the fuel.
    constexpr int kListWidth = 600;
    const int listsLeft = box.width - 120 - 2 * kListWidth - 120;
    f.slotLists = {listsLeft, 900, kListWidth, fuelTop - 60 - 900 - 240};
}

// "Flight and skin folders": the F folders and the skin sets.
void folderFrame(SkinSelectionPage& f, int page, const Box& box, bool shared) {
    placeOnPage(f.Frame5, f.SSTab1, page, box.left, box.top, box.width, box.height);
    f.Frame5.setCaption("Flight and skin folders");
    platform::Control* frame = &f.Frame5;
    // Lower, the list, the skin sets and the note stand side by side.
    const int listWidth = shared ? 1560 : 2280;
    const int listHeight = shared ? box.height - 360 : 1770;
    place(f.List10, frame, 120, shared ? 240 : 270, listWidth, listHeight);
    f.List10.setToolTipText("Double click to select or de-select");
    const int side = 120 + listWidth + 120;
    const int setsWidth = shared ? 1440 : box.width - side - 120;
    // Skin sets come with Skins.ini; the editions before it have no list of them.
    if (f.skinSets) {
        auto& sets = *f.skinSets;
        place(sets.Label49, frame, side, 270, setsWidth, 240);
        sets.Label49.setCaption("Current Skin folder");
        place(sets.Label48, frame, side, 540, setsWidth, 240);
        sets.Label48.setFontBold(true);
        place(sets.List8, frame, side, 840, setsWidth, shared ? box.height - 960 : 1200);
    }
    if (shared) {
        const int noteLeft = side + setsWidth + 120;
        place(f.Label44, frame, noteLeft, 240, box.width - noteLeft - 120, box.height - 300);
    } else {
        place(f.Label44, frame, 120, 2130, box.width - 240, 690);
    }
    f.Label44.setCaption(
        "No alternative aircraft or flight models are available with the set that is currently "
        "loaded.");
}

}  // namespace

SkinSelectionPage::SkinSelectionPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window) {
    if (skinSets) {
        window.ports().provide<core::SkinSetChoice>(*skinSets);
    }
    Option1.addRange(0, 3);
    SkinSelectionPage& f = *this;
    const int page = where.tab;
    const Share share = pageShare(where);
    const int frameWidth = sharesTab(where) ? kSharedSkinFrameWidth : kSkinFrameWidth;
    const int sideLeft = kPageLeft + frameWidth + 120;
    const int sideWidth = kPageLeft + kPageWidth - sideLeft;
    skinFrame(f, page, {kPageLeft, share.top, frameWidth, share.height});
    if (sharesTab(where)) {
        // The plane-set frame below takes the rest of the tab.
        constexpr int kFlightModelHeight = 2460;
        sharedFlightModelFrame(f, page, {sideLeft, share.top, sideWidth, kFlightModelHeight});
        const int top = share.top + kFlightModelHeight + 60;
        folderFrame(f, page, {sideLeft, top, sideWidth, share.top + share.height - top}, true);
    } else {
        flightModelFrame(f, page, {sideLeft, share.top, sideWidth, 4020});
        const int top = share.top + 4020 + 90;
        folderFrame(f, page, {sideLeft, top, sideWidth, kPageBottom - top}, false);
    }
}

}  // namespace zek::aircraft
