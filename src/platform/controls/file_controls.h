#pragma once

#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/list_box.h"

namespace zek::platform {

/// A file list box: the names of a folder's files that match a pattern (one or more
/// wildcard elements joined by ";", case-blind), hidden and system files left out, in the
/// listing order of the file helpers. Used on screen and, invisible, as a folder enumerator.
class FileListBox : public ListBox {
  public:
    FileListBox(Form& form, std::string name, int index = -1);

    const std::string& path() const { return path_; }
    /// Points the list at a folder (re-reads it; PathChange). A folder that does not exist
    /// is an error, as on the platform: callers test first.
    void setPath(std::string folder);
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);
    /// Reads the folder again.
    void refresh();
    /// The chosen file's name (empty when none).
    std::string fileName() const { return list(listIndex()); }

    std::function<void()> onPathChange;
    std::function<void()> onPatternChange;

    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    std::string path_;
    std::string pattern_ = "*.*";
};

/// A folder list box: the subfolders of Path, as full paths in name order. List(-1) is
/// Path itself, List(-2) its parent, and so on up to the root. Setting Path raises Change.
class DirListBox : public Control {
  public:
    DirListBox(Form& form, std::string name, int index = -1);

    const std::string& path() const { return path_; }
    void setPath(std::string folder);
    void refresh();
    int listCount() const { return static_cast<int>(subfolders_.size()); }
    /// Entry i: a subfolder for i >= 0, Path and its ancestors for i < 0; empty beyond.
    std::string list(int i) const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);

    /// The player opens entry `index` (a subfolder, or an ancestor for a negative index).
    bool playerSelect(int index) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    std::string path_;
    std::vector<std::string> subfolders_;
    std::vector<std::string> ancestors_;  // [0] = path_, [1] = parent, ...
    int listIndex_ = -1;
};

/// A drive list box: the machine's drives (on Linux the root and the mounted volumes).
/// Setting Drive raises Change.
class DriveListBox : public Control {
  public:
    DriveListBox(Form& form, std::string name, int index = -1);

    const std::string& drive() const { return drive_; }
    void setDrive(std::string drive);
    void refresh();
    int listCount() const { return static_cast<int>(drives_.size()); }
    std::string list(int i) const;
    int listIndex() const;

    bool playerSelect(int index) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    std::vector<std::string> drives_;
    std::string drive_;
};

}  // namespace zek::platform
