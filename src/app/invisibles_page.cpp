#include "app/invisibles_page.h"
#include "core/page_layout.h"
#include "core/program.h"

namespace zek::app {

using namespace core::layout;

// "Invisibles" is never shown: its folder lists and file lists enumerate folders, its labels
// hold values, and its inner frame holds the key-control grid.
InvisiblesPage::InvisiblesPage(core::MainWindow& window) : core::Page(window) {
    InvisiblesPage& f = *this;
    place(f.Frame19, nullptr, 240, 900, 6000, 3720);
    f.Frame19.setCaption("Invisibles");
    f.Frame19.setVisible(false);
    platform::Control* frame = &f.Frame19;

    platform::Control* lists[] = {&f.Dir5, &f.Dir6, &f.File1, &f.File2, &f.File4, &f.backfile};
    for (int i = 0; i < 6; ++i) {
        place(*lists[i], frame, 120 + (i % 3) * 1920, 270 + (i / 3) * 1020, 1800, 900);
    }
    platform::Control* labels[] = {&f.Label1, &f.Label2, &f.Label27, &f.PcLabel};
    for (int i = 0; i < 4; ++i) {
        place(*labels[i], frame, 120 + i * 1440, 2340, 1320, 240);
    }

    // The first edition has no key-control lines: there `Frame1` is its key-control boxes'
    // frame on the General tab, and the grid stays loose among the invisibles.
    platform::Control* keys = frame;
    int left = 120;
    int top = 2700;
    if (program().edition().keyControlForm() == KeyControlForm::KcList) {
        place(f.Frame1, frame, left, top, 5760, 900);
        keys = &f.Frame1;
        left = 0;
        top = 0;
    }
    place(f.G7, keys, left + 120, top + 240, 3000, 600);
    f.G7.setCols(40);
    f.G7.setFixedRows(0);
    f.G7.setFixedCols(0);
    place(f.Command15, keys, left + 3240, top + 300, 1560, 375);
    f.Command15.setCaption("OK! Set this one");
    place(f.DispLab, keys, left + 4920, top + 240, 720, 240);
    place(f.HUDLab, keys, left + 4920, top + 540, 720, 240);
    f.List5.setVisible(false);
}

}  // namespace zek::app
