#pragma once

#include <array>
#include <string>

#include "core/hook.h"
#include "core/main_window.h"
#include "early/category_pages.h"

namespace zek::early {

/// The tabbed selection screen of the first two editions, the window "ZEKForm" there: the
/// fourteen tabs of the edition's captions, the General tab with the settings, the key
/// controls and the window's buttons, a page per add-on category on tabs 1 to 9, the loaded
/// list, the Planes tab, the thirty skin slots and the AutoScripts. The screen holds what its
/// pages share: each category page's state, the frames the pages stand in, the description
/// labels of their previews, the hidden folder lists, and the routines one part of the screen
/// calls of another (each set by the part that owns it). Its behaviours are attached with every
/// other subsystem's once the window is built (`registerPages`).
class SelectionScreen : public core::MainWindow {
  public:
    static constexpr int kTabCount = 14;
    static constexpr int kGeneralTab = 0;
    static constexpr int kLoadedListTab = 10;
    static constexpr int kPlanesTab = 11;

    explicit SelectionScreen(core::Program& program);
    ~SelectionScreen() override;

    /// The selection screen of `window` (the first two editions' main window is one).
    static SelectionScreen& of(core::MainWindow& window);

    // --- What the pages share -------------------------------------------------------------
    /// Each category page's state, by its frame's index.
    std::array<PageState, kCategoryPageCount> Pages{};
    PageState& pageState(CategoryPage which) { return Pages[static_cast<int>(which)]; }
    /// The folder name `MoveIn` shows in its progress caption; the page handlers set it before
    /// they unload and load.
    std::string CopyCaptionName;

    /// The frames the category pages stand in, `PageFrame(0..8)` by `CategoryPage`.
    platform::ControlArray<platform::Frame> PageFrame{*this, "PageFrame"};
    /// The description of the hovered folder, `Label9(1..9)` by preview number.
    platform::ControlArray<platform::Label> Label9{*this, "Label9"};
    /// The ZEK folder's subfolders, as full paths in name order.
    platform::DirListBox Dir1{*this, "Dir1"};
    /// The files of the hovered folder.
    platform::FileListBox PicFile{*this, "PicFile"};

    // --- Routines one part of the screen calls of another, each with one owner ------------
    /// Every routine below, in declaration order.
    const core::HookList& screenHooks() const { return screenHooks_; }

  private:
    core::HookList screenHooks_;

  public:
    /// Rebuilds the loaded list from the screen and rewrites `FoldersLoaded.txt` (the loaded
    /// list).
    core::Hook<> ShowWhatsLoaded{screenHooks_, "ShowWhatsLoaded"};
    /// Builds a category page's entries from `Dir1` (the category pages): the page and its
    /// option array.
    core::Hook<CategoryPage, platform::ControlArray<platform::OptionButton>&> pageset{screenHooks_,
                                                                                      "pageset"};
    /// Shows the hovered option's folder in the preview `n` (the category pages): the option,
    /// its index, the preview number.
    core::Hook<platform::OptionButton&, int, int> MouseoverRB{screenHooks_, "MouseoverRB"};
    /// The FM/DMs page's pick (the Planes tab): the picked option's index.
    core::Hook<int> SelectFmFolder{screenHooks_, "SelectFmFolder"};
    /// The eaw.exe page's pick (the eaw.exe page's handler): the picked option's index.
    core::Hook<int> SelectExeFolder{screenHooks_, "SelectExeFolder"};
    /// Builds the thirty skin slots (the skin slots).
    core::Hook<> SlotLoad{screenHooks_, "SlotLoad"};
};

/// A page or behaviour of the screen that sets the screen's routines it owns. The window builds
/// its pages and behaviours before the screen's own members stand, so the screen hands itself
/// to each such part once they do.
class ScreenPart {
  public:
    virtual ~ScreenPart() = default;
    virtual void joinScreen(SelectionScreen& screen) = 0;
};

/// Attaches the early screen's behaviours to the main window of the first two editions.
void registerPages(core::Program& program);

}  // namespace zek::early
