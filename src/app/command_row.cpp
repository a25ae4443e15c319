#include "app/command_row.h"

#include "core/page_layout.h"
#include "core/program.h"

namespace zek::app {

using namespace core::layout;

namespace {

constexpr int kLongResetWidth = 1500;

// The selection screen's tabs fill the band at the top; its buttons stand on the General tab,
// at the foot of its right half.
void placeOnGeneralTab(CommandRow& f) {
    constexpr int kLeft = 7125;
    constexpr int kRight = kPageLeft + kPageWidth;
    constexpr int kHeight = 375;
    constexpr int kFirstRow = kPageBottom - 1185;
    constexpr int kSecondRow = kFirstRow + kHeight + 105;
    placeOnPage(f.Command5, f.SSTab1, 0, kLeft, kFirstRow, 1500, kHeight);
    placeOnPage(f.Command13, f.SSTab1, 0, kLeft + 1620, kFirstRow, 1560, kHeight);
    placeOnPage(f.Command1, f.SSTab1, 0, kLeft, kSecondRow, 1620, kHeight);
    placeOnPage(f.Command3, f.SSTab1, 0, kRight - 1050, kSecondRow, 1050, kHeight);
}

}  // namespace

// Policy: the command row stands on the window at the top right, in the band of the tab
// captions, which keep the left part of that band: the buttons in one line, "Exit ZEK" under
// "FLY" and "Exit quickly" under "Minimise" and "Exit".
CommandRow::CommandRow(core::MainWindow& window) : core::Page(window) {
    CommandRow& f = *this;
    constexpr int kTop = 60;
    constexpr int kHeight = 330;
    constexpr int kGap = 30;
    constexpr int kBoxTop = kTop + kHeight + 15;
    int left = kTabLeft + kTabWidth - 30;
    const auto fromRight = [&](platform::Control& control, int width) {
        left -= width;
        place(control, nullptr, left, kTop, width, kHeight);
        left -= kGap;
    };
    // "Reset Completely" of the grid editions up to May 2005 needs a wider button; the other
    // buttons of those rows close up to their captions, so that the row reaches no further
    // into the band of the tab captions than the others.
    const ResetForm resetForm = f.program().edition().resetForm();
    const bool longReset =
        resetForm == ResetForm::Toggles03 || resetForm == ResetForm::MarksAndPattern;
    fromRight(f.Command3, longReset ? 480 : 600);
    fromRight(f.Command8, longReset ? 840 : 975);
    fromRight(f.Command1, longReset ? kLongResetWidth : 960);
    fromRight(f.delmsn, longReset ? 810 : 930);
    fromRight(f.Command13, longReset ? 1290 : 1470);
    // The launch button of the early editions reads "Launch EAW".
    const bool longLaunch = f.program().edition().launchForm() == LaunchForm::LaunchEaw;
    fromRight(f.Command5, longLaunch ? 1410 : 840);

    f.Command5.setCaption("FLY");
    f.Command5.setFontBold(true);
    colourButton(f.Command5, platform::rgb(128, 128, 255));
    f.Command13.setCaption("Edit Planes.dat");
    colourButton(f.Command13, platform::rgb(255, 128, 255));
    f.delmsn.setCaption("Del MSN");
    f.delmsn.setToolTipText("Deletes \"DefaultXXX.msn\"");
    colourButton(f.delmsn, platform::rgb(0, 128, 128));
    f.Command1.setCaption("Reset All");
    f.Command1.setToolTipText(
        "Moves all extra files added by this software to the EAW folder back to their original "
        "folders.");
    colourButton(f.Command1, platform::rgb(255, 0, 0));
    f.Command8.setCaption("Minimise");
    colourButton(f.Command8, platform::rgb(192, 192, 192));
    f.Command3.setCaption("Exit");
    colourButton(f.Command3, platform::rgb(255, 192, 192));

    place(f.Check14, nullptr, f.Command5.left(), kBoxTop, 1110, 225);
    f.Check14.setCaption("Exit ZEK");
    f.Check14.setBackColor(platform::rgb(0, 0, 255));
    f.Check14.setForeColor(platform::rgb(255, 255, 255));
    place(f.Check7, nullptr, f.Command8.left(), kBoxTop,
          f.Command3.left() + f.Command3.width() - f.Command8.left(), 225);
    f.Check7.setCaption("Exit quickly");
    f.Check7.setValue(1);

    // The companion buttons stand left of the launch button.
    const Edition& edition = program().edition();
    f.Command13.setVisible(edition.hasAircraftTableEditor());
    if (edition.resetForm() == ResetForm::EarlyScreen || longReset) {
        f.Command1.setCaption("Reset Completely");
    }
    if (edition.tabbedSelectionScreen()) {
        placeOnGeneralTab(f);
    }
    if (!edition.hasCompanionButtons()) {
        return;
    }
    companions = std::make_unique<CompanionButtons>(window_);
    platform::CommandButton& mission = companions->Command11;
    mission.setCaption("VUX msn");
    colourButton(mission, platform::rgb(0, 255, 0));
    place(mission, nullptr, Command5.left() - 60 - 975, Command5.top(), 975, Command5.height());
    platform::CommandButton& vux = companions->VUX;
    vux.setCaption("VUX");
    colourButton(vux, platform::rgb(255, 255, 0));
    place(vux, nullptr, mission.left() - 60 - 735, Command5.top(), 735, Command5.height());
}

}  // namespace zek::app
