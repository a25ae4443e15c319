/*
 * Installs an aircraft folder into the game folder in two phases. First the folder's files are
 * parsed and the game files are read and patched in memory, so that any refusal leaves the disk
 * untouched. Then, when a zekDir is given, the files about to change are kept, the patched game
 * files are written whole and the companions are copied. The list of patched files links the
 * phases, and the text of names already written decides how a later failure is reported.
 */
#include "gamedata/first_edition_install.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "gamedata/aircraft_record.h"
#include "gamedata/byte_patch.h"
#include "gamedata/lox_patch.h"
#include "gamedata/name_table.h"
#include "platform/files/file_ops.h"
#include "platform/files/kept_copies.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/files/work_record.h"
#include "platform/text/basic.h"

namespace zek::gamedata {

namespace {

// A file of more lines than this is a full aircraft file; up to it, a script file.
constexpr std::size_t kScriptFileLines = 100;
// The name line and one line per record byte.
constexpr std::size_t kAircraftFileLines = 1 + AircraftRecord::kAircraftFileSize;
constexpr std::size_t kFirstRecordOffset = 4;

// Only the name is raised to capitals, so the ending must be passed in capitals.
bool endsWithNoCase(const std::string& name, std::string_view ending) {
    return platform::upperAnsi(platform::Right(name, static_cast<long long>(ending.size()))) ==
           ending;
}

// Every .lox and .zek file is held back, not just the pair chosen for the installation; the
// description and the picture are recognised by their whole name.
bool isCompanion(const std::string& name) {
    const std::string upper = platform::upperAnsi(name);
    return !endsWithNoCase(name, ".LOX") && !endsWithNoCase(name, ".ZEK") &&
           upper != "CONTENTS.TXT" && upper != "PLANEPIC";
}

// The game folder's file of that name in any letter case.
std::optional<std::string> gameFile(const std::vector<std::string>& listing,
                                    std::string_view upperName) {
    // Returns the name as the folder spells it, so that paths and messages use the real spelling.
    // The name searched for must be in capitals.
    for (const std::string& name : listing) {
        if (platform::upperAnsi(name) == upperName) {
            return name;
        }
    }
    return std::nullopt;
}

// A game file to be patched: its path and the bytes it will hold.
struct PatchedFile {
    std::string path;
    std::string bytes;
};

platform::Result<PatchedFile> readGameFile(const std::string& eawDir, const std::string& name) {
    PatchedFile file{platform::joinPath(eawDir, name), {}};
    auto bytes = platform::readFile(file.path);
    if (!bytes) {
        return bytes.error();
    }
    file.bytes = std::move(*bytes);
    return file;
}

// Replaces applyPatch's general message with one that names the game file and what did not fit. On
// refusal the bytes in memory are unchanged.
platform::Status patchOrRefuse(PatchedFile& file, const BytePatch& patch, const std::string& name,
                               const std::string& what) {
    if (auto status = applyPatch(file.bytes, patch); !status) {
        return platform::fail(name + " holds " + std::to_string(file.bytes.size()) +
                              " bytes, too few for " + what + ".");
    }
    return {};
}

// The record bytes of a full aircraft file: values 1 to 168, one a line after the name.
platform::Result<std::string> recordBytes(const std::vector<std::string_view>& lines,
                                          const std::string& fileName) {
    // Tested before the loop, which reads up to the last required line. A file of 101 to 168 lines
    // is too long for a script file and is refused here.
    if (lines.size() < kAircraftFileLines) {
        return platform::fail("The aircraft file " + fileName + " has " +
                              std::to_string(lines.size()) + " lines; a script file has at most " +
                              std::to_string(kScriptFileLines) + " and an aircraft file " +
                              std::to_string(kAircraftFileLines) + ".");
    }
    std::string bytes;
    for (std::size_t k = 1; k < kAircraftFileLines; ++k) {
        auto value = byteValueOf(lines[k], k + 1, fileName);
        if (!value) {
            return value.error();
        }
        bytes += *value;
    }
    return bytes;
}

}  // namespace

// Blanks go first, so they do not use up the width: "P-51 D Mustang" becomes "P-51DMustang". Only
// the space character is removed; a tab stays.
std::string fixedFieldName(std::string_view name) {
    std::string packed;
    for (char c : name) {
        if (c != ' ') {
            packed += c;
        }
    }
    return packed.substr(0, std::min(packed.size(), kFixedNameFieldWidth));
}

platform::Result<FirstEditionInstall> installFirstEditionAircraft(const std::string& eawDir,
                                                                  const std::string& planeFolder,
                                                                  AircraftSlot slot,
                                                                  const std::string& zekDir) {
    FirstEditionInstall done;
    const std::vector<std::string> folderFiles = platform::listFiles(planeFolder, "*.*");
    std::optional<std::string> aircraftFile;
    std::optional<std::string> loadoutPatch;
    // The loop runs to the end without a break, so the last match of each kind in listing order
    // wins.
    for (const std::string& name : folderFiles) {
        if (endsWithNoCase(name, ".LOX")) {
            loadoutPatch = name;
        }
        if (endsWithNoCase(name, ".ZEK")) {
            aircraftFile = name;
        }
    }
    const std::vector<std::string> listing = platform::listFiles(eawDir, "*.*");
    const auto planesName = gameFile(listing, "PLANES.DAT");
    if (!aircraftFile || !planesName) {
        return done;  // nothing to install, or no game to install into
    }
    // For errors raised before the first write; its added sentence holds only as long as nothing
    // on disk has changed.
    const auto refused = [](const platform::Error& why) {
        return why.withConsequence("\r\nNothing was installed.");
    };

    // Every check comes first: the files are read and patched in memory.
    auto aircraftBytes = platform::readFile(platform::joinPath(planeFolder, *aircraftFile),
                                            platform::kTextFileLimit);
    if (!aircraftBytes) {
        return refused(aircraftBytes.error());
    }
    // The lines are views into aircraftBytes, which must stay alive and unchanged until the name
    // in lines[0] has been used below.
    const auto lines = platform::lineViews(*aircraftBytes, kAircraftFileLines);
    std::vector<PatchedFile> patched;
    // A file of 100 lines skips this block and leaves both planes.dat and pnames.str alone; one of
    // 101 lines enters it.
    if (lines.size() > kScriptFileLines) {
        auto record = recordBytes(lines, *aircraftFile);
        if (!record) {
            return refused(record.error());
        }
        auto planes = readGameFile(eawDir, *planesName);
        if (!planes) {
            return refused(planes.error());
        }
        // For slot index 2 this is 4 + 216 * 2 = 436. The aircraft file supplies 168 bytes, so
        // positions 436 to 603 change and the last 48 bytes of the record keep their old values.
        const std::size_t offset = kFirstRecordOffset + AircraftRecord::kSize * slot.index();
        if (auto status = patchOrRefuse(*planes, {offset, std::move(*record)}, *planesName,
                                        "the record of slot " + std::to_string(slot.number()));
            !status) {
            return refused(status.error());
        }
        patched.push_back(std::move(*planes));
        // Set while still checking, ahead of the write. That is harmless because a later refusal
        // or failed write returns an error in place of this result.
        done.recordWritten = true;

        // Unlike planes.dat, pnames.str may be absent: the record is then installed without a name
        // and nameWritten stays false.
        if (const auto namesName = gameFile(listing, "PNAMES.STR")) {
            auto field = fixedNameFieldPatch(slot, fixedFieldName(lines[0]));
            if (!field) {
                return refused(field.error());
            }
            auto names = readGameFile(eawDir, *namesName);
            if (!names) {
                return refused(names.error());
            }
            if (auto status = patchOrRefuse(*names, *field, *namesName,
                                            "the name of slot " + std::to_string(slot.number()));
                !status) {
                return refused(status.error());
            }
            patched.push_back(std::move(*names));
            done.nameWritten = true;
        }
    }
    // Outside the block above, because a script file may bring a loadout patch too.
    if (loadoutPatch) {
        auto patchBytes = platform::readFile(platform::joinPath(planeFolder, *loadoutPatch),
                                             platform::kTextFileLimit);
        if (!patchBytes) {
            return refused(patchBytes.error());
        }
        auto patches = loxPatches(*patchBytes, *loadoutPatch);
        if (!patches) {
            return refused(patches.error());
        }
        const auto loadoutName = gameFile(listing, "LOADOUT.DAT");
        if (!loadoutName) {
            return refused(platform::fail("The game folder holds no loadout.dat for the patch " +
                                          *loadoutPatch + "."));
        }
        auto loadout = readGameFile(eawDir, *loadoutName);
        if (!loadout) {
            return refused(loadout.error());
        }
        // The patches are applied in turn to one copy in memory, so of two for the same position
        // the later one wins. If one is refused, the copy is dropped with those before it. Adding
        // 1 to the offset gives back the position as the .lox file counts it.
        for (const BytePatch& patch : *patches) {
            if (auto status = patchOrRefuse(
                    *loadout, patch, *loadoutName,
                    "position " + std::to_string(patch.offset + 1) + " of " + *loadoutPatch);
                !status) {
                return refused(status.error());
            }
        }
        patched.push_back(std::move(*loadout));
        done.loadoutPatch = *loadoutPatch;
    }
    // Gathered before any write because the list of files to keep has to be complete when
    // beginKeptCopies is called.
    std::vector<std::string> companions;
    for (const std::string& name : folderFiles) {
        if (isCompanion(name)) {
            companions.push_back(name);
        }
    }

    // The files about to change are kept before the first write, so that a crash or a failed
    // write leaves the game files as they were.
    const bool recorded = !zekDir.empty();
    // Without a zekDir no copies are kept; a failed write then leaves the files written earlier in
    // their new state, and the message lists them.
    if (recorded) {
        std::vector<std::string> changing;
        // Bare names, since the folder is passed to beginKeptCopies separately; the companions are
        // added under the names they will have in the game folder.
        for (const PatchedFile& file : patched) {
            changing.push_back(platform::fileNamePart(file.path));
        }
        changing.insert(changing.end(), companions.begin(), companions.end());
        if (auto kept = platform::beginKeptCopies(
                zekDir, eawDir, "the installation of " + platform::fileNamePart(planeFolder),
                changing);
            !kept) {
            return kept.error().withConsequence("\r\nNothing was installed.");
        }
    }

    // Then the writes: the game files whole, each replaced in one step, then the copies.
    std::string written;
    // Captures the list of written files by reference, so the message reflects the moment of the
    // failure. If planes.dat was written without kept copies and the next file fails, the message
    // names planes.dat.
    const auto cutShort = [&](const platform::Error& why) {
        if (recorded && !written.empty()) {
            (void)platform::recoverKeptCopies(zekDir, eawDir);
            return why.withConsequence("\r\nThe game files written before were put back.");
        }
        if (recorded) {
            platform::endKeptCopies(zekDir, eawDir);
        }
        return why.withConsequence(written.empty()
                                       ? std::string("\r\nNothing was installed.")
                                       : "\r\nThe installation stopped after writing:" + written);
    };
    // Writes in the order in which the files were patched: the aircraft table, the names, then the
    // loadout.
    for (const PatchedFile& file : patched) {
        if (auto status = platform::writeFileAtomically(file.path, file.bytes); !status) {
            return cutShort(status.error());
        }
        // Added only after the write succeeded, so the list never names the file that failed.
        written += "\r\n" + platform::fileNamePart(file.path);
        platform::workStepBoundary();
    }
    for (const std::string& name : companions) {
        if (auto status = platform::copyFile(platform::joinPath(planeFolder, name),
                                             platform::joinPath(eawDir, name));
            !status) {
            return cutShort(status.error());
        }
        written += "\r\n" + name;
        done.copied.push_back(name);
        platform::workStepBoundary();
    }
    // Ended only after the last copy. Ending the record earlier would leave a crash among the
    // remaining copies with nothing to restore from.
    if (recorded) {
        platform::endKeptCopies(zekDir, eawDir);
    }
    // Reached only when every write and copy succeeded; the early return for a missing aircraft
    // file or planes.dat leaves it false.
    done.installed = true;
    return done;
}

}  // namespace zek::gamedata
