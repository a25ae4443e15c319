// The FM/DMs page's pick: the loaded flight-model set changes, and with it the Planes tab.

#include "core/program.h"
#include "early/planes_grid.h"
#include "early/planes_page.h"
#include "early/selection_screen.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::early {

// The caption of entry `index` of the FM/DMs page: a set folder's name, or "Default EAW".
std::string PlanesPage::fmOptionCaption(int index) const {
    const auto* options =
        SelectionScreen::of(window_).PageOptions[static_cast<int>(CategoryPage::Fm)];
    return options != nullptr && options->has(index) ? (*options)[index].caption() : std::string();
}

void PlanesPage::rebuildLoadedList() {
    screen().ShowWhatsLoaded();
    window_.inisave();
}

void PlanesPage::SelectFmFolder(int index) {
    SelectionScreen& s = screen();
    PageState& page = s.pageState(CategoryPage::Fm);
    if (!window_.FormReady || page.PageCount == 0) {
        return;
    }
    core::Program& prog = program();
    const std::string& zekDir = prog.state().ZEKDir;
    SSTab1.setTabEnabled(SelectionScreen::kPlanesTab, false);

    // Another set: the slot skins and the installed alternatives of the old one go first,
    // and the list of installed alternatives is emptied. The same set picked again (as the
    // start-up does) keeps them, to be installed again over the fresh copies.
    if (index != page.PageCurrent) {
        window_.Skinkill();
        UnloadAllPlanes();
        const std::string planesLoaded = platform::joinPath(zekDir, "PlanesLoaded.txt");
        if (auto emptied = platform::writeFileAtomically(planesLoaded, ""); !emptied) {
            prog.report(emptied.error());
        }
        G1.setCols(1);
    }

    // The old set's files go before the new set's come in.
    s.CopyCaptionName = fmOptionCaption(page.PageCurrent);
    if (page.PageCurrent >= 0 && page.PageCurrent < page.PageCount) {
        window_.MoveOut(platform::joinPath(zekDir, s.CopyCaptionName));
    }
    const std::string picked = fmOptionCaption(index);
    s.CopyCaptionName = picked;
    if (index >= 0 && index < page.PageCount) {
        window_.MoveIn(platform::joinPath(zekDir, picked));
    }
    page.PageCurrent = static_cast<std::int16_t>(index);

    // The grid is built once the new set's own planes.dat is in the game folder.
    if (index != page.PageCount && GridSet(platform::joinPath(zekDir, picked))) {
        Planetab.setTab(0);
        rebuildLoadedList();
        SSTab1.setTab(SelectionScreen::kGeneralTab);
        return;
    }
    rebuildLoadedList();
}

}  // namespace zek::early
