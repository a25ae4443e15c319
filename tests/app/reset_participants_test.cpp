#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_under_test.h"
#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"
#include "support/test_dir.h"

// "Reset All" in every grid edition: each subsystem resets its own controls and files at its
// stage of the reset, and only in the editions whose reset does so. A subsystem that no longer
// takes part leaves its control as the player had it.

namespace zek::app {
namespace {

constexpr int kGridEditions[] = {3,  7,  8,  9,  11, 17, 23, 27, 28, 29,
                                 34, 36, 37, 38, 39, 40, 42, 43, 44, 45};

struct Window {
    explicit Window(int edition) : program(Edition(edition), desktop), main(program) {
        dir.createFile("EAW/eaw.exe", "0123456789");
        dir.createFile("ZEK/eaw.exe", "0123456789");
        dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\n");
        dir.createFile("ZEK/Planeset.txt", "P51D\r\n");
        dir.createDir("EAW/Savedata");
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
    }
    template <typename T>
    T* find(const char* name) const {
        return main.window.control<T>(name);
    }

    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
    test::MainWindowUnderTest main;
    std::string kcCodeWhileUnloading;
};

// One thing a reset resets: how the player leaves it, and whether it is reset now. A window
// without the control has nothing to check.
struct Effect {
    const char* what;
    std::vector<int> editions;  // where the reset resets it
    std::function<bool(Window&)> leave;
    std::function<bool(Window&)> isReset;
    /// Checked in a window of its own: its reset resets another effect's control too.
    bool alone = false;
};

std::vector<int> editionsFrom(int first, int last = 45) {
    std::vector<int> chosen;
    for (int edition : kGridEditions) {
        if (edition >= first && edition <= last) {
            chosen.push_back(edition);
        }
    }
    return chosen;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

template <typename T>
std::function<bool(Window&)> leaving(const char* name, std::function<void(T&)> change) {
    return [name, change](Window& w) {
        T* control = w.find<T>(name);
        if (control != nullptr) {
            change(*control);
        }
        return control != nullptr;
    };
}

template <typename T>
std::function<bool(Window&)> resetWhen(const char* name, std::function<bool(const T&)> test) {
    return [name, test](Window& w) { return test(*w.find<T>(name)); };
}

std::vector<Effect> effects() {
    using platform::CheckBox;
    using platform::CommandButton;
    using platform::Frame;
    using platform::Grid;
    using platform::Label;
    using platform::ListBox;
    using platform::TextBox;
    return {
        // The app: the key-control code, the cheatcheck, the online code entry.
        // The code shows "00" from the start of the newest reset; the restored eaw.ini sets it
        // again later in every edition, so it is read while the folders are unloaded.
        {"KC code", editionsFrom(9),
         [](Window& w) {
             w.find<Label>("Label40")->setCaption("12");
             w.main.window.Resetting.subscribe([&w](ResetForm, core::ResetStage stage) {
                 if (stage == core::ResetStage::FoldersUnloaded) {
                     w.kcCodeWhileUnloading = w.find<Label>("Label40")->caption();
                 }
             });
             return true;
         },
         [](Window& w) { return w.kcCodeWhileUnloading == "00"; }},
        {"cheatcheck", editionsFrom(3),
         leaving<CheckBox>("Check4", [](CheckBox& c) { c.setValue(1); }),
         resetWhen<CheckBox>("Check4", [](const CheckBox& c) { return c.value() == 0; }), true},
        {"Auto Set-up", editionsFrom(9),
         leaving<CommandButton>("Command23", [](CommandButton& b) { b.setEnabled(true); }),
         resetWhen<CommandButton>("Command23",
                                  [](const CommandButton& b) { return !b.enabled(); })},
        {"clipboard number", editionsFrom(9),
         leaving<Label>("Label38", [](Label& l) { l.setCaption("1234567801S"); }),
         resetWhen<Label>("Label38", [](const Label& l) { return l.caption().empty(); })},
        // The aircraft: the plane-set file and table, the skin and aircraft grids, the slot
        // filter, the flight-model frame.
        {"Planeset.txt", editionsFrom(40), [](Window&) { return true; },
         [](Window& w) { return w.dir.read("ZEK/Planeset.txt").empty(); }},
        {"plane-set folders", editionsFrom(40, 44),
         leaving<Grid>("List12", [](Grid& g) { g.setRows(3); }),
         resetWhen<Grid>("List12", [](const Grid& g) { return g.rows() == 0; })},
        {"skin marks", editionsFrom(3),
         leaving<Grid>("SK1",
                       [](Grid& g) {
                           g.setCols(std::max(g.cols(), 2));
                           g.setRows(2);
                           g.setTextMatrix(1, 0, "A-99 Nowhere");
                           g.setTextMatrix(1, 1, "S");
                       }),
         resetWhen<Grid>("SK1", [](const Grid& g) { return g.textMatrix(1, 1).empty(); })},
        {"aircraft grid", editionsFrom(3), leaving<Grid>("G1", [](Grid& g) { g.setRows(3); }),
         resetWhen<Grid>("G1", [](const Grid& g) { return g.rows() == 1; })},
        {"slot filter", editionsFrom(7, 37),
         leaving<ListBox>("List1",
                          [](ListBox& l) {
                              while (l.listCount() < 3) {
                                  l.addItem("Slot " + std::to_string(l.listCount()));
                              }
                              l.setListIndex(2);
                          }),
         resetWhen<ListBox>("List1", [](const ListBox& l) { return l.listIndex() == 1; })},
        {"flight-model frame",
         {7, 8, 45},
         leaving<Frame>("Frame6", [](Frame& f) { f.setVisible(true); }),
         resetWhen<Frame>("Frame6", [](const Frame& f) { return !f.visible(); })},
        // The campaign: the career panel and the beginner's panel.
        {"career date", joined(editionsFrom(7, 8), editionsFrom(30, 34)),
         leaving<Label>("CareerDate", [](Label& l) { l.setCaption("12 May 1943"); }),
         resetWhen<Label>("CareerDate", [](const Label& l) { return l.caption().empty(); })},
        {"beginner's loaded list",
         {23},
         leaving<TextBox>("Text15", [](TextBox& t) { t.setText("G-One\r\n"); }),
         resetWhen<TextBox>("Text15", [](const TextBox& t) { return t.text().empty(); })},
        // The folders: the loaded list and the Magic Number.
        {"loaded list", editionsFrom(3),
         leaving<TextBox>("Text2", [](TextBox& t) { t.setText("G-One\r\n"); }),
         resetWhen<TextBox>("Text2", [](const TextBox& t) { return t.text().empty(); })},
        {"Magic Number", editionsFrom(9),
         leaving<TextBox>("Text8", [](TextBox& t) { t.setText("1234567801S"); }),
         resetWhen<TextBox>("Text8", [](const TextBox& t) { return t.text().empty(); })},
    };
}

// Leaves every effect of `effects` as the player would, resets, and checks each.
void checkReset(int edition, const std::vector<const Effect*>& effects) {
    Window w(edition);
    std::vector<const Effect*> present;
    for (const Effect* effect : effects) {
        if (effect->leave(w)) {
            present.push_back(effect);
        }
    }
    w.main.window.FormReady = true;
    w.program.dispatch([&] { w.main.window.ResetAll(); });
    for (const Effect* effect : present) {
        const bool expected =
            std::ranges::find(effect->editions, edition) != effect->editions.end();
        EXPECT_EQ(effect->isReset(w), expected) << effect->what;
    }
}

TEST(ResetParticipants, EachSubsystemResetsItsOwnControlsInTheEditionsWhoseResetDoesSo) {
    const std::vector<Effect> all = effects();
    for (int edition : kGridEditions) {
        SCOPED_TRACE("ZEKSelect" + std::to_string(edition));
        std::vector<const Effect*> together;
        for (const Effect& effect : all) {
            if (effect.alone) {
                checkReset(edition, {&effect});
            } else {
                together.push_back(&effect);
            }
        }
        checkReset(edition, together);
    }
}

}  // namespace
}  // namespace zek::app
