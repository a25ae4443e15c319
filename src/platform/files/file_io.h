#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/result.h"

// Low-level file access for the file helpers: descriptors that close themselves, whole reads
// and writes that survive interrupted calls, and the atomic replacement of a file.
namespace zek::platform::detail {

/// An open file descriptor, closed when the holder goes away.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset();
    /// Closes the file and returns 0, or the error number of a failed close.
    int close();

  private:
    int fd_ = -1;
};

/// Runs a system call again for as long as a signal interrupts it (-1 with EINTR); returns what
/// the last call gave, with `errno` as it left it.
template <typename Call>
auto retryInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// Writes every byte at the current position; returns 0 or the error number.
int writeAll(int fd, std::string_view bytes);
/// Writes every byte at the offset; returns 0 or the error number.
int writeAllAt(int fd, std::string_view bytes, std::uint64_t offset);
/// Reads `length` bytes from the offset into `out` (appended); returns 0 or the error number,
/// EIO when the file ends first.
int readExactAt(int fd, std::string& out, std::size_t length, std::uint64_t offset);
/// Reads from the current position to the end into `out` (appended); returns 0 or the errno.
int readToEnd(int fd, std::string& out);

/// Copies everything from the source's current position into the target, then gives the target
/// the modification time `modified`; the cause when it fails.
Status copyContent(int source, int target, const timespec& modified);

/// True when the file carries no write permission for anyone: the read-only attribute as
/// Windows (and Wine) sees it.
bool isReadOnly(const struct stat& info);

/// A file about to be written, replaced or patched, as found on disk.
struct WriteTarget {
    std::filesystem::path native;  ///< resolved case-blind; a symbolic link is followed
    bool exists = false;
    struct stat info {};  ///< valid when it exists
};

/// Finds the file `ansiPath` names for writing. Succeeds when it may be written (an existing
/// ordinary file that is not read-only, or a new name in an existing folder), else gives the
/// cause.
Status findWriteTarget(std::string_view ansiPath, WriteTarget& target);

/// Fills a new file through its descriptor; the cause when it fails.
using Filler = std::function<Status(int fd)>;

/// A fresh name for a temporary file: hidden, listed by no file list, used by no file of the
/// program, and recognised by isTemporaryName.
std::string temporaryName();

/// True for the name of a temporary file that replaceFile writes before it renames it over its
/// target (".zek-" with 12 hexadecimal digits and ".tmp"). One found later was left by a write
/// that never finished.
bool isTemporaryName(std::string_view name);

/// Replaces (or creates) the file at `target` so that a crash leaves the old or the new content,
/// never a part: `fill` writes a temporary file in the same folder, which is flushed to disk and
/// renamed over the target. The new file keeps the old one's permissions, or takes `newMode`
/// (when not 0) for a file that did not exist. The temporary file has no name until it is
/// complete where the system allows that. When the folder refuses a new file but the target is
/// writable, the target is rewritten in place and flushed instead. On failure the temporary
/// file is removed, the target is untouched (unless rewritten in place), and the cause is
/// returned.
Status replaceFile(const std::filesystem::path& target, const Filler& fill, mode_t newMode = 0);

}  // namespace zek::platform::detail
