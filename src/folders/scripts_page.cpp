#include "folders/scripts_page.h"

#include <cstdint>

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

    if (f.Option5.has(1)) {
        place(f.Option5[0], frame, 120, 270, 1800, 255);
        f.Option5[0].setCaption("All files");
        place(f.Option5[1], frame, 2040, 270, 1800, 255);
        f.Option5[1].setCaption("Gup files");
        f.Option5[1].setValue(true);
    }
    place(f.File10, frame, 120, 570, kInner, 1860);
    if (f.Command4) {
        place(*f.Command4, frame, 120, 2520, 2160, 375);
        f.Command4->setCaption("Delete this Autoscript");
    }
    place(f.Command6, frame, 2400, 2520, kInner - 2280, 375);
    f.Command6.setCaption("OK load it!");
    f.Command6.setVisible(false);
    place(f.Label13, frame, 120, 2985, kInner, 240);
    f.Label13.setCaption("Contents of selected Autoscript:");

    // "Host Gup Settings" takes the foot of the frame; without the season options it is lower
    // and the contents list takes the rest.
    const bool seasons = f.Option9.has(3);
    const int gupHeight = seasons ? 2160 : 1620;
    const int gupTop = kFullHeight - 90 - gupHeight;
    const int listBottom = f.hostGup ? gupTop - 90 : kFullHeight - 90;
    if (f.secondReset && f.program().edition().resetForm() == ResetForm::MarksAndPattern) {
        // The second reset button stands under the contents list, which gives way to it.
        place(f.List2, frame, 120, 3240, kInner, listBottom - 465 - 3240);
        place(f.secondReset->ResetCompletely2, frame, 120, listBottom - 375, 2160, 375);
        f.secondReset->ResetCompletely2.setCaption("Reset completely");
    } else {
        place(f.List2, frame, 120, 3240, kInner, listBottom - 3240);
    }
    if (!f.hostGup) {
        return;
    }

    auto& g = *f.hostGup;
    place(g.Frame16, frame, 120, gupTop, kInner, gupHeight);
    g.Frame16.setCaption("Host Gup Settings");
    platform::Control* gup = &g.Frame16;
    const int gupInner = kInner - 240;
    place(g.Check8, gup, 120, 240, gupInner, 255);
    g.Check8.setCaption("Special ZEK online code enabled");
    g.Check8.setValue(1);
    place(g.Text5, gup, 120, 570, 720, 315);
    g.Text5.setText("0000");
    place(g.Command19, gup, 960, 540, gupInner - 840, 375);
    g.Command19.setCaption("Load this Gup combination");
    int next = 990;
    if (seasons) {
        const char* names[] = {"Ignore", "Summer", "Winter", "Desert"};
        for (int i = 0; i < 4; ++i) {
            place(f.Option9[i], gup, 120 + (i % 2) * 1860, next + (i / 2) * 255, 1740, 255);
            f.Option9[i].setCaption(names[i]);
        }
        next += 570;
    }
    place(g.Check10, gup, 120, next, gupInner, 255);
    g.Check10.setCaption("Unload loaded skins before re-loading");
    g.Check10.setValue(1);
    place(g.Check11, gup, 120, next + 270, gupInner, 255);
    g.Check11.setCaption("Load associated files (terrain etc)");
    g.Check11.setValue(1);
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
        if (m.Command10) {
            place(m.ClipClear, magic, 120, 1080, magicInner / 2 - 30, 345);
            place(*m.Command10, magic, 120 + magicInner / 2 + 30, 1080, magicInner / 2 - 30, 345);
            m.Command10->setCaption("Show Magic Log");
        } else {
            place(m.ClipClear, magic, 120, 1080, magicInner, 345);
        }
        m.ClipClear.setCaption("Clear Clipboard");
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
    // The loaded list takes the room below the mission bytes down to the foot of the page,
    // where the two hidden buttons would stand.
    placeOnPage(f.Label8, f.SSTab1, page, kMisnLeft, kPageTop + 5700, kMisnWidth,
                kPageBottom - kPageTop - 5700);
    f.Label8.setVisible(false);
    if (!f.missionMaker) {
        return;
    }
    auto& m = *f.missionMaker;
    placeOnPage(m.Frame7, f.SSTab1, page, kMisnLeft, kPageTop, kMisnWidth, 4440);
    m.Frame7.setCaption("MISN File maker for online play");
    platform::Control* frame = &m.Frame7;
    const int inner = kMisnWidth - 240;

    if (m.UpdatePlaneList) {
        place(m.List6, frame, 120, 270, inner, 2010);
        place(*m.UpdatePlaneList, frame, 120, 2340, inner, 345);
        m.UpdatePlaneList->setCaption("Update plane list");
    } else {
        place(m.List6, frame, 120, 270, inner, 2400);
    }
    const char* roles[] = {"Allied Fighter", "Allied Bomber", "Axis Fighter", "Axis Bomber"};
    for (int i = 0; i < 4; ++i) {
        place(m.Option3[i], frame, 120, 2760 + i * 300, 1500, 255);
        m.Option3[i].setCaption(roles[i]);
        place(m.Label28[i], frame, 1680, 2760 + i * 300, inner - 1560, 255);
        m.Label28[i].setCaption("PlaneName");
        m.Label28[i].setBorderStyle(1);
    }
    place(m.Label34, frame, 120, 4050, 900, 240);
    m.Label34.setCaption("AI Code:");
    place(m.Text4, frame, 1080, 4020, 1440, 315);
    m.Text4.setText("00000000");

    placeOnPage(m.MISN, f.SSTab1, page, kMisnLeft, kPageTop + 4530, kMisnWidth, 1080);
    m.MISN.setRows(3);
    m.MISN.setCols(20);
    m.MISN.setFixedRows(0);
    m.MISN.setFixedCols(0);
    for (int c = 0; c < 20; ++c) {
        m.MISN.setColWidth(c, 450);
    }

    placeOnPage(m.Command17, f.SSTab1, page, kMisnLeft, kPageTop + 5700, kMisnWidth, 345);
    m.Command17.setCaption("Make MISN files (Host)");
    m.Command17.setVisible(false);
    placeOnPage(m.Command18, f.SSTab1, page, kMisnLeft, kPageTop + 6105, kMisnWidth, 345);
    m.Command18.setCaption("Make MISN files (Guest)");
    m.Command18.setVisible(false);
    if (!f.magicLog) {
        return;
    }

    // The log opens over the mission-file maker, which it covers exactly.
    auto& log = *f.magicLog;
    placeOnPage(log.Frame18, f.SSTab1, page, kMisnLeft, kPageTop, kMisnWidth, m.Frame7.height());
    log.Frame18.setCaption("Magic number Log");
    log.Frame18.setVisible(false);
    place(log.Text11, &log.Frame18, 120, 270, inner, log.Frame18.height() - 870);
    log.Text11.setMultiLine(true);
    const int buttonTop = log.Frame18.height() - 510;
    if (log.MNLogRead) {
        // Four buttons share the row.
        place(log.MNLogADD, &log.Frame18, 120, buttonTop, 1080, 375);
        place(*log.MNLogRead, &log.Frame18, 1260, buttonTop, 600, 375);
        log.MNLogRead->setCaption("Read");
        place(log.MNLogSave, &log.Frame18, 1920, buttonTop, 600, 375);
        place(log.MNLogHide, &log.Frame18, 2580, buttonTop, inner - 2460, 375);
    } else {
        place(log.MNLogADD, &log.Frame18, 120, buttonTop, 1260, 375);
        place(log.MNLogSave, &log.Frame18, 1440, buttonTop, 780, 375);
        place(log.MNLogHide, &log.Frame18, 2280, buttonTop, inner - 2160, 375);
    }
    log.MNLogADD.setCaption("Add current");
    log.MNLogSave.setCaption("Save");
    log.MNLogHide.setCaption("Hide");
}

// The two AutoScript frames of the grid editions up to September 2004, at their own places:
// the script list with "OK load this one!" on the left, the editor of the loaded list on the
// right. The first grid edition keeps the frames of the tabbed selection screen before it.
void earlyFrames(ScriptsPage& f, int page) {
    const bool first = f.program().edition().tabSet() == TabSet::Grid03;
    const std::int64_t green = platform::rgb(0, 255, 0);
    const std::int64_t red = platform::rgb(255, 0, 0);
    platform::Control* scripts = &f.Frame3;
    platform::Control* save = &f.Frame8;
    if (first) {
        // A little wider than drawn first, so that the long caption is read whole.
        placeOnPage(f.Frame3, f.SSTab1, page, 210, 660, 4050, 6135);
        f.Frame3.setCaption("Just click on the name of the script you want to run");
        place(f.File10, scripts, 390, 240, 3345, 2625);
        place(f.Label13, scripts, 390, 3000, 3105, 240);
        place(f.List2, scripts, 390, 3240, 3315, 2205);
        place(f.Command6, scripts, 1140, 5610, 1635, 435);

        placeOnPage(f.Frame8, f.SSTab1, page, 4320, 660, 6495, 6165);
        place(f.Text1, save, 90, 360, 2115, 375);
        place(f.Command7, save, 3090, 300, 2445, 495);
        place(f.Label5[0], save, 810, 870, 5025, 855);
        place(f.Text2, save, 240, 1800, 6135, 3735);
        if (f.secondReset) {
            place(f.secondReset->ResetCompletely2, save, 2610, 5670, 1545, 375);
            f.secondReset->ResetCompletely2.setCaption("Reset Completely");
        }
        // The loaded-list label stands beside the frames, hidden until something is loaded;
        // in its narrow column the names wrap, so it reaches down to the foot of the page.
        placeOnPage(f.Label8, f.SSTab1, page, 10890, 660, 1080, kPageBottom - 660);
    } else {
        placeOnPage(f.Frame3, f.SSTab1, page, 90, 780, 3135, 6705);
        f.Frame3.setCaption("Click on the script you want to run");
        place(f.File10, scripts, 180, 300, 2775, 2430);
        place(f.Label13, scripts, 180, 3000, 2655, 240);
        place(f.List2, scripts, 150, 3240, 2805, 2595);
        place(f.Command6, scripts, 150, 6090, 1695, 435);
        if (f.secondReset) {
            place(f.secondReset->ResetCompletely2, scripts, 1920, 6030, 1005, 555);
            f.secondReset->ResetCompletely2.setCaption("Reset completely");
            colourButton(f.secondReset->ResetCompletely2, red);
        }

        placeOnPage(f.Frame8, f.SSTab1, page, 3270, 780, 4515, 6735);
        // The two buttons beside the name stand one above the other, each wide enough for its
        // caption on one line.
        place(f.Text1, save, 120, 270, 2205, 375);
        place(f.Command7, save, 2400, 180, 1995, 330);
        colourButton(f.Command7, platform::rgb(0, 128, 128));
        if (f.Command4) {
            place(*f.Command4, save, 2400, 525, 1995, 330);
            f.Command4->setCaption("Delete this Autoscript");
            colourButton(*f.Command4, red);
        }
        place(f.Label5[0], save, 120, 870, 4215, 825);
        place(f.Text2, save, 120, 1740, 4185, 4815);
        // The loaded-list label stands right of the frames, hidden until something is loaded;
        // it reaches down to just above the career panel that the campaign editions put at
        // the foot of this column, room for a long list.
        placeOnPage(f.Label8, f.SSTab1, page, 7860, 2160, 4110,
                    kScriptsCareerPanelTop - 120 - 2160);
    }
    f.Label13.setCaption("Contents of selected Autoscript:");
    f.List2.setBackColor(platform::rgb(192, 255, 255));
    f.List2.setForeColor(platform::rgb(0, 0, 128));
    f.Command6.setCaption("OK load this one!");
    colourButton(f.Command6, green);
    f.Frame8.setCaption("Save your AutoScript");
    f.Text1.setText("Enter Autoscript Filename");
    f.Command7.setCaption("Save current settings");
    f.Label5[0].setCaption(
        "You can edit the text below, and even change the order in which folders will be "
        "loaded (if you want to) before you save the AutoScript");
    f.Label5[0].setBackColor(platform::rgb(192, 255, 192));
    f.Label5[0].setBorderStyle(1);
    f.Label5[0].setAlignment(2);
    f.Text2.setMultiLine(true);
    f.Text2.setBackColor(platform::rgb(255, 224, 192));
    f.Label8.setVisible(false);
}

}  // namespace

ScriptsPage::ScriptsPage(core::MainWindow& window, core::PagePlace where) : core::Page(window) {
    window.ports().provide<core::ScriptList>(*this);
    window.ports().provide<core::ScriptEditor>(*this);
    if (hostGup) {
        window.ports().provide<core::HostGupCode>(*hostGup);
    }
    if (missionMaker) {
        window.ports().provide<core::OnlinePlaneList>(*missionMaker);
    }
    const Edition& edition = program().edition();
    if (edition.hasGupCode()) {
        Option5.addRange(0, 1);
    }
    if (hostGup && edition.hasSeasonOptions()) {
        Option9.addRange(0, 3);
    }
    Label5.add(0);
    if (missionMaker) {
        missionMaker->Option3.addRange(0, 3);
        missionMaker->Label28.addRange(0, 3);
    }
    ScriptsPage& f = *this;
    const int page = where.tab;
    if (edition.autoScriptFramesEarly()) {
        earlyFrames(f, page);
        return;
    }
    scriptList(f, page);
    savePanel(f, page);
    missionFiles(f, page);
}

}  // namespace zek::folders
