/*
 * Copies an add-on folder's files into the game folder and its routing folders and patches eaw.exe
 * from the folder's LDR files, or reverses both. A load checks the patches, writes the record if
 * there is a work folder, copies while keeping what it replaces, and patches last; a failure on
 * the way ends in failedLoad, which takes the copies back. An unload works out the restored
 * eaw.exe in memory, writes its record, moves career saves, writes eaw.exe and then deletes. Both
 * take the file names from one listing of the add-on folder and reach the destinations through one
 * Destinations object, so they must decide skipping and routing by the same rules.
 */
#include "folders/file_mover.h"

#include <array>
#include <memory>
#include <set>
#include <utility>

#include "folders/folder_work.h"
#include "folders/ldr_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_index.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/work_record.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

using platform::FolderIndex;

constexpr std::string_view kProgramName = "eaw.exe";

// The game folder and its two routing folders, each listed once, on first use.
class Destinations {
  public:
    explicit Destinations(std::string_view eawDir) : eawDir_(eawDir) {}

    /// The index of the destination, or the error of listing it.
    platform::Result<FolderIndex*> get(Destination destination) {
        // A failed listing leaves the slot empty, so a later call tries again. The pointer handed
        // out stays owned by this object and is valid as long as it lives.
        auto& slot = indexes_[static_cast<std::size_t>(destination)];
        if (!slot) {
            auto index = FolderIndex::open(destinationFolder(eawDir_, destination));
            if (!index) {
                return index.error();
            }
            slot = std::make_unique<FolderIndex>(std::move(*index));
        }
        return slot.get();
    }

    /// True when the destination folder exists (unloading passes over a missing one).
    bool exists(Destination destination) const {
        // An index that is already open settles the question without another look at the disk.
        return indexes_[static_cast<std::size_t>(destination)] != nullptr ||
               platform::folderExists(destinationFolder(eawDir_, destination));
    }

  private:
    std::string eawDir_;
    std::array<std::unique_ptr<FolderIndex>, 3> indexes_;
};

// A parsed patch with the path it came from, which the error messages and the report's ldrFiles
// need.
struct LdrPatch {
    std::string path;
    LdrFile ldr;
};

bool sameFolder(std::string_view a, std::string_view b) {
    return platform::resolvePath(a) == platform::resolvePath(b);
}

// Reads and checks every LDR file of the folder; the first bad one refuses them all.
platform::Result<std::vector<LdrPatch>> readLdrFiles(const std::string& folder,
                                                     const std::vector<std::string>& names) {
    // A folder, pipe or device under a patch file's name is no patch that can be passed over.
    if (const auto odd = platform::listNonFiles(folder, "*.LDR"); !odd.empty()) {
        return platform::fail("The patch file \"" + platform::joinPath(folder, odd.front()) +
                              "\" cannot be used: it is not an ordinary file.");
    }
    std::vector<LdrPatch> patches;
    for (const std::string& name : names) {
        // The caller passes its whole listing, so names that are not LDR files are simply passed
        // over here. The patches keep the order of that listing, and they are later applied in it.
        if (!isLdrName(name)) {
            continue;
        }
        const std::string path = platform::joinPath(folder, name);
        auto bytes = platform::readFile(path);
        if (!bytes) {
            return bytes.error();
        }
        auto ldr = parseLdr(*bytes);
        if (!ldr) {
            return platform::fail("The patch file \"" + path +
                                  "\" cannot be used: " + ldr.error().message + ".");
        }
        patches.push_back({path, std::move(*ldr)});
    }
    return patches;
}

platform::Error patchRefused(const LdrPatch& patch, const platform::Error& reason) {
    return platform::fail("The patch file \"" + patch.path +
                          "\" cannot be used: " + reason.message + ".");
}

std::vector<std::string> pathsOf(const std::vector<LdrPatch>& patches) {
    std::vector<std::string> paths;
    for (const LdrPatch& patch : patches) {
        paths.push_back(patch.path);
    }
    return paths;
}

// One finished copy of a load, with what is needed to reverse it.
struct Copied {
    Destination destination;
    std::string name;
    std::string kept;  ///< the hidden name of the file the copy replaced, "" for none
};

// Takes back the files a failed load had copied: a file that replaced one of the game's is
// swapped for the kept original, byte for byte; a new one is deleted. Returns the full paths
// of those left as the load made them.
std::vector<std::string> takeBack(Destinations& destinations, const std::vector<Copied>& copied) {
    std::vector<std::string> left;
    // Newest first matters when two names differ only in letter case. If "A.TXT" replaced the
    // game's file and "a.txt" then replaced that copy, the first step back returns the copy and
    // the second the game's own file. The other order would end with the copy in place.
    for (auto it = copied.rbegin(); it != copied.rend(); ++it) {
        auto index = destinations.get(it->destination);
        if (!index) {
            continue;  // listed before, so this cannot fail
        }
        const std::string path = (*index)->pathOf(it->name);
        // A kept name means the copy replaced something, so the old file goes back; without one
        // the copy was new and is deleted. A failure is noted and the loop goes on, so that as
        // much as possible is taken back.
        if (!it->kept.empty()) {
            if (auto back = (*index)->restoreKept(it->kept, it->name); !back) {
                left.push_back(path);
            }
        } else if (auto removed = (*index)->remove(it->name); !removed) {
            left.push_back(path);
        }
    }
    return left;
}

// The load is done: the files it replaced are not needed any more.
void dropKept(Destinations& destinations, const std::vector<Copied>& copied) {
    for (const Copied& file : copied) {
        if (file.kept.empty()) {
            continue;
        }
        // The result of dropping is ignored on purpose: a hidden file left behind does not turn a
        // complete load into a failed one.
        if (auto index = destinations.get(file.destination)) {
            (void)(*index)->dropKept(file.kept);
        }
    }
}

// A hidden name for a kept file that no entry of the folder has yet.
std::string unusedKeptName(const FolderIndex& index) {
    // Replaces the last four characters of a temporary name with ".kept", which needs a name of at
    // least four characters. It draws again until the folder's index has no such entry.
    for (;;) {
        std::string name = platform::detail::temporaryName();
        name.replace(name.size() - 4, 4, ".kept");
        if (!index.find(name)) {
            return name;
        }
    }
}

// Ends a load that cannot go on. Here the report's files are those takeBack could not remove or
// restore, so an empty list means the game folder was put back. The message then depends on
// whether anything had been copied: "Nothing was loaded." if not, "The load was undone." if so.
MoveReport failedLoad(Destinations& destinations, const std::vector<Copied>& copied,
                      platform::Error error) {
    MoveReport report;
    report.files = takeBack(destinations, copied);
    std::string consequence;
    if (report.files.empty()) {
        consequence = copied.empty() ? "\r\nNothing was loaded." : "\r\nThe load was undone.";
    } else {
        consequence = "\r\nThese copied files could not be taken out of the game folder again:";
        for (const std::string& path : report.files) {
            consequence += "\r\n" + path;
        }
    }
    report.error = error.withConsequence(consequence);
    return report;
}

}  // namespace

// Up to the copy loop no file of the destination folders is changed, which is why the failures
// there pass an empty list to failedLoad. From the first copy on, a failure must pass the copies
// made so far, or they would stay in the game folder.
MoveReport MoveIn(const AddonMove& move, const MoveOptions& options,
                  const ProgressCallback& progress) {
    Destinations destinations(move.eawDir);
    if (sameFolder(move.folder, move.eawDir)) {
        return {};
    }
    if (!platform::folderExists(move.folder)) {
        return failedLoad(destinations, {},
                          platform::fail("The folder \"" + move.folder + "\" does not exist."));
    }
    const std::string folder = platform::resolvePath(move.folder);
    // This one listing serves the patch check, the plan and the copy loop. They must see the same
    // names in the same order, because the plan is matched to the copies by position.
    const std::vector<std::string> names = platform::listFiles(folder, "*");

    std::vector<LdrPatch> patches;
    if (options.appliesLdr) {
        auto read = readLdrFiles(folder, names);
        if (!read) {
            return failedLoad(destinations, {}, read.error());
        }
        patches = std::move(*read);
    }
    std::string exePath;
    if (!patches.empty()) {
        auto game = destinations.get(Destination::GameFolder);
        if (!game) {
            return failedLoad(destinations, {}, game.error());
        }
        exePath = (*game)->pathOf(kProgramName);
        auto image = platform::readFile(exePath);
        if (!image) {
            return failedLoad(destinations, {}, image.error());
        }
        // Tests the patches against the size of the program as it is before the load. A folder
        // that brings its own eaw.exe can change that size, so applyLdr can still refuse a patch
        // after the copies.
        for (const LdrPatch& patch : patches) {
            if (auto fits = checkFits(patch.ldr, image->size()); !fits) {
                return failedLoad(destinations, {}, patchRefused(patch, fits.error()));
            }
        }
    }

    // Policy: with a record, every copy and the hidden name of the game file it replaces are
    // written down before the first copy, so that the next start can undo a load cut short.
    const bool recorded = !move.workFolder.empty();
    FolderChange change;
    if (recorded) {
        // Starts from the change already on record, so folders that an earlier MoveOut noted as
        // unloaded stay in it. Just the load's own parts are set afresh.
        change = recordedFolderChange(move.workFolder);
        change.loaded = RecordedFolder{folder, move.toSavedata};
        change.copies.clear();
        change.step = 0;
        // Two names that differ only in letter case land on one file: the second replaces
        // the first's copy.
        std::set<std::pair<Destination, std::string>> planned;
        // Must skip and route exactly as the copy loop does, since that loop takes the entries of
        // change.copies one after the other.
        for (const std::string& name : names) {
            if (neverCopied(name, options)) {
                continue;
            }
            const Destination destination = destinationOf(name, options, move.toSavedata);
            auto index = destinations.get(destination);
            if (!index) {
                return failedLoad(destinations, {}, index.error());
            }
            // True if the folder already has the name or an earlier planned copy will have created
            // it. For a new "Readme.txt" followed by "README.TXT" with the same destination, the
            // first gets false and the second true, because its lower-case form is already in the
            // set.
            const bool existed = (*index)->find(name).has_value() ||
                                 !planned.insert({destination, platform::lowerAnsi(name)}).second;
            change.copies.push_back({destination, name, unusedKeptName(**index), existed});
        }
        if (auto begun = platform::beginWork(move.workFolder, folderChangeRecord(change),
                                             platform::kFolderWorkRecordName);
            !begun) {
            return failedLoad(destinations, {}, begun.error());
        }
    }

    std::vector<Copied> copied;
    // Counts planned copies, while i counts listed names. If the first of three names is skipped,
    // the second has i = 1 but takes copies[0].
    std::size_t next = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (neverCopied(name, options)) {
            continue;
        }
        const Destination destination = destinationOf(name, options, move.toSavedata);
        auto index = destinations.get(destination);
        if (!index) {
            return failedLoad(destinations, copied, index.error());
        }
        if (progress) {
            // The count includes skipped names, so it can jump: with five names and the second
            // skipped, the callback sees 0, 2, 3 and 4 of 5.
            progress({MoveProgress::Step::Copying, name, i, names.size()});
        }
        // Policy: a file the load replaces is kept until the load is whole, so that a load
        // that fails later can put it back.
        std::string kept;
        platform::Status status;
        // With a record the hidden name must be the one already written down, or the next start
        // could not find the kept file. Without one, the name is not chosen here and comes back
        // through kept.
        if (recorded) {
            kept = change.copies[next++].kept;
            status = (*index)->copyInKeepingAs(platform::joinPath(folder, name), name, kept);
        } else {
            status = (*index)->copyInKeeping(platform::joinPath(folder, name), name, kept);
        }
        if (!status) {
            return failedLoad(destinations, copied, status.error());
        }
        // Added only after the copy succeeded, so takeBack never deletes or swaps a file this load
        // did not put there.
        copied.push_back({destination, name, std::move(kept)});
        platform::workStepBoundary();
    }

    // The patches go into eaw.exe as it is now: the folder may have brought its own.
    if (!patches.empty()) {
        // Used without a check because patches being non-empty means the game folder's index was
        // opened above.
        exePath = (*destinations.get(Destination::GameFolder))->pathOf(kProgramName);
        auto image = platform::readFile(exePath);
        if (!image) {
            return failedLoad(destinations, copied, image.error());
        }
        // The patches change the image in memory, one after the other. If one is refused, the
        // eaw.exe on disk has none of them and only the copies need taking back.
        for (const LdrPatch& patch : patches) {
            if (auto applied = applyLdr(patch.ldr, *image); !applied) {
                return failedLoad(destinations, copied, patchRefused(patch, applied.error()));
            }
        }
        if (recorded) {
            // Marked before the write, so that a load cut short while eaw.exe is being replaced is
            // already on record as patching.
            if (auto marked = platform::markWorkStep(move.workFolder, kPatching,
                                                     platform::kFolderWorkRecordName);
                !marked) {
                return failedLoad(destinations, copied, marked.error());
            }
        }
        if (auto written = platform::writeFileAtomically(exePath, *image); !written) {
            return failedLoad(destinations, copied, written.error());
        }
    }

    // With a record the kept files stay until the caller has written the loaded list.
    if (!recorded) {
        dropKept(destinations, copied);
    }
    MoveReport report;
    for (const Copied& file : copied) {
        // The copy loop opened the index of each of these destinations, so get returns the stored
        // one and cannot fail here.
        report.files.push_back((*destinations.get(file.destination))->pathOf(file.name));
    }
    report.ldrFiles = pathsOf(patches);
    return report;
}

// Nothing is taken back on failure. The report is filled as the work proceeds, so an early return
// still tells what was done, and a second run is harmless: files already gone are passed over and
// the pristine bytes are put back again.
MoveReport MoveOut(const AddonMove& move, const MoveOptions& options,
                   const ProgressCallback& progress) {
    MoveReport report;
    // Without this test the loop below would look up the game folder's own files in the game
    // folder and delete them.
    if (sameFolder(move.folder, move.eawDir)) {
        return report;
    }
    if (!platform::folderExists(move.folder)) {
        report.error = platform::fail("The folder \"" + move.folder +
                                      "\" does not exist, so its files cannot be found in the "
                                      "game folder.");
        return report;
    }
    const std::string folder = platform::resolvePath(move.folder);
    const std::vector<std::string> names = platform::listFiles(folder, "*");
    Destinations destinations(move.eawDir);

    // The restored program is worked out in memory before anything changes.
    std::vector<LdrPatch> patches;
    std::string exePath;
    // Stays empty when there are no patches or no eaw.exe; the write further down depends on this
    // alone.
    std::optional<std::string> restored;
    if (options.undoesLdr) {
        auto read = readLdrFiles(folder, names);
        if (!read) {
            report.error = read.error();
            return report;
        }
        patches = std::move(*read);
    }
    if (!patches.empty()) {
        auto game = destinations.get(Destination::GameFolder);
        if (!game) {
            report.error = game.error();
            return report;
        }
        // Without eaw.exe in the game folder there are no patched bytes to put back.
        if ((*game)->find(kProgramName)) {
            exePath = (*game)->pathOf(kProgramName);
            auto image = platform::readFile(exePath);
            if (!image) {
                report.error = image.error();
                return report;
            }
            auto pristine = platform::readFile(move.pristineExe);
            if (!pristine) {
                report.error = pristine.error();
                return report;
            }
            for (const LdrPatch& patch : patches) {
                if (auto undone = undoLdr(patch.ldr, *image, *pristine); !undone) {
                    report.error = patchRefused(patch, undone.error());
                    return report;
                }
            }
            restored = std::move(*image);
        }
    }

    if (!move.workFolder.empty()) {
        FolderChange change = recordedFolderChange(move.workFolder);
        // Added to the folders already on record instead of replacing them, so several unloads can
        // share one record. It is written before the first change to any file.
        change.unloaded.push_back({folder, move.toSavedata});
        if (auto begun = platform::beginWork(move.workFolder, folderChangeRecord(change),
                                             platform::kFolderWorkRecordName);
            !begun) {
            report.error = begun.error();
            return report;
        }
    }

    // Must come before the delete loop, which is the first to list Savedata. Saves that have moved
    // out are then not in its index and cannot be deleted by a matching name.
    if (options.returnsCareerSavesToQ && keepsCareerSaves(platform::fileNamePart(folder))) {
        // The report's own list is passed in, so the saves moved before a failure are still
        // reported.
        if (auto status = returnCareerSaves(move.eawDir, folder, &report.careerSaves); !status) {
            report.error = status.error();
            return report;
        }
    }
    if (restored) {
        if (auto written = platform::writeFileAtomically(exePath, *restored); !written) {
            report.error = written.error();
            return report;
        }
        // Filled only once the write has succeeded; until then no patch counts as undone.
        report.ldrFiles = pathsOf(patches);
    }

    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (neverCopied(name, options)) {
            continue;
        }
        const Destination destination = destinationOf(name, options, move.toSavedata);
        // Asked before get, because listing a folder that does not exist would stop the unload
        // with an error.
        if (!destinations.exists(destination)) {
            continue;
        }
        auto index = destinations.get(destination);
        if (!index) {
            report.error = index.error();
            return report;
        }
        const std::optional<std::string> found = (*index)->find(name);
        if (!found) {
            continue;
        }
        if (progress) {
            progress({MoveProgress::Step::Deleting, *found, i, names.size()});
        }
        // Taken before the removal, while the index still has the entry.
        const std::string path = (*index)->pathOf(name);
        auto removed = (*index)->remove(name);
        if (!removed) {
            report.error = removed.error();
            return report;
        }
        // A call that succeeds without deleting anything is not reported.
        if (*removed) {
            report.files.push_back(path);
            platform::workStepBoundary();
        }
    }
    return report;
}

// Each name is added to moved straight after its own move, so on an error the list holds exactly
// the saves that already lie in the folder.
platform::Status returnCareerSaves(std::string_view eawDir, std::string_view folder,
                                   std::vector<std::string>* moved) {
    const std::string savedata = destinationFolder(eawDir, Destination::Savedata);
    for (const std::string& name : platform::listFiles(savedata, "*.sve")) {
        if (auto status = platform::moveFile(platform::joinPath(savedata, name),
                                             platform::joinPath(folder, name));
            !status) {
            return status;
        }
        if (moved != nullptr) {
            moved->push_back(name);
        }
    }
    return {};
}

// Does only the patch part of an unload: no files are deleted and no record is written. All
// patches are undone in memory first, so a refused one leaves eaw.exe as it was.
platform::Status undoLdrPatches(const AddonMove& move, const MoveOptions& options) {
    if (!options.undoesLdr || !platform::folderExists(move.folder)) {
        return {};
    }
    const std::string folder = platform::resolvePath(move.folder);
    auto patches = readLdrFiles(folder, platform::listFiles(folder, "*"));
    if (!patches) {
        return patches.error();
    }
    Destinations destinations(move.eawDir);
    auto game = destinations.get(Destination::GameFolder);
    // The order of the tests matters: game is dereferenced only after it is known to hold an
    // index.
    if (patches->empty() || !game || !(*game)->find(kProgramName)) {
        return {};
    }
    const std::string exePath = (*game)->pathOf(kProgramName);
    auto image = platform::readFile(exePath);
    if (!image) {
        return image.error();
    }
    auto pristine = platform::readFile(move.pristineExe);
    if (!pristine) {
        return pristine.error();
    }
    // Kept for comparison, so that an eaw.exe whose patched bytes are already the pristine ones is
    // not rewritten.
    const std::string before = *image;
    for (const LdrPatch& patch : *patches) {
        if (auto undone = undoLdr(patch.ldr, *image, *pristine); !undone) {
            return patchRefused(patch, undone.error());
        }
    }
    if (*image == before) {
        return {};
    }
    return platform::writeFileAtomically(exePath, *image);
}

platform::Status restorePristineExe(std::string_view pristineExe, std::string_view eawDir) {
    // Replaces the whole file, unlike undoLdrPatches, so changes no LDR file made are lost too,
    // such as convoy sizes written into the old eaw.exe.
    return platform::copyFile(pristineExe, platform::joinPath(eawDir, kProgramName));
}

std::string copyingCaption(std::string_view folderName, std::string_view fileName) {
    // "C-Test" and "a.txt" give "Please wait- copying: C-Test:a.txt". The colon stays when the
    // folder name is empty: "Please wait- copying: :a.txt".
    std::string caption = "Please wait- copying: ";
    caption += folderName;
    caption += ':';
    caption += fileName;
    return caption;
}

std::string deletingCaption(std::string_view fileName) {
    return "Deleting " + std::string(fileName);
}

}  // namespace zek::folders
