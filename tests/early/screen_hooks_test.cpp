// The selection screen's own routines each have an owner in both editions that show it.

#include <gtest/gtest.h>

#include "app/built_window.h"
#include "early/selection_screen.h"

namespace zek::early {
namespace {

TEST(ScreenHooks, EveryRoutineOfTheSelectionScreenIsSetInBothEditions) {
    for (const int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        const test::BuiltWindow built(edition);
        auto* screen = dynamic_cast<SelectionScreen*>(built.window.get());
        ASSERT_NE(screen, nullptr);
        for (const core::HookBase* hook : screen->screenHooks()) {
            EXPECT_TRUE(hook->isSet()) << hook->name() << " is never set";
        }
    }
}

}  // namespace
}  // namespace zek::early
