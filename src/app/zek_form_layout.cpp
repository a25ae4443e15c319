#include "app/zek_form_layout.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "core/program.h"

namespace zek::app {

namespace layout {

void place(platform::Control& control, platform::Control* container, int left, int top, int width,
           int height) {
    if (container != nullptr) {
        control.placeIn(*container);
    }
    control.move(left, top, width, height);
}

void placeOnPage(platform::Control& control, platform::TabControl& tabs, int page, int left,
                 int top, int width, int height) {
    control.placeIn(tabs, page);
    control.move(left, top, width, height);
}

void colourButton(platform::CommandButton& button, std::int64_t colour) {
    button.setStyle(1);
    button.setBackColor(colour);
}

void hide(std::initializer_list<platform::Control*> controls) {
    for (platform::Control* control : controls) {
        control->setVisible(false);
    }
}

void linkLabel(platform::Label& label) {
    label.setForeColor(platform::rgb(0, 0, 192));
    label.setAlignment(2);
    label.setBorderStyle(1);
}

// Policy: the command row stands on the window at the top right, in the band of the tab
// captions, which keep the left part of that band: the buttons in one line, "Exit ZEK" under
// "FLY" and "Exit quickly" under "Minimise" and "Exit".
void windowFrame(ZEKForm& f) {
    const auto captions = f.program().edition().tabCaptions();
    f.SSTab1.setTabs(std::max<int>(1, static_cast<int>(captions.size())));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        f.SSTab1.setTabCaption(static_cast<int>(i), std::string(captions[i]));
    }
    place(f.SSTab1, nullptr, kTabLeft, kTabTop, kTabWidth, kTabHeight);
    // A smaller font keeps the captions clear of the command row.
    f.SSTab1.setFontSize(7);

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
    fromRight(f.Command3, 600);
    fromRight(f.Command8, 975);
    fromRight(f.Command1, 960);
    fromRight(f.delmsn, 930);
    fromRight(f.Command13, 1470);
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
}

}  // namespace layout

void ZEKForm::buildLayout() {
    // Control arrays and their members.
    Image1.add(0);
    Option10.addRange(0, 1);
    Option13.addRange(0, 29);
    Option2.addRange(0, 7);
    ScreenWidth.addRange(0, 1);
    Option8.addRange(0, 2);
    Option4.addRange(0, 5);
    Option7.addRange(0, 3);
    Option5.addRange(0, 1);
    Option9.addRange(0, 3);
    Label5.add(0);
    Option3.addRange(0, 3);
    Label28.addRange(0, 3);
    Option1.addRange(0, 3);

    layout::windowFrame(*this);

    // Each group of controls goes on the tab the edition gives it; a group the edition has no
    // tab for waits hidden on the first one.
    const Edition& edition = program().edition();
    const auto tab = [&](PageKind kind) { return edition.pageTab(kind).value_or(-1); };
    const auto tabOf = [](int page) { return std::max(page, 0); };
    const int general = tab(PageKind::GeneralSettings);
    const int world = tab(PageKind::WorldSettings);
    const int completeSets = tab(PageKind::CompleteSets);
    const int scripts = tab(PageKind::ScriptsAndConvoys);
    const int skins = tab(PageKind::SkinSelection);

    layout::generalSettings(*this, tabOf(general));

    const int fullHeight = layout::kPageBottom - layout::kPageTop;
    if (world >= 0 && world == completeSets) {
        // One tab for both: the folder grid above, the set list below.
        constexpr int kWorldHeight = 5580;
        layout::worldSettings(*this, world, layout::kPageTop, kWorldHeight);
        layout::completeSets(*this, world, layout::kPageTop + kWorldHeight + 60,
                             fullHeight - kWorldHeight - 60);
    } else {
        layout::worldSettings(*this, tabOf(world), layout::kPageTop, fullHeight);
        layout::completeSets(*this, tabOf(completeSets), layout::kPageTop, fullHeight);
    }
    if (world < 0) {
        LoadFrame.setVisible(false);
    }
    if (completeSets < 0) {
        Frame23.setVisible(false);
    }

    layout::scriptsAndConvoys(*this, tabOf(scripts));
    if (scripts < 0) {
        layout::hide({&Frame3, &Frame8, &Frame7, &MISN});
    }

    layout::skinSelection(*this, tabOf(skins));
    if (skins < 0) {
        Frame9.setVisible(false);
        Frame5.setVisible(false);
    }

    layout::invisibles(*this);
}

}  // namespace zek::app
