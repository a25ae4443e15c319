#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/program.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::core {
namespace {

// Every message carries the program's own name, an unhandled error's too, and a failed file
// operation is said once even when the reason already says "Could not".
TEST(TellingThePlayer, everyMessageCarriesTheProgramsNameAndSaysItOnce) {
    platform::ScriptedDesktop desktop;
    Program program(Edition(7), desktop);

    program.warn("Careful");
    program.reportFileError("write pnames.str", "The disk is full.");
    program.reportFileError("write pnames.str", "Could not write pnames.str: the disk is full.");
    program.dispatch([] { throw std::runtime_error("Subscript out of range"); });

    const auto& shown = desktop.messages();
    ASSERT_EQ(shown.size(), 4u);
    for (const auto& message : shown) {
        EXPECT_EQ(message.title, "ZEKSelect07");
    }
    EXPECT_EQ(shown[0].text, "Careful");
    EXPECT_EQ(shown[1].text, "Could not write pnames.str:\r\nThe disk is full.");
    EXPECT_EQ(shown[2].text, "Could not write pnames.str: the disk is full.");
    EXPECT_EQ(shown[3].text, "Unexpected error: Subscript out of range");
}

}  // namespace
}  // namespace zek::core
