#include "platform/files/listing_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/files/file_io.h"
#include "platform/files/native_path.h"
#include "platform/text/ansi.h"
#include "platform/text/basic.h"

namespace zek::platform {

namespace {

using detail::FolderNames;

// The listings kept while a scope is open, by the folder's device and inode, so every
// spelling of a folder's path reaches the same listing.
struct Kept {
    int depth = 0;
    std::map<std::pair<dev_t, ino_t>, std::shared_ptr<FolderNames>> folders;
    std::set<std::filesystem::path> toSync;
};

thread_local Kept kept;

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The kept listing of the folder with this status, listed through `listFd` when none is kept
// or the folder changed since.
std::shared_ptr<FolderNames> keptFor(const struct stat& info, int listFd, bool fresh) {
    auto& slot = kept.folders[{info.st_dev, info.st_ino}];
    if (slot && sameTime(slot->modified, info.st_mtim)) {
        return slot;
    }
    auto names = std::make_shared<FolderNames>();
    if (names->list(listFd, fresh) != 0) {
        kept.folders.erase({info.st_dev, info.st_ino});
        return nullptr;
    }
    names->device = info.st_dev;
    names->inode = info.st_ino;
    names->modified = info.st_mtim;
    slot = names;
    return slot;
}

// The kept listing of the folder at the native path, only when one is kept.
FolderNames* keptOnly(const std::filesystem::path& folder, struct stat& info) {
    if (kept.folders.empty() || ::stat(folder.c_str(), &info) != 0) {
        return nullptr;
    }
    const auto it = kept.folders.find({info.st_dev, info.st_ino});
    return it == kept.folders.end() ? nullptr : it->second.get();
}

void syncNow(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

ListingScope::ListingScope() {
    ++kept.depth;
}

ListingScope::~ListingScope() {
    if (--kept.depth == 0) {
        kept.folders.clear();
        for (const std::filesystem::path& folder : kept.toSync) {
            syncNow(folder);
        }
        kept.toSync.clear();
    }
}

namespace detail {

namespace {
thread_local std::uint64_t listings = 0;
}  // namespace

std::uint64_t listingsMade() {
    return listings;
}

namespace {
thread_local ListingRecorder* recorder = nullptr;
}  // namespace

ListingRecorder::ListingRecorder() : outer_(recorder) {
    recorder = this;
}

ListingRecorder::~ListingRecorder() {
    recorder = outer_;
}

void ListingRecorder::note(int folderFd) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(folderFd);
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
    ++listed_[size > 0 ? std::string(target, static_cast<std::size_t>(size)) : link];
    if (outer_ != nullptr) {
        outer_->note(folderFd);
    }
}

std::vector<std::string> ListingRecorder::listedMoreThanOnce() const {
    std::vector<std::string> folders;
    for (const auto& [folder, times] : listed_) {
        if (times > 1) {
            folders.push_back(folder + ": " + std::to_string(times) + " times");
        }
    }
    return folders;
}

// Reads the entries straight from the folder's own descriptor, from its start: no second
// descriptor and no stream of the C library, whose set-up costs more calls than the reading of
// a small folder.
int FolderNames::list(int folderFd, bool fresh) {
    ++listings;
    if (recorder != nullptr) {
        recorder->note(folderFd);
    }
    byUpperName_.clear();
    if (!fresh && ::lseek(folderFd, 0, SEEK_SET) < 0) {
        return errno;
    }
    alignas(dirent64) char buffer[32768];
    while (true) {
        const ssize_t got =
            detail::retryInterrupted([&] { return ::getdents64(folderFd, buffer, sizeof buffer); });
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const std::string_view native(entry->d_name);
            if (native != "." && native != "..") {
                // The native name is the UTF-8 form of the ANSI one, as ansiFromNative reads it.
                add({ansiFromUtf8(native), std::string(native), entry->d_type});
            }
        }
    }
}

std::string FolderNames::upperKey(std::string_view name) {
    return upperAnsi(name);
}

const ListedName* FolderNames::find(std::string_view name) const {
    const auto it = byUpperName_.find(upperKey(name));
    if (it == byUpperName_.end()) {
        return nullptr;
    }
    const ListedName* best = nullptr;
    for (const ListedName& entry : it->second) {
        if (entry.ansi == name) {
            return &entry;
        }
        const int order = best == nullptr ? -1 : compareNoCase(entry.ansi, best->ansi);
        if (order < 0 || (order == 0 && entry.native < best->native)) {
            best = &entry;
        }
    }
    return best;
}

void FolderNames::add(ListedName entry) {
    auto& same = byUpperName_[upperKey(entry.ansi)];
    for (const ListedName& existing : same) {
        if (existing.native == entry.native) {
            return;
        }
    }
    same.push_back(std::move(entry));
}

void FolderNames::erase(std::string_view native) {
    const std::string ansi = ansiFromUtf8(native);
    const auto it = byUpperName_.find(upperKey(ansi));
    if (it == byUpperName_.end()) {
        return;
    }
    std::erase_if(it->second, [native](const ListedName& entry) { return entry.native == native; });
    if (it->second.empty()) {
        byUpperName_.erase(it);
    }
}

bool listingScopeOpen() {
    return kept.depth > 0;
}

// A folder already listed and unchanged costs one look at its status; only a folder to list
// is opened.
std::shared_ptr<FolderNames> keptListing(const std::filesystem::path& folder) {
    if (kept.depth == 0) {
        return nullptr;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return nullptr;
    }
    if (const auto it = kept.folders.find({info.st_dev, info.st_ino});
        it != kept.folders.end() && sameTime(it->second->modified, info.st_mtim)) {
        return it->second;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    // The status of the folder opened, not of the path a moment before: the listing is kept
    // under the identity of the folder it lists.
    std::shared_ptr<FolderNames> names;
    if (::fstat(fd, &info) == 0) {
        names = keptFor(info, fd, true);
    }
    ::close(fd);
    return names;
}

std::shared_ptr<FolderNames> keptListing(int folderFd) {
    struct stat info {};
    if (kept.depth == 0 || ::fstat(folderFd, &info) != 0) {
        return nullptr;
    }
    return keptFor(info, folderFd, false);
}

void listingChanged(FolderNames& names, int folderFd) {
    struct stat info {};
    if (::fstat(folderFd, &info) == 0) {
        names.modified = info.st_mtim;
    }
}

void syncFolderRenames(const std::filesystem::path& folder) {
    if (kept.depth == 0) {
        syncNow(folder);
    } else {
        kept.toSync.insert(folder);
    }
}

void noteCreated(const std::filesystem::path& path) {
    struct stat info {};
    if (FolderNames* names = keptOnly(folderOf(path), info)) {
        const std::filesystem::path name = path.filename();
        names->add({ansiFromNative(name), name.native()});
        names->modified = info.st_mtim;
    }
}

void noteDeleted(const std::filesystem::path& path) {
    struct stat info {};
    if (FolderNames* names = keptOnly(folderOf(path), info)) {
        names->erase(path.filename().native());
        names->modified = info.st_mtim;
    }
}

void noteRenamed(const std::filesystem::path& from, const std::filesystem::path& to) {
    noteDeleted(from);
    noteCreated(to);
}

}  // namespace detail

}  // namespace zek::platform
