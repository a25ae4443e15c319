#pragma once

#include <string>
#include <string_view>

#include "core/main_window.h"
#include "core/page.h"
#include "core/page_registry.h"
#include "early/category_pages.h"

namespace zek::early {

class SelectionScreen;

/// A category page that lists its folders as option buttons (FM/DMs, Skin Sets, Terrains,
/// eaw.exe, Sky, Gunsight, Sounds): member 0 of its option array stands in the page's frame
/// from the design, the start-up's `pageset` adds one member per folder and "Default EAW". A
/// pick on FM/DMs goes to the screen's SelectFmFolder, on eaw.exe to SelectExeFolder; the
/// other five unload the page's folder and load the picked one (`SelectPageFolder`).
class CategoryOptionPage : public core::Page {
  public:
    CategoryOptionPage(core::MainWindow& window, CategoryPage which, core::PagePlace where);

    CategoryPage which() const { return which_; }
    /// The page's option array (`Option3`, `Option5`, ... as the page table names it).
    Array<Option> Options;

    /// The pick on a plain page: the current folder out, the picked one in, the loaded list
    /// rebuilt, the General tab in front. Does nothing while FormReady is false.
    void SelectPageFolder(int index);
    /// The hover: the entry's folder in the page's preview.
    void PreviewPageFolder(int index);

  private:
    SelectionScreen& screen() const;
    CategoryPage which_;
};

/// Builds page `which` from the ZEK folder's subfolders that `Dir1` lists (the screen's
/// `pageset`): two columns of folders, then "Default EAW", selected (the first edition's
/// eaw.exe page has none); a page without folders hides its only option.
void pageset(SelectionScreen& screen, CategoryPage which,
             platform::ControlArray<platform::OptionButton>& options);

/// True when the folder `name` belongs to the page of `letter`: its first two characters,
/// upper-cased, are the letter and a blank or a dash.
bool belongsToPage(std::string_view name, char letter);

/// The place of entry `n` of a page's two columns: left, top (twips).
inline constexpr int entryLeft(int n) {
    return 50 + 2200 * (n % 2);
}
inline constexpr int entryTop(int n) {
    return 200 + 250 * (n / 2);
}
inline constexpr int kEntryWidth = 2100;

/// Shows the folder `caption` of the ZEK folder in preview `n`: its contents.txt in `Label9(n)`
/// and its mypic (else the background picture) in `Image1(n)`. Names that are no plain folder
/// name, and a folder no longer there, leave the preview as it is.
void previewFolder(SelectionScreen& screen, const std::string& caption, int n);

/// Places every category page's frame on its tab, filling it below the captions, and its
/// preview right of the two columns: the description above the picture.
void layOutPages(SelectionScreen& screen);

/// The first edition's eaw.exe page has no "Default EAW".
bool exePageHasDefault(const Edition& edition);

/// Selects `option` without running any handler's work (FormReady false around it).
void markQuietly(core::MainWindow& window, platform::OptionButton& option);

/// Takes the page entry naming the folder `name` back to its default (a ticked Graphics box is
/// unticked), without moving files: the folder has been unloaded.
void forgetLoaded(core::MainWindow& window, std::string_view name);

/// Registers the F, S, T, E, H, N and O pages and the screen's routines they own.
void registerCategoryPages(core::Program& program);

}  // namespace zek::early
