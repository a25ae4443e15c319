#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace zek::platform {

// The one place where the program reads, writes and rearranges files. Paths are ANSI strings
// with '\' or '/' between components and are found case-blind (see resolvePath), so every
// spelling of a name reaches the same file and no file is ever created twice in two spellings.
// A file without any write permission is read-only, as Windows sees it: it cannot be written,
// patched, replaced or deleted until clearAttributes makes it writable. Errors name the file
// and say why ("the disk is full", "access is denied").

/// True when a file (not a folder) exists at the path, hidden and system files included.
bool fileExists(std::string_view path);
/// True when a folder (not a file) exists at the path, hidden folders included.
bool folderExists(std::string_view path);

/// What tells one version of a file from the next without reading it: its size and its
/// modification time. Two stamps that compare equal are, as far as anyone can tell without
/// reading, the same content.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
/// The stamp of the file (not a folder) at the path; nothing when there is no such file.
std::optional<FileStamp> fileStamp(std::string_view path);

/// The size limit of files read without a limit of their own: no data file of the game or the
/// collection that the program reads comes near it.
inline constexpr std::uint64_t kReadLimit = 64ull << 20;
/// The size limit of the text files (eaw.ini and its template, KC, Music.ini, Skins.ini,
/// zek.ini, links.txt, LastZEKDir, ...): they hold a few kilobytes; a megabyte leaves room for
/// any file edited by hand.
inline constexpr std::uint64_t kTextFileLimit = 1ull << 20;

/// The whole content of the file. Only an ordinary file of at most `limit` bytes is read; a
/// pipe, a device or a larger file is refused at once with the reason.
Result<std::string> readFile(std::string_view path, std::uint64_t limit = kReadLimit);
/// Exactly `length` bytes from the offset (counted from 0) of an ordinary file; an error when
/// the file is shorter.
Result<std::string> readFileRange(std::string_view path, std::uint64_t offset, std::size_t length);

/// Replaces the file's content with `bytes`, or creates the file: a temporary file in the same
/// folder is written, flushed to disk and renamed over the target, so a crash leaves the old or
/// the new file, never a part. On failure the old file is untouched and no temporary file stays.
Status writeFileAtomically(std::string_view path, std::string_view bytes);

/// Whether a patch may lie past the end of the file.
enum class Growth {
    Refuse,  ///< the file must exist and hold every byte patched
    Allow,   ///< the file is created when missing and extended, gaps filled with zero bytes
};

/// Writes `bytes` at the offset of the file in place; bytes not written keep their values and
/// the file is never shortened. With Growth::Refuse a missing file or a patch reaching past
/// the end is refused and nothing is written.
Status patchFile(std::string_view path, std::uint64_t offset, std::string_view bytes,
                 Growth growth = Growth::Refuse);

/// Copies the file to `target`, replacing an existing file of that name in any spelling
/// atomically (as writeFileAtomically does); the copy keeps the source's modification time.
/// Copying a file onto itself changes nothing.
Status copyFile(std::string_view source, std::string_view target);

/// Deletes the file; an error when it is missing, a folder or read-only.
Status deleteFile(std::string_view path);

/// Moves the file to `target` (another folder or name), replacing an existing file of that
/// name in any spelling; across disks it is copied and the original deleted.
Status moveFile(std::string_view from, std::string_view to);

/// Renames a file or folder. Refused when `to` exists, unless it is the same entry spelt in
/// another letter case (the name then takes the new spelling).
Status renamePath(std::string_view from, std::string_view to);

/// Creates the folder and any missing parents; succeeds when the folder already exists.
Status createFolder(std::string_view path);

/// Makes the file or folder writable: adds the owner's write permission on Linux; clears the
/// read-only, hidden and system attributes on Windows.
Status clearAttributes(std::string_view path);

/// Makes the file or folder read-only as Windows sees it: removes every write permission on
/// Linux; sets the read-only attribute on Windows.
Status makeReadOnly(std::string_view path);

/// Copies every file and subfolder of the folder `source` into the existing folder
/// `destination`, as the scripting object's CopyFolder does: a file of the same name there
/// (in any spelling) is replaced, missing subfolders are created, subfolders that exist (in
/// any spelling) are merged in the same way, and the destination's other entries stay.
/// Copies keep their modification times; hidden files are copied too. Stops at the first
/// failure, with an error naming the file or folder; what was copied before it stays.
Status copyFolderInto(std::string_view source, std::string_view destination);

}  // namespace zek::platform
