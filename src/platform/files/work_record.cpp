/*
 * Keeps a small text record in a folder while a longer job runs, so that an interrupted job can be
 * recognised later. beginWork writes the record, markWorkStep reads it back and rewrites it with a
 * new step, endWork deletes it, and readWork tells no record from a damaged one. Each successful
 * write or removal ends at workStepBoundary, where an armed countdown can throw SimulatedCrash.
 */
#include "platform/files/work_record.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::platform {

namespace {

constexpr std::string_view kHeader = "ZEKSelect work record";
// A record names a few folders, or the files of one add-on folder's load with the hidden
// names of those it replaces; anything larger was not written by the program.
constexpr std::uint64_t kRecordLimit = 16 * 1024 * 1024;
constexpr std::size_t kMostValues = 200000;
// Goes with the three-digit limit in parseRecord; raising one without the other would let records
// be written that cannot be read back.
constexpr int kMostSteps = 999;

// Boundaries left until the simulated crash; zero or less means none is armed. It is shared by the
// whole process.
int armedBoundary = 0;

std::string recordPath(std::string_view folder, std::string_view name) {
    return joinPath(folder, name);
}

// The order is fixed, as parseRecord reads by position: header, kind, what, step, then one value a
// line.
std::string recordText(const WorkRecord& record) {
    std::vector<std::string> lines = {std::string(kHeader), record.kind, record.what,
                                      std::to_string(record.step)};
    lines.insert(lines.end(), record.values.begin(), record.values.end());
    return joinLinesCrLf(lines);
}

// Checked both before writing and after parsing. A line break inside a field would become an extra
// line and shift the fields after it.
bool usable(const WorkRecord& record) {
    if (record.kind.empty() || record.what.empty() || hasControlCharacter(record.kind) ||
        hasControlCharacter(record.what) || record.values.size() > kMostValues || record.step < 0 ||
        record.step > kMostSteps) {
        return false;
    }
    for (const std::string& value : record.values) {
        if (hasControlCharacter(value)) {
            return false;
        }
    }
    return true;
}

std::optional<WorkRecord> parseRecord(const std::vector<std::string>& lines) {
    // Four lines are the least a record can have; it may have no values. Capping the step at three
    // digits also keeps the sum below from overflowing: "042" gives 0, 4, 42.
    if (lines.size() < 4 || lines[0] != kHeader || lines[3].empty() || lines[3].size() > 3) {
        return std::nullopt;
    }
    WorkRecord record;
    record.kind = lines[1];
    record.what = lines[2];
    for (char c : lines[3]) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        record.step = record.step * 10 + (c - '0');
    }
    record.values.assign(lines.begin() + 4, lines.end());
    if (!usable(record)) {
        return std::nullopt;
    }
    return record;
}

Status writeRecord(std::string_view folder, const WorkRecord& record, std::string_view name) {
    if (!usable(record)) {
        return fail("The record of \"" + record.what + "\" cannot be written: it is malformed.");
    }
    if (Status written = writeFileAtomically(recordPath(folder, name), recordText(record));
        !written) {
        return written;
    }
    // Reached only once the record is on disk, so a simulated crash here leaves the new record
    // behind.
    workStepBoundary();
    return {};
}

}  // namespace

Status beginWork(std::string_view folder, const WorkRecord& record, std::string_view name) {
    return writeRecord(folder, record, name);
}

// Needs the record that beginWork left; kind, what and values are carried over and only the step
// changes.
Status markWorkStep(std::string_view folder, int step, std::string_view name) {
    auto record = readWork(folder, name);
    if (!record) {
        return record.error();
    }
    if (!*record) {
        return fail("The record of the work in \"" + std::string(folder) + "\" is missing.");
    }
    (*record)->step = step;
    return writeRecord(folder, **record, name);
}

Status endWork(std::string_view folder, std::string_view name) {
    const std::string path = recordPath(folder, name);
    // A record that is already gone counts as ended, so a repeated call succeeds.
    if (fileExists(path)) {
        if (Status removed = deleteFile(path); !removed) {
            return removed;
        }
    }
    workStepBoundary();
    return {};
}

Result<std::optional<WorkRecord>> readWork(std::string_view folder, std::string_view name) {
    const std::string path = recordPath(folder, name);
    // No record is a normal answer, an empty optional; an error means that one exists but cannot
    // be read or parsed.
    if (!fileExists(path)) {
        return std::optional<WorkRecord>();
    }
    auto lines = readLines(path, kRecordLimit);
    if (!lines) {
        return lines.error();
    }
    std::optional<WorkRecord> record = parseRecord(*lines);
    if (!record) {
        return fail("The record of interrupted work \"" + path + "\" is damaged.");
    }
    return record;
}

void armCrashAtBoundary(int boundary) {
    armedBoundary = boundary;
}

void workStepBoundary() {
    if (armedBoundary <= 0) {
        return;
    }
    // Armed with 2, the first boundary lowers the count to 1 and the second throws. The count is
    // then 0, so later boundaries pass until it is armed again.
    if (--armedBoundary == 0) {
        throw SimulatedCrash{};
    }
}

}  // namespace zek::platform
