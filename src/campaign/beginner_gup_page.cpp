/*
 * Builds the beginner's panel and loads the pair of GUP packages chosen on it. The constructor
 * lays out the controls and wires the clicks, but the lists get their folder only when pointLists
 * runs. A click on a list shows that package's items; the button turns the two names into a code,
 * resets, plans the steps and runs them through the main window. Controls of other pages are
 * reached through window ports, and each is checked for null before use. The optional `loaded`
 * part also tells the rest of the class which form of the panel this edition has.
 */
#include "campaign/beginner_gup_page.h"

#include "campaign/beginner_gups.h"
#include "core/host_gup_code.h"
#include "core/online_code.h"
#include "core/online_plane_list.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "core/script_list.h"
#include "folders/gup_packages.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::campaign {

using namespace core::layout;

namespace {

// The foot of the right column of General Settings.
constexpr int kLeft = kGeneralRightColumn;
constexpr int kTop = kGeneralPanelTop;
constexpr int kWidth = kPageLeft + kPageWidth - kLeft;
constexpr int kHeight = kPageBottom - kTop;
constexpr std::int64_t kPanelColour = 0xFFFF80;
constexpr std::int64_t kMColour = 0xC0FFC0;
constexpr std::int64_t kPColour = 0xFFC0FF;

}  // namespace

BeginnerGupPage::BeginnerGupPage(core::MainWindow& window, core::PagePlace where) : Page(window) {
    // Made before any placing, because the list widths, the button width and the extra column
    // below all depend on whether it exists.
    if (program().edition().gupPanelShowsLoadedList()) {
        loaded = std::make_unique<LoadedList>(window_);
    }
    placeOnPage(Frame22, SSTab1, where.tab, kLeft, kTop, kWidth, kHeight);
    Frame22.setCaption(
        "Beginner's Offline Gup selection panel- click a file to view the description");
    Frame22.setBackColor(kPanelColour);
    platform::Control* frame = &Frame22;
    // With the loaded list, the lists span 120 to 1680 and 1800 to 3360, and the extra column
    // starts at 360 + 2 * 1560 = 3480. Without it, the two lists share the whole width, less three
    // gaps of 120.
    const int listWidth = loaded ? 1560 : (kWidth - 360) / 2;
    const char* seasons[] = {"Ignore", "Summer", "Winter", "Desert"};
    Option11.addRange(0, 3);
    for (int i = 0; i < 4; ++i) {
        place(Option11[i], frame, 120 + i * 1200, 240, 1140, 255);
        Option11[i].setCaption(seasons[i]);
        // The seasons stand on the panel's colour, not on boxes of the buttons' own grey.
        Option11[i].setBackColor(kPanelColour);
    }
    // Index 1 is Summer, the same default that BeginnerChoice has for its season.
    Option11[1].setValue(true);
    // The lists and their descriptions share the room between the seasons and the button.
    const int boxHeight = (kHeight - 540 - 480 - 120) / 2;
    // Both rows of boxes end near kHeight - 540: 540 at the top, twice the box height and a gap of
    // 60 between. That leaves about 60 above the button at kHeight - 480, so a change to one of
    // these numbers must be carried through to the others.
    const int textTop = 540 + boxHeight + 60;
    place(GUPM, frame, 120, 540, listWidth, boxHeight);
    GUPM.setBackColor(kMColour);
    place(GUPP, frame, 240 + listWidth, 540, listWidth, boxHeight);
    GUPP.setBackColor(kPColour);
    place(GUPMTxt, frame, 120, textTop, listWidth, boxHeight);
    GUPMTxt.setMultiLine(true);
    GUPMTxt.setBackColor(kMColour);
    place(GUPPTxt, frame, 240 + listWidth, textTop, listWidth, boxHeight);
    GUPPTxt.setMultiLine(true);
    GUPPTxt.setBackColor(kPColour);
    // The button runs along the foot of the panel, under the loaded folders where they stand.
    place(BegGupLoad, frame, 120, kHeight - 480, loaded ? kWidth - 240 : 2 * listWidth + 120, 375);
    BegGupLoad.setCaption("OK Load these two selections and the season");
    if (loaded) {
        // The two code labels are 300 high and so end at kHeight - 540, level with the description
        // boxes; Text15 fills the room from 810 to 60 above them.
        constexpr int kCodesTop = kHeight - 480 - 60 - 300;
        const int left = 360 + 2 * listWidth;
        const int width = kWidth - left - 120;
        place(loaded->Label48, frame, left, 540, width, 240);
        loaded->Label48.setCaption("Folders currently loaded:");
        loaded->Label48.setBackColor(kPanelColour);
        place(loaded->Text15, frame, left, 810, width, kCodesTop - 60 - 810);
        loaded->Text15.setMultiLine(true);
        loaded->Text15.setBackColor(0xFFFFC0);
        place(loaded->Label49, frame, left, kCodesTop, width / 2 - 30, 300);
        loaded->Label49.setBorderStyle(1);
        place(loaded->GupPLabel, frame, left + width / 2 + 30, kCodesTop, width / 2 - 30, 300);
        loaded->GupPLabel.setBorderStyle(1);
    }

    GUPM.onClick = [this] { ShowGupContents(GUPM, GUPMTxt); };
    GUPP.onClick = [this] { ShowGupContents(GUPP, GUPPTxt); };
    BegGupLoad.onClick = [this] { LoadBeginnerGups(); };
}

// Needs ZEKDir to be set already. Without an Autoscripts folder the lists are left as they are.
// The patterns matter beyond display: beginnerGupCode takes characters 2 and 3 of each name
// without checking its first letter, so the patterns alone keep M and P packages apart.
void BeginnerGupPage::pointLists() {
    const std::string autoscripts = platform::joinPath(program().state().ZEKDir, "Autoscripts");
    if (!platform::folderExists(autoscripts)) {
        return;
    }
    GUPM.setPath(autoscripts);
    GUPM.setPattern("M*.gup");
    GUPP.setPath(autoscripts);
    GUPP.setPattern("P*.gup");
}

// The box is emptied first, so that no selection or a failed read leaves it blank and not showing
// the items of the package clicked before.
void BeginnerGupPage::ShowGupContents(platform::FileListBox& list, platform::TextBox& box) {
    box.setText("");
    const std::string name = list.fileName();
    if (name.empty()) {
        return;
    }
    const std::string path = platform::joinPath(list.path(), name);
    auto bytes = platform::readFile(path, platform::kTextFileLimit);
    if (!bytes) {
        program().reportFileError("read the package " + name, bytes.error().describe());
        return;
    }
    box.setText(gupContentsText(*bytes));
}

// The choice is read and checked before anything changes, then the game folder is reset, and only
// then are the packages run, in the order planBeginnerRun gives.
void BeginnerGupPage::LoadBeginnerGups() {
    auto* online = window_.port<core::OnlineCode>();
    platform::CheckBox* check9 = online != nullptr ? online->associatedSkins() : nullptr;
    auto* hostGup = window_.port<core::HostGupCode>();
    platform::CheckBox* check11 = hostGup != nullptr ? &hostGup->terrain() : nullptr;
    BeginnerChoice choice;
    choice.mPackage = GUPM.fileName();
    choice.pPackage = GUPP.fileName();
    for (int i = 0; i < 4; ++i) {
        // If no option is set, the season keeps its default of 1, Summer.
        if (Option11[i].value()) {
            choice.season = static_cast<std::size_t>(i);
        }
    }
    // The edition flag that adds the loaded list also gives "Ignore" its own season letter, N. In
    // other editions planBeginnerRun sets no letter for it.
    choice.ignoreHasLetter = program().edition().gupPanelShowsLoadedList();
    const std::optional<std::string> code = beginnerGupCode(choice);
    if (!code) {
        return;  // a package of each list must be chosen first
    }
    // Comes after the check of the code, so that a click with a package missing resets nothing.
    window_.ResetAll();
    if (hostGup != nullptr) {
        hostGup->code().setText(*code);
    }
    const std::string caption = window_.caption();
    window_.setCaption(std::string(folders::kGupRunCaption));

    // Read before the steps run, because UntickTerrain clears this very box. A missing box counts
    // as not ticked, which overrides the default of true in BeginnerChoice.
    choice.terrain = check11 != nullptr && check11->value() == 1;
    choice.unloadSkins = check9 != nullptr && check9->value() == 1;
    auto* scriptList = window_.port<core::ScriptList>();
    platform::FileListBox* scripts = scriptList != nullptr ? &scriptList->scripts() : nullptr;
    std::vector<std::string> packages;
    for (int i = 0; scripts != nullptr && i < scripts->listCount(); ++i) {
        packages.push_back(scripts->list(i));
    }
    for (const folders::GupStep& step : planBeginnerRun(packages, choice, *code)) {
        switch (step.kind) {
            case folders::GupStep::Kind::RunPackage:
                // A step holds a package name, not an index, so the index is looked up when its
                // turn comes. A name that is not in the list at that moment is passed over.
                // RunAutoScript takes no argument, so the entry must be selected before the call.
                for (int i = 0; scripts != nullptr && i < scripts->listCount(); ++i) {
                    if (scripts->list(i) == step.package) {
                        scripts->setListIndex(i);  // previews the package
                        window_.RunAutoScript();
                        break;
                    }
                }
                break;
            case folders::GupStep::Kind::UntickTerrain:
                if (check11 != nullptr) {
                    check11->setValue(0);
                }
                break;
            case folders::GupStep::Kind::UnloadSkins:
                window_.Skinkill();
                break;
            // planBeginnerRun cuts everything up to and including the first RestoreCode, and this
            // loop never sets the code text itself, so nothing has to be put back.
            case folders::GupStep::Kind::RestoreCode:
                break;
        }
    }
    window_.FillMisnPlaneList();
    if (auto* planes = window_.port<core::OnlinePlaneList>()) {
        planes->planes().setVisible(true);
    }
    if (loaded) {
        loaded->Label49.setCaption("");
        loaded->GupPLabel.setCaption("");
        // The names are rebuilt from the code: "1234" shows as "M12.gup" and "P34.gup", so
        // characters after the third of a longer file name do not appear. A code of another length
        // leaves both labels blank.
        if (code->size() == 4) {
            loaded->Label49.setCaption("M" + platform::Left(*code, 2) + ".gup");
            loaded->GupPLabel.setCaption("P" + platform::Right(*code, 2) + ".gup");
        }
    }
    window_.setCaption(caption);
}

}  // namespace zek::campaign
