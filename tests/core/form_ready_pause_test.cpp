#include "core/form_ready_pause.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zek::core {
namespace {

TEST(FormReadyPause, LowersFormReadyAndRaisesItAgainAlsoAfterAnError) {
    bool ready = false;
    {
        FormReadyPause pause(ready, FormReadyPause::After::Ready);
        EXPECT_FALSE(ready);
    }
    EXPECT_TRUE(ready);
    try {
        FormReadyPause pause(ready, FormReadyPause::After::Ready);
        throw std::runtime_error("disk full");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(ready);

    // A pause inside a start-up, while the window is not ready yet, leaves it not ready.
    ready = false;
    { FormReadyPause pause(ready, FormReadyPause::After::AsBefore); }
    EXPECT_FALSE(ready);
    ready = true;
    {
        FormReadyPause pause(ready, FormReadyPause::After::AsBefore);
        EXPECT_FALSE(ready);
    }
    EXPECT_TRUE(ready);
}

}  // namespace
}  // namespace zek::core
