#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zek::platform {

/// While one lives on this thread, the case-blind lookups of names (every path the file
/// helpers reach, the bulk copies of FolderIndex) list each folder once and reuse that
/// listing, instead of listing the folder again for every name that is not spelt as on
/// disk (a missing file included). The file helpers keep the listing in step with the
/// entries they create, delete and rename; a folder that changed in any other way (its
/// modification time moved) is listed again. One is open for every event of the program:
/// an operation such as a load lists the game folder once, not once per file.
///
/// The scope also gathers the flushes of the folders whose entries a replaced file renamed
/// (writeFileAtomically and its kin): each file is still flushed before its rename, so it is
/// whole, old or new, whenever the program stops; the rename itself is made durable once per
/// folder when the outermost scope closes, not once per file written inside it.
class ListingScope {
  public:
    ListingScope();
    ~ListingScope();
    ListingScope(const ListingScope&) = delete;
    ListingScope& operator=(const ListingScope&) = delete;
};

}  // namespace zek::platform

namespace zek::platform::detail {

/// One entry of a listed folder.
struct ListedName {
    std::string ansi;        ///< ANSI spelling on disk
    std::string native;      ///< the system's own bytes of the name
    unsigned char type = 0;  ///< the listing's DT_ type of the entry; 0 (DT_UNKNOWN) when not known
};

/// The entries of one folder, found by name case-blind.
class FolderNames {
  public:
    /// Lists the open folder from its start (the descriptor's position moves; it must be open
    /// for reading, not a mere path). `fresh`: the descriptor was just opened and is at its
    /// start already. 0 or the error number.
    int list(int folderFd, bool fresh = false);

    /// The entry equal to `name` case-blind: the exact spelling when it exists, else the first
    /// in the case-blind order (ties, names the system stores in other bytes, by those bytes).
    const ListedName* find(std::string_view name) const;

    /// Calls `visit` with every entry, in no particular order.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (const auto& [upper, same] : byUpperName_) {
            for (const ListedName& entry : same) {
                visit(entry);
            }
        }
    }
    /// Calls `visit` with every entry equal to `name` case-blind.
    template <typename Visit>
    void forEachNamed(std::string_view name, Visit&& visit) const {
        if (const auto it = byUpperName_.find(upperKey(name)); it != byUpperName_.end()) {
            for (const ListedName& entry : it->second) {
                visit(entry);
            }
        }
    }

    void add(ListedName entry);
    /// Forgets the entry of exactly this native name.
    void erase(std::string_view native);

    /// The folder's identity and modification time when it was listed or last changed by the
    /// file helpers.
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};

  private:
    static std::string upperKey(std::string_view name);

    std::unordered_map<std::string, std::vector<ListedName>> byUpperName_;
};

/// How many times a folder was listed into a FolderNames on this thread so far (for tests that
/// hold an operation to one listing of each folder).
std::uint64_t listingsMade();

/// For tests: while one is open on this thread, every listing into a FolderNames (every
/// listing the file helpers make while a ListingScope is open) notes which folder it read, so
/// a test can hold each operation to one listing of each folder.
class ListingRecorder {
  public:
    ListingRecorder();
    ~ListingRecorder();
    ListingRecorder(const ListingRecorder&) = delete;
    ListingRecorder& operator=(const ListingRecorder&) = delete;

    /// Each folder listed since it opened (or since `clear`), by its path, with how many times.
    const std::map<std::string, int>& listed() const { return listed_; }
    /// The folders listed more than once, each with its count ("path: 2 times").
    std::vector<std::string> listedMoreThanOnce() const;
    void clear() { listed_.clear(); }

    /// Called by the listing.
    void note(int folderFd);

  private:
    std::map<std::string, int> listed_;
    ListingRecorder* outer_ = nullptr;
};

/// True while a ListingScope is open on this thread.
bool listingScopeOpen();

/// With a scope open: the folder's kept listing, listed now when none is kept or the folder
/// changed since; null without a scope or when the folder cannot be listed.
std::shared_ptr<FolderNames> keptListing(const std::filesystem::path& folder);
std::shared_ptr<FolderNames> keptListing(int folderFd);

/// The file helpers changed the listing of the open folder themselves: its time is brought up
/// to date so that the change does not make it listed again.
void listingChanged(FolderNames& names, int folderFd);

/// Makes the renames in the folder durable: at once without a scope, else when the outermost
/// scope closes.
void syncFolderRenames(const std::filesystem::path& folder);

/// The file helpers created, deleted or renamed the entry at the native path: a kept listing
/// of its folder takes the change.
void noteCreated(const std::filesystem::path& path);
void noteDeleted(const std::filesystem::path& path);
void noteRenamed(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zek::platform::detail
