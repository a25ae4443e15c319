/*
 * Brackets a change to eaw.exe and the applied list with a work record in the ZEK folder, and
 * settles a record that is still there at a later start. The calls run begin, mark, end, and
 * recovery reads back what begin stored: entry, LDR path and count, in that order. Begin needs the
 * list as it stood before the change, because recovery compares that count with the saved list.
 */
#include "campaign/ldr_page_record.h"

#include <algorithm>
#include <vector>

#include "folders/ldr_file.h"
#include "platform/files/file_ops.h"
#include "platform/files/work_record.h"

namespace zek::campaign {

namespace {

constexpr std::string_view kApply = "LDR apply";
constexpr std::string_view kTakeOff = "LDR take-off";
constexpr int kExeWritten = 1;

// Counts instead of testing for presence, since an entry can be listed more than once: after a
// take-off from two occurrences it is still named, and only the count of 1 shows the change.
std::size_t countOf(const AppliedLdrList& list, std::string_view entry) {
    return static_cast<std::size_t>(
        std::count(list.entries().begin(), list.entries().end(), std::string(entry)));
}

// True when every byte the LDR file patches holds the patch's value in eaw.exe.
bool holdsPatch(const folders::LdrFile& ldr, const std::string& exe) {
    for (const folders::LdrRecord& record : ldr.records) {
        // The bound is tested first because compare throws when its start lies beyond the string.
        // In an image of 100 bytes a record whose end() is 99 is compared, and one whose end() is
        // 100 fails.
        if (record.end() >= exe.size() ||
            exe.compare(record.start(), record.bytes().size(), record.bytes()) != 0) {
            return false;
        }
    }
    // An LDR file without records also ends here and counts as held.
    return true;
}

}  // namespace

platform::Status beginLdrPageWork(const LdrPageFolders& folders, bool applying,
                                  std::string_view entry, std::string_view ldrPath,
                                  const AppliedLdrList& list) {
    const std::string what = applying ? "the application of " + std::string(entry) + " to eaw.exe"
                                      : "the take-off of " + std::string(entry) + " from eaw.exe";
    return platform::beginWork(folders.zekDir, {std::string(applying ? kApply : kTakeOff),
                                                what,
                                                {std::string(entry), std::string(ldrPath),
                                                 std::to_string(countOf(list, entry))},
                                                0});
}

void markLdrExeWritten(const LdrPageFolders& folders) {
    (void)platform::markWorkStep(folders.zekDir, kExeWritten);
}

platform::Status endLdrPageWork(const LdrPageFolders& folders) {
    return platform::endWork(folders.zekDir);
}

std::string recoverLdrPageWork(const LdrPageFolders& folders, const LdrPageOptions& options) {
    auto found = platform::readWork(folders.zekDir);
    // A record of another kind is left in place, as it belongs to other work in the same folder.
    if (!found || !*found || ((*found)->kind != kApply && (*found)->kind != kTakeOff)) {
        return {};
    }
    const platform::WorkRecord record = **found;
    std::string what = record.what;
    if (!what.empty()) {
        // Works because the text from beginLdrPageWork starts with a lower-case letter: "the
        // application" becomes "The application".
        what[0] = static_cast<char>(what[0] - 'a' + 'A');
    }
    what += " was interrupted.";
    const bool applying = record.kind == kApply;
    if (record.values.size() != 3) {
        (void)platform::endWork(folders.zekDir);
        return what + " Its record cannot be used; please check the list of applied LDR files.";
    }
    const std::string& entry = record.values[0];
    // The leading "0" lets an empty value read as 0 instead of making stoul throw; "2" becomes
    // "02" and still reads as 2.
    const std::size_t before = static_cast<std::size_t>(std::stoul("0" + record.values[2]));

    bool exeChanged = record.step >= kExeWritten;
    // Without the mark the bytes decide, since a crash can fall between the write and the mark.
    if (!exeChanged) {
        auto ldrBytes = platform::readFile(record.values[1]);
        auto exe = platform::readFile(folders.exePath());
        if (ldrBytes && exe) {
            if (auto ldr = folders::parseLdr(*ldrBytes)) {
                // An apply counts as done when every patch byte is present, a take-off as soon as
                // one differs: there holdsPatch gives false, which equals applying.
                exeChanged = holdsPatch(*ldr, *exe) == applying;
            }
        }
    }
    auto list = startLdrPage(folders, options);
    std::string outcome = " eaw.exe was left as it was, and so was the list of applied files.";
    // An unchanged count means the list was not saved yet. If an apply started at 1 and the list
    // now has 2, adding again would name the file once too often.
    if (list && exeChanged && countOf(*list, entry) == before) {
        if (applying) {
            list->add(entry, options.noDuplicates);
        } else {
            list->removeLast(entry);
        }
        if (auto saved = saveAppliedList(folders, *list, options); !saved) {
            // Returns before endWork, so the record survives for the next start.
            return what + " The list of applied files could not be brought up to date: " +
                   saved.error().describe() + "\r\nThe selector tries again at its next start.";
        }
        outcome = applying ? " The patch is in eaw.exe, and the list of applied files names it."
                           : " The patch is off eaw.exe, and the list of applied files no "
                             "longer names it.";
    } else if (exeChanged) {
        outcome = applying ? " The patch is in eaw.exe, and the list of applied files names it."
                           : " The patch is off eaw.exe.";
    }
    if (auto ended = platform::endWork(folders.zekDir); !ended) {
        return what + outcome + "\r\nIts record stays: " + ended.error().describe();
    }
    return what + outcome;
}

}  // namespace zek::campaign
