#pragma once

// A selector of the first or second edition whose selection screen is loaded over a small game
// folder and a collection that each test fills.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/program.h"
#include "early/autoscripts_page.h"
#include "early/category_page.h"
#include "early/graphics_page.h"
#include "early/loaded_list.h"
#include "early/screen_fixture.h"
#include "early/selection_screen.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::early::test {

struct PagesScreen : LoadedScreen {
    explicit PagesScreen(int edition, const std::function<void(const zek::test::TestDir&)>& fill) {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=800\r\nHeight=600\r\n");
        dir.createFile("ZEK/linkscreen", "");
        if (edition == 2) {
            dir.createFile("ZEK/FoldersLoaded.txt", "");
            dir.createFile("ZEK/PlanesLoaded.txt", "");
        }
        fill(dir);
        load(edition);
    }
    platform::ControlArray<platform::OptionButton>& options(CategoryPage page) const {
        return *screen().PageOptions[static_cast<int>(page)];
    }
    PageState& state(CategoryPage page) const { return screen().pageState(page); }
    GraphicsPage& graphics() const { return *screen().page<GraphicsPage>(); }
    /// The player clicks option `index` of the page.
    void pick(CategoryPage page, int index) const {
        program->dispatch([&] { options(page)[index].playerClick(); });
    }
    void tick(int box) const {
        program->dispatch([&] { graphics().Check6[box].playerClick(); });
    }
    /// The index of the page's option captioned `caption`; -1 when none.
    int indexOf(CategoryPage page, const std::string& caption) const {
        int found = -1;
        options(page).forEach([&](int i, const platform::OptionButton& o) {
            if (o.caption() == caption) {
                found = i;
            }
        });
        return found;
    }
    std::size_t messageCount() const { return desktop.messages().size(); }
};

}  // namespace zek::early::test
