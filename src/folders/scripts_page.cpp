#include "folders/scripts_page.h"

#include "core/page_layout.h"
#include "core/program.h"

namespace zek::folders {

using namespace core::layout;

namespace {

constexpr int kColumnWidth = 4200;
constexpr int kInner = kColumnWidth - 240;  // width of a frame's contents
constexpr int kScriptsLeft = kPageLeft;
constexpr int kSaveLeft = kScriptsLeft + kColumnWidth + 120;
constexpr int kMisnLeft = kSaveLeft + kColumnWidth + 120;
constexpr int kMisnWidth = kPageLeft + kPageWidth - kMisnLeft;
constexpr int kFullHeight = kPageBottom - kPageTop;

// "Click on the script you want to run": the script list, its contents and the GUP panel.
void scriptList(ScriptsPage& f, int page) {
    placeOnPage(f.Frame3, f.SSTab1, page, kScriptsLeft, kPageTop, kColumnWidth, kFullHeight);
    f.Frame3.setCaption("Click on the script you want to run");
    platform::Control* frame = &f.Frame3;

    place(f.Option5[0], frame, 120, 270, 1800, 255);
    f.Option5[0].setCaption("All files");
    place(f.Option5[1], frame, 2040, 270, 1800, 255);
    f.Option5[1].setCaption("Gup files");
    f.Option5[1].setValue(true);
    place(f.File10, frame, 120, 570, kInner, 1860);
    place(f.Command4, frame, 120, 2520, 2160, 375);
    f.Command4.setCaption("Delete this Autoscript");
    place(f.Command6, frame, 2400, 2520, kInner - 2280, 375);
    f.Command6.setCaption("OK load it!");
    f.Command6.setVisible(false);
    place(f.Label13, frame, 120, 2985, kInner, 240);
    f.Label13.setCaption("Contents of selected Autoscript:");
    if (f.secondReset && f.program().edition().resetForm() == ResetForm::MarksAndPattern) {
        // The second reset button stands under the contents list, which gives way to it.
        place(f.List2, frame, 120, 3240, kInner, 1050);
        place(f.secondReset->ResetCompletely2, frame, 120, 4335, 2160, 375);
        f.secondReset->ResetCompletely2.setCaption("Reset completely");
    } else {
        place(f.List2, frame, 120, 3240, kInner, 1470);
    }

    place(f.Frame16, frame, 120, 4800, kInner, 2160);
    f.Frame16.setCaption("Host Gup Settings");
    platform::Control* gup = &f.Frame16;
    const int gupInner = kInner - 240;
    place(f.Check8, gup, 120, 240, gupInner, 255);
    f.Check8.setCaption("Special ZEK online code enabled");
    f.Check8.setValue(1);
    place(f.Text5, gup, 120, 570, 720, 315);
    f.Text5.setText("0000");
    place(f.Command19, gup, 960, 540, gupInner - 840, 375);
    f.Command19.setCaption("Load this Gup combination");
    const char* seasons[] = {"Ignore", "Summer", "Winter", "Desert"};
    for (int i = 0; i < 4; ++i) {
        place(f.Option9[i], gup, 120 + (i % 2) * 1860, 990 + (i / 2) * 255, 1740, 255);
        f.Option9[i].setCaption(seasons[i]);
    }
    place(f.Check10, gup, 120, 1560, gupInner, 255);
    f.Check10.setCaption("Unload loaded skins before re-loading");
    f.Check10.setValue(1);
    place(f.Check11, gup, 120, 1830, gupInner, 255);
    f.Check11.setCaption("Load associated files (terrain etc)");
    f.Check11.setValue(1);
}

// "Save your AutoScript", with the Magic Number maker and the convoy sizes inside it.
void savePanel(ScriptsPage& f, int page) {
    placeOnPage(f.Frame8, f.SSTab1, page, kSaveLeft, kPageTop, kColumnWidth, kFullHeight);
    f.Frame8.setCaption("Save your AutoScript");
    platform::Control* frame = &f.Frame8;

    place(f.Label5[0], frame, 120, 240, kInner, 1200);
    f.Label5[0].setCaption(
        "You can edit the text below, and even change the order in which folders will be "
        "loaded (if you want to) before you save the AutoScript. You can also add short comment "
        "lines at the start of the Autoscript to remind you what it is for.");
    f.Label5[0].setBackColor(platform::rgb(192, 255, 192));
    f.Label5[0].setBorderStyle(1);
    f.Label5[0].setAlignment(2);
    place(f.Text1, frame, 120, 1530, 1740, 315);
    f.Text1.setText("Enter the filename");
    place(f.Command7, frame, 1980, 1500, kInner - 1860, 375);
    f.Command7.setCaption("Save as an Autoscript");
    if (f.scriptExtras) {
        // The two boxes take a row above the script text.
        place(f.scriptExtras->SaveAI, frame, 120, 1950, 900, 255);
        f.scriptExtras->SaveAI.setCaption("AI");
        place(f.scriptExtras->SaveKC, frame, 1140, 1950, 900, 255);
        f.scriptExtras->SaveKC.setCaption("KC");
        place(f.Text2, frame, 120, 2280, kInner, 930);
    } else {
        place(f.Text2, frame, 120, 1950, kInner, 1260);
    }
    f.Text2.setMultiLine(true);

    if (f.secondReset && f.program().edition().resetForm() == ResetForm::Toggles03) {
        place(f.secondReset->ResetCompletely2, frame, 120, 3300, 2160, 375);
        f.secondReset->ResetCompletely2.setCaption("Reset Completely");
    }
    if (f.magicNumber) {
        auto& m = *f.magicNumber;
        place(m.Frame14, frame, 120, 3300, kInner, m.NumberCodes ? 1800 : 1500);
        m.Frame14.setCaption("Make the Magic Number!");
        platform::Control* magic = &m.Frame14;
        const int magicInner = kInner - 240;
        place(m.Text8, magic, 120, 270, magicInner, 315);
        place(m.Command22, magic, 120, 660, magicInner, 345);
        m.Command22.setCaption("Load and Copy to clipboard");
        place(m.ClipClear, magic, 120, 1080, magicInner / 2 - 30, 345);
        m.ClipClear.setCaption("Clear Clipboard");
        place(m.Command10, magic, 120 + magicInner / 2 + 30, 1080, magicInner / 2 - 30, 345);
        m.Command10.setCaption("Show Magic Log");
        if (m.NumberCodes) {
            // "Both" is short; the two longer captions share the rest of the row.
            const char* codes[] = {"Both", "Gup Code only", "AI Code only"};
            const int longWidth = (magicInner - 760) / 2;
            const int lefts[] = {120, 880, 880 + longWidth};
            const int widths[] = {700, longWidth - 60, longWidth};
            m.NumberCodes->addRange(0, 2);
            for (int i = 0; i < 3; ++i) {
                place((*m.NumberCodes)[i], magic, lefts[i], 1470, widths[i], 255);
                (*m.NumberCodes)[i].setCaption(codes[i]);
            }
            (*m.NumberCodes)[0].setValue(true);
        }
    }
    if (f.convoys) {
        auto& c = *f.convoys;
        place(c.Frame20, frame, 120, 4860, kInner, 2070);
        c.Frame20.setCaption("Set convoy sizes");
        platform::Control* convoys = &c.Frame20;
        struct Row {
            platform::Label& label;
            const char* caption;
            platform::TextBox& box;
            const char* value;
        };
        const Row rows[] = {{c.Label41, "Ships", c.Text12, "4"},
                            {c.Label54, "Train wagons", c.Text13, "6"},
                            {c.Label55, "Trucks", c.Text15, "8"}};
        for (int i = 0; i < 3; ++i) {
            place(rows[i].label, convoys, 120, 270 + i * 330, 1320, 270);
            rows[i].label.setCaption(rows[i].caption);
            linkLabel(rows[i].label);
            place(rows[i].box, convoys, 1560, 255 + i * 330, 720, 300);
            rows[i].box.setText(rows[i].value);
        }
        place(c.Label56, convoys, 2520, 270, 1080, 270);
        c.Label56.setCaption("Read");
        linkLabel(c.Label56);
        place(c.Label57, convoys, 2520, 600, 1080, 270);
        c.Label57.setCaption("Default");
        linkLabel(c.Label57);
        place(c.Label58, convoys, 120, 1230, kInner - 240, 780);
        c.Label58.setCaption(
            "Note: Values bigger than 64 do not yet give sizes bigger than 64. This feature can "
            "only be used with the US/UK version 1.2 of EAW and its variants.");
    }
}

// "MISN File maker for online play", the mission bytes under it and the Magic Number log,
// which opens over the maker.
void missionFiles(ScriptsPage& f, int page) {
    placeOnPage(f.Frame7, f.SSTab1, page, kMisnLeft, kPageTop, kMisnWidth, 4440);
    f.Frame7.setCaption("MISN File maker for online play");
    platform::Control* frame = &f.Frame7;
    const int inner = kMisnWidth - 240;

    if (f.UpdatePlaneList) {
        place(f.List6, frame, 120, 270, inner, 2010);
        place(*f.UpdatePlaneList, frame, 120, 2340, inner, 345);
        f.UpdatePlaneList->setCaption("Update plane list");
    } else {
        place(f.List6, frame, 120, 270, inner, 2400);
    }
    const char* roles[] = {"Allied Fighter", "Allied Bomber", "Axis Fighter", "Axis Bomber"};
    for (int i = 0; i < 4; ++i) {
        place(f.Option3[i], frame, 120, 2760 + i * 300, 1500, 255);
        f.Option3[i].setCaption(roles[i]);
        place(f.Label28[i], frame, 1680, 2760 + i * 300, inner - 1560, 255);
        f.Label28[i].setCaption("PlaneName");
        f.Label28[i].setBorderStyle(1);
    }
    place(f.Label34, frame, 120, 4050, 900, 240);
    f.Label34.setCaption("AI Code:");
    place(f.Text4, frame, 1080, 4020, 1440, 315);
    f.Text4.setText("00000000");

    placeOnPage(f.MISN, f.SSTab1, page, kMisnLeft, kPageTop + 4530, kMisnWidth, 1080);
    f.MISN.setRows(3);
    f.MISN.setCols(20);
    f.MISN.setFixedRows(0);
    f.MISN.setFixedCols(0);
    for (int c = 0; c < 20; ++c) {
        f.MISN.setColWidth(c, 450);
    }

    placeOnPage(f.Command17, f.SSTab1, page, kMisnLeft, kPageTop + 5700, kMisnWidth, 345);
    f.Command17.setCaption("Make MISN files (Host)");
    f.Command17.setVisible(false);
    placeOnPage(f.Command18, f.SSTab1, page, kMisnLeft, kPageTop + 6105, kMisnWidth, 345);
    f.Command18.setCaption("Make MISN files (Guest)");
    f.Command18.setVisible(false);
    // The loaded list takes the room below the mission bytes down to the foot of the page,
    // where the two hidden buttons would stand.
    placeOnPage(f.Label8, f.SSTab1, page, kMisnLeft, kPageTop + 5700, kMisnWidth,
                kPageBottom - kPageTop - 5700);
    f.Label8.setVisible(false);

    // The log opens over the mission-file maker, which it covers exactly.
    placeOnPage(f.Frame18, f.SSTab1, page, kMisnLeft, kPageTop, kMisnWidth, f.Frame7.height());
    f.Frame18.setCaption("Magic number Log");
    f.Frame18.setVisible(false);
    place(f.Text11, &f.Frame18, 120, 270, inner, f.Frame18.height() - 870);
    f.Text11.setMultiLine(true);
    const int buttonTop = f.Frame18.height() - 510;
    if (f.MNLogRead) {
        // Four buttons share the row.
        place(f.MNLogADD, &f.Frame18, 120, buttonTop, 1080, 375);
        place(*f.MNLogRead, &f.Frame18, 1260, buttonTop, 600, 375);
        f.MNLogRead->setCaption("Read");
        place(f.MNLogSave, &f.Frame18, 1920, buttonTop, 600, 375);
        place(f.MNLogHide, &f.Frame18, 2580, buttonTop, inner - 2460, 375);
    } else {
        place(f.MNLogADD, &f.Frame18, 120, buttonTop, 1260, 375);
        place(f.MNLogSave, &f.Frame18, 1440, buttonTop, 780, 375);
        place(f.MNLogHide, &f.Frame18, 2280, buttonTop, inner - 2160, 375);
    }
    f.MNLogADD.setCaption("Add current");
    f.MNLogSave.setCaption("Save");
    f.MNLogHide.setCaption("Hide");
}

}  // namespace

ScriptsPage::ScriptsPage(core::MainWindow& window, core::PagePlace where) : core::Page(window) {
    Option5.addRange(0, 1);
    Option9.addRange(0, 3);
    Label5.add(0);
    Option3.addRange(0, 3);
    Label28.addRange(0, 3);
    ScriptsPage& f = *this;
    const int page = where.tab;
    scriptList(f, page);
    savePanel(f, page);
    missionFiles(f, page);
}

}  // namespace zek::folders
