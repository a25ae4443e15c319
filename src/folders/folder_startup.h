#pragma once

#include <vector>

#include "core/main_window.h"
#include "folders/zek_ini.h"

namespace zek::folders {

/// The folder subsystem's steps of the main window's start-up: the categories and the folder
/// grid, the host's GUP season, the replay of the loaded state, the script and complete-set
/// lists and the online plane lists, each on the folder pages the edition has.
class FolderStartup : public core::Behaviour {
  public:
    explicit FolderStartup(core::MainWindow& window);

  private:
    void followOnlineSeason();
    void fillCategories();
    void fillFolderGrid();
    void showBlankPicture();
    void showCollectionPictureAndScripts();
    void showFirstCategory();
    void fillOnlinePlanes();
    void pointCompleteSets();

    /// The categories of zek.ini, read once for the category list and the folder grid.
    std::vector<Category> categories_;
};

/// The categories of the collection's zek.ini. A missing or unreadable file gives no
/// categories, and the player is told once.
std::vector<Category> ReadCategories(core::Program& program);

/// Attaches the folder start-up to the main window of every grid edition.
void attachFolderStartup(core::MainWindow& window);

}  // namespace zek::folders
