/*
 * Builds the "General Settings" tab: the constructor registers the page's ports, creates the
 * elements of the control arrays, then works out positions and hands them to one helper per group
 * of controls. The left column holds the key controls with the online code entry or the music-set
 * buttons below; the right column holds the picture, the game's options and the command buttons.
 * The edition decides which groups exist and how they are labelled. The vertical offsets in the
 * helpers and the constructor depend on each other, so a changed height must be followed through
 * to whatever stands below it.
 */
#include <string>

#include "app/general_settings_page.h"
#include "core/page_layout.h"
#include "core/program.h"

namespace zek::app {

using namespace core::layout;

namespace {

// The two columns are 120 apart. The assertion ties kGeneralRightColumn, defined with the page
// layout, to the width used here, so changing one without the other stops the build.
constexpr int kLeftColumn = kPageLeft;
constexpr int kLeftWidth = 5700;
constexpr int kRightColumn = kGeneralRightColumn;
static_assert(kRightColumn == kLeftColumn + kLeftWidth + 120);
// Sharing the tab with a panel, the picture is lower and what stands under it moves up by this.
constexpr int kSharedLift = 960;
// This repeats the constructor's sum for a shared tab: the command row starts 2640 + 2700 - 960 =
// 4380 below kPageTop, is 375 high and keeps 60 free, so the panel may begin 4815 below kPageTop
// at the earliest. A change to those offsets in the constructor must be made here too.
static_assert(kPageTop + 2640 + 2700 - kSharedLift + 375 + 60 <= kGeneralPanelTop);
// What remains from the right column's start to the right edge of the page.
constexpr int kRightWidth = kPageLeft + kPageWidth - kRightColumn;

// "Key Controls (KC)": the thirty options in three columns of ten, the cheatcheck and the
// editor's button on the left; the hint picture, the current selection and the KC code on the
// right. Policy: the right part holds labels and the picture only, so that the ini editor,
// which opens over it, lies over everything it covers.
void keyControls(GeneralSettingsPage& f, int page, int top) {
    const Edition& edition = f.program().edition();
    placeOnPage(f.Frame13, f.SSTab1, page, kLeftColumn, top, kLeftWidth, 3840);
    f.Frame13.setCaption(std::string(edition.keyControlFrameCaption()));
    // The first edition chooses its key controls by boxes in a frame of their own.
    f.Frame13.setVisible(edition.keyControlForm() == KeyControlForm::KcList);
    // The controls are placed and captioned even when the frame is hidden, because the page's
    // KeyControlChoice port hands out references to Check4 and Label40 whatever the edition.
    platform::Control* frame = &f.Frame13;

    constexpr int kOptionTop = 270;
    constexpr int kRowHeight = 255;
    // The options run down each column before the next begins. Index 23 is in column 2, row 3:
    // left 120 + 2 * 780 = 1680, top 270 + 3 * 255 = 1035, with the caption "# 24", since captions
    // count from 1 and indexes from 0.
    for (int i = 0; i < 30; ++i) {
        place(f.Option13[i], frame, 120 + (i / 10) * 780, kOptionTop + (i % 10) * kRowHeight, 720,
              kRowHeight);
        f.Option13[i].setCaption("# " + std::to_string(i + 1));
    }
    place(f.Check4, frame, 120, 2940, 2280, 255);
    f.Check4.setCaption("Activate the cheatcheck");
    f.Check4.setForeColor(platform::rgb(255, 0, 0));
    f.Check4.setToolTipText(
        "If this box is checked then all players in an online game must have the same settings "
        "or the game will not launch.");
    // The button ends at 1200, well left of the editor frame that starts at 2460, so it can still
    // be reached while the editor is open.
    place(f.IniEdit, frame, 120, 3300, 1080, 375);
    f.IniEdit.setCaption("IniEdit");

    // The options' third column ends at 120 + 2 * 780 + 720 = 2400, which leaves 120 before the
    // right part begins.
    constexpr int kSide = 2520;
    constexpr int kSideWidth = 3060;
    place(f.Label19, frame, kSide, 240, kSideWidth, 420);
    f.Label19.setCaption("The description of the feature which can be disabled:");
    place(f.Image3, frame, kSide, 720, kSideWidth, 1560);
    f.Image3.setStretch(true);
    // The hint is written over the picture.
    place(f.Label18, frame, kSide + 60, 780, kSideWidth - 120, 1440);
    // Without a background of its own the label lets the picture show through behind the white
    // text.
    f.Label18.setBackStyle(0);
    f.Label18.setForeColor(platform::rgb(255, 255, 255));
    f.Label18.setFontBold(true);

    place(f.Label20, frame, kSide, 2400, 1320, 240);
    f.Label20.setCaption("Current Selection");
    place(f.Label21, frame, kSide + 1380, 2400, 900, 240);
    f.Label21.setFontBold(true);
    place(f.Label40, frame, kSide, 2940, 480, 255);
    f.Label40.setCaption("00");
    f.Label40.setFontBold(true);
    f.Label40.setAlignment(2);
    f.Label40.setBorderStyle(1);
    f.Label40.setBackColor(platform::rgb(255, 255, 255));
    // This label starts left of the editor frame and runs under it, so an open editor covers its
    // right part.
    place(f.Label35, frame, 1320, 3360, kLeftWidth - 1440, 240);

    // The frame spans 2460 to 5640 across and 180 to 3780 down, which covers the right part from
    // the heading to the KC code and stays 60 inside the surrounding frame. It starts hidden.
    place(f.Frame21, frame, kSide - 60, 180, kSideWidth + 120, 3600);
    f.Frame21.setCaption("Click to hide");
    f.Frame21.setVisible(false);
    platform::Control* editor = &f.Frame21;
    // Children of the editor frame are placed relative to it. The text ends at 2790, the save
    // button at 3195 and the check box at 3510, all within the frame's height of 3600.
    place(f.Text14, editor, 90, 240, kSideWidth - 60, 2550);
    f.Text14.setMultiLine(true);
    place(f.InSaver, editor, 90, 2850, kSideWidth - 60, 345);
    f.InSaver.setCaption("Save ini in EAW Directory");
    place(f.Check13, editor, 90, 3255, kSideWidth - 60, 255);
    f.Check13.setCaption("Also in ZEK Directory");
}

// "Special Online Code Entry": where a guest pastes the host's Magic Number. The season
// options stand only where the number carries a season.
void onlineCodeEntry(GeneralSettingsPage::OnlineCodeEntry& f, platform::TabControl& tabs,
                     const Edition& edition, int page, int top) {
    const bool seasons = edition.magicNumberForm() == MagicNumberForm::WithSeason;
    // The season row needs 360 more inside, while the frame grows by 330. The last check box ends
    // at 2295 of 2400 with seasons and at 1935 of 2070 without.
    placeOnPage(f.Frame12, tabs, page, kLeftColumn, top, kLeftWidth, seasons ? 2400 : 2070);
    f.Frame12.setCaption("Special Online Code Entry");
    platform::Control* frame = &f.Frame12;

    place(f.Label36, frame, 120, 240, kLeftWidth - 240, 630);
    f.Label36.setCaption(
        "Copy the host's \"Magic Number\" to the clipboard, paste it here by moving the mouse "
        "over the box below, then click \"Auto Set-up\".");
    place(f.Label38, frame, 120, 960, 2640, 300);
    f.Label38.setBorderStyle(1);
    f.Label38.setBackColor(platform::rgb(255, 255, 255));
    f.Label38.setFontBold(true);
    place(f.Command23, frame, 2880, 930, 1440, 375);
    f.Command23.setCaption("Auto Set-up");
    // The button starts disabled; other code reaches it through autoSetUp().
    f.Command23.setEnabled(false);

    // Running top of the next row: the season options use it when present and push the skins part
    // down by 360.
    int next = 1410;
    if (seasons) {
        // The elements are created only here, so without seasons the array stays empty and
        // season() returns null for every index.
        f.Option7.addRange(0, 3);
        const char* names[] = {"Ignore", "Summer", "Winter", "Desert"};
        for (int i = 0; i < 4; ++i) {
            place(f.Option7[i], frame, 120 + i * 1320, next, 1260, 255);
            f.Option7[i].setCaption(names[i]);
        }
        // "Summer" is the preset choice, not the first option "Ignore".
        f.Option7[1].setValue(true);
        next += 360;
    }
    place(f.Label37, frame, 120, next, 2400, 240);
    f.Label37.setCaption("Associated Skins");
    f.Label37.setFontBold(true);
    place(f.Check9, frame, 120, next + 270, 4200, 255);
    f.Check9.setCaption("Unload loaded skins before re-loading");
    f.Check9.setValue(1);
}

// The music-set buttons: one per MUSIC# folder of the game, filled at start.
void musicSetButtons(GeneralSettingsPage::MusicSetButtons& f, platform::TabControl& tabs,
                     bool early, int page, int left, int top) {
    const int width = early ? 6945 : 4815;
    placeOnPage(f.Frame12, tabs, page, left, top, width, early ? 1185 : 1215);
    f.Frame12.setBackColor(platform::rgb(255, 224, 192));
    // Must come before the loop, which indexes the seven elements created here.
    f.Option12.addRange(0, 6);
    const int firstColumn = early ? 2820 : 570;
    const int secondColumn = early ? 4710 : 2460;
    // Options 0 to 2 stand in the first column, starting one row lower than options 3 to 6 in the
    // second, so both columns end at the same height. Option 5, for example, has its top at 165 +
    // 2 * 255 = 675, level with option 1.
    for (int i = 0; i < 7; ++i) {
        const bool first = i < 3;
        place(f.Option12[i], &f.Frame12, first ? firstColumn : secondColumn,
              first ? 420 + i * 255 : 165 + (i - 3) * 255, 1635, 195);
        f.Option12[i].setBackColor(platform::rgb(255, 224, 192));
        // The buttons start hidden and without captions, so one that gets no music set leaves no
        // blank option on the tab.
        f.Option12[i].setVisible(false);
    }
}

// The game's own options, each in its frame.
void gameOptions(GeneralSettingsPage& f, int page, int top) {
    const Edition& edition = f.program().edition();
    placeOnPage(f.Frame2, f.SSTab1, page, kRightColumn, top, 3540, 1380);
    f.Frame2.setCaption("Screen resolution:");
    // The position in this list is the resolution number that readBackIni returns and
    // rebuildEawIni writes, which is why 1152 x 864 follows 1600 x 1200. Reordering the captions
    // alone would make an option write another size.
    const char* resolutions[] = {"640 x 480",  "800 x 600",   "1024 x 768", "1280 x 1024",
                                 "1280 x 960", "1600 x 1200", "1152 x 864", "PC"};
    for (int i = 0; i < 8; ++i) {
        // "PC" is narrower so that it ends at 1680 + 660 = 2340, before the width box at 2400.
        const int width = i == 7 ? 660 : 1380;
        place(f.Option2[i], &f.Frame2, 120 + (i / 4) * 1560, 240 + (i % 4) * 270, width, 255);
        f.Option2[i].setCaption(resolutions[i]);
    }
    // The desktop size that "PC" writes, beside it.
    place(f.ScreenWidth[0], &f.Frame2, 2400, 1035, 480, 285);
    place(f.ScreenWidth[1], &f.Frame2, 2940, 1035, 480, 285);
    if (!edition.hasPcResolution()) {
        // Only the seven fixed resolutions are offered.
        hide({&f.Option2[7], &f.ScreenWidth[0], &f.ScreenWidth[1]});
        f.Option2[7].setEnabled(false);
    }

    const int squadsLeft = kRightColumn + 3540 + 120;
    const int squadsWidth = kPageLeft + kPageWidth - squadsLeft;
    placeOnPage(f.Frame4, f.SSTab1, page, squadsLeft, top, squadsWidth, 840);
    f.Frame4.setCaption("Extra Squads");
    // The index is also the number of squads written to the ini, except that 5 writes no line.
    // Option 4 stands in the second row, second column: left 840, top 525.
    for (int i = 0; i < 6; ++i) {
        place(f.Option4[i], &f.Frame4, 120 + (i % 3) * 720, 270 + (i / 3) * 255, 660, 255);
        f.Option4[i].setCaption(std::to_string(i));
    }
    // Starts 900 down and is 480 high, so it ends level with the resolution frame, which is 1380
    // high.
    placeOnPage(f.Frame17, f.SSTab1, page, squadsLeft, top + 900, squadsWidth, 480);
    f.Frame17.setCaption("Set night game (host only)");
    place(f.Check12, &f.Frame17, 120, 210, 1200, 225);
    f.Check12.setCaption("Night");
    if (!edition.hasNightBox()) {
        f.Frame17.setVisible(false);
        f.Check12.setEnabled(false);
    }

    placeOnPage(f.Frame10, f.SSTab1, page, kRightColumn, top + 1470, kRightWidth, 1140);
    place(f.Check2, &f.Frame10, 120, 240, 2400, 255);
    f.Check2.setCaption("No AIs");
    place(f.Check1, &f.Frame10, 120, 510, 2400, 255);
    f.Check1.setCaption("Start on ground");
    place(f.Check3, &f.Frame10, 120, 780, 2400, 255);
    f.Check3.setCaption("Allow Respawn");
    // Only the captions differ between the two forms; the index selects a row in the matching rate
    // table of the ini rebuild.
    const bool fixedRates = edition.syncOptionForm() == SyncOptions::FixedRates;
    const char* syncRates[] = {"Eaw.ini Sync Rate", fixedRates ? "Faster Sync" : "56K Modem Sync",
                               fixedRates ? "Very fast Sync" : "Cable ISDN Sync"};
    for (int i = 0; i < 3; ++i) {
        place(f.Option8[i], &f.Frame10, 2760, 240 + i * 270, 2400, 255);
        f.Option8[i].setCaption(syncRates[i]);
    }
    // The preset holds until something else is chosen: a read-back without a known rate returns -1
    // for it.
    f.Option8[0].setValue(true);
}

}  // namespace

GeneralSettingsPage::GeneralSettingsPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window) {
    // The first two ports are provided in every edition; controls that an edition lacks come back
    // from them as null. buttons() dereferences musicSets without a test, so its port may be
    // provided only when that group exists.
    window.ports().provide<core::OnlineCode>(*this);
    window.ports().provide<core::KeyControlChoice>(*this);
    if (musicSets) {
        window.ports().provide<core::MusicOptionButtons>(*this);
    }
    const Edition& edition = program().edition();
    // The selection screen's pages start below its rows of category tabs.
    const bool early = edition.tabbedSelectionScreen();
    const int pageTop = early ? kEarlyPageTop : kPageTop;
    Image1.addRange(0, early ? 9 : 0);  // 1 to 9: the category pages' previews
    // The helpers index these arrays, so their elements must exist before the layout starts.
    // Option10, Option7 and Option12 are filled where their groups are built, as not every edition
    // has them.
    Option13.addRange(0, 29);
    Option2.addRange(0, 7);
    ScreenWidth.addRange(0, 1);
    Option8.addRange(0, 2);
    Option4.addRange(0, 5);
    GeneralSettingsPage& f = *this;
    const int page = where.tab;
    placeOnPage(f.Label3, f.SSTab1, page, kRightColumn, pageTop, kRightWidth, early ? 660 : 300);
    f.Label3.setCaption("Click here for Links, Support and Downloads!");
    f.Label3.setFontSize(early ? 8 : 10);
    f.Label3.setFontBold(true);
    f.Label3.setForeColor(platform::rgb(0, 0, 255));
    f.Label3.setAlignment(2);

    // A panel sharing the tab takes the foot of the right column; the picture gives up room.
    const int lift = where.count > 1 ? kSharedLift : 0;
    const int pictureTop = pageTop + (early ? 720 : 360);
    // Early pages start the picture 360 lower and make it 360 shorter, so it ends 2220 below
    // pageTop in both forms. On a shared tab the end moves up to 1260, and the interface options
    // move from 2310 to 1350 with it.
    const int pictureHeight = (early ? 1500 : 1860) - lift;
    placeOnPage(f.Image1[0], f.SSTab1, page, kRightColumn, pictureTop, 2880, pictureHeight);
    f.Image1[0].setStretch(true);
    placeOnPage(f.Label32, f.SSTab1, page, kRightColumn + 3000, pictureTop, kRightWidth - 3000,
                pictureHeight);

    if (edition.hasInterfaceLevel()) {
        Option10.addRange(0, 1);
        const int levelTop = pageTop + 2310 - lift;
        placeOnPage(f.Option10[0], f.SSTab1, page, kRightColumn, levelTop, 2400, 255);
        f.Option10[0].setCaption("Basic Interface");
        placeOnPage(f.Option10[1], f.SSTab1, page, kRightColumn + 2640, levelTop, 2400, 255);
        f.Option10[1].setCaption("Experts' Interface");
        f.Option10[0].setValue(true);
    }

    keyControls(f, page, pageTop);
    if (onlineCode) {
        // The key-control frame is 3840 high, so this leaves a gap of 90.
        onlineCodeEntry(*onlineCode, f.SSTab1, edition, page, pageTop + 3930);
    }
    if (musicSets) {
        // Below the key controls; on the selection screen along the foot of the tab, where
        // its wider frame has room.
        musicSetButtons(*musicSets, f.SSTab1, early, page, kLeftColumn,
                        early ? kPageBottom - 1245 : pageTop + 3930);
    }
    // Moves up by the same lift as the picture's foot, so the gap between them does not change.
    gameOptions(f, page, pageTop + 2640 - lift);

    // The options' last frame ends 1470 + 1140 = 2610 below their top, so 2700 leaves 90 before
    // the buttons.
    const int commandTop = pageTop + 2640 + 2700 - lift;
    placeOnPage(f.Command9, f.SSTab1, page, kRightColumn, commandTop, 2400, 375);
    f.Command9.setCaption("New ZEK Directory");
    placeOnPage(f.Command2, f.SSTab1, page, kRightColumn + 2520, commandTop, kRightWidth - 2520,
                375);
    f.Command2.setCaption("Restore my original eaw.ini");
    f.Command2.setToolTipText(
        "Clicking this button with replace the eaw.ini file with a copy of your original.");

    // The hand-over boxes of the Magic Number's auto set-up; never shown.
    placeOnPage(f.Frame15, f.SSTab1, page, kRightColumn, commandTop + 480, kRightWidth, 1200);
    f.Frame15.setCaption("Do Not Delete!");
    f.Frame15.setVisible(false);
    // Text6 with Command21 and Text7 with Command20 are the pairs that the OnlineCode port returns
    // by reference, so they have to exist in editions without a Magic Number as well.
    place(f.Text6, &f.Frame15, 120, 300, 1500, 300);
    place(f.Command21, &f.Frame15, 1740, 270, 1500, 375);
    f.Command21.setCaption("Do the Gups");
    place(f.Text7, &f.Frame15, 120, 720, 1500, 300);
    place(f.Command20, &f.Frame15, 1740, 690, 1500, 375);
    f.Command20.setCaption("Do the AIs");
    hide({&f.Text6, &f.Text7, &f.Command21, &f.Command20});
    f.Command21.setEnabled(false);
    f.Command20.setEnabled(false);
}

}  // namespace zek::app
