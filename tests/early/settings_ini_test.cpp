// The game settings of the first two editions' selection screen: the start-up reading of
// eaw.ini, "Restore my original eaw.ini" with the first edition's key-control boxes, the exit's
// restore, and the read-only eaw.ini the second edition's rebuild leaves.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/general_settings_page.h"
#include "core/program.h"
#include "early/key_control_boxes.h"
#include "early/screen_fixture.h"
#include "early/selection_screen.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::early {
namespace {

using platform::Control;

constexpr const char* kTemplate =
    "[GRAPHICS]\r\nwidth=1280\r\nHeight=1000\r\n[NETOPTION]\r\nStartOnGround=1\r\n"
    "[REMAP]\r\nKey1=a\r\nKey2=b\r\n";

// The selection screen of an edition, loaded over a small game folder and collection.
struct Screen : test::LoadedScreen {
    explicit Screen(int edition, const std::string& gameIni, const std::string& iniTemplate) {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", gameIni);
        dir.createFile("EAW/flt.cdf", std::string(0x9571 + 16, '\x07'));
        dir.createFile("ZEK/eaw.ini", iniTemplate);
        dir.createFile("ZEK/eaw.exe", "MZ pristine program");
        dir.createFile("ZEK/linkscreen", "");
        load(edition);
    }
    KeyControlBoxPanel& boxes() const { return *screen().page<KeyControlBoxPanel>(); }
    app::GeneralSettingsPage& general() const { return *screen().page<app::GeneralSettingsPage>(); }
    Control& operator[](const char* reference) const {
        Control* c = screen().findControl(reference);
        if (c == nullptr) {
            throw std::runtime_error(std::string("no control ") + reference);
        }
        return *c;
    }
    void click(const char* reference) const {
        program->dispatch([this, reference] { (*this)[reference].playerClick(); });
    }
    int selected(const char* array) const {
        const auto& options =
            std::string(array) == "Option2" ? general().Option2 : general().Option4;
        int found = -1;
        options.forEach([&found](int i, const platform::OptionButton& o) {
            if (found < 0 && o.value()) {
                found = i;
            }
        });
        return found;
    }
};

bool writable(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) != 0;
}

// The restore unticks the eight boxes while FormReady is false: the game's eaw.ini is the
// template byte for byte afterwards, with every key back; the options follow the first
// edition's reading (a "1280" Width line without "1024" after it is 1280 x 960).
TEST(SettingsIni, FirstEditionRestoreUnticksTheBoxesWithoutRebuilding) {
    Screen s(1, "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n", kTemplate);
    ASSERT_NE(&s.screen(), nullptr) << s.program->lastUnhandledError();
    auto& boxes = s.boxes().Check5;
    s.program->dispatch([&] { boxes[0].playerClick(); });
    s.program->dispatch([&] { boxes[7].playerClick(); });
    s.program->dispatch([&] { boxes[6].playerClick(); });  // ticks box 3 with it
    ASSERT_EQ(s.boxes().tickedBoxes(), 1 + 8 + 64 + 128);
    ASSERT_NE(s.dir.read("EAW/eaw.ini"), kTemplate);  // rebuilt with the keys removed
    s.program->dispatch([&] { s.general().Option4[3].setValue(true); });

    s.click("Command2");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(boxes[i].value(), 0) << i;
        EXPECT_EQ(boxes[i].caption(),
                  s.boxes().KeyBoxBaseCaptions[static_cast<std::size_t>(i)] + " enabled")
            << i;
    }
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kTemplate);
    EXPECT_EQ(s.selected("Option2"), 4);
    EXPECT_TRUE(s.general().Check1.ticked());
    // No ExtraSquads line: the choice made before stays.
    EXPECT_EQ(s.selected("Option4"), 3);
    EXPECT_TRUE(s.screen().FormReady);

    // After the restore the boxes act again: a click rebuilds eaw.ini.
    s.program->dispatch([&] { boxes[1].playerClick(); });
    EXPECT_NE(s.dir.read("EAW/eaw.ini"), kTemplate);
}

// The exit restores the template and leaves every box unticked.
TEST(SettingsIni, FirstEditionExitUnticksTheBoxes) {
    Screen s(1, "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n", kTemplate);
    ASSERT_NE(&s.screen(), nullptr) << s.program->lastUnhandledError();
    auto& boxes = s.boxes().Check5;
    s.program->dispatch([&] { boxes[2].playerClick(); });
    s.program->dispatch([&] { boxes[5].playerClick(); });
    // The window goes with the exit: each box's click records what it leaves.
    std::string unticked;
    const auto handler = boxes.onClick;
    boxes.onClick = [&boxes, &unticked, handler](int i) {
        handler(i);
        unticked += std::to_string(i) + (boxes[i].value() == 0 ? "off " : "on ");
    };
    s.click("Command3");
    EXPECT_EQ(unticked, "5off 2off ");
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"), kTemplate);
}

// The second edition reads its start-up settings in its own form, and its rebuild leaves the
// game's eaw.ini read-only; the restore still copies the template over it.
TEST(SettingsIni, SecondEditionRebuildLeavesTheIniReadOnly) {
    Screen s(2, "[GRAPHICS]\r\nWidth=1280\r\nHeight=1024\r\n[EAW]\r\nExtraSquads=x\r\n",
             "[GRAPHICS]\r\nWidth=1280\r\nHeight=1024\r\n[NETOPTION]\r\n[EAW]\r\n");
    ASSERT_NE(&s.screen(), nullptr) << s.program->lastUnhandledError();
    const std::string gameIni = s.dir.path("EAW/eaw.ini");
    EXPECT_EQ(s.selected("Option2"), 3);
    EXPECT_FALSE(writable(gameIni));
    const std::string rebuilt = s.dir.read("EAW/eaw.ini");
    EXPECT_NE(rebuilt.find("Width=1280\r\nHeight=1024\r\n"), std::string::npos) << rebuilt;

    s.program->dispatch([&] { s.general().Check1.playerClick(); });
    EXPECT_NE(s.dir.read("EAW/eaw.ini").find("StartOnGround=1"), std::string::npos);
    EXPECT_FALSE(writable(gameIni));

    s.click("Command2");
    EXPECT_EQ(s.dir.read("EAW/eaw.ini"),
              "[GRAPHICS]\r\nWidth=1280\r\nHeight=1024\r\n[NETOPTION]\r\n[EAW]\r\n");
    EXPECT_TRUE(writable(gameIni));
    EXPECT_EQ(s.program->lastUnhandledError(), "");
}

// Missing eaw.ini and KC leave the defaults and an empty key-control list, never a stop; the
// second edition captions its key-control options "#1" on.
TEST(SettingsIni, SecondEditionStartsWithoutIniOrKc) {
    Screen s(2, "", "");
    ASSERT_NE(&s.screen(), nullptr);
    EXPECT_EQ(s.program->lastUnhandledError(), "");

    Screen kc(2, "Width=1152\r\n", "Width=1152\r\n");
    kc.dir.createFile("EAW/KC", "Views\t35\r\nPadlock\t100\r\n");
    kc.program->dispatch([&] { kc.program->unload("ZEKForm"); });
    kc.program->dispatch([&] { kc.program->form("ZEKForm"); });
    ASSERT_NE(kc.program->loadedForm("ZEKForm"), nullptr);
    EXPECT_EQ(kc.selected("Option2"), 6);
    EXPECT_EQ(kc.general().Option13[0].caption(), "#1");
    EXPECT_EQ(kc.general().Option13[1].caption(), "#2");
    EXPECT_FALSE(kc.general().Option13[2].visible());
}

}  // namespace
}  // namespace zek::early
