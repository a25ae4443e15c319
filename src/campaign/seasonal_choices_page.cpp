/*
 * Lays out four season boxes and a save button, and on a click hands the AutoScript editor's text
 * to saveSeasonScripts for the ticked seasons. The constructor chooses the frame's place from the
 * edition and from whether the window has a script editor. Box index, tick index and
 * kSeasonScripts index are the same number throughout, so their order must change together.
 */
#include "campaign/seasonal_choices_page.h"

#include <algorithm>

#include "campaign/season_scripts.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "core/script_editor.h"
#include "platform/files/paths.h"

namespace zek::campaign {

using namespace core::layout;

namespace {

// Inside "Save your AutoScript", below the editor and the Magic Number maker.
constexpr int kLeft = 120;
constexpr int kTop = 4860;
constexpr int kWidth = 3960;
constexpr int kHeight = 1260;

}  // namespace

SeasonalChoicesPage::SeasonalChoicesPage(core::MainWindow& window, core::PagePlace where)
    : Page(window) {
    // The editor may be absent; the frame then goes straight onto the tab at the default place.
    auto* scriptEditor = window_.port<core::ScriptEditor>();
    platform::Control* saveFrame = scriptEditor != nullptr ? &scriptEditor->saveFrame() : nullptr;
    if (saveFrame != nullptr && program().edition().autoScriptFramesEarly()) {
        // The early script frames fill their column; the choices stand on the tab beside the
        // editor's frame.
        placeOnPage(Frame11, SSTab1, where.tab, saveFrame->left() + saveFrame->width() + 75,
                    saveFrame->top(), kWidth, kHeight);
    } else if (saveFrame != nullptr) {
        // Below the Magic Number maker, which is taller where it offers the code options.
        int top = kTop;
        if (const auto* magic = scriptEditor->magicNumberFrame()) {
            // Keeps a gap of 60 below the maker, but never rises above kTop.
            top = std::max(top, magic->top() + magic->height() + 60);
        }
        place(Frame11, saveFrame, kLeft, top, kWidth, kHeight);
    } else {
        placeOnPage(Frame11, SSTab1, where.tab, kLeft, kTop, kWidth, kHeight);
    }
    Frame11.setCaption("Seasonal Choices");
    SeasonBox.addRange(0, 3);
    // Two columns share the width left by margins of 120: (3960 - 240) / 2 = 1860 each.
    const int half = (kWidth - 240) / 2;
    for (int i = 0; i < 4; ++i) {
        // Fills row by row: box 3 (Autumn) lands at left 120 + 1860 = 1980, top 240 + 270 = 510,
        // and ends at 765, above the button at 810.
        place(SeasonBox[i], &Frame11, 120 + (i % 2) * half, 240 + (i / 2) * 270, half, 255);
        SeasonBox[i].setCaption(std::string(kSeasonScripts[static_cast<std::size_t>(i)].season));
    }
    place(Command11, &Frame11, 120, 810, kWidth - 240, 375);
    Command11.setCaption("Save as the seasonal settings checked");
    Command11.onClick = [this] { SaveSeasonScripts(); };
}

void SeasonalChoicesPage::SaveSeasonScripts() {
    std::array<bool, 4> ticked{};
    for (int i = 0; i < 4; ++i) {
        // A check box counts as ticked only at value 1.
        ticked[static_cast<std::size_t>(i)] = SeasonBox[i].value() == 1;
    }
    auto* scriptEditor = window_.port<core::ScriptEditor>();
    const std::string text =
        scriptEditor != nullptr ? scriptEditor->editor().text() : std::string();
    const std::string autoscripts = platform::joinPath(program().state().ZEKDir, "Autoscripts");
    if (platform::Status saved = saveSeasonScripts(autoscripts, ticked, text); !saved) {
        program().reportFileError("save the season scripts", saved.error().describe());
    }
}

}  // namespace zek::campaign
