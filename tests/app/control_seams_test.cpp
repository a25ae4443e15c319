// The manifest of the controls one subsystem reads by name from another's page: every window
// that reaches such a control holds it, under its name and of its kind.

#include "core/control_seams.h"

#include <gtest/gtest.h>

#include "app/built_window.h"

namespace zek::app {
namespace {

TEST(ControlSeams, EveryEditionHoldsTheControlsItsBehaviourReaches) {
    ASSERT_FALSE(core::controlSeams().empty());
    for (const int edition : Edition::deliverables()) {
        SCOPED_TRACE(edition);
        const test::BuiltWindow built(edition);
        for (const core::SeamCheck& seam : core::controlSeams()) {
            if (seam.reached(built.program.edition())) {
                EXPECT_TRUE(seam.heldBy(*built.window, seam.name))
                    << "no " << seam.kind << " " << seam.name;
            }
        }
    }
}

}  // namespace
}  // namespace zek::app
