#include "aircraft/skin_selection_page.h"

#include "core/page_layout.h"
#include "core/program.h"

namespace zek::aircraft {

using namespace core::layout;

namespace {

constexpr int kSkinFrameWidth = 7260;
constexpr int kSideLeft = kPageLeft + kSkinFrameWidth + 120;
constexpr int kSideWidth = kPageLeft + kPageWidth - kSideLeft;
constexpr int kFullHeight = kPageBottom - kPageTop;

// The skin grid with its tools on the left; the chosen skin's name, picture, model code and
// description on the right.
void skinFrame(SkinSelectionPage& f, int page) {
    placeOnPage(f.Frame9, f.SSTab1, page, kPageLeft, kPageTop, kSkinFrameWidth, kFullHeight);
    platform::Control* frame = &f.Frame9;

    constexpr int kGridWidth = 3915;
    place(f.SK1, frame, 120, 240, kGridWidth, 5490);
    f.SK1.setCols(4);
    f.SK1.setFixedCols(0);
    f.SK1.setBackColor(platform::rgb(255, 255, 192));
    // The start-up shows the hint, the box and the rename tools.
    place(f.Label7, frame, 120, 5790, kGridWidth, 240);
    f.Label7.setCaption("Double-click to select/deselect");
    f.Label7.setVisible(false);
    place(f.Label39, frame, 120, 6090, 1560, 270);
    f.Label39.setCaption("Clear all skins");
    linkLabel(f.Label39);
    place(f.Check5, frame, 1800, 6090, kGridWidth - 1680, 255);
    f.Check5.setCaption("Include flt files");
    f.Check5.setVisible(false);
    place(f.Command12, frame, 120, 6480, 1080, 375);
    f.Command12.setCaption("Re-Name");
    f.Command12.setVisible(false);
    place(f.Text3, frame, 1260, 6510, kGridWidth - 1140, 315);
    f.Text3.setVisible(false);

    constexpr int kSide = 120 + kGridWidth + 120;
    constexpr int kWidth = kSkinFrameWidth - kSide - 120;
    place(f.skinname, frame, kSide, 240, kWidth, 240);
    f.skinname.setFontBold(true);
    place(f.Image2, frame, kSide, 540, kWidth, 2400);
    f.Image2.setStretch(true);
    place(f.PicASkin, frame, kSide, 3000, kWidth, 240);
    place(f.Label42, frame, kSide, 3300, 900, 240);
    f.Label42.setCaption("Skin slot");
    place(f.SkinSlotLab, frame, kSide + 960, 3300, 600, 240);
    f.SkinSlotLab.setFontBold(true);
    place(f.SkinLab2, frame, kSide + 1620, 3300, kWidth - 1620, 240);
    f.SkinLab2.setFontBold(true);
    place(f.Text10, frame, kSide, 3600, kWidth, 2400);
    f.Text10.setMultiLine(true);
    place(f.Label30, frame, kSide, 6090, 1920, 270);
    f.Label30.setCaption("Save \"Contents.txt\"");
    linkLabel(f.Label30);

    // The linked-skin tools have no use in this window; they stay hidden.
    place(f.Check16, frame, kSide, 6480, 1500, 255);
    f.Check16.setCaption("Find skin last!");
    f.Check16.setVisible(false);
    place(f.Label31, frame, kSide + 1560, 6480, kWidth - 1560, 420);
    f.Label31.setCaption("Save for the selected P folder");
    f.Label31.setVisible(false);
}

// "Alternative FM/DMs:", shown while a loaded flight-model set offers aircraft.
void flightModelFrame(SkinSelectionPage& f, int page) {
    placeOnPage(f.Frame6, f.SSTab1, page, kSideLeft, kPageTop, kSideWidth, 4020);
    f.Frame6.setCaption("Alternative FM/DMs:");
    f.Frame6.setVisible(false);
    platform::Control* frame = &f.Frame6;

    place(f.G1, frame, 120, 240, 1800, 3660);
    f.G1.setCols(7);
    f.G1.setFixedCols(0);
    f.G1.setToolTipText("Double click to select an aircraft with the fuel % selected");

    constexpr int kSide = 2040;
    const int width = kSideWidth - kSide - 120;
    place(f.Label50, frame, kSide, 240, width, 270);
    f.Label50.setCaption("Sort by aircraft name");
    linkLabel(f.Label50);
    place(f.Label23, frame, kSide, 570, width, 240);
    f.Label23.setCaption("Double-click to select");
    const char* fuel[] = {"100%", "75%", "50%", "25%"};
    for (int i = 0; i < 4; ++i) {
        place(f.Option1[i], frame, kSide, 900 + i * 270, 1200, 255);
        f.Option1[i].setCaption(fuel[i]);
    }
    f.Option1[0].setValue(true);
    place(f.Label25, frame, kSide, 2070, 1020, 240);
    f.Label25.setCaption("Max Fuel:");
    place(f.Label26, frame, kSide + 1080, 2070, 900, 240);
    f.Label26.setBorderStyle(1);
}

// "Flight and skin folders": the F folders and the skin sets.
void folderFrame(SkinSelectionPage& f, int page) {
    const int top = kPageTop + 4020 + 90;
    placeOnPage(f.Frame5, f.SSTab1, page, kSideLeft, top, kSideWidth, kPageBottom - top);
    f.Frame5.setCaption("Flight and skin folders");
    platform::Control* frame = &f.Frame5;

    place(f.List10, frame, 120, 270, 2280, 1770);
    f.List10.setToolTipText("Double click to select or de-select");
    constexpr int kSide = 2520;
    const int width = kSideWidth - kSide - 120;
    // Skin sets come with Skins.ini; the editions before it have no list of them.
    if (f.skinSets) {
        auto& sets = *f.skinSets;
        place(sets.Label49, frame, kSide, 270, width, 240);
        sets.Label49.setCaption("Current Skin folder");
        place(sets.Label48, frame, kSide, 540, width, 240);
        sets.Label48.setFontBold(true);
        place(sets.List8, frame, kSide, 840, width, 1200);
    }
    place(f.Label44, frame, 120, 2130, kSideWidth - 240, 690);
    f.Label44.setCaption(
        "No alternative aircraft or flight models are available with the set that is currently "
        "loaded.");
}

}  // namespace

SkinSelectionPage::SkinSelectionPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window) {
    Option1.addRange(0, 3);
    SkinSelectionPage& f = *this;
    const int page = where.tab;
    skinFrame(f, page);
    flightModelFrame(f, page);
    folderFrame(f, page);
}

}  // namespace zek::aircraft
