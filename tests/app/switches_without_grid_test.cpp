/*
 * Toggles add-on folders and skins through their switches and checks the row marks, the files in
 * the game folder and the calls to the window's hooks. Window sets up a main window over temporary
 * folders and replaces two hooks, so that save swaps and writes of the loaded list are recorded. A
 * switch finds its row by path or name, moves the files and reports the new mark to the row list,
 * which the tests then read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aircraft/skin_switch.h"
#include "app/main_window_under_test.h"
#include "core/folder_rows.h"
#include "core/program.h"
#include "core/skin_rows.h"
#include "folders/addon_switch.h"
#include "folders/loaded_state.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

// The add-on and skin switches load and unload by path or name over any list of rows, with no
// grid behind them: what the early screen's pages and skin slots will list.

namespace zek::app {
namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

// One row for either list. Folder rows use loaded and skin rows use mark; skin rows also keep
// their model code in path.
struct Listed {
    std::string name;
    std::string path;
    bool loaded = false;
    core::SkinRows::Mark mark = core::SkinRows::Mark::Unloaded;
};

// Folder rows kept in a plain list.
struct ListFolderRows : core::FolderRows {
    std::vector<Listed> list;
    int count() const override { return static_cast<int>(list.size()); }
    std::string name(int row) const override { return at(row).name; }
    std::string path(int row) const override { return at(row).path; }
    bool loaded(int row) const override { return at(row).loaded; }
    // Gives the marked rows in ascending order, numbered from 1 to count().
    std::vector<int> loadedRows() const override {
        std::vector<int> rows;
        for (int r = 1; r <= count(); ++r) {
            if (loaded(r)) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    // Compares the whole path exactly and returns the first match. 0 means no row, which is free
    // for this use because rows start at 1.
    int rowOf(std::string_view path) const override {
        for (int r = 1; r <= count(); ++r) {
            if (at(r).path == path) {
                return r;
            }
        }
        return 0;
    }
    // The row must lie between 1 and count(), as the index is not checked here.
    void setLoaded(int row, bool loaded) override {
        list[static_cast<std::size_t>(row - 1)].loaded = loaded;
    }
    void select(int) override {}
    // Turns a row number into a list index: row 1 is element 0. Row 0, the "not found" answer,
    // becomes a huge index, and list.at() throws.
    const Listed& at(int row) const { return list.at(static_cast<std::size_t>(row - 1)); }
};

// Skin rows kept in a plain list; the model code is the name's last word.
struct ListSkinRows : core::SkinRows {
    std::vector<Listed> list;
    int count() const override { return static_cast<int>(list.size()); }
    std::string name(int row) const override { return at(row).name; }
    // The code is read from path, which the skin test fills in by hand, for example "P51D" for
    // "A-05 Olive".
    std::string modelCode(int row) const override { return at(row).path; }
    // Only Mark::Loaded counts, so a skin that was pushed out is reported as not loaded.
    bool loaded(int row) const override { return at(row).mark == Mark::Loaded; }
    int rowOf(std::string_view name) const override {
        for (int r = 1; r <= count(); ++r) {
            if (at(r).name == name) {
                return r;
            }
        }
        return 0;
    }
    void setMark(int row, Mark mark) override {
        list[static_cast<std::size_t>(row - 1)].mark = mark;
    }
    void select(int) override {}
    const Listed& at(int row) const { return list.at(static_cast<std::size_t>(row - 1)); }
};

// The member order matters: the program is built on the desktop and the main window on the
// program, and destruction runs the other way. The hooks capture this, so a Window has to stay
// where it was built.
struct Window {
    explicit Window(int edition) : program(Edition(edition), desktop), main(program) {
        dir.createFile("EAW/eaw.exe", "0123456789");
        dir.createFile("ZEK/eaw.exe", "0123456789");
        dir.createDir("EAW/Savedata");
        // No locator runs here, so the two folders it would have chosen are set by hand.
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        core::MainWindow& w = main.window;
        // Records the two names and moves no files, so a test can check the order of the swaps.
        w.SwapSetSaves.replace([this](const std::string& from, const std::string& to,
                                      platform::Status&) { swaps.emplace_back(from, to); });
        // The loaded list names the marked folders: the switch's work record trusts it.
        w.WriteFoldersLoaded.replace([this] {
            // Counts the calls and writes the marked folders, one per line, followed by an empty
            // line. With T-Hills and G-Sky marked the text is "T-Hills\r\nG-Sky\r\n\r\n".
            ++writes;
            std::string list;
            for (const int r : folders.loadedRows()) {
                list += folders.name(r) + "\r\n";
            }
            (void)folders::writeLoadedFile(program.state().ZEKDir, list + "\r\n");
        });
        // Marks the start-up as finished. Without this a toggle would change only the row and copy
        // no files.
        w.FormReady = true;
    }
    // Gives the folder one file named after it, so that loading T-Hills shows as EAW/T-Hills.dat.
    // Rows are numbered in the order of these calls.
    void addFolder(const std::string& name) {
        dir.createFile("ZEK/" + name + "/" + name + ".dat", name);
        folders.list.push_back({name, dir.path("ZEK/" + name)});
    }

    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
    test::MainWindowUnderTest main;
    ListFolderRows folders;
    Calls swaps;
    int writes = 0;
};

TEST(SwitchesWithoutGrid, anAddOnFolderLoadsByPathUnderItsLettersRule) {
    Window w(45);
    w.addFolder("T-Hills");
    w.addFolder("T-Flat");
    w.addFolder("G-Sky");
    folders::AddonSwitch change(w.main.window, w.folders);
    using Outcome = folders::AddonSwitch::Outcome;

    EXPECT_EQ(change.toggle(w.dir.path("ZEK/T-Hills")), Outcome::Loaded);
    EXPECT_EQ(change.toggle(w.dir.path("ZEK/G-Sky")), Outcome::Loaded);
    EXPECT_TRUE(w.dir.exists("EAW/T-Hills.dat"));
    // T-Flat takes the letter over: T-Hills goes first; G-Sky, another letter, stays.
    EXPECT_EQ(change.toggle(w.dir.path("ZEK/T-Flat")), Outcome::Loaded);
    EXPECT_FALSE(w.folders.loaded(1));
    EXPECT_TRUE(w.folders.loaded(2));
    EXPECT_TRUE(w.folders.loaded(3));
    EXPECT_FALSE(w.dir.exists("EAW/T-Hills.dat"));
    EXPECT_TRUE(w.dir.exists("EAW/T-Flat.dat"));
    EXPECT_TRUE(w.dir.exists("EAW/G-Sky.dat"));
    // A loaded folder unloads; a path no row lists changes nothing.
    EXPECT_EQ(change.toggle(w.dir.path("ZEK/T-Flat")), Outcome::Unloaded);
    EXPECT_FALSE(w.dir.exists("EAW/T-Flat.dat"));
    EXPECT_EQ(change.toggle(w.dir.path("ZEK/X-None")), Outcome::Nothing);
    // Three loads and one unload. Replacing T-Hills by T-Flat is a single write, and the unknown
    // path causes none.
    EXPECT_EQ(w.writes, 4);
    // The toggles' records are gone.
    EXPECT_FALSE(w.dir.exists("ZEK/.zek-work-folders"));
    EXPECT_FALSE(w.dir.exists("ZEK/.zek-work"));
}

TEST(SwitchesWithoutGrid, aCampaignFolderSwapsItsSavesAndAFailedLoadIsRefused) {
    Window w(34);
    w.addFolder("Q-Alpha");
    w.addFolder("Q-Beta");
    // The length is given because the text contains zero bytes; without it the string would end
    // after the first byte.
    w.dir.createFile("ZEK/Q-Beta/bad.LDR", std::string("\x01\x00\x00", 3));
    folders::AddonSwitch change(w.main.window, w.folders);
    using Outcome = folders::AddonSwitch::Outcome;

    EXPECT_EQ(change.toggle(w.dir.path("ZEK/Q-Alpha")), Outcome::Loaded);
    // Q-Beta's patch file is malformed: its load is refused, and the saves go back to the
    // player's own, Q-Alpha having been unloaded first.
    EXPECT_EQ(change.toggle(w.dir.path("ZEK/Q-Beta")), Outcome::Refused);
    EXPECT_FALSE(w.folders.loaded(1));
    EXPECT_FALSE(w.folders.loaded(2));
    // The first pair is Q-Alpha's load and the second the change to Q-Beta. The third undoes the
    // refused load, and it leads to the empty name, not back to Q-Alpha.
    EXPECT_EQ(w.swaps, (Calls{{"", "Q-Alpha"}, {"Q-Alpha", "Q-Beta"}, {"Q-Beta", ""}}));
    EXPECT_EQ(w.desktop.messages().size(), 1u);
}

TEST(SwitchesWithoutGrid, whileTheWindowStartsUpAToggleOnlyMarks) {
    Window w(45);
    w.addFolder("T-Hills");
    // Puts the window back into its start-up state, in which a toggle reports Loaded and marks the
    // row but leaves the game folder alone.
    w.main.window.FormReady = false;
    folders::AddonSwitch change(w.main.window, w.folders);
    EXPECT_EQ(change.toggle(w.dir.path("ZEK/T-Hills")), folders::AddonSwitch::Outcome::Loaded);
    EXPECT_TRUE(w.folders.loaded(1));
    EXPECT_FALSE(w.dir.exists("EAW/T-Hills.dat"));
}

TEST(SwitchesWithoutGrid, aSkinLoadsByNameAndPushesOutTheSkinOfItsModel) {
    Window w(45);
    w.dir.createFile("ZEK/Skinfolder/A-05 Olive/pp51d.3dz", "olive");
    w.dir.createFile("ZEK/Skinfolder/A-05 Olive/p51d01.tpc", "olive paint");
    // Blue has no p51d01.tpc, so that file can be missing later only if Olive's files were really
    // taken out.
    w.dir.createFile("ZEK/Skinfolder/A-05 Blue/pp51d.3dz", "blue");
    w.dir.createFile("ZEK/Skinfolder/A-12 Spitfire/psp1401.tpc", "spit");
    ListSkinRows skins;
    // The first two rows share a model code and exclude each other; the third has its own and must
    // stay loaded throughout.
    skins.list = {{"A-05 Olive", "P51D"}, {"A-05 Blue", "P51D"}, {"A-12 Spitfire", "SP14"}};
    aircraft::SkinSwitch change(w.main.window, skins);
    using Outcome = aircraft::SkinSwitch::Outcome;
    using Mark = core::SkinRows::Mark;

    EXPECT_EQ(change.toggle("A-05 Olive"), Outcome::Loaded);
    EXPECT_EQ(change.toggle("A-12 Spitfire"), Outcome::Loaded);
    EXPECT_EQ(w.dir.read("EAW/pp51d.3dz"), "olive");
    EXPECT_EQ(change.toggle("A-05 Blue"), Outcome::Loaded);
    // The skin that lost its place gets a mark of its own, PushedOut, which differs from the
    // Unloaded it started with.
    EXPECT_EQ(skins.at(1).mark, Mark::PushedOut);
    EXPECT_EQ(skins.at(2).mark, Mark::Loaded);
    EXPECT_EQ(skins.at(3).mark, Mark::Loaded);
    EXPECT_EQ(w.dir.read("EAW/pp51d.3dz"), "blue");
    EXPECT_FALSE(w.dir.exists("EAW/p51d01.tpc"));
    EXPECT_EQ(change.toggle("A-05 Blue"), Outcome::Unloaded);
    // Unloading Blue does not bring Olive back; the model's file is simply gone.
    EXPECT_FALSE(w.dir.exists("EAW/pp51d.3dz"));
    EXPECT_EQ(change.toggle("B-none"), Outcome::Nothing);
    // Skin toggles write the loaded list too: three loads and one unload, and none for the unknown
    // name.
    EXPECT_EQ(w.writes, 4);
    EXPECT_FALSE(w.dir.exists("ZEK/.zek-work-skins"));
}

}  // namespace
}  // namespace zek::app
