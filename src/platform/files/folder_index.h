#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_io.h"
#include "platform/files/listing_cache.h"
#include "platform/result.h"

namespace zek::platform {

// Bulk work in one folder: the folder is listed once and its names are then found case-blind
// from that listing, so copying or deleting many files costs one listing, not one per file.
// While a ListingScope is open the index shares the scope's listing of the folder, so the
// folders of one operation are listed once however many indexes it opens.
// Copies go through the kernel (a reflink where the file system has one, else
// copy_file_range, else plain reads and writes). Errors name the file and say why, as the
// other file helpers do.

/// The entries of one folder, listed once, found by name case-blind, with the copies and
/// deletions made through it kept in the index.
class FolderIndex {
  public:
    /// Lists the folder (found case-blind). An error when it is missing or cannot be read.
    static Result<FolderIndex> open(std::string_view folder);

    FolderIndex(FolderIndex&&) = default;
    FolderIndex& operator=(FolderIndex&&) = default;

    /// The folder's full path as spelt on disk.
    const std::string& path() const { return path_; }

    /// The name on disk of the entry (file or folder, hidden ones included) equal to `name`
    /// case-blind: the exact spelling when it exists, else the first in the case-blind order.
    std::optional<std::string> find(std::string_view name) const;

    /// The full path of `name` in the folder, spelt as the existing entry is, else as given.
    std::string pathOf(std::string_view name) const;

    /// Copies the file at `source` (a full path, found case-blind) into the folder as `name`.
    /// An existing ordinary file of that name in any spelling is replaced and keeps its
    /// spelling; a failed copy leaves it as it was, and a new file that could not be filled is
    /// removed again. The copy is writable and keeps the source's modification time. Refused
    /// when the name is a folder or a read-only file. Copying a file onto itself changes nothing.
    Status copyIn(std::string_view source, std::string_view name);

    /// As copyIn, but a file the copy replaces is not lost: it stays in the folder under a
    /// hidden name (".zek-" and twelve hexadecimal digits and ".kept", which no sweep of
    /// temporary files removes), given in `kept`, until restoreKept puts it back or dropKept
    /// deletes it. `kept` is "" when no file was replaced. The name of the file never goes
    /// missing: the kept name is a second link to the old file where the file system allows it.
    Status copyInKeeping(std::string_view source, std::string_view name, std::string& kept);

    /// As copyInKeeping, with the hidden name chosen beforehand (".zek-", twelve hexadecimal
    /// digits, ".kept"), so that a record written before the copy names it. `kept` becomes ""
    /// when no file was replaced.
    Status copyInKeepingAs(std::string_view source, std::string_view name, std::string& kept);

    /// Puts the file kept by copyInKeeping back as `name`, over the copy, byte for byte.
    Status restoreKept(std::string_view kept, std::string_view name);

    /// Deletes a file kept by copyInKeeping, once the work that replaced it is done.
    Status dropKept(std::string_view kept);

    /// Deletes the ordinary file `name` (any spelling). False when the folder holds no file of
    /// that name; an error when it cannot be deleted (read-only, in use, a folder).
    Result<bool> remove(std::string_view name);

  private:
    FolderIndex() = default;
    Status copyFile(std::string_view source, std::string_view name, std::string* kept);

    std::string path_;
    detail::FileHandle folder_;
    std::shared_ptr<detail::FolderNames> names_;
};

}  // namespace zek::platform
