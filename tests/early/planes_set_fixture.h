#pragma once

// The flight-model sets of the Planes tab's tests: F-Alpha with four P-folders (two for slot
// 5, one for slot 10, one without an aircraft file) and folders that are no P-folders; F-Beta
// without any. MoveIn and MoveOut stand in for the page mover: they copy a set's own files
// into the game folder and delete them again, and note every call.

#include <string>
#include <vector>

#include "early/planes_fixture.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::early::test {

inline const std::vector<int> kAlphaFuel = [] {
    std::vector<int> fuel(30, 300);
    fuel[0] = 1000;
    fuel[5] = 1234;
    fuel[29] = 10;
    return fuel;
}();
inline const std::string kLoadout(64, '\x11');

inline void writeSets(const zek::test::TestDir& dir) {
    dir.createFile("ZEK/zek.ini", "Flight models:F\r\n");
    dir.createFile("ZEK/F-Alpha/planes.dat", planesDat(kAlphaFuel));
    dir.createFile("ZEK/F-Alpha/pnames.str", pnamesStr(stockNames()));
    dir.createFile("ZEK/F-Alpha/loadout.dat", kLoadout);
    dir.createFile("ZEK/F-Alpha/P-Mustang/mustang.zek",
                   aircraftFile("Mustang III", aircraftValues(5, 1)));
    dir.createFile("ZEK/F-Alpha/P-Mustang/contents.txt", "A Mustang\r\nwith a Merlin");
    dir.createFile("ZEK/F-Alpha/P-Mustang/m51.lox", "5\r\n200\r\n10\r\n7\r\n");
    dir.createFile("ZEK/F-Alpha/P-Mustang/p51d.flt", "FLIGHT-MUSTANG");
    dir.createFile("ZEK/F-Alpha/P-Apache/apache.zek", aircraftFile("Apache", aircraftValues(5, 2)));
    dir.createFile("ZEK/F-Alpha/P-Apache/a51.flt", "FLIGHT-APACHE");
    dir.createFile("ZEK/F-Alpha/P-Spit/spit.zek", aircraftFile("Spit", aircraftValues(10, 3)));
    dir.createFile("ZEK/F-Alpha/p-lower/low.zek", aircraftFile("Lower", aircraftValues(1, 4)));
    dir.createFile("ZEK/F-Alpha/Other/other.zek", aircraftFile("Other", aircraftValues(2, 5)));
    dir.createFile("ZEK/F-Beta/planes.dat", planesDat());
    dir.createFile("ZEK/F-Beta/Readme/readme.txt", "no aircraft here");
}

/// A screen of `edition` over the two sets, its F page listing them and its movers noting
/// their calls.
struct SetsScreen : PlanesScreen {
    explicit SetsScreen(int edition = 2,
                        const std::function<void(const zek::test::TestDir&)>& more = {})
        : PlanesScreen(edition, [&](const zek::test::TestDir& d) {
              writeSets(d);
              if (more) {
                  more(d);
              }
          }) {
        fmEntries({"F-Alpha", "F-Beta"});
        SelectionScreen& s = screen();
        s.MoveIn.replace([this](const std::string& folder) {
            calls.push_back("MoveIn " + platform::fileNamePart(folder));
            for (const std::string& name : platform::listFiles(folder, "*.*")) {
                (void)platform::copyFile(platform::joinPath(folder, name),
                                         platform::joinPath(program->state().EAWDir, name));
            }
        });
        s.MoveOut.replace([this](const std::string& folder) {
            calls.push_back("MoveOut " + platform::fileNamePart(folder));
            for (const std::string& name : platform::listFiles(folder, "*.*")) {
                (void)platform::deleteFile(platform::joinPath(program->state().EAWDir, name));
            }
        });
        s.Skinkill.replace([this] { calls.emplace_back("Skinkill"); });
        s.ShowWhatsLoaded.replace([this] { calls.emplace_back("ShowWhatsLoaded"); });
    }
    std::string pFolder(const std::string& set, const std::string& name) const {
        return platform::joinPath(platform::joinPath(program->state().ZEKDir, set), name);
    }
    std::vector<std::string> calls;
};

}  // namespace zek::early::test
