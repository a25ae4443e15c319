// The first edition's key-control boxes: each ticked box takes one group of the game's key
// controls away; together they make the key-control byte while the cheatcheck is on.

#include "early/key_control_boxes.h"

#include <memory>
#include <string>

#include "core/control_seams.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "early/selection_screen.h"

namespace zek::early {

using namespace core::layout;

namespace {

struct KeyBox {
    const char* caption;
    int top;  // within Frame1
};

// In array order; the numbers on screen are the captions' own.
constexpr KeyBox kKeyBoxes[8] = {
    {"1: External Views", 300},          {"2: Cockpit View Toggle", 585},
    {"3: Free Rear View", 870},          {"4: Target closest enemy", 1155},
    {"6: Friendly Icons/Padlock", 1725}, {"7: Ground Objects/Padlock", 2010},
    {"5: Enemy Icons/Padlock", 1440},    {"8: Icons for objects in screen view", 2295},
};

constexpr int kEnemyIconsBox = 6;
constexpr int kTargetClosestBox = 3;

}  // namespace

KeyControlBoxPanel::KeyControlBoxPanel(core::MainWindow& window) : core::Behaviour(window) {
    auto* frame = core::reach(window, core::seams::kKeyBoxFrame);
    auto* cheatcheck = core::reach(window, core::seams::kKeyBoxCheatcheck);
    if (frame == nullptr || cheatcheck == nullptr) {
        return;
    }
    placeOnPage(*frame, window.SSTab1, SelectionScreen::kGeneralTab, kPageLeft, kEarlyPageTop, 3675,
                3075);
    frame->setCaption("Disable/Enable Keyboard Control");
    frame->setForeColor(platform::rgb(0, 0, 255));
    frame->setVisible(true);
    place(*cheatcheck, frame, 720, 2550, 2235, 195);

    Check5.addRange(0, 7);
    for (int i = 0; i < 8; ++i) {
        place(Check5[i], frame, 60, kKeyBoxes[i].top, 3555, 195);
        KeyBoxBaseCaptions[static_cast<std::size_t>(i)] = kKeyBoxes[i].caption;
        Check5[i].setCaption(std::string(kKeyBoxes[i].caption) + " enabled");
    }
    const std::string padlock =
        "If any if boxes 5, 6 or 7 are checked then padlocking is turned off.";
    Check5[kEnemyIconsBox].setToolTipText(
        "If this box is checked the box 4 is also checked automatically. " + padlock);
    Check5[4].setToolTipText(padlock);
    Check5[5].setToolTipText(padlock);
    Check5[7].setToolTipText(
        "If disabled there will be no icons visible for objects in direct view, but the \"X\" "
        "tracking symbol will appear at the edge if they are off-screen.");
    Check5.onClick = [this](int index) { ToggleKeyControlBox(index); };
}

void KeyControlBoxPanel::ToggleKeyControlBox(int index) {
    const auto showState = [this](int i) {
        Check5[i].setCaption(KeyBoxBaseCaptions[static_cast<std::size_t>(i)] +
                             (Check5[i].value() != 0 ? " disabled" : " enabled"));
    };
    showState(index);
    if (Check5[kEnemyIconsBox].value() != 0) {
        // Ticking raises the box's own click first when its value changes.
        Check5[kTargetClosestBox].setValue(1);
        showState(kTargetClosestBox);
    }
    // The ticked boxes are the key-control number, one bit each; eaw.ini's rebuild writes it
    // while the cheatcheck is on.
    program().state().KCNumber = tickedBoxes();
    if (window_.FormReady) {
        window_.inisave();
    }
}

void KeyControlBoxPanel::untickAll() {
    for (int i = 7; i >= 0; --i) {
        if (Check5.has(i)) {
            Check5[i].setValue(0);
        }
    }
}

int KeyControlBoxPanel::tickedBoxes() const {
    int mask = 0;
    Check5.forEach([&mask](int i, const platform::CheckBox& box) {
        if (box.value() != 0) {
            mask |= 1 << i;
        }
    });
    return mask;
}

void attachKeyControlBoxes(core::MainWindow& window) {
    auto boxes = std::make_unique<KeyControlBoxPanel>(window);
    window.ports().provide<core::KeyControlBoxes>(*boxes);
    window.attach(std::move(boxes));
}

}  // namespace zek::early
