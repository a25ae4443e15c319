#pragma once

// The main window's design values, split by tab. Each function places its controls, gives
// them their captions, colours and tool tips and sets what is hidden or chosen when the window
// is created; none wires a handler. Positions are in twips; on a tab page they count from the
// tab control's top left corner, tab captions included, as on the desktop the program was
// made for.

#include <initializer_list>

#include "app/zek_form.h"

namespace zek::app::layout {

// The tab control and the band at its top that the tab captions and the window's command row
// share. Page contents start below the band.
constexpr int kTabLeft = 45;
constexpr int kTabTop = 45;
constexpr int kTabWidth = 12030;
constexpr int kTabHeight = 7770;
constexpr int kPageTop = 660;
constexpr int kPageLeft = 60;
constexpr int kPageWidth = kTabWidth - 2 * kPageLeft;
constexpr int kPageBottom = kTabHeight - 60;

/// Places `control` in a frame (or on the window itself when `container` is null).
void place(platform::Control& control, platform::Control* container, int left, int top, int width,
           int height);
/// Places `control` on page `page` of a tab control.
void placeOnPage(platform::Control& control, platform::TabControl& tabs, int page, int left,
                 int top, int width, int height);
/// A button that shows its own colour.
void colourButton(platform::CommandButton& button, std::int64_t colour);
/// Hides each control.
void hide(std::initializer_list<platform::Control*> controls);
/// A label the player clicks like a button.
void linkLabel(platform::Label& label);

/// The command row at the top of the window and the tab control with the edition's tabs.
void windowFrame(ZEKForm& form);
/// "General Settings": options, key controls, online code entry.
void generalSettings(ZEKForm& form, int page);
/// The folder grid's frame, from `top` down, `height` high.
void worldSettings(ZEKForm& form, int page, int top, int height);
/// The complete-set frame, from `top` down, `height` high.
void completeSets(ZEKForm& form, int page, int top, int height);
/// "Autoscripts and Convoys": scripts, GUP packages, Magic Number, convoys, mission files.
void scriptsAndConvoys(ZEKForm& form, int page);
/// "Skin selection": skin grid, alternative aircraft, flight and skin folders.
void skinSelection(ZEKForm& form, int page);
/// The never-shown frame of folder lists, file lists and labels used as variables.
void invisibles(ZEKForm& form);

}  // namespace zek::app::layout
