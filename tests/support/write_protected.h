#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace zek::test {

/// Write-protects a folder or a file for the holder's life. A folder can then have no entry
/// created, renamed or removed, while its files stay writable. The permissions do it for an
/// ordinary user, the immutable flag for the superuser (who passes every permission); where
/// neither works, locked() is false and the test should be skipped.
class WriteProtected {
  public:
    explicit WriteProtected(std::string path) : path_(std::move(path)) {
        if (::geteuid() != 0) {
            struct stat info {};
            directory_ = ::stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
            locked_ = ::chmod(path_.c_str(), directory_ ? 0555 : 0444) == 0;
            return;
        }
        const int fd = ::open(path_.c_str(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            locked_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;
    ~WriteProtected() {
        if (::geteuid() != 0) {
            ::chmod(path_.c_str(), directory_ ? 0755 : 0644);
            return;
        }
        const int fd = ::open(path_.c_str(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    bool locked() const { return locked_; }

  private:
    std::string path_;
    bool locked_ = false;
    bool directory_ = false;
};

}  // namespace zek::test
