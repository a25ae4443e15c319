/*
 * Guards a set of game files in eawDir while they are rewritten, so that an interrupted change can
 * be undone. beginKeptCopies writes a work record to zekDir and then copies each existing file to
 * a hidden name; it must run before the first game file is written, and endKeptCopies after the
 * last. recoverKeptCopies, meant for the next start, reads the record's step to choose between
 * putting the old files back and merely deleting leftover copies.
 */
#include "platform/files/kept_copies.h"

#include <optional>

#include "platform/files/file_io.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/work_record.h"
#include "platform/text/basic.h"

namespace zek::platform {

namespace {

constexpr std::string_view kKeptCopies = "kept copies";
// At step 0 the game files may be half written, so recovery undoes them; from this step on they
// are complete and only their copies remain to be deleted.
constexpr int kWritten = 1;

struct KeptFile {
    std::string name;
    std::string kept;  ///< "" when the file was not there
};

// "1" and the kept name when the file was there, else "0"; ":" and the file's name.
std::string keptValue(const KeptFile& file) {
    return (file.kept.empty() ? "0" : "1" + file.kept) + ":" + file.name;
}

// Reverses keptValue: "0:a.dat" gives the name "a.dat" with no copy, and
// "1.zek-0123456789ab.kept:a.dat" gives both names. As the first character must be 0 or 1, the
// colon stands at index 1 or later and colon - 1 cannot wrap.
std::optional<KeptFile> readKept(std::string_view value) {
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || value.empty() || (value[0] != '0' && value[0] != '1')) {
        return std::nullopt;
    }
    KeptFile file{std::string(value.substr(colon + 1)), std::string(value.substr(1, colon - 1))};
    // The flag must agree with the kept name, and that name must have the form beginKeptCopies
    // gives it, since recovery moves or deletes the file it names.
    if (!isPlainName(file.name) || (value[0] == '0') != file.kept.empty() ||
        (!file.kept.empty() && (!isPlainName(file.kept) || !file.kept.starts_with(".zek-") ||
                                !file.kept.ends_with(".kept")))) {
        return std::nullopt;
    }
    return file;
}

// One unusable value voids the whole record, so that recovery does not act on part of the list.
std::optional<std::vector<KeptFile>> readRecord(const WorkRecord& record) {
    std::vector<KeptFile> files;
    for (const std::string& value : record.values) {
        auto file = readKept(value);
        if (!file) {
            return std::nullopt;
        }
        files.push_back(std::move(*file));
    }
    return files;
}

// Copies that are missing are passed over, so this also serves when only some were made or some
// are already deleted.
void dropCopies(const std::vector<KeptFile>& files, std::string_view eawDir) {
    for (const KeptFile& file : files) {
        const std::string kept = joinPath(eawDir, file.kept);
        if (!file.kept.empty() && fileExists(kept)) {
            (void)deleteFile(kept);
        }
    }
}

}  // namespace

Status beginKeptCopies(std::string_view zekDir, std::string_view eawDir, const std::string& what,
                       const std::vector<std::string>& names) {
    WorkRecord record{std::string(kKeptCopies), what, {}, 0};
    std::vector<KeptFile> files;
    for (const std::string& name : names) {
        bool seen = false;
        for (const KeptFile& file : files) {
            seen = seen || equalsNoCase(file.name, name);
        }
        // Names differing only in letter case are one file here: "A.dat" and "a.dat" get a single
        // copy and a single value in the record.
        if (seen) {
            continue;
        }
        KeptFile file{name, ""};
        if (fileExists(joinPath(eawDir, name))) {
            file.kept = detail::temporaryName();
            // The last four characters of the temporary name give way to ".kept", the ending
            // readKept insists on when the record is read back.
            file.kept.replace(file.kept.size() - 4, 4, ".kept");
        }
        files.push_back(file);
        record.values.push_back(keptValue(file));
    }
    // Policy: the record names every copy before the first is made, so that a crash while
    // they are made leaves none that nothing removes. Until the first game file is written
    // the copies equal their files, and the next start's putting back changes nothing.
    if (auto begun = beginWork(zekDir, record, kKeptCopiesRecordName); !begun) {
        return begun;
    }
    for (const KeptFile& file : files) {
        if (file.kept.empty()) {
            continue;
        }
        if (auto kept = copyFile(joinPath(eawDir, file.name), joinPath(eawDir, file.kept)); !kept) {
            // The copies go before the record does, so a crash in between still leaves a record
            // that names them.
            dropCopies(files, eawDir);
            (void)endWork(zekDir, kKeptCopiesRecordName);
            return kept;
        }
        workStepBoundary();
    }
    return {};
}

// The step is marked before any copy is deleted. Otherwise a crash partway through the deletions
// would make recovery put back just the files whose copies were left, mixing old and new.
void endKeptCopies(std::string_view zekDir, std::string_view eawDir) {
    auto found = readWork(zekDir, kKeptCopiesRecordName);
    if (!found || !*found) {
        return;
    }
    (void)markWorkStep(zekDir, kWritten, kKeptCopiesRecordName);
    if (auto files = readRecord(**found)) {
        dropCopies(*files, eawDir);
    }
    (void)endWork(zekDir, kKeptCopiesRecordName);
}

std::string recoverKeptCopies(std::string_view zekDir, std::string_view eawDir) {
    auto found = readWork(zekDir, kKeptCopiesRecordName);
    if (!found) {
        const std::string why = found.error().describe();
        (void)endWork(zekDir, kKeptCopiesRecordName);
        return why + "\r\nIt was removed; please check the game files by hand.";
    }
    // A successful read with nothing in it means no work was under way, unlike the failed read
    // handled above.
    if (!*found) {
        return {};
    }
    std::string what = (*found)->what;
    if (!what.empty() && what[0] >= 'a' && what[0] <= 'z') {
        what[0] = static_cast<char>(what[0] - 'a' + 'A');
    }
    const auto files = readRecord(**found);
    if ((*found)->kind != kKeptCopies || !files) {
        (void)endWork(zekDir, kKeptCopiesRecordName);
        return what +
               " was interrupted. Its record cannot be used; please check the game "
               "files by hand.";
    }
    if ((*found)->step >= kWritten) {
        dropCopies(*files, eawDir);
        (void)endWork(zekDir, kKeptCopiesRecordName);
        return {};  // it was whole; only its copies were left
    }
    for (auto it = files->rbegin(); it != files->rend(); ++it) {
        const std::string path = joinPath(eawDir, it->name);
        const std::string kept = it->kept.empty() ? std::string() : joinPath(eawDir, it->kept);
        // A default Status is a success, so an entry that needs nothing done counts as put back.
        Status put;
        // A recorded copy that is absent was either not yet made or already moved back by an
        // earlier recovery; the game file is then left alone.
        if (!kept.empty() && fileExists(kept)) {
            put = moveFile(kept, path);
        } else if (kept.empty() && fileExists(path)) {
            // The file did not exist when the work began, so one found now came later and is
            // removed.
            put = deleteFile(path);
        }
        if (!put) {
            // Returning without ending the record lets the next start repeat the loop, which
            // passes over the files already put back.
            return what + " was interrupted. Its files could not all be put back yet: " +
                   put.error().describe() + "\r\nThe selector tries again at its next start.";
        }
    }
    (void)endWork(zekDir, kKeptCopiesRecordName);
    return what + " was interrupted; it was undone, and the game files are as before.";
}

}  // namespace zek::platform
