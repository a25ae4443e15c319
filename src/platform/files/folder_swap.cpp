#include "platform/files/folder_swap.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/files/work_record.h"
#include "platform/text/basic.h"

namespace zek::platform {

namespace {

constexpr std::string_view kHeader = "ZEKSelect folder swap";
constexpr std::string_view kForward = "forward";
constexpr std::string_view kUndo = "undo";
// A journal lists a handful of renames; anything larger was not written by a swap.
constexpr std::uint64_t kJournalLimit = 64 * 1024;
constexpr std::size_t kMostRenames = 16;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The state of a swap as the journal keeps it: the renames, and how many of them are in
// effect (`made`), counted from the start. While `undoing`, `made` only goes down.
struct Journal {
    std::string what;
    std::vector<FolderRename> renames;
    std::size_t made = 0;
    bool undoing = false;
};

std::string journalText(const Journal& journal) {
    std::vector<std::string> lines = {std::string(kHeader), journal.what,
                                      std::string(journal.undoing ? kUndo : kForward),
                                      std::to_string(journal.made)};
    for (const FolderRename& rename : journal.renames) {
        lines.push_back(rename.from + "\t" + rename.to);
    }
    return joinLinesCrLf(lines);
}

// "" when the renames can be a swap's, else why not: plain names, none renamed to itself.
std::string checkNames(const std::vector<FolderRename>& renames) {
    if (renames.empty() || renames.size() > kMostRenames) {
        return "a swap needs from 1 to " + std::to_string(kMostRenames) + " renames";
    }
    for (const FolderRename& rename : renames) {
        if (!isPlainName(rename.from) || !isPlainName(rename.to) ||
            hasControlCharacter(rename.from) || hasControlCharacter(rename.to)) {
            return quoted(rename.from) + " to " + quoted(rename.to) +
                   " is not a rename inside one folder";
        }
        if (upperAnsi(rename.from) == upperAnsi(rename.to)) {
            return quoted(rename.from) + " would keep its name";
        }
    }
    return {};
}

std::optional<Journal> parseJournal(const std::vector<std::string>& lines) {
    if (lines.size() < 5 || lines[0] != kHeader || lines[1].empty() ||
        hasControlCharacter(lines[1]) || (lines[2] != kForward && lines[2] != kUndo) ||
        lines[3].empty() || lines[3].size() > 2) {
        return std::nullopt;
    }
    Journal journal;
    journal.what = lines[1];
    journal.undoing = lines[2] == kUndo;
    for (char c : lines[3]) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        journal.made = journal.made * 10 + static_cast<std::size_t>(c - '0');
    }
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        if (tab == std::string::npos) {
            return std::nullopt;
        }
        journal.renames.push_back({lines[i].substr(0, tab), lines[i].substr(tab + 1)});
    }
    if (!checkNames(journal.renames).empty() || journal.made > journal.renames.size()) {
        return std::nullopt;
    }
    return journal;
}

bool entryExists(const std::string& path) {
    return fileExists(path) || folderExists(path);
}

// Which of the swap's names stand in the folder after the first `made` renames: each name is
// there at the start exactly when its first rename takes it away (the check before the first
// rename makes sure of that).
std::map<std::string, bool> presenceAfter(const std::vector<FolderRename>& renames,
                                          std::size_t made) {
    std::map<std::string, bool> present;
    for (const FolderRename& rename : renames) {
        present.try_emplace(upperAnsi(rename.from), true);
        present.try_emplace(upperAnsi(rename.to), false);
    }
    for (std::size_t i = 0; i < made; ++i) {
        present[upperAnsi(renames[i].from)] = false;
        present[upperAnsi(renames[i].to)] = true;
    }
    return present;
}

std::map<std::string, bool> presenceOnDisk(std::string_view folder,
                                           const std::vector<FolderRename>& renames) {
    std::map<std::string, bool> present;
    for (const FolderRename& rename : renames) {
        for (const std::string* name : {&rename.from, &rename.to}) {
            present.try_emplace(upperAnsi(*name), entryExists(joinPath(folder, *name)));
        }
    }
    return present;
}

class Swap {
  public:
    Swap(std::string_view folder, Journal journal)
        : folder_(folder),
          journalPath_(joinPath(folder, kFolderSwapJournal)),
          journal_(std::move(journal)) {}

    Status record() { return writeFileAtomically(journalPath_, journalText(journal_)); }

    Status forget() {
        if (!fileExists(journalPath_)) {
            return {};
        }
        return deleteFile(journalPath_);
    }

    // Makes the next rename; the journal is brought up to date after it.
    Status advance() {
        const FolderRename& rename = journal_.renames[journal_.made];
        if (Status renamed =
                renamePath(joinPath(folder_, rename.from), joinPath(folder_, rename.to));
            !renamed) {
            return renamed;
        }
        ++journal_.made;
        if (Status recorded = record(); !recorded) {
            return recorded;
        }
        workStepBoundary();
        return {};
    }

    // Undoes the renames in effect, last first; "" or what could not be undone.
    std::string undo() {
        journal_.undoing = true;
        while (journal_.made > 0) {
            const FolderRename& rename = journal_.renames[journal_.made - 1];
            if (Status back =
                    renamePath(joinPath(folder_, rename.to), joinPath(folder_, rename.from));
                !back) {
                (void)record();  // the next start carries on from here
                return back.error().describe();
            }
            --journal_.made;
            (void)record();  // a crash now is recovered from either count
        }
        (void)forget();
        return {};
    }

    Journal& journal() { return journal_; }

  private:
    std::string folder_;
    std::string journalPath_;
    Journal journal_;
};

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

}  // namespace

Status swapFolders(std::string_view folder, std::string_view what,
                   const std::vector<FolderRename>& renames) {
    const std::string refusal =
        "Could not carry out " + std::string(what) + " in " + quoted(folder) + ": ";
    if (std::string reason = checkNames(renames); !reason.empty()) {
        return fail(refusal + reason + ". Nothing was renamed.");
    }
    if (entryExists(joinPath(folder, kFolderSwapJournal))) {
        return fail(refusal +
                    "an earlier swap there was interrupted and is not yet put right. Nothing "
                    "was renamed; start the selector again.");
    }
    // Policy: every rename must be possible as far as can be seen before the first is made:
    // each folder to rename is there (in any letter case) and each new name is free.
    std::map<std::string, bool> present = presenceOnDisk(folder, renames);
    std::set<std::string> moved;  // names an earlier rename of this swap took or gave
    for (const FolderRename& rename : renames) {
        const std::string from = upperAnsi(rename.from);
        const std::string to = upperAnsi(rename.to);
        if (!present[from]) {
            return fail(refusal + "the folder " + quoted(rename.from) +
                        " is missing. Nothing was renamed.");
        }
        if (!moved.contains(from) && !folderExists(joinPath(folder, rename.from))) {
            return fail(refusal + quoted(rename.from) +
                        " is a file, not a folder. Nothing was renamed.");
        }
        if (present[to]) {
            return fail(refusal + "the name " + quoted(rename.to) +
                        " is taken by another file or folder. Nothing was renamed.");
        }
        present[from] = false;
        present[to] = true;
        moved.insert(from);
        moved.insert(to);
    }

    Swap swap(folder, Journal{std::string(what), renames, 0, false});
    if (Status recorded = swap.record(); !recorded) {
        (void)swap.forget();
        return recorded.error().withConsequence("\r\nNothing was renamed.");
    }
    while (swap.journal().made < renames.size()) {
        if (Status step = swap.advance(); !step) {
            if (std::string undoFailure = swap.undo(); !undoFailure.empty()) {
                return step.error().withConsequence(
                    "\r\nThe renames already made could not all be undone: " + undoFailure +
                    "\r\nThe selector tries again at its next start.");
            }
            return step.error().withConsequence("\r\nEvery folder has its name from before.");
        }
    }
    if (Status forgotten = swap.forget(); !forgotten) {
        return fail(capitalised(std::string(what)) +
                    " is done, but its journal stays: " + forgotten.error().describe());
    }
    return {};
}

std::string recoverFolderSwap(std::string_view folder) {
    const std::string journalPath = joinPath(folder, kFolderSwapJournal);
    if (!entryExists(journalPath)) {
        return {};
    }
    auto lines = readLines(journalPath, kJournalLimit);
    std::optional<Journal> journal;
    if (lines) {
        journal = parseJournal(*lines);
    }
    if (!journal) {
        const std::string why = lines ? "it is damaged" : lines.error().describe();
        if (Status removed = deleteFile(journalPath); !removed) {
            return "The journal of an interrupted folder swap in " + quoted(folder) +
                   " cannot be read (" + why + ") or removed: " + removed.error().describe();
        }
        return "The journal of an interrupted folder swap in " + quoted(folder) +
               " could not be read (" + why +
               "); it was removed. Please check the folders there by hand.";
    }

    // Policy: the journal is rewritten after each rename, so the folders stand as its count
    // says or one rename further (the rename made, the journal not yet rewritten). Two
    // neighbouring counts never look alike, since every rename moves a name.
    const std::map<std::string, bool> actual = presenceOnDisk(folder, journal->renames);
    std::optional<std::size_t> made;
    const std::size_t count = journal->made;
    const std::size_t last = journal->renames.size();
    for (std::size_t candidate :
         {count, journal->undoing ? (count > 0 ? count - 1 : count) : std::min(count + 1, last)}) {
        if (!made && presenceAfter(journal->renames, candidate) == actual) {
            made = candidate;
        }
    }
    const std::string what = capitalised(journal->what);
    if (!made) {
        (void)deleteFile(journalPath);
        return what + " in " + quoted(folder) +
               " was interrupted, and its folders have been changed since. Nothing was "
               "renamed; please check the folders there by hand.";
    }
    Swap swap(folder, *journal);
    swap.journal().made = *made;
    if (*made == last && !journal->undoing) {
        if (Status forgotten = swap.forget(); !forgotten) {
            return what +
                   " was interrupted after its last rename and is complete, but its "
                   "journal cannot be removed: " +
                   forgotten.error().describe();
        }
        return what + " was interrupted after its last rename; it is complete.";
    }
    if (std::string failure = swap.undo(); !failure.empty()) {
        return what + " was interrupted and could not be undone: " + failure +
               "\r\nThe selector tries again at its next start.";
    }
    return what +
           " was interrupted; it has been undone, and every folder has its name from "
           "before.";
}

}  // namespace zek::platform
