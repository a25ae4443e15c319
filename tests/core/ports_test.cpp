/*
 * Checks two ways in which parts of the program meet. PortRegistry hands out a provided object by
 * the type it was provided under and throws on a second provider, keeping the first. WindowEvent
 * calls its subscribers in the order they joined.
 */
#include "core/ports.h"

#include <gtest/gtest.h>

#include "core/window_event.h"

namespace zek::core {
namespace {

struct LoadedRows {
    virtual ~LoadedRows() = default;
    virtual int count() const = 0;
};
struct Season {
    int value = 2;
};

struct TwoRows : LoadedRows {
    int count() const override { return 2; }
};

TEST(PortRegistry, FindsEachProviderByItsTypeAndNothingElse) {
    PortRegistry ports;
    EXPECT_EQ(ports.find<LoadedRows>(), nullptr);
    TwoRows rows;
    Season season;
    // The type is spelled out so that the object is filed under its interface; a lookup by TwoRows
    // finds nothing.
    ports.provide<LoadedRows>(rows);
    ports.provide(season);
    ASSERT_NE(ports.find<LoadedRows>(), nullptr);
    EXPECT_EQ(ports.find<LoadedRows>()->count(), 2);
    // The registry returns the address of the caller's own object, so that object must outlive its
    // use through the port.
    EXPECT_EQ(ports.find<Season>(), &season);
    // The concrete type is not a port of its own: only what was provided is found.
    EXPECT_EQ(ports.find<TwoRows>(), nullptr);
}

TEST(PortRegistry, RefusesASecondProvider) {
    PortRegistry ports;
    Season one;
    Season two;
    ports.provide(one);
    EXPECT_THROW(ports.provide(two), std::logic_error);
    EXPECT_EQ(ports.find<Season>(), &one);
}

TEST(WindowEvent, ReachesEveryParticipantInTheOrderTheySubscribed) {
    WindowEvent<int> event;
    std::string heard;
    event.announce(1);  // nobody yet
    event.subscribe([&](int n) { heard += "a" + std::to_string(n); });
    event.subscribe([&](int n) { heard += "b" + std::to_string(n); });
    event.announce(7);
    EXPECT_EQ(heard, "a7b7");
    EXPECT_EQ(event.participants(), 2u);
}

}  // namespace
}  // namespace zek::core
