#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::platform {

// A piece of work that changes several files or folders one after the other (a campaign
// folder's load with its saves, say) keeps a record of itself in the ZEK folder while it runs:
// what it is, the names it works on and the last step it finished. The record is written
// before the first change and rewritten atomically after each step, so a crash at any moment
// leaves it whole, and it is removed when the work is done. The next start finds a record left
// by a crash and finishes or undoes that work before anything else runs; each kind of work
// brings its own rule for that.

/// The record of one piece of work.
struct WorkRecord {
    std::string kind;                 ///< which work, for the rule that recovers it
    std::string what;                 ///< the work in the player's words
    std::vector<std::string> values;  ///< the names it works on, as its kind reads them
    int step = 0;                     ///< the last step finished (0: none)
};

/// The record's name inside the ZEK folder (hidden, listed by no file list).
inline constexpr std::string_view kWorkRecordName = ".zek-work";

/// The record of the add-on folders' files, kept beside the main one: a folder's load can run
/// inside a campaign change, whose record stays while it runs.
inline constexpr std::string_view kFolderWorkRecordName = ".zek-work-folders";

/// The record of the copies kept by work that rewrites several game files (kept_copies.h).
inline constexpr std::string_view kKeptCopiesRecordName = ".zek-work-copies";

/// The record of a skin's load or unload, kept beside the others: the resets unload skins
/// while their own records stand.
inline constexpr std::string_view kSkinWorkRecordName = ".zek-work-skins";

// Each function takes the record's name in `folder`: the main record unless told.

/// Writes the record of work about to begin into `folder`, replacing any there.
Status beginWork(std::string_view folder, const WorkRecord& record,
                 std::string_view name = kWorkRecordName);

/// Rewrites the record in `folder` with `step` as the last step finished.
Status markWorkStep(std::string_view folder, int step, std::string_view name = kWorkRecordName);

/// Removes the record: the work is done.
Status endWork(std::string_view folder, std::string_view name = kWorkRecordName);

/// The record left in `folder`: none when there is none, an error when it cannot be read or
/// is damaged.
Result<std::optional<WorkRecord>> readWork(std::string_view folder,
                                           std::string_view name = kWorkRecordName);

// For tests: a crash at a step boundary. Every write of a record (begin, each step, end) and
// every file step that calls workStepBoundary() is a boundary; when armed for boundary N, the
// Nth one after arming throws SimulatedCrash, which nothing in the program catches, so the
// files stay exactly as they were at that moment.

/// Thrown at the armed boundary.
struct SimulatedCrash {
    int boundary = 0;
};

/// Arms the crash for the `boundary`th boundary from now (1 for the next); 0 disarms it.
void armCrashAtBoundary(int boundary);

/// A step boundary of multi-file work: throws SimulatedCrash when the crash is armed for it.
void workStepBoundary();

}  // namespace zek::platform
