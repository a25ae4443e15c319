/*
 * Moves a save between folders so that a clash of names loses neither file. moveKeepingBoth reads
 * the original, renames a different file out of the way to the name keptBothName finds, copies,
 * compares the copy with the bytes first read, and deletes the original last. Each such rename
 * goes into the caller's list, which describeKeptBoth turns into the player's message.
 */
#include "platform/files/keep_both.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::platform {

std::string keptBothName(std::string_view folder, std::string_view name) {
    // A folder counts as taking a name too: for "a.sve", with "a.sve (kept 2)" a folder and
    // nothing at 3, the result is "a.sve (kept 3)".
    for (int n = 2;; ++n) {
        std::string candidate = std::string(name) + " (kept " + std::to_string(n) + ")";
        const std::string path = joinPath(folder, candidate);
        if (!fileExists(path) && !folderExists(path)) {
            return candidate;
        }
    }
}

Status moveKeepingBoth(std::string_view source, std::string_view target, std::string_view name,
                       std::vector<KeptBoth>& kept) {
    const std::string from = joinPath(source, name);
    const std::string to = joinPath(target, name);
    auto original = readFile(from);
    if (!original) {
        return original.error();
    }
    if (fileExists(to)) {
        // A file there that cannot be read counts as different, so it is renamed and not taken for
        // a finished copy.
        if (auto there = readFile(to); there && *there == *original) {
            return deleteFile(from);
        }
        // Policy: the file there is kept under a name of its own before anything else moves,
        // so that a crash at any point leaves every file under some name.
        const std::string keptName = keptBothName(target, name);
        if (Status renamed = renamePath(to, joinPath(target, keptName)); !renamed) {
            return renamed.error().withConsequence(" It stays in " + std::string(source) + ".");
        }
        // Noted before the copy is tried, because the rename stands even if the copy then fails.
        kept.push_back({std::string(target), std::string(name), keptName});
    } else if (folderExists(to)) {
        return fail("Could not move " + from + " to " + to +
                    ": a folder of that name is there. It stays in " + std::string(source) + ".");
    }
    if (Status copied = copyFile(from, to); !copied) {
        return copied;
    }
    auto copy = readFile(to);
    if (!copy || *copy != *original) {
        return fail("Could not keep the save " + std::string(name) + " in " + std::string(target) +
                    ": the copy does not read back equal to it. It stays in " +
                    std::string(source) + ".");
    }
    return deleteFile(from);
}

std::string describeKeptBoth(const std::vector<KeptBoth>& kept) {
    if (kept.empty()) {
        return {};
    }
    std::string text =
        "A save met another save of the same name where it went. Both are kept: the one that "
        "was there has a new name.";
    for (const KeptBoth& file : kept) {
        text += "\r\n" + joinPath(file.folder, file.name) + " -> " + file.keptName;
    }
    return text;
}

}  // namespace zek::platform
