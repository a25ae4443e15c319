#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/files/listing_cache.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

// Each operation of the player lists every folder it looks into once at most: the start-up, a
// click on the folder grid that loads a folder and one that unloads it, and an AutoScript
// loading several folders one after the other. A folder the operation changes through the
// file helpers is kept in step with the change, so it is not listed again either.

namespace zek::app {
namespace {

using platform::detail::ListingRecorder;
using zek::test::TestDir;

constexpr const char* kIni = "[GRAPHICS]\r\nWidth=1024\r\nHeight=768\r\n[EAW]\r\nRealism=5\r\n";

// A game folder and a collection of graphics folders, skins and one AutoScript naming three of
// the folders, and a selector started over them as the player starts it the second time.
class ListingsPerOperation : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", kIni);
        dir.createFile("EAW/LastZEKDir", dir.path("ZEK") + "\r\n");
        dir.createFile("EAW/game.dat", "game");
        dir.createFile("ZEK/eaw.exe", "MZ pristine program");
        dir.createFile("ZEK/eaw.ini", kIni);
        dir.createFile("ZEK/linkscreen", "");
        dir.createFile("ZEK/zek.ini", "Graphics:G\r\nSkies:S\r\n");
        dir.createFile("ZEK/FoldersLoaded.txt", "");
        dir.createFile("ZEK/Skins.ini", "Original Skins\r\n");
        for (const char* folder : {"G-Alpha", "G-Beta", "G-Gamma", "G-Delta"}) {
            for (const char* file : {"one.dat", "two.tpc", "three.3dz"}) {
                dir.createFile(std::string("ZEK/") + folder + "/" + folder + "-" + file, file);
            }
        }
        dir.createFile("ZEK/Skinfolder/A-05 Mustang/pp51d.3dz", "shape");
        dir.createFile("ZEK/Skinfolder/A-05 Mustang/contents.txt", "Mustang\r\n");
        dir.createFile("ZEK/Skinfolder/A-07 Spitfire/psp9a.tpc", "texture");
        dir.createFile("ZEK/Autoscripts/Three",
                       "Three folders\r\nG-Alpha\r\nG-Delta\r\nG-Gamma\r\n");

        desktop.setCurrentDirectory(dir.path("EAW"));
        program = std::make_unique<core::Program>(Edition(45), desktop);
        selector::registerWindows(*program);
        program->start();
        ASSERT_TRUE(program->isLoaded("ZEKForm"));
        window = static_cast<core::MainWindow*>(program->loadedForm("ZEKForm"));
    }

    /// Runs one event of the player and gives the folders it listed more than once.
    std::vector<std::string> operation(const std::function<void()>& event) {
        ListingRecorder recorder;
        program->dispatch(event);
        EXPECT_FALSE(recorder.listed().empty()) << "the operation looked into no folder";
        return recorder.listedMoreThanOnce();
    }

    std::vector<std::string> clickFolderRow(int row) {
        return operation([this, row] {
            ASSERT_TRUE(window->control<platform::Grid>("Unigrid")->playerMouseCell(row, 1));
        });
    }

    platform::Control& control(std::string_view name) const {
        platform::Control* found = window->findControl(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    std::string mark(int row) const {
        return window->control<platform::Grid>("Unigrid")->textMatrix(row, 2);
    }

    TestDir dir;
    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
    core::MainWindow* window = nullptr;
};

TEST_F(ListingsPerOperation, TheStartUpListsEachFolderOnce) {
    program.reset();
    ListingRecorder recorder;
    program = std::make_unique<core::Program>(Edition(45), desktop);
    selector::registerWindows(*program);
    program->start();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    EXPECT_EQ(recorder.listedMoreThanOnce(), std::vector<std::string>{});
    // The skin grid's look into each skin folder is among them.
    for (const char* skin : {"A-05 Mustang", "A-07 Spitfire"}) {
        const auto folder = std::filesystem::canonical(dir.path("ZEK/Skinfolder/") + skin);
        EXPECT_EQ(recorder.listed().count(folder.string()), 1u) << skin;
    }
}

TEST_F(ListingsPerOperation, AFolderClickListsEachFolderOnceToLoadAndOnceToUnload) {
    ASSERT_EQ(window->control<platform::Grid>("Unigrid")->textMatrix(2, 1), "G-Beta");
    EXPECT_EQ(clickFolderRow(2), std::vector<std::string>{});
    ASSERT_EQ(mark(2), "S");
    EXPECT_TRUE(dir.exists("EAW/G-Beta-one.dat"));

    EXPECT_EQ(clickFolderRow(2), std::vector<std::string>{});
    ASSERT_EQ(mark(2), "");
    EXPECT_FALSE(dir.exists("EAW/G-Beta-one.dat"));
}

TEST_F(ListingsPerOperation, AnAutoScriptListsEachFolderOnceWhateverItLoads) {
    const auto click = [this](const char* name) {
        return [this, name] { control(name).playerMouseClick(); };
    };
    const auto select = [this](const char* name, int index) {
        return [this, name, index] { ASSERT_TRUE(control(name).playerMouseSelect(index)); };
    };
    program->dispatch(click("Option10(1)"));  // the experts' interface
    program->dispatch(select("SSTab1", 3));
    program->dispatch(click("Option5(0)"));  // the AutoScripts
    program->dispatch(select("File10", 0));

    EXPECT_EQ(operation(click("Command6")), std::vector<std::string>{});  // "OK load it!"
    const std::string loaded = dir.read("ZEK/FoldersLoaded.txt");
    EXPECT_TRUE(loaded.starts_with("G-Alpha\r\nG-Delta\r\nG-Gamma\r\n\r\n")) << loaded;
    for (const char* file : {"G-Alpha-one.dat", "G-Gamma-two.tpc", "G-Delta-three.3dz"}) {
        EXPECT_TRUE(dir.exists(std::string("EAW/") + file)) << file;
    }
}

}  // namespace
}  // namespace zek::app
