/*
 * Turns a folder change or a reset into a text record and, from such a record and
 * FoldersLoaded.txt, brings the game folder to one of its two whole states. The builders and
 * readers at the two ends share one value format: a tag character, flag digits, then a path or
 * names. settle holds the decision for a folder change; finishFolderChange reaches it after a
 * toggle, recoverFolderChange at a start. The loaded list is the judge throughout, so it has to be
 * written before finishFolderChange is called. A failed repair leaves the record in place, which
 * is what makes another attempt possible.
 */
#include "folders/folder_work.h"

#include <array>
#include <memory>
#include <set>

#include "folders/file_mover.h"
#include "folders/loaded_state.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_index.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::folders {

namespace {

using platform::kFolderWorkRecordName;

constexpr char kUnloadedTag = 'U';
constexpr char kLoadedTag = 'L';
constexpr char kCopyTag = 'C';

// The flag sits at index 1 and the path runs from index 2 to the end, so the path needs no
// escaping. A folder bound for Savedata and tagged as loaded becomes "L1" followed by its path.
std::string folderValue(char tag, const RecordedFolder& folder) {
    return std::string(1, tag) + (folder.toSavedata ? '1' : '0') + folder.path;
}

// Reverses folderValue. The tag itself is not checked here, because readFolderChange has already
// chosen this reader by it. Three characters is the least that leaves a path of one character
// after the tag and the digit.
std::optional<RecordedFolder> readFolder(std::string_view value) {
    if (value.size() < 3 || (value[1] != '0' && value[1] != '1')) {
        return std::nullopt;
    }
    return RecordedFolder{std::string(value.substr(2)), value[1] == '1'};
}

// "C", the destination's digit, "1" when the name existed, the kept name, ":", the name.
std::string copyValue(const PlannedCopy& copy) {
    return std::string(1, kCopyTag) + static_cast<char>('0' + static_cast<int>(copy.destination)) +
           (copy.existed ? '1' : '0') + copy.kept + ':' + copy.name;
}

// Reverses copyValue. In "C01.zek-a.kept:a.tga" the digits give destination 0 and an existing game
// file; the colon is at index 14, so the kept name is the 11 characters from index 3 and the rest
// is "a.tga".
std::optional<PlannedCopy> readCopy(std::string_view value) {
    const std::size_t colon = value.find(':');
    // The destination digit becomes an index into the three slots of Indexes, so anything above
    // '2' has to be refused here. A colon before index 4 would mean an empty kept name, and a
    // colon at the very end an empty file name.
    if (value.size() < 5 || value[1] < '0' || value[1] > '2' ||
        (value[2] != '0' && value[2] != '1') || colon == std::string_view::npos || colon < 4 ||
        colon + 1 == value.size()) {
        return std::nullopt;
    }
    PlannedCopy copy;
    copy.destination = static_cast<Destination>(value[1] - '0');
    copy.existed = value[2] == '1';
    copy.kept = std::string(value.substr(3, colon - 3));
    copy.name = std::string(value.substr(colon + 1));
    // These names later decide which files in the game folder are restored, removed or dropped. A
    // kept name without the hidden prefix and suffix is refused, so a damaged record cannot pass
    // off an ordinary game file as a kept one.
    if (!platform::isPlainName(copy.kept) || !platform::isPlainName(copy.name) ||
        !copy.kept.starts_with(".zek-") || !copy.kept.ends_with(".kept")) {
        return std::nullopt;
    }
    return copy;
}

std::string folderName(const RecordedFolder& folder) {
    return platform::fileNamePart(folder.path);
}

// Unloads are named before the load, in the order they happened: "the unload of A and the load of
// B". The text starts in lower case because it is stored in the record and capitalised when a
// message opens with it.
std::string describe(const FolderChange& change) {
    std::string what;
    for (const RecordedFolder& folder : change.unloaded) {
        what += (what.empty() ? "the unload of " : " and the unload of ") + folderName(folder);
    }
    if (change.loaded) {
        what += (what.empty() ? "the load of " : " and the load of ") + folderName(*change.loaded);
    }
    return what.empty() ? std::string("a change of add-on folders") : what;
}

// The lines of FoldersLoaded.txt: the names of the loaded folders among them (a line that is a
// folder's path, as the second edition writes them, names the folder by its last part).
std::set<std::string> loadedNames(std::string_view zekDir) {
    // Both forms of a line go into the set, so a lookup by folder name works for either edition's
    // list, and a repeated line does no harm. A list that cannot be read gives an empty set, which
    // settle treats as naming no folder.
    std::set<std::string> names;
    if (auto lines = platform::readLines(loadedFilePath(zekDir))) {
        for (const std::string& line : *lines) {
            names.insert(line);
            names.insert(platform::fileNamePart(line));
        }
    }
    return names;
}

// The destination folders of the game folder, each listed once, on first use.
class Indexes {
  public:
    explicit Indexes(std::string_view eawDir) : eawDir_(eawDir) {}

    // The index stays owned by this object, so the pointer must not outlive it. Null means the
    // destination is missing or could not be listed; that result is not remembered, and a later
    // call tries again.
    platform::FolderIndex* get(Destination destination) {
        auto& slot = indexes_[static_cast<std::size_t>(destination)];
        if (!slot) {
            const std::string path = destinationFolder(eawDir_, destination);
            if (!platform::folderExists(path)) {
                return nullptr;
            }
            auto index = platform::FolderIndex::open(path);
            if (!index) {
                return nullptr;
            }
            slot = std::make_unique<platform::FolderIndex>(std::move(*index));
        }
        return slot.get();
    }

  private:
    std::string eawDir_;
    std::array<std::unique_ptr<platform::FolderIndex>, 3> indexes_;
};

// The load is whole: the game files it replaced are not needed any more.
void dropKeptFiles(const FolderChange& change, std::string_view eawDir) {
    // A planned copy need not have left a kept file, for instance when the destination had no file
    // of that name, so each kept name is looked up first. A file that cannot be dropped does not
    // turn the finished load into a failure.
    Indexes indexes(eawDir);
    for (const PlannedCopy& copy : change.copies) {
        platform::FolderIndex* index = indexes.get(copy.destination);
        if (index != nullptr && index->find(copy.kept)) {
            (void)index->dropKept(copy.kept);
        }
    }
}

// Undoes a load cut short: each game file it replaced goes back byte for byte, each new file
// is removed, in the reverse order of the copies; the patched bytes come back from the
// pristine eaw.exe. Returns the first failure.
std::optional<platform::Error> undoLoad(const FolderChange& change, const MoveOptions& options,
                                        std::string_view eawDir, std::string_view pristine) {
    Indexes indexes(eawDir);
    std::optional<platform::Error> failure;
    // Going backwards matters when two copies share a name: the file kept first is put back last,
    // so the oldest content is what remains. A failure does not stop the loop; the other files are
    // still put back and the first error is reported.
    for (auto it = change.copies.rbegin(); it != change.copies.rend(); ++it) {
        platform::FolderIndex* index = indexes.get(it->destination);
        if (index == nullptr) {
            continue;
        }
        // The kept file is the evidence that a game file was replaced. The plan is recorded before
        // copying starts, so a copy may not have happened at all: with no kept file and `existed`
        // set, the game file under that name is left alone. Removing it there would lose a file
        // the load did not bring.
        if (index->find(it->kept)) {
            if (auto back = index->restoreKept(it->kept, it->name); !back && !failure) {
                failure = back.error();
            }
        } else if (!it->existed) {
            if (auto removed = index->remove(it->name); !removed && !failure) {
                failure = removed.error();
            }
        }
    }
    // A step below kPatching means the crash came before eaw.exe was touched, so there are no
    // patches to undo. The dereference of change.loaded relies on settle calling this function for
    // a change that has a loaded folder.
    if (change.step >= kPatching && !failure) {
        if (auto undone = undoLdrPatches({change.loaded->path, std::string(eawDir),
                                          std::string(pristine), change.loaded->toSavedata},
                                         options);
            !undone) {
            failure = undone.error();
        }
    }
    return failure;
}

struct Outcome {
    std::string told;
    std::optional<platform::Error> failure;
};

// Brings the game folder in line with the loaded list. A load the list names came after the
// unloads of its change, so all of it is done. Else the load is undone, and each folder
// unloaded before it is loaded again when the list still names it, else its unload is
// finished; `redoUnloads` false leaves those folders as the toggle left them.
Outcome settle(const FolderChange& change, const MoveOptions& options, std::string_view eawDir,
               std::string_view zekDir, bool redoUnloads) {
    const std::set<std::string> loaded = loadedNames(zekDir);
    const std::string pristine = platform::joinPath(zekDir, "eaw.exe");
    Outcome outcome;
    // One folder: "it was undone"; more: "the load of X was undone, the unload of Y ...".
    const bool single = change.unloaded.size() + (change.loaded ? 1 : 0) == 1;
    // Results are joined by commas in the order they are reached. With one folder the text is "it
    // was undone"; with a load of B and an unload of A it can read "the load of B was undone, the
    // unload of A was finished".
    const auto tell = [&outcome, single](const std::string& work, const std::string& result) {
        outcome.told +=
            (outcome.told.empty() ? "" : ", ") + (single ? "it" : work) + " was " + result;
    };
    if (change.loaded) {
        const std::string name = folderName(*change.loaded);
        // The return also skips the unload loop below: once the list names the new folder, the
        // folders that made way for it are rightly out.
        if (loaded.contains(name)) {
            dropKeptFiles(change, eawDir);
            tell("the load of " + name, "finished");
            return outcome;
        }
        // The load must be undone before an unloaded folder comes back, since both may hold files
        // of the same name. If undoing fails, nothing is loaded on top of the half-restored files.
        outcome.failure = undoLoad(change, options, eawDir, pristine);
        if (outcome.failure) {
            return outcome;
        }
        tell("the load of " + name, "undone");
    }
    // The last folder taken out is handled first, mirroring the order of the toggle. Each move is
    // carried out in full again, because the record does not say how far an unload had got.
    for (auto it = change.unloaded.rbegin(); redoUnloads && it != change.unloaded.rend(); ++it) {
        const std::string name = folderName(*it);
        const AddonMove move{it->path, std::string(eawDir), pristine, it->toSavedata};
        if (loaded.contains(name)) {
            const MoveReport in = MoveIn(move, options);
            if (!in.ok()) {
                outcome.failure = in.error;
                return outcome;
            }
            tell("the unload of " + name, "undone");
        } else {
            const MoveReport out = MoveOut(move, options);
            if (!out.ok()) {
                outcome.failure = out.error;
                return outcome;
            }
            tell("the unload of " + name, "finished");
        }
    }
    return outcome;
}

// A reset cut short: the list as it was names folders whose files the clean-up may have taken,
// so they are loaded again; an emptied list means the reset is finished.
Outcome settleReset(const platform::WorkRecord& record, const MoveOptions& options,
                    std::string_view eawDir, std::string_view zekDir) {
    Outcome outcome;
    // The single value is 'R' and two digits, as resetRecord writes it: "R10" restores the
    // pristine eaw.exe and keeps lower-case m folders out of Savedata. A value of another shape
    // leaves both choices false.
    const bool restoresExe =
        record.values.size() == 1 && record.values[0].size() == 3 && record.values[0][1] == '1';
    const bool lowerMToSavedata =
        record.values.size() == 1 && record.values[0].size() == 3 && record.values[0][2] == '1';
    const std::string pristine = platform::joinPath(zekDir, "eaw.exe");
    bool listed = false;
    for (const std::string& name : loadedNames(zekDir)) {
        const std::string folder = platform::joinPath(zekDir, name);
        if (name.empty() || !platform::isPlainName(name) || !platform::folderExists(folder)) {
            continue;
        }
        // Set before the campaign test on purpose. A list naming just a 'Q' folder is still the
        // list as it was, so the reset must not be taken as finished and eaw.exe must not be
        // replaced below.
        listed = true;
        if (name.starts_with('Q')) {
            continue;  // the campaign change's record brings it back with its saves
        }
        const AddonMove move{folder, std::string(eawDir), pristine,
                             lowerMToSavedata && name.starts_with('m')};
        if (const MoveReport in = MoveIn(move, options); !in.ok()) {
            outcome.failure = in.error;
            return outcome;
        }
    }
    if (listed) {
        outcome.told = "the folders the loaded list names were loaded again";
        return outcome;
    }
    if (restoresExe && platform::fileExists(pristine)) {
        if (auto restored = restorePristineExe(pristine, eawDir); !restored) {
            outcome.failure = restored.error();
            return outcome;
        }
    }
    outcome.told = "it was finished";
    return outcome;
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

}  // namespace

platform::WorkRecord resetRecord(bool restoresExe, bool lowerMToSavedata) {
    return {std::string(kResetWork),
            "Reset All",
            {std::string("R") + (restoresExe ? '1' : '0') + (lowerMToSavedata ? '1' : '0')},
            0};
}

// Values are written as unloads, load, copies, each group in its own order. readFolderChange
// appends them in that order again, and undoLoad and settle depend on it when they walk backwards.
platform::WorkRecord folderChangeRecord(const FolderChange& change) {
    platform::WorkRecord record{std::string(kFolderChange), describe(change), {}, change.step};
    for (const RecordedFolder& folder : change.unloaded) {
        record.values.push_back(folderValue(kUnloadedTag, folder));
    }
    if (change.loaded) {
        record.values.push_back(folderValue(kLoadedTag, *change.loaded));
    }
    for (const PlannedCopy& copy : change.copies) {
        record.values.push_back(copyValue(copy));
    }
    return record;
}

// One bad value refuses the whole record, since acting on part of a plan could leave files behind
// unnoticed. An unknown tag, an empty value and a second loaded folder count as bad.
std::optional<FolderChange> readFolderChange(const platform::WorkRecord& record) {
    if (record.kind != kFolderChange) {
        return std::nullopt;
    }
    FolderChange change;
    change.step = record.step;
    for (const std::string& value : record.values) {
        const char tag = value.empty() ? '\0' : value[0];
        if (tag == kUnloadedTag || tag == kLoadedTag) {
            auto folder = readFolder(value);
            if (!folder || (tag == kLoadedTag && change.loaded)) {
                return std::nullopt;
            }
            if (tag == kUnloadedTag) {
                change.unloaded.push_back(std::move(*folder));
            } else {
                change.loaded = std::move(*folder);
            }
        } else if (tag == kCopyTag) {
            auto copy = readCopy(value);
            if (!copy) {
                return std::nullopt;
            }
            change.copies.push_back(std::move(*copy));
        } else {
            return std::nullopt;
        }
    }
    // Tested after the loop, so the position of the load value does not matter. settle looks at
    // copies just for a loaded folder; copies without one would be passed over in silence.
    if (!change.copies.empty() && !change.loaded) {
        return std::nullopt;
    }
    return change;
}

// A missing record, an unreadable one and one of another kind all give the same empty change, so a
// caller cannot tell them apart from the result.
FolderChange recordedFolderChange(std::string_view zekDir) {
    auto found = platform::readWork(zekDir, kFolderWorkRecordName);
    if (found && *found) {
        if (auto change = readFolderChange(**found)) {
            return *change;
        }
    }
    return {};
}

void finishFolderChange(std::string_view zekDir, std::string_view eawDir,
                        const MoveOptions& options) {
    auto found = platform::readWork(zekDir, kFolderWorkRecordName);
    if (!found || !*found) {
        return;
    }
    // The `false` keeps settle from moving the unloaded folders again: the toggle has already
    // dealt with them. A record that readFolderChange turns down involves no file work and is
    // simply ended.
    if (auto change = readFolderChange(**found)) {
        // A load that failed was taken back already; what it could not put back is tried
        // again here, and the record stays when that fails too.
        if (settle(*change, options, eawDir, zekDir, false).failure) {
            return;
        }
    }
    (void)platform::endWork(zekDir, kFolderWorkRecordName);
}

std::string recoverFolderChange(const MoveOptions& options, std::string_view eawDir,
                                std::string_view zekDir) {
    auto found = platform::readWork(zekDir, kFolderWorkRecordName);
    if (!found) {
        const std::string why = found.error().describe();
        (void)platform::endWork(zekDir, kFolderWorkRecordName);
        return why + "\r\nIt was removed; please check the game folder by hand.";
    }
    if (!*found) {
        return {};
    }
    // The reset shares the record's name but not its kind, so it must be recognised before
    // readFolderChange, which would refuse it and lead to the "cannot be used" message.
    if ((*found)->kind == kResetWork) {
        const Outcome outcome = settleReset(**found, options, eawDir, zekDir);
        if (outcome.failure) {
            return "Reset All was interrupted. The game folder could not be put right yet: " +
                   outcome.failure->describe() + "\r\nThe selector tries again at its next start.";
        }
        (void)platform::endWork(zekDir, kFolderWorkRecordName);
        return "Reset All was interrupted; " + outcome.told + ".";
    }
    const std::optional<FolderChange> change = readFolderChange(**found);
    if (!change) {
        (void)platform::endWork(zekDir, kFolderWorkRecordName);
        return capitalised((*found)->what) +
               " was interrupted. Its record cannot be used; please check the game folder by "
               "hand.";
    }
    // Counts folders the same way settle does, so the verb here and the "it" in settle's text
    // agree.
    const bool single = change->unloaded.size() + (change->loaded ? 1 : 0) == 1;
    const std::string what =
        capitalised((*found)->what) + (single ? " was interrupted." : " were interrupted.");
    const Outcome outcome = settle(*change, options, eawDir, zekDir, true);
    if (outcome.failure) {
        return what + " Its files could not all be put right yet: " + outcome.failure->describe() +
               "\r\nThe selector tries again at its next start.";
    }
    if (auto ended = platform::endWork(zekDir, kFolderWorkRecordName); !ended) {
        return what + " It was put right, but its record stays: " + ended.error().describe();
    }
    // The closing full stop is cut off to join the two halves: "The load of A was interrupted."
    // and "it was undone" become "The load of A was interrupted; it was undone."
    return what.substr(0, what.size() - 1) + "; " + outcome.told + ".";
}

}  // namespace zek::folders
