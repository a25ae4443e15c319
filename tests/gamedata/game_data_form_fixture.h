#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/program.h"
#include "edition/edition.h"
#include "gamedata/game_file_bytes.h"
#include "gamedata/gamedata_forms.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

namespace zek::gamedata::test {

/// A selector of one edition whose game folder is a fresh temporary "EAW" folder, with the
/// helpers the game-data window tests share. Windows are driven through their controls as
/// the player or another window would, each action run as one event of the program.
struct GameDataFixture {
    explicit GameDataFixture(int edition = 45) : program(Edition(edition), desktop) {
        dir.createDir("EAW");
        dir.createDir("ZEK");
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        registerForms(program);
    }

    /// Runs one event; an error that no handler dealt with fails the test.
    void act(const std::function<void()>& event) {
        program.dispatch(event);
        EXPECT_EQ(program.lastUnhandledError(), "");
    }

    std::string eaw(const std::string& name) const { return "EAW/" + name; }
    void putGameFile(const std::string& name, const std::string& bytes) const {
        dir.createFile(eaw(name), bytes);
    }
    std::string gameFile(const std::string& name) const { return dir.read(eaw(name)); }
    bool hasGameFile(const std::string& name) const { return dir.exists(eaw(name)); }

    std::size_t messageCount() const { return desktop.messages().size(); }
    std::string lastMessage() const {
        return desktop.messages().empty() ? std::string() : desktop.messages().back().text;
    }

    zek::test::TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
};

/// A string file built by hand: the given size field and count, the entries, then the
/// strings each followed by `zeros` zero bytes (1 for a packed table).
inline std::string stringFileBytes(const std::vector<std::string>& strings, bool wholeLength,
                                   std::size_t zeros = 1) {
    std::string body;
    std::vector<unsigned> entries;
    const unsigned table = static_cast<unsigned>(4 * strings.size());
    for (const std::string& s : strings) {
        entries.push_back(table + static_cast<unsigned>(body.size()));
        body += s;
        body.append(zeros, '\0');
    }
    std::string out;
    const unsigned dataSize = table + static_cast<unsigned>(body.size());
    putU32(out, wholeLength ? dataSize + 8 : dataSize);
    putU32(out, static_cast<unsigned>(strings.size()));
    for (unsigned entry : entries) {
        putU32(out, entry);
    }
    return out + body;
}

/// The game's 30 aircraft names as a test table.
inline std::vector<std::string> slotNames() {
    return {"P-38H",   "P-38J",   "P-47C",   "P-47D",       "P-51B",   "P51-D",
            "B-17F",   "B-24D",   "B-26B",   "Hurricane",   "Spit Ia", "Spit IX",
            "Spit 14", "Typhoon", "Tempest", "Mosquito",    "Bf 109E", "Bf 109G",
            "Bf 109K", "Bf 110C", "Bf 110G", "Me-410",      "Fw 190A", "Fw 190D",
            "Me 262",  "Ju-88A",  "Ju-88C",  "Ju-87 Stuka", "He-111",  "V1 Doodlebug"};
}

}  // namespace zek::gamedata::test
