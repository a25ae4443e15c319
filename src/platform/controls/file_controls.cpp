/*
 * Backs three list-like controls with cached views of the file system: the matching files of one
 * folder, a folder with its subfolders and ancestors, and the machine's drives. Listings are read
 * only when a refresh runs, so a change on disk stays unseen until then. Setters store the new
 * state, update what depends on it and raise their event last, so a handler already reads the new
 * values. Access by property name goes through the same setters as direct calls, and so do the
 * player's picks in the folder and drive lists.
 */
#include "platform/controls/file_controls.h"

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::platform {

FileListBox::FileListBox(Form& form, std::string name, int index)
    : ListBox(form, ControlKind::FileListBox, std::move(name), index) {}

// An empty path gives an empty list without touching the disk, which is the state before the first
// setPath.
void FileListBox::refresh() {
    replaceItems(path_.empty() ? std::vector<std::string>{} : listFiles(path_, pattern_));
}

// The folder is tested before anything is stored, so a failed call leaves the old path and listing
// in place. Setting the same path again still re-reads the folder but raises no PathChange.
void FileListBox::setPath(std::string folder) {
    if (!folderExists(folder)) {
        throw RuntimeError(BasicError::PathNotFound, folder);
    }
    // Compared before the move below, which overwrites path_. The comparison is exact, so another
    // spelling of the same folder counts as a change.
    const bool differs = folder != path_;
    path_ = std::move(folder);
    refresh();
    if (differs) {
        raise(onPathChange);
    }
}

void FileListBox::setPattern(std::string pattern) {
    const bool differs = pattern != pattern_;
    pattern_ = std::move(pattern);
    refresh();
    if (differs) {
        raise(onPatternChange);
    }
}

bool FileListBox::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "PATH")
        out = path_;
    else if (name == "PATTERN")
        out = pattern_;
    else if (name == "FILENAME")
        out = fileName();
    else
        return ListBox::getProperty(name, args, out);
    return true;
}

bool FileListBox::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "PATH")
        setPath(v.asText());
    else if (name == "PATTERN")
        setPattern(v.asText());
    else
        return ListBox::setProperty(name, args, v);
    return true;
}

DirListBox::DirListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::DirListBox, std::move(name), index) {
    setBackColor(SystemColour::WindowBackground);
    setForeColor(SystemColour::WindowText);
}

void DirListBox::refresh() {
    subfolders_.clear();
    ancestors_.clear();
    if (!path_.empty()) {
        for (const std::string& folder : listFolders(path_)) {
            subfolders_.push_back(joinPath(path_, folder));
        }
        std::string at = path_;
        // Climbs from the folder to the root: "/a/b" yields "/a/b", "/a", "/". The test on `up`
        // ends the climb whether the root's parent comes back as the root itself or as empty text;
        // without it a root that is its own parent would loop forever.
        while (!at.empty()) {
            ancestors_.push_back(at);
            const std::string up = parentFolder(at);
            if (up == at || up.empty()) {
                break;
            }
            at = up;
        }
    }
    // Assigned directly rather than through setListIndex, so re-reading raises no Click; the old
    // index belonged to the previous listing.
    listIndex_ = -1;
    changed();
}

void DirListBox::setPath(std::string folder) {
    if (!folderExists(folder)) {
        throw RuntimeError(BasicError::PathNotFound, folder);
    }
    if (folder == path_) {
        return;
    }
    path_ = std::move(folder);
    refresh();
    raise(onChange);
}

// Negative indexes map to ancestors by -i - 1, so -1 reads ancestors_[0] and -2 reads
// ancestors_[1]. Either direction gives empty text past its end, which playerSelect relies on to
// refuse a pick.
std::string DirListBox::list(int i) const {
    if (i >= 0) {
        return i < listCount() ? subfolders_[static_cast<std::size_t>(i)] : std::string();
    }
    const auto up = static_cast<std::size_t>(-i - 1);
    return up < ancestors_.size() ? ancestors_[up] : std::string();
}

// Highlights an entry and raises Click, but leaves the path alone; opening a folder takes setPath
// or playerSelect.
void DirListBox::setListIndex(int i) {
    if (i == listIndex_) {
        return;
    }
    listIndex_ = i;
    changed();
    raise(onClick);
}

// Picking -1 names the current path, so it succeeds without raising Change. A listed folder that
// has since vanished raises the PathNotFound error from setPath instead of returning false.
bool DirListBox::playerSelect(int index) {
    const std::string target = list(index);
    if (target.empty()) {
        return false;
    }
    setPath(target);
    return true;
}

bool DirListBox::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "PATH")
        out = path_;
    else if (name == "LISTCOUNT")
        out = listCount();
    else if (name == "LISTINDEX")
        out = listIndex_;
    else if (name == "LIST")
        out = list(argInt(args, 0, "List"));
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool DirListBox::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "PATH")
        setPath(v.asText());
    else if (name == "LISTINDEX")
        setListIndex(static_cast<int>(v.asLong()));
    else
        return Control::setProperty(name, args, v);
    return true;
}

DriveListBox::DriveListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::DriveListBox, std::move(name), index) {
    setBackColor(SystemColour::WindowBackground);
    setForeColor(SystemColour::WindowText);
    // Must run before the first drive is taken as the initial choice. That choice is stored
    // directly, so no Change is raised, and drive_ stays empty when no drives are found.
    refresh();
    if (!drives_.empty()) {
        drive_ = drives_.front();
    }
}

// Replaces only the list; drive_ keeps its value even if that drive is gone.
void DriveListBox::refresh() {
    drives_ = listDrives();
    changed();
}

void DriveListBox::setDrive(std::string drive) {
    if (drive == drive_) {
        return;
    }
    drive_ = std::move(drive);
    changed();
    raise(onChange);
}

std::string DriveListBox::list(int i) const {
    if (i < 0 || i >= listCount()) {
        return {};
    }
    return drives_[static_cast<std::size_t>(i)];
}

// Searched on each call instead of stored, so it follows both refresh and setDrive. The result is
// -1 when drive_ matches no entry exactly.
int DriveListBox::listIndex() const {
    for (int i = 0; i < listCount(); ++i) {
        if (drives_[static_cast<std::size_t>(i)] == drive_) {
            return i;
        }
    }
    return -1;
}

bool DriveListBox::playerSelect(int index) {
    if (index < 0 || index >= listCount()) {
        return false;
    }
    setDrive(drives_[static_cast<std::size_t>(index)]);
    return true;
}

bool DriveListBox::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "DRIVE")
        out = drive_;
    else if (name == "LISTCOUNT")
        out = listCount();
    else if (name == "LISTINDEX")
        out = listIndex();
    else if (name == "LIST")
        out = list(argInt(args, 0, "List"));
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool DriveListBox::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "DRIVE")
        setDrive(v.asText());
    else
        return Control::setProperty(name, args, v);
    return true;
}

}  // namespace zek::platform
