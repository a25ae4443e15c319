#include "folders/complete_sets_page.h"

#include "core/page_layout.h"
#include "folders/page_share.h"

namespace zek::folders {

using namespace core::layout;

namespace {

// The list of complete sets with the chosen set's description written over its picture.
// A low frame (when it shares its tab with the folder grid) puts the commands beside the list.
void completeSets(CompleteSetsPage& f, int page, int top, int height) {
    placeOnPage(f.Frame23, f.SSTab1, page, kPageLeft, top, kPageWidth, height);
    f.Frame23.setCaption(
        "Click on a listed \"set\" to view  more detail (if it is available), or double click to "
        "load it");
    platform::Control* frame = &f.Frame23;
    const int bottom = height - 60;
    constexpr int kListWidth = 3720;
    constexpr int kCommandsHeight = 1125;

    int pictureLeft = 120 + kListWidth + 120;
    if (height >= 3000) {
        place(f.GUPC, frame, 120, 300, kListWidth, bottom - 300 - kCommandsHeight - 90);
        const int commands = bottom - kCommandsHeight;
        place(f.Label53, frame, 120, commands, 1800, 270);
        place(f.Check6, frame, 120, commands + 330, 2400, 255);
        place(f.LoadQ, frame, 120, commands + kCommandsHeight - 375, 2400, 375);
    } else {
        place(f.GUPC, frame, 120, 270, kListWidth, bottom - 270);
        place(f.Label53, frame, pictureLeft, 270, 1800, 270);
        place(f.Check6, frame, pictureLeft, 570, 2400, 255);
        place(f.LoadQ, frame, pictureLeft, 900, 2400, 375);
        pictureLeft += 2400 + 120;
    }
    f.Label53.setCaption("Refresh the list");
    linkLabel(f.Label53);
    f.Check6.setCaption("Re-set before loading");
    f.LoadQ.setCaption("Load this package");

    const int pictureTop = height >= 3000 ? 300 : 270;
    const int pictureWidth = kPageWidth - 120 - pictureLeft;
    // The set's picture at its own size above, its description below: a picture is shown as
    // drawn, never stretched over the frame.
    const int descriptionHeight = (bottom - pictureTop) * 2 / 5;
    const int pictureHeight = bottom - pictureTop - descriptionHeight - 120;
    place(f.Image4, frame, pictureLeft, pictureTop, pictureWidth, pictureHeight);
    f.Image4.setStretch(false);
    place(f.Label51, frame, pictureLeft, pictureTop + pictureHeight + 120, pictureWidth,
          descriptionHeight);
    f.Label51.setFontBold(true);

    place(f.List9, frame, pictureLeft, pictureTop, 1200, 240);
    f.List9.setVisible(false);
}

}  // namespace

CompleteSetsPage::CompleteSetsPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window) {
    const PageShare share = shareOf(where);
    completeSets(*this, where.tab, share.top, share.height);
}

}  // namespace zek::folders
