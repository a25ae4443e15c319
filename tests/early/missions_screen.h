#pragma once

// The selection screen of the first or second edition, started over a small game folder and
// collection, with stand-ins for the page mover's load and unload: a load copies the folder's
// files into the game folder, an unload deletes the game folder's files named like them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/program.h"
#include "early/screen_fixture.h"
#include "early/selection_screen.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::early::test {

struct MissionsScreen : LoadedScreen {
    explicit MissionsScreen(int edition,
                            const std::function<void(const zek::test::TestDir&)>& more = {}) {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        dir.createFile("EAW/flt.cdf", std::string(0x9571 + 16, '\x07'));
        dir.createFile("ZEK/linkscreen", "");
        dir.createFile("ZEK/zek.ini", "Missions:M\r\n");
        if (more) {
            more(dir);
        }
        load(edition);
        SelectionScreen& s = screen();
        s.MoveIn.replace([this](const std::string& folder) {
            moves.push_back("in " + platform::fileNamePart(folder));
            for (const std::string& name : platform::listFiles(folder, "*.*")) {
                (void)platform::copyFile(platform::joinPath(folder, name),
                                         platform::joinPath(dir.path("EAW"), name));
            }
        });
        s.MoveOut.replace([this](const std::string& folder) {
            moves.push_back("out " + platform::fileNamePart(folder));
            for (const std::string& name : platform::listFiles(folder, "*.*")) {
                const std::string target = platform::joinPath(dir.path("EAW"), name);
                if (platform::fileExists(target)) {
                    (void)platform::deleteFile(target);
                }
            }
        });
        s.ShowWhatsLoaded.replace([this] { ++loadedListBuilt; });
    }

    std::string lastMessage() const {
        return desktop.messages().empty() ? std::string() : desktop.messages().back().text;
    }

    std::vector<std::string> moves;
    int loadedListBuilt = 0;
};

}  // namespace zek::early::test
