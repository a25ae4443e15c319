/*
 * Carries out the page's work on disk: applying an LDR file to eaw.exe, taking it off, and keeping
 * the saved list in step. Apply and take-off read all their files and build the new program in
 * memory, then share recordedExeChange for the writes. The caller owns the list and passes it by
 * reference; options decide whether it is saved at all. Forgetting everything compares eaw.exe
 * with the pristine copy in the ZEK folder first, and plans entry by entry only when they differ.
 */
#include "campaign/ldr_page_files.h"

#include "campaign/ldr_page_record.h"
#include "campaign/ldr_patching.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::campaign {

namespace {

constexpr std::string_view kProgram = "eaw.exe";

// A matching prefix is not enough; a separator must follow it. With folder /zek, the path /zek/a
// is inside but /zekold/a is not, as its character at index 4 is "o". The folder itself is not
// inside. The last test serves a folder that already ends in a separator.
bool isInside(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.size() <= folder.size() + 1 ||
        path.compare(0, folder.size(), folder) != 0) {
        return false;
    }
    return path[folder.size()] == platform::pathSeparator() ||
           folder.back() == platform::pathSeparator();
}

// Looks at whole steps between slashes of either kind: a\..\b has the step ".." but a..b does not.
// The loop runs while begin equals the size as well, so that an empty last step ends it cleanly.
bool hasParentStep(std::string_view path) {
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find_first_of("\\/", begin);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(begin, end - begin) == "..") {
            return true;
        }
        begin = end + 1;
    }
    return false;
}

}  // namespace

std::string LdrPageFolders::exePath() const {
    return platform::joinPath(eawDir, kProgram);
}

std::string LdrPageFolders::pristinePath() const {
    return platform::joinPath(zekDir, kProgram);
}

std::string LdrPageFolders::hexDumpFolder() const {
    return platform::joinPath(eawDir, kHexDumpFolder);
}

std::string LdrPageFolders::appliedListPath() const {
    return platform::joinPath(eawDir, kAppliedListFile);
}

// A plain name belongs to the page's folder, and any other entry must lie in the ZEK folder. The
// parent step is looked for in the entry as written, before it is resolved. Both paths are
// resolved ahead of the comparison, because isInside compares plain text.
std::optional<std::string> LdrPageFolders::entryPath(std::string_view entry) const {
    if (platform::isPlainName(entry)) {
        return platform::joinPath(hexDumpFolder(), entry);
    }
    if (hasParentStep(entry)) {
        return std::nullopt;
    }
    const std::string resolved = platform::resolvePath(entry);
    if (!isInside(resolved, platform::resolvePath(zekDir))) {
        return std::nullopt;
    }
    return resolved;
}

platform::Result<AppliedLdrList> startLdrPage(const LdrPageFolders& folders,
                                              const LdrPageOptions& options) {
    if (options.createsFolder && !platform::folderExists(folders.hexDumpFolder())) {
        if (auto created = platform::createFolder(folders.hexDumpFolder()); !created) {
            return created.error();
        }
    }
    // Comes after the folder step, since an edition that saves no list may still create the
    // folder. Its list starts empty each time.
    if (!options.savesList) {
        return AppliedLdrList{};
    }
    const std::string listPath = folders.appliedListPath();
    if (!platform::fileExists(listPath)) {
        if (auto created = platform::writeFileAtomically(listPath, ""); !created) {
            return created.error();
        }
        return AppliedLdrList{};
    }
    auto bytes = platform::readFile(listPath, platform::kTextFileLimit);
    if (!bytes) {
        return bytes.error();
    }
    return AppliedLdrList::fromFileText(*bytes);
}

platform::Status saveAppliedList(const LdrPageFolders& folders, const AppliedLdrList& list,
                                 const LdrPageOptions& options) {
    // Succeeds without writing when the edition keeps no file, so callers need not ask first.
    if (!options.savesList) {
        return {};
    }
    return platform::writeFileAtomically(folders.appliedListPath(), list.fileText());
}

namespace {

// Writes eaw.exe with an LDR file applied or taken off, and the list that says so.
// Policy: the list must be writable before eaw.exe changes, so that a patch no list names is
// never left behind (Reset All would never take it off); a work record in the ZEK folder spans
// the two writes, so that a crash between them is finished at the next start; a list that
// cannot be saved after all puts eaw.exe back as it was.
platform::Status recordedExeChange(const LdrPageFolders& folders, bool applying,
                                   std::string_view ldrPath, std::string_view entry,
                                   AppliedLdrList& list, const LdrPageOptions& options,
                                   const std::string& before, const std::string& after) {
    // Saving the list unchanged is the trial of whether it can be written.
    if (auto writable = saveAppliedList(folders, list, options); !writable) {
        return writable.error();
    }
    if (auto begun = beginLdrPageWork(folders, applying, entry, ldrPath, list); !begun) {
        return begun;
    }
    // A failed write of eaw.exe leaves nothing to finish, so the work record is ended before the
    // error is returned.
    if (auto written = platform::writeFileAtomically(folders.exePath(), after); !written) {
        (void)endLdrPageWork(folders);
        return written.error();
    }
    markLdrExeWritten(folders);
    // The change is made on a copy, so that the caller's list still matches eaw.exe if the save
    // fails and the program is put back.
    AppliedLdrList updated = list;
    if (applying) {
        updated.add(entry, options.noDuplicates);
    } else {
        updated.removeLast(entry);
    }
    if (auto saved = saveAppliedList(folders, updated, options); !saved) {
        // The record is ended only when the old program is back; otherwise it stays for the next
        // start to deal with.
        if (platform::writeFileAtomically(folders.exePath(), before)) {
            (void)endLdrPageWork(folders);
        }
        return saved.error();
    }
    list = std::move(updated);
    // By now eaw.exe and the list have both changed, so an error from this step does not mean that
    // nothing happened.
    return endLdrPageWork(folders);
}

}  // namespace

platform::Status applyLdrFile(const LdrPageFolders& folders, std::string_view ldrPath,
                              std::string_view entry, AppliedLdrList& list,
                              const LdrPageOptions& options) {
    auto ldr = platform::readFile(ldrPath);
    if (!ldr) {
        return ldr.error();
    }
    auto exe = platform::readFile(folders.exePath());
    if (!exe) {
        return exe.error();
    }
    // Copied before the bytes are moved into the patching call, because recordedExeChange needs
    // the old program to put back.
    const std::string before = *exe;
    auto patched = withLdrApplied(*ldr, std::move(*exe), ldrPath);
    if (!patched) {
        return patched.error();
    }
    return recordedExeChange(folders, true, ldrPath, entry, list, options, before, *patched);
}

platform::Status takeOffLdrFile(const LdrPageFolders& folders, std::string_view ldrPath,
                                std::string_view entry, AppliedLdrList& list,
                                const LdrPageOptions& options) {
    auto ldr = platform::readFile(ldrPath);
    if (!ldr) {
        return ldr.error();
    }
    auto exe = platform::readFile(folders.exePath());
    if (!exe) {
        return exe.error();
    }
    // Taking off needs the pristine copy as well; if it cannot be read, nothing is written.
    auto pristine = platform::readFile(folders.pristinePath());
    if (!pristine) {
        return pristine.error();
    }
    const std::string before = *exe;
    auto restored = withLdrTakenOff(*ldr, std::move(*exe), *pristine, ldrPath);
    if (!restored) {
        return restored.error();
    }
    return recordedExeChange(folders, false, ldrPath, entry, list, options, before, *restored);
}

// With an empty list or no eaw.exe the list is just cleared and saved. The returned problems
// explain what went wrong with single entries and still count as success; an error means a file
// could not be read or written.
platform::Result<std::vector<std::string>> forgetAllApplied(const LdrPageFolders& folders,
                                                            AppliedLdrList& list,
                                                            const LdrPageOptions& options) {
    std::vector<std::string> problems;
    if (!list.empty() && platform::fileExists(folders.exePath())) {
        auto exe = platform::readFile(folders.exePath());
        if (!exe) {
            return exe.error();
        }
        auto pristine = platform::readFile(folders.pristinePath());
        if (!pristine) {
            return pristine.error();
        }
        // The pristine program copied back whole (an E unload, the original eaw.exe restored)
        // holds no patch: every entry goes, even one whose file has gone too.
        if (*exe == *pristine) {
            list.clear();
            if (auto saved = saveAppliedList(folders, list, options); !saved) {
                return saved.error();
            }
            return problems;
        }
        std::vector<AppliedLdrSource> sources;
        for (const std::string& entry : list.entries()) {
            const std::optional<std::string> path = folders.entryPath(entry);
            if (!path) {
                // An entry without a usable path is passed on as a failed source rather than
                // dropped, so the plan sees one source for each entry, in list order. A file that
                // cannot be read is handed over the same way.
                sources.push_back(
                    {entry, platform::fail("it names no file of ZEKHexDumps or the ZEK folder.")});
                continue;
            }
            sources.push_back({entry, platform::readFile(*path)});
        }
        ForgetPlan plan = planForgetAll(sources, std::move(*exe), *pristine);
        // eaw.exe is written before the list is replaced, so a failed write leaves the list naming
        // all it named before.
        if (auto written = platform::writeFileAtomically(folders.exePath(), plan.exe); !written) {
            return written.error();
        }
        list = std::move(plan.kept);
        problems = std::move(plan.problems);
    } else {
        list.clear();
    }
    if (auto saved = saveAppliedList(folders, list, options); !saved) {
        return saved.error();
    }
    return problems;
}

// Neither reads nor writes eaw.exe, so the caller must have restored it already. The list in
// memory is cleared even when the save fails.
platform::Status forgetAfterExeRestored(const LdrPageFolders& folders, AppliedLdrList& list,
                                        const LdrPageOptions& options) {
    list.clear();
    return saveAppliedList(folders, list, options);
}

}  // namespace zek::campaign
