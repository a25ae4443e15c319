/*
 * Divides a tab's height among the pages that share it, and gives controls their container,
 * position and look. pageShare only computes a band and moves nothing. Both placement functions
 * set the container first, then the position.
 */
#include "core/page_layout.h"

namespace zek::core::layout {

Share pageShare(const PagePlace& where) {
    const int full = kPageBottom - kPageTop;
    if (where.count <= 1) {
        return {kPageTop, full};
    }
    if (where.count == 2) {
        if (where.index == 0) {
            return {kPageTop, kUpperShareHeight};
        }
        // The lower page starts at 660 + 4080 + 60 = 4800 and gets the remaining 2880 twips.
        const int top = kPageTop + kUpperShareHeight + kShareGap;
        return {top, kPageBottom - top};
    }
    // Three or more pages get equal heights: for three, (7020 - 120) / 3 = 2300, with tops at 660,
    // 3020 and 5380.
    const int height = (full - (where.count - 1) * kShareGap) / where.count;
    return {kPageTop + where.index * (height + kShareGap), height};
}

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

}  // namespace zek::core::layout
