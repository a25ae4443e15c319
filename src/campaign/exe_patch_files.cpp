/*
 * Reads eaw.exe or the town name file whole, hands the bytes to the table and town-name functions,
 * and writes back just the patch they return. Target rows go through read, compute and patch; the
 * night bytes depend on the version and the night flag alone, so eaw.exe is not read for them
 * here. Errors of eaw.exe go back to the caller unchanged.
 */
#include "campaign/exe_patch_files.h"

#include "campaign/night_switch.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::campaign {

TownList loadTownList(std::string_view eawDir) {
    const std::string path = platform::joinPath(eawDir, kTownNameFile);
    // A file that is absent is the plain case and adds no message here; one that exists but cannot
    // be read does.
    if (!platform::fileExists(path)) {
        return buildTownList(std::nullopt);
    }
    auto bytes = platform::readFile(path);
    if (!bytes) {
        TownList list = buildTownList(std::nullopt);
        list.message = bytes.error().describe() + " The built-in town names are shown instead.";
        return list;
    }
    return buildTownList(*bytes);
}

platform::Result<TargetRows> readTargetRows(std::string_view exePath,
                                            const std::vector<std::string>& townItems) {
    auto exe = platform::readFile(exePath);
    if (!exe) {
        return exe.error();
    }
    auto table = readTargetTable(*exe);
    if (!table) {
        return table.error();
    }
    return targetRows(*table, townItems);
}

platform::Status writeTargetRows(std::string_view exePath, const TargetRows& rows,
                                 const TargetAreaOptions& options) {
    auto exe = platform::readFile(exePath);
    if (!exe) {
        return exe.error();
    }
    auto patch = targetTablePatch(*exe, rows, options);
    if (!patch) {
        return patch.error();
    }
    return platform::patchFile(exePath, patch->offset, patch->bytes, platform::Growth::Refuse);
}

platform::Status writeNightBytes(std::string_view exePath, std::size_t version, bool night) {
    const gamedata::BytePatch patch = nightPatch(version, night);
    return platform::patchFile(exePath, patch.offset, patch.bytes, platform::Growth::Refuse);
}

}  // namespace zek::campaign
