#pragma once

#include <string>
#include <string_view>

#include "core/page.h"
#include "folders/file_mover.h"
#include "folders/move_rules.h"

namespace zek::early {

/// Loads and unloads the collection's folders for the pages of the selection screen: the
/// window's MoveIn, MoveOut and Udel in the first two editions. A folder is named by its bare
/// name (a caption of a page) and is only ever one directly inside the ZEK folder. While a file
/// is copied the window's caption says "Please wait- copying: " + the screen's
/// `CopyCaptionName` + ":" + the file's name. Every failure is told to the player; the caller
/// keeps its marks as the game folder stands.
class PageMover : public core::Behaviour {
  public:
    explicit PageMover(core::MainWindow& window);

    /// The mover of the screen (attached with the screen's behaviours).
    static PageMover& of(core::MainWindow& window);

    /// The ZEK folder's subfolder `name`; "" when `name` could reach anything else.
    std::string folderOf(std::string_view name) const;
    /// Copies the folder `name` into the game folder. False, with the player told, when the
    /// folder is not there or the copy failed (and was taken back: nothing of it is left).
    /// While the window starts up (FormReady false) nothing moves and the answer is true.
    bool load(std::string_view name);
    /// Deletes the folder's files from the game folder. False, with the player told, when the
    /// folder is not there (its files cannot be known, so they stay) or the unload stopped.
    bool unload(std::string_view name);
    /// The folder `name` is there to be loaded; when not, the player is told and the caller
    /// leaves the page as it is.
    bool stillThere(std::string_view name);

  private:
    folders::AddonMove moveOf(const std::string& folder) const;
    bool moveIn(const std::string& folder);
    bool moveOut(const std::string& folder);
    /// The folder at `path` is one of the ZEK folder's own; the player is told when it is not.
    bool inCollection(const std::string& path);
    /// Udel: the folder's files out, and the page entry naming it back on its default.
    void forget(const std::string& path);

    folders::MoveOptions moves_;
};

}  // namespace zek::early
