/*
 * Runs the selector's start-up over a temporary game folder and collection, with a scripted
 * desktop in place of a real one, and checks the files, captions, lists and messages it leaves.
 * SetUp() lays out the folders, start() builds a new desktop and program over them, and
 * pickCollection() answers the locator, which loads the main window that main() then reaches. A
 * test that needs other data changes the folders before start(). The temporary folder outlives a
 * restart, so a second start() meets the files the first one left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_forms.h"
#include "app/form2.h"
#include "app/main_pages.h"
#include "app/main_window_under_test.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/desktop/text_metrics.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::app {
namespace {

using zek::test::TestDir;

// Offset of the single byte of flt.cdf that the start-up sets to zero. SetUp() makes the file 16
// bytes longer than this, so the byte has a neighbour on each side to compare with.
constexpr std::size_t kKeyControlOffset = 0x9571;

// Records every caption the main window shows while it starts.
class CaptionRecorder : public platform::ApplicationObserver, public platform::FormObserver {
  public:
    // The program reports each form here, but the recorder attaches itself to the main window
    // alone, so the locator's captions never reach the list.
    void formLoaded(platform::Form& form) override {
        if (form.name() == "ZEKForm") {
            form.setObserver(this);
        }
    }
    void formUnloading(platform::Form& form) override { form.setObserver(nullptr); }
    void controlChanged(platform::Control&) override {}
    void controlAdded(platform::Control&) override {}
    void formChanged(platform::Form& form) override {
        // A caption is stored only when it differs from the last one stored. A, A, B, A is kept as
        // A, B, A, so a caption that comes back after the clean-up is seen again.
        if (captions.empty() || captions.back() != form.caption()) {
            captions.push_back(form.caption());
        }
    }
    std::vector<std::string> captions;
};

// A game folder and a collection in one temporary folder, and a selector started over them.
class StartupTest : public ::testing::Test {
  protected:
    // Files holding "loose" are those the clean-up must delete, and files holding "kept" are those
    // it must leave.
    void SetUp() override {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        // Filled with 7 and not with zero, so that a cleared byte stands out from the bytes around
        // it.
        dir.createFile("EAW/flt.cdf", std::string(kKeyControlOffset + 16, '\x07'));
        dir.createFile("EAW/planes.dat", "loose");
        dir.createFile("EAW/readme.txt", "loose");
        dir.createFile("EAW/HOF.DAT", "kept");
        dir.createFile("EAW/chatline.txt", "kept");
        dir.createDir("EAW/savedata");  // the game's save folder in another spelling

        dir.createFile("ZEK/linkscreen", "");
        // Each line is a category name, a colon and the first letter of its folders. M and m are
        // separate categories, which M-Campaign and m-Duel below put to the test.
        dir.createFile("ZEK/zek.ini", "Flight models:F\r\nMissions:M\r\nOnline missions:m\r\n");
        dir.createDir("ZEK/F-Alpha");
        dir.createDir("ZEK/F-Beta");
        dir.createDir("ZEK/M-Campaign");
        dir.createDir("ZEK/m-Duel");
        // M01 Pack.gup is here and in GUPS with different text, so the test can tell which copy
        // survived the move. p02.GUP varies the letter case of name and extension, and X03.gup is
        // one that must not be moved.
        dir.createFile("ZEK/Autoscripts/M01 Pack.gup", "new M01");
        dir.createFile("ZEK/Autoscripts/p02.GUP", "P02");
        dir.createFile("ZEK/Autoscripts/X03.gup", "not a package");
        dir.createFile("ZEK/Autoscripts/GUPS/M01 Pack.gup", "old M01");
        dir.createFile("ZEK/Autoscripts/Team.set", "");
    }

    std::string eaw() const { return dir.path("EAW"); }
    std::string zek() const { return dir.path("ZEK"); }

    /// Starts the selector as the program does, with the game folder as current directory.
    void start() {
        // The old program was built on the old desktop, so it has to be destroyed before the
        // assignment below destroys that desktop.
        program.reset();
        desktop = std::make_unique<platform::ScriptedDesktop>();
        desktop->setCurrentDirectory(eaw());
        program = std::make_unique<Program>(Edition(45), *desktop);
        selector::registerWindows(*program);
        program->setObserver(&recorder);
        // Captions of an earlier start are dropped before this one begins. A test that starts
        // twice therefore counts only what the second start showed.
        recorder.captions.clear();
        program->start();
    }

    /// The player picks the collection in the waiting locator and presses OK.
    void pickCollection() {
        // The path is set before the click, because the click launches with the folder chosen at
        // that moment. The tests check for the main window straight after this call returns.
        program->dispatch([this] {
            Form2& locator = app::locator(*program);
            locator.Dir1.setPath(zek());
            locator.Command1.playerClick();
        });
    }

    // Needs ZEKForm to be loaded, as the result of loadedForm() is used unchecked; the tests
    // assert that it is loaded or pick a collection first. The reference ends with the window, so
    // fetch it again after an unload or a new start().
    MainPages& main() {
        return *static_cast<core::MainWindow*>(program->loadedForm("ZEKForm"))->page<MainPages>();
    }

    // Returns the message texts in the order the desktop holds them. As start() replaces the
    // desktop, they cover the latest start only.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop->messages()) {
            texts.push_back(m.text);
        }
        return texts;
    }

    // Members are destroyed in reverse order: the program goes first, while the desktop, the
    // recorder it reports to and the folder still exist. Keep the program last.
    TestDir dir;
    CaptionRecorder recorder;
    std::unique_ptr<platform::ScriptedDesktop> desktop;
    std::unique_ptr<Program> program;
};

TEST_F(StartupTest, FirstStartWithANewCollection) {
    start();
    ASSERT_FALSE(program->isLoaded("ZEKForm")) << "the locator waits for the player";
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    MainPages& form = main();
    const std::string edition = Edition(45).caption();

    // The clean-up ran under its caption, and the edition's caption came back.
    ASSERT_GE(recorder.captions.size(), 2u);
    EXPECT_NE(
        std::find(recorder.captions.begin(), recorder.captions.end(), "Please wait... cleaning up"),
        recorder.captions.end());
    EXPECT_EQ(recorder.captions.back(), edition);
    EXPECT_EQ(form.window.caption(), edition);
    // The clean-up does not empty the game folder: planes.dat and readme.txt go, while HOF.DAT,
    // chatline.txt and the program itself stay.
    EXPECT_FALSE(dir.exists("EAW/planes.dat"));
    EXPECT_FALSE(dir.exists("EAW/readme.txt"));
    EXPECT_TRUE(dir.exists("EAW/HOF.DAT"));
    EXPECT_TRUE(dir.exists("EAW/chatline.txt"));
    EXPECT_TRUE(dir.exists("EAW/eaw.exe"));

    // Pristine copies and state files.
    EXPECT_EQ(dir.read("ZEK/eaw.ini"), dir.read("EAW/eaw.ini"));
    EXPECT_EQ(dir.read("ZEK/eaw.exe"), "MZ pristine program");
    EXPECT_EQ(dir.read("ZEK/Skins.ini"), "Original Skins\r\n");
    EXPECT_EQ(dir.read("ZEK/Planeset.txt"), "");
    EXPECT_TRUE(dir.exists("EAW/Music.ini"));
    // The file holds the collection's path and a line end. The next test shows its use: a later
    // start with the same collection launches without waiting for the player.
    EXPECT_EQ(dir.read("EAW/LastZEKDir"), zek() + "\r\n");

    // Folders: the save folder is not made twice in another spelling.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("EAW/savedata")));
    // Where the file system tells letter case apart, both spellings could exist side by side. Only
    // the folder that was already there may remain.
    EXPECT_FALSE(dir.exists("EAW/Savedata"));
    for (const char* folder : {"EAW/Music", "EAW/ZEKHexDumps", "ZEK/Planesets", "ZEK/Skinfolder",
                               "ZEK/Autoscripts/GUPS"}) {
        EXPECT_TRUE(std::filesystem::is_directory(dir.path(folder))) << folder;
    }
    EXPECT_FALSE(dir.exists("ZEK/Autoscripts/Autoscripts"));

    // GUP packages moved, replacing the older one; other files stay.
    EXPECT_EQ(dir.read("ZEK/Autoscripts/GUPS/M01 Pack.gup"), "new M01");
    EXPECT_EQ(dir.read("ZEK/Autoscripts/GUPS/p02.GUP"), "P02");
    EXPECT_FALSE(dir.exists("ZEK/Autoscripts/M01 Pack.gup"));
    EXPECT_FALSE(dir.exists("ZEK/Autoscripts/p02.GUP"));
    EXPECT_TRUE(dir.exists("ZEK/Autoscripts/X03.gup"));

    // The key-control byte is cleared and nothing else of flt.cdf changes.
    const std::string cdf = dir.read("EAW/flt.cdf");
    // The size is asserted first because the checks below index into the text. The offset is 38257
    // and the file has 38273 bytes, so bytes 38256 and 38258 exist and must still be 7.
    ASSERT_EQ(cdf.size(), kKeyControlOffset + 16);
    EXPECT_EQ(cdf[kKeyControlOffset], '\0');
    EXPECT_EQ(cdf[kKeyControlOffset - 1], '\x07');
    EXPECT_EQ(cdf[kKeyControlOffset + 1], '\x07');

    EXPECT_EQ(form.general.Label35.caption(), "Current ZEK directory: ZEK");
    EXPECT_TRUE(form.window.FormReady);
    EXPECT_EQ(program->state().AircraftCodes[0], "p38h");
    EXPECT_EQ(program->state().AircraftCodes[29], "v1v1");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(StartupTest, SecondStartWithTheSameCollectionLeavesThePristineCopiesAlone) {
    start();
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));

    // The game's files now differ from the copies taken at the first start, so a copy taken again
    // would show in the collection.
    dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=1024\r\nHeight=768\r\n");
    dir.createFile("EAW/eaw.exe", "MZ patched program");
    dir.createFile("EAW/planes.dat", "loaded add-on");
    start();

    ASSERT_TRUE(program->isLoaded("ZEKForm")) << "the locator launches at once";
    EXPECT_EQ(std::count(recorder.captions.begin(), recorder.captions.end(),
                         "Please wait... cleaning up"),
              0);
    // The first start deletes a file of this name. It survives here because the collection has not
    // changed and no clean-up runs.
    EXPECT_EQ(dir.read("EAW/planes.dat"), "loaded add-on");
    EXPECT_EQ(dir.read("ZEK/eaw.ini"), "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
    EXPECT_EQ(dir.read("ZEK/eaw.exe"), "MZ pristine program");
    EXPECT_EQ(dir.read("EAW/LastZEKDir"), zek() + "\r\n");
}

TEST_F(StartupTest, ACollectionSpeltInAnotherLetterCaseCountsAsAChange) {
    start();
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    // Serves as a marker: if this file is gone at the end, the clean-up ran a second time.
    dir.createFile("EAW/planes.dat", "loaded add-on");

    // As "New ZEK Directory" does: the main window goes and the locator is shown again; the
    // player picks the same collection spelt in lower case.
    program->dispatch([this] {
        program->unload("ZEKForm");
        Form2& locator = app::locator(*program);
        locator.show();
        locator.Dir1.setPath(dir.path("zek"));
        locator.Command1.playerClick();
    });
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    // The state and LastZEKDir both keep the spelling the player picked, not the one stored
    // before.
    EXPECT_EQ(program->state().ZEKDir, dir.path("zek"));
    EXPECT_FALSE(dir.exists("EAW/planes.dat"));
    EXPECT_EQ(dir.read("EAW/LastZEKDir"), dir.path("zek") + "\r\n");
}

TEST_F(StartupTest, CategoriesAndTheFolderGrid) {
    // The blank line and the line without a colon must be skipped, and the letter F is given twice
    // to show that a repeated category is kept.
    dir.createFile("ZEK/zek.ini",
                   "Flight models:F\r\n\r\nno colon\r\nMissions:M\r\nOnline missions:m\r\n"
                   "Again:F\r\nScripts:A\r\n");
    dir.createDir("ZEK/autoscripts2");
    start();
    pickCollection();
    MainPages& form = main();

    std::vector<std::string> list;
    for (int i = 0; i < form.window.control<platform::ListBox>("List3")->listCount(); ++i) {
        list.push_back(form.window.control<platform::ListBox>("List3")->list(i));
    }
    // Two fixed entries come first, then the five valid lines of zek.ini in file order.
    EXPECT_EQ(list, (std::vector<std::string>{"Show ALL", "Show Selections", "Flight models",
                                              "Missions", "Online missions", "Again", "Scripts"}));
    // The letters leave out the two fixed entries, so list entry n has letter n - 2. "Online
    // missions" is entry 4 and has letter 2, "m"; "Scripts" is entry 6 and has letter 4, "A". The
    // element after the last category is empty.
    EXPECT_EQ(form.window.CategoryLetters[0], "F");
    EXPECT_EQ(form.window.CategoryLetters[2], "m");
    EXPECT_EQ(form.window.CategoryLetters[4], "A");
    EXPECT_EQ(form.window.CategoryLetters[5], "");
    EXPECT_EQ(form.window.control<platform::ListBox>("List3")->listIndex(), 0);

    const platform::Grid& grid = *form.window.control<platform::Grid>("Unigrid");
    std::vector<std::string> names;
    // Row 0 is the fixed heading, so folders start at row 1. Column 2 is empty in each row after
    // this first start.
    for (int r = 1; r < grid.rows(); ++r) {
        names.push_back(grid.textMatrix(r, 1));
        EXPECT_EQ(grid.textMatrix(r, 2), "");
    }
    // Rows follow the order of the categories, so the second F category lists its folders again.
    // "Scripts:A" adds no row, although Autoscripts and autoscripts2 begin with that letter in one
    // case or the other.
    EXPECT_EQ(names, (std::vector<std::string>{"F-Alpha", "F-Beta", "M-Campaign", "m-Duel",
                                               "F-Alpha", "F-Beta"}));
    // Column 0 carries the folder's full path and has width 0, which hides it; the player sees the
    // name in column 1.
    EXPECT_EQ(grid.textMatrix(1, 0).substr(0, zek().size()), zek());
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.colWidth(0), 0);
    EXPECT_EQ(grid.colWidth(1), 5000);
    // Seven rows are the heading and the six folders listed above, plus a fixed 72 for the rest of
    // the grid.
    EXPECT_EQ(grid.height(), grid.rowHeight(0) * 7 + 72);
    EXPECT_TRUE(grid.visible());

    std::vector<std::string> flight;
    for (int i = 0; i < form.window.control<platform::ListBox>("List10")->listCount(); ++i) {
        flight.push_back(form.window.control<platform::ListBox>("List10")->list(i));
    }
    EXPECT_EQ(flight, (std::vector<std::string>{"F-Alpha", "F-Beta", "F-Alpha", "F-Beta"}));
}

// With edition 45 the window opens on tab 0, and tabs 2 to 4 are disabled.
TEST_F(StartupTest, TabsZeroAndOneAreAvailableInTheBasicInterface) {
    start();
    pickCollection();
    MainPages& form = main();
    EXPECT_EQ(form.window.SSTab1.tab(), 0);
    EXPECT_TRUE(form.window.SSTab1.tabEnabled(0));
    EXPECT_TRUE(form.window.SSTab1.tabEnabled(1));
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(form.window.SSTab1.tabEnabled(i)) << "tab " << i;
    }
}

TEST_F(StartupTest, SkinSetsPictureAndLists) {
    // A Skins.ini that already exists is used as it stands. The blank line must not count as a
    // set, and the last name, Winter, is the one Label48 shows.
    dir.createFile("ZEK/Skins.ini", "Original Skins\r\nDesert\r\n\r\nWinter\r\n");
    dir.createDir("ZEK/Desert");
    dir.createFile("ZEK/NewPic", "picture");
    dir.createFile("EAW/BACKGROUND", "picture");
    start();
    pickCollection();
    MainPages& form = main();

    EXPECT_EQ(form.window.control<platform::Label>("Label48")->caption(), "Winter");
    // Of the three names in Skins.ini only Desert is listed; it is also the only one given a
    // folder here.
    ASSERT_EQ(form.window.control<platform::ListBox>("List8")->listCount(), 1);
    EXPECT_EQ(form.window.control<platform::ListBox>("List8")->list(0), "Desert");
    EXPECT_EQ(form.window.control<platform::Grid>("SK1")->textMatrix(0, 0), "Available skins");
    // The caption reads whole: its column is wider than the text, and the grid shows the whole
    // column beside its scroll bar.
    constexpr int kCellMarginsAndScrollBar = 300;
    EXPECT_GE(form.window.control<platform::Grid>("SK1")->colWidth(0),
              platform::fixedTextWidth(form.window.control<platform::Grid>("SK1")->font(),
                                       "Available skins") +
                  120);
    EXPECT_GE(form.window.control<platform::Grid>("SK1")->width(),
              form.window.control<platform::Grid>("SK1")->colWidth(0) + kCellMarginsAndScrollBar);

    // Only the file name is compared, so the test does not depend on how the folder part is
    // written.
    EXPECT_EQ(std::filesystem::path(form.general.Image3.picture()).filename(), "NewPic");
    EXPECT_EQ(form.window.control<platform::Image>("Image4")->picture(),
              form.general.Image3.picture());
    // The program joins folder and file name with a backslash, so the expected text is put
    // together by hand and not with dir.path().
    EXPECT_EQ(program->state().BackgroundPicture, eaw() + "\\BACKGROUND");
    EXPECT_EQ(form.window.control<platform::Image>("Image2")->picture(),
              program->state().BackgroundPicture);
    EXPECT_EQ(form.window.control<platform::FileListBox>("GUPC")->listCount(), 1);
    EXPECT_EQ(form.window.control<platform::FileListBox>("File10")->path(),
              dir.path("ZEK/Autoscripts/GUPS"));
}

TEST_F(StartupTest, MissingDataGivesEmptyListsAndMessagesNeverAStop) {
    std::filesystem::remove(dir.path("ZEK/zek.ini"));
    std::filesystem::remove(dir.path("EAW/eaw.ini"));
    std::filesystem::remove(dir.path("EAW/flt.cdf"));
    start();
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    MainPages& form = main();
    EXPECT_TRUE(program->lastUnhandledError().empty()) << program->lastUnhandledError();
    EXPECT_TRUE(form.window.FormReady);
    // Without zek.ini only the two fixed entries remain, and the grid below keeps just its heading
    // row.
    EXPECT_EQ(form.window.control<platform::ListBox>("List3")->listCount(), 2);
    EXPECT_EQ(form.window.control<platform::Grid>("Unigrid")->rows(), 1);
    EXPECT_EQ(form.general.Image3.picture(), "");
    EXPECT_FALSE(dir.exists("EAW/flt.cdf")) << "flt.cdf is never created";
    // With no eaw.ini in the game folder there is nothing to copy, and no empty template may be
    // made in its place.
    EXPECT_FALSE(dir.exists("ZEK/eaw.ini"));

    const auto texts = messages();
    // Looks for a file name anywhere in the messages, so their wording can change without breaking
    // the test.
    auto mentions = [&](const std::string& what) {
        for (const auto& t : texts) {
            if (t.find(what) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(mentions("zek.ini"));
    // The missing eaw.ini is told once, though both the template and the options need it.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(),
                      [](const std::string& t) { return t.find("eaw.ini") != std::string::npos; }),
        1);
}

TEST_F(StartupTest, AMissingGameIniIsToldAlsoWhenTheTemplateExists) {
    dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");
    std::filesystem::remove(dir.path("EAW/eaw.ini"));
    start();
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    // Exactly one message is required, and front() below relies on there being one.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages().front().find("eaw.ini"), std::string::npos);
    EXPECT_EQ(dir.read("ZEK/eaw.ini"), "[GRAPHICS]\r\n");
}

TEST_F(StartupTest, AShortFltCdfIsNeverExtended) {
    // Five bytes end far before the key-control offset. A write there would lengthen the file, so
    // the start-up has to leave it untouched.
    dir.createFile("EAW/flt.cdf", "short");
    start();
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    EXPECT_EQ(dir.read("EAW/flt.cdf"), "short");
}

TEST_F(StartupTest, AGupPackageThatCannotBeReplacedStaysAndIsReported) {
    namespace fs = std::filesystem;
    // Makes the older package in GUPS read-only, so that the newer one cannot take its place.
    fs::permissions(dir.path("ZEK/Autoscripts/GUPS/M01 Pack.gup"), fs::perms::owner_read);
    start();
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    EXPECT_EQ(dir.read("ZEK/Autoscripts/M01 Pack.gup"), "new M01");
    EXPECT_EQ(dir.read("ZEK/Autoscripts/GUPS/M01 Pack.gup"), "old M01");
    // One package that fails does not stop the rest: p02.GUP is still moved.
    EXPECT_FALSE(dir.exists("ZEK/Autoscripts/p02.GUP"));
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().front().find("M01 Pack.gup"), std::string::npos);
}

TEST_F(StartupTest, APristineCopyInAnyLetterCaseIsKept) {
    // The copies are looked up without regard to letter case, unlike the collection's path, where
    // another spelling counts as a change. A second copy under the lower-case name would mean the
    // older one was missed.
    dir.createFile("ZEK/EAW.EXE", "MZ older pristine program");
    dir.createFile("ZEK/Eaw.Ini", "older template");
    start();
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    EXPECT_EQ(dir.read("ZEK/EAW.EXE"), "MZ older pristine program");
    EXPECT_EQ(dir.read("ZEK/Eaw.Ini"), "older template");
    EXPECT_FALSE(dir.exists("ZEK/eaw.exe"));
    EXPECT_FALSE(dir.exists("ZEK/eaw.ini"));
}

// A step of the start-up that fails is told, and the window still takes option clicks after.
TEST_F(StartupTest, AFailedStepLeavesTheWindowReadyForOptionClicks) {
    start();
    // Added after start(), which creates the program, and before the locator is answered, which
    // builds the main window. Added later, the behaviour would miss that window and the step would
    // never run.
    program->pages().addBehaviour([](core::MainWindow& window) {
        window.startup.add(core::StartupPhase::LoadedState,
                           [] { throw std::runtime_error("the disk went away"); });
    });
    pickCollection();
    ASSERT_TRUE(program->isLoaded("ZEKForm"));
    // FormReady must be set in spite of the exception, because switches only mark their rows while
    // it is false.
    EXPECT_TRUE(main().window.FormReady);
    bool told = false;
    for (const std::string& text : messages()) {
        told = told || text.find("the disk went away") != std::string::npos;
    }
    EXPECT_TRUE(told);
}

}  // namespace
}  // namespace zek::app
