/*
 * Exercises a named hook that registers itself in a HookList and forwards a call to its one
 * owner's routine. Calling it before set is harmless, and a second set throws an error naming the
 * hook.
 */
#include "core/hook.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zek::core {
namespace {

TEST(Hook, UnsetDoesNothingAndASecondOwnerIsRefused) {
    HookList list;
    Hook<int> hook{list, "Count"};
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list.front()->name(), "Count");
    EXPECT_FALSE(hook.isSet());
    hook(1);  // no owner yet: nothing happens

    int total = 0;
    hook.set([&](int n) { total += n; });
    EXPECT_TRUE(hook.isSet());
    hook(2);
    EXPECT_EQ(total, 2);

    try {
        hook.set([&](int n) { total -= n; });
        FAIL() << "a second owner was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Count"), std::string::npos);
    }
    // Only the first routine runs: 2 + 3 is 5, where the refused one would have left -1.
    hook(3);  // the first owner keeps the routine
    EXPECT_EQ(total, 5);
}

}  // namespace
}  // namespace zek::core
