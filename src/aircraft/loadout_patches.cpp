/*
 * Turns the text files of an aircraft folder into byte patches for loadout.dat, without reading or
 * writing any file itself. The edition's LoadoutForm drives the work: choosePatchFiles picks the
 * file names, recordPatchRule says how a record file is placed and stamped, and recordPatch
 * combines file text, rule, slot and start table into one patch. The start table comes from
 * defaultLoadoutStarts or from parseLoadoutOffsets. Bad input comes back as a failed result with a
 * message, and no state changes between calls.
 */
#include "aircraft/loadout_patches.h"

#include "gamedata/lox_patch.h"

#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

constexpr std::size_t kLoadoutRecordSize = 44;
constexpr std::size_t kSecondRecordSize = 12;
constexpr int kSecondTableStart = 7929;
constexpr int kSecondTableSlotSize = 60;
// A second match ends the search with no result, so two files of one kind count the same as none
// and the order of the names never decides which is applied.
std::optional<std::string> onlyMatch(const std::vector<std::string>& names,
                                     std::string_view pattern) {
    std::optional<std::string> found;
    for (const auto& name : names) {
        if (platform::matchesPattern(name, pattern)) {
            if (found) {
                return std::nullopt;
            }
            found = name;
        }
    }
    return found;
}

}  // namespace

const LoadoutStartTable& defaultLoadoutStarts() {
    // The gaps are whole numbers of 44-byte records but not equal: 313 - 5 = 308 holds seven
    // records, 1985 - 1853 = 132 holds three. A start therefore has to be looked up and cannot be
    // computed from the slot number.
    static const LoadoutStartTable starts{5,    313,  621,  929,  1237, 1545, 1853,  // slots 0 to 6
                                          1985, 2117, 2249,                          // 7 to 9
                                          2557, 2865, 3173, 3481, 3789, 4097,        // 10 to 15
                                          4229, 4537, 4845, 5153, 5461, 5769, 5901,  // 16 to 22
                                          6209, 6517, 6825, 6957, 7089, 7221, 7353};  // 23 to 29
    return starts;
}

platform::Result<LoadoutStartTable> parseLoadoutOffsets(std::string_view fileBytes) {
    const auto lines = platform::lineViews(fileBytes, gamedata::AircraftSlot::kCount);
    // The loop below indexes lines by slot, so a short file has to be refused first.
    if (lines.size() < gamedata::AircraftSlot::kCount) {
        return platform::fail("LoadoutOffsets has " + std::to_string(lines.size()) +
                              " lines; it needs one start position for each of the 30 slots.");
    }
    LoadoutStartTable starts{};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto position = gamedata::wholePositionOf(lines[i], kLoadoutPositionLimit);
        if (!position) {
            return platform::fail("Line " + std::to_string(i + 1) + " of LoadoutOffsets reads \"" +
                                  std::string(lines[i]) +
                                  "\"; a start position must be a whole number from 1 to 32767.");
        }
        starts[i] = static_cast<int>(*position);
    }
    return starts;
}

platform::Result<std::optional<std::string>> loadedFlightModelSet(
    std::string_view foldersLoadedBytes) {
    std::optional<std::string> set;
    for (const auto line : platform::lineViews(foldersLoadedBytes)) {
        // A line shorter than two characters simply compares unequal. Each hit replaces the one
        // before, so the plain-name test after the loop sees the last hit alone.
        if (line.substr(0, 2) == "F " || line.substr(0, 2) == "F-") {
            set = std::string(line);
        }
    }
    if (set && !platform::isPlainName(*set)) {
        return platform::fail("FoldersLoaded.txt names the flight-model set \"" + *set +
                              "\", which is not a folder name.");
    }
    return set;
}

PatchFiles choosePatchFiles(const std::vector<std::string>& fileNames, LoadoutForm form) {
    PatchFiles files;
    // This form applies no patch at all, so even the *.flt file is left out; LoxOnly below still
    // gets its *.lox and *.flt files.
    if (form == LoadoutForm::None) {
        return files;
    }
    files.lox = onlyMatch(fileNames, "*.lox");
    if (form != LoadoutForm::LoxOnly) {
        files.lo1 = onlyMatch(fileNames, "*.lo1");
        files.lo2 = onlyMatch(fileNames, "*.lo2");
    }
    files.flight = onlyMatch(fileNames, "*.flt");
    return files;
}

platform::Result<gamedata::BytePatch> recordPatch(std::string_view fileBytes,
                                                  std::string_view fileName,
                                                  const RecordPatchRule& rule,
                                                  gamedata::AircraftSlot slot,
                                                  const LoadoutStartTable& starts) {
    const auto lines = platform::lineViews(fileBytes);
    const std::string file(fileName);
    long long first = 0;
    if (rule.firstLineIsPosition) {
        const auto position = lines.empty()
                                  ? std::nullopt
                                  : gamedata::wholePositionOf(lines[0], kLoadoutPositionLimit);
        if (!position) {
            return platform::fail("Line 1 of " + file +
                                  " is not a position from 1 to 32767 in loadout.dat.");
        }
        first = *position;
    } else if (rule.table == RecordTable::Loadout) {
        first = starts[slot.index()];
    } else {
        // Slot 3 starts at 7929 + 60 x 3 = 8109.
        first = kSecondTableStart + kSecondTableSlotSize * slot.number();
    }
    const std::size_t recordSize =
        rule.table == RecordTable::Loadout ? kLoadoutRecordSize : kSecondRecordSize;
    std::string bytes;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto value = gamedata::byteValueOf(lines[i], i + 1, fileName);
        if (!value) {
            return value.error();
        }
        const std::size_t index = i - 1;
        bytes.push_back(
            rule.stampsSlot && index % recordSize == 0 ? static_cast<char>(slot.number()) : *value);
    }
    // The last position is first + size - 1: one byte at 32767 passes, two are refused. The cast
    // keeps the sum signed. A file without values passes and gives an empty patch.
    if (first < 1 || first + static_cast<long long>(bytes.size()) - 1 > kLoadoutPositionLimit) {
        return platform::fail(file + " would write " + std::to_string(bytes.size()) +
                              " bytes from position " + std::to_string(first) +
                              " of loadout.dat, beyond position 32767.");
    }
    // Positions count from 1 and patch offsets from 0, so position 5 becomes offset 4.
    return gamedata::BytePatch{static_cast<std::size_t>(first - 1), std::move(bytes)};
}

std::optional<RecordPatchRule> recordPatchRule(LoadoutForm form, RecordTable table) {
    // The two flags after the table are firstLineIsPosition and stampsSlot. A positioned file is
    // never stamped.
    switch (form) {
        case LoadoutForm::None:
        case LoadoutForm::LoxOnly:
            return std::nullopt;
        case LoadoutForm::Lo12Positioned:
            return RecordPatchRule{table, true, false};
        case LoadoutForm::StartTableUnstamped:
            return RecordPatchRule{table, false, false};
        case LoadoutForm::StartTableStamped:
            return RecordPatchRule{table, false, true};
    }
    return std::nullopt;
}

bool usesStartTable(LoadoutForm form) {
    return form == LoadoutForm::StartTableUnstamped || form == LoadoutForm::StartTableStamped;
}

}  // namespace zek::aircraft
