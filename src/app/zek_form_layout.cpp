#include "app/zek_form.h"

namespace zek::app {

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

    SSTab1.setTabs(5);
    const char* tabs[] = {"General Settings", "Complete Sets", "World Settings",
                          "Autoscripts and Convoys", "Skin selection"};
    for (int i = 0; i < 5; ++i) {
        SSTab1.setTabCaption(i, tabs[i]);
    }
    Check7.setValue(1);
    Label40.setCaption("00");
    Frame21.setVisible(false);
    Frame19.setVisible(false);
    Frame15.setVisible(false);
    Frame6.setVisible(false);
    Frame18.setVisible(false);
    Option10[0].setValue(true);
    Option2[0].setCaption("640 x 480");
    Option8[0].setValue(true);
    Option7[1].setValue(true);
    Option5[1].setValue(true);
    Option1[0].setValue(true);
}

}  // namespace zek::app
