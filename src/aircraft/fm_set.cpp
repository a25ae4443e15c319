/*
 * Turns the listed subfolders of a flight-model set into grid rows and takes the maximum fuel from
 * the set's own planes.dat; a folder or table that cannot be read is left out without failing the
 * load.
 */
#include "aircraft/fm_set.h"

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::aircraft {

FlightModelSet readFlightModelSet(const std::string& setFolder, const FmGridOptions& options,
                                  const gamedata::AircraftCodes& codes) {
    FlightModelSet set;
    for (const auto& folder : platform::listFolders(setFolder)) {
        if (!listsAircraftFolder(folder, options)) {
            continue;
        }
        // Set before the aircraft file is looked for, so a set whose listed folders all lack one
        // still counts.
        set.hasAircraftFolders = true;
        const std::string path = platform::joinPath(setFolder, folder);
        const auto files = platform::listFiles(path, "*.zek");
        // An empty listing becomes a failed result, so no file and an unreadable file share the
        // branch below.
        auto bytes = files.empty() ? platform::Result<std::string>(platform::fail(""))
                                   : platform::readFile(platform::joinPath(path, files.front()));
        if (!bytes) {
            set.withoutAircraftFile.push_back(folder);
            continue;
        }
        set.rows.push_back(makeFmGridRow(folder, *bytes, options, codes));
    }
    if (auto planes = platform::readFile(platform::joinPath(setFolder, "planes.dat"))) {
        if (auto fuel = readMaxFuel(*planes)) {
            set.maxFuel = *fuel;
        }
    }
    return set;
}

}  // namespace zek::aircraft
