#include <algorithm>

#include "folders/world_settings_page.h"

#include "core/page_layout.h"
#include "folders/page_share.h"

namespace zek::folders {

using namespace core::layout;

namespace {

// The folder page: categories on the left, the folder grid in the middle, the preview of the
// hovered folder and the music sets on the right. The grid keeps its place whatever the
// frame's height; the lists and the preview take what is left.
void worldSettings(WorldSettingsPage& f, int page, int top, int height) {
    placeOnPage(f.LoadFrame, f.SSTab1, page, kPageLeft, top, kPageWidth, height);
    platform::Control* frame = &f.LoadFrame;
    constexpr int kBodyTop = 600;
    const int bottom = height - 105;  // inner bottom edge of the frame's contents
    const int body = bottom - kBodyTop;

    place(f.Label22, frame, 120, 270, 8400, 240);
    f.Label22.setCaption(
        "Click on a white row to load a folder, or click on a green row to unload it.");
    f.Label22.setFontBold(true);

    place(f.List3, frame, 120, kBodyTop, 2400, body - 315);
    place(f.Label9, frame, 120, bottom - 240, 1200, 240);
    f.Label9.setCaption("Code letter");
    place(f.Label6, frame, 1380, bottom - 240, 480, 240);
    f.Label6.setFontBold(true);
    f.Label6.setAlignment(2);
    f.Label6.setBorderStyle(1);

    // The start-up sets the grid's height to twenty rows at most.
    place(f.Unigrid, frame, 2640, kBodyTop, 5880, std::min(4875, body));
    f.Unigrid.setCols(3);
    f.Unigrid.setFixedCols(0);
    // Hidden path, folder name, and the loaded mark "S".
    f.Unigrid.setColWidth(0, 0);
    f.Unigrid.setColWidth(1, 5000);
    f.Unigrid.setColWidth(2, 390);

    constexpr int kSide = 8640;
    const int sideWidth = kPageWidth - kSide - 120;
    // The music list takes the foot of the side column where the edition has one.
    const int musicHeight = f.music ? 1395 : 0;
    const int previewHeight = body - musicHeight - (f.music ? 90 : 0);
    const int pictureHeight = previewHeight * 3 / 5;
    place(f.MyImage, frame, kSide, kBodyTop, sideWidth, pictureHeight);
    f.MyImage.setStretch(true);
    // The folder's description is written over its picture.
    place(f.MyLabel, frame, kSide + 60, kBodyTop + 60, sideWidth - 120, pictureHeight - 120);
    f.MyLabel.setBackStyle(0);
    f.MyLabel.setForeColor(platform::rgb(255, 255, 255));
    const int textTop = kBodyTop + pictureHeight + 90;
    place(f.Text9, frame, kSide, textTop, sideWidth, kBodyTop + previewHeight - textTop);
    f.Text9.setMultiLine(true);
    if (!f.music) {
        return;
    }

    auto& m = *f.music;
    const int musicTop = bottom - musicHeight;
    place(m.Label15, frame, kSide, musicTop, 1260, 240);
    m.Label15.setCaption("Current Music");
    place(m.Label11, frame, kSide + 1320, musicTop, sideWidth - 1320, 240);
    m.Label11.setFontBold(true);
    place(m.List4, frame, kSide, musicTop + 300, sideWidth, musicHeight - 300);
}

}  // namespace

WorldSettingsPage::WorldSettingsPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window) {
    const PageShare share = shareOf(where);
    worldSettings(*this, where.tab, share.top, share.height);
}

}  // namespace zek::folders
