/*
 * Checks the record of a piece of work in progress, kept as a small text file in the work's
 * folder. beginWork writes it, markWorkStep updates its step, readWork reports it and endWork
 * removes it. Having no record is a normal answer, while a damaged record is an error. A simulated
 * crash shows that a step already written can still be read afterwards.
 */
#include "platform/files/work_record.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_dir.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;

TEST(WorkRecord, IsWrittenStepByStepAndGoneWhenTheWorkIsDone) {
    TestDir dir;
    dir.createDir("ZEK");
    const std::string zek = dir.path("ZEK");
    // The result has two layers: the outer one tells whether reading worked, the inner one whether
    // there is a record.
    auto none = readWork(zek);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());

    ASSERT_TRUE(beginWork(zek, {"campaign change", "the change", {"Q-A", ""}, 0}).ok());
    ASSERT_TRUE(markWorkStep(zek, 3).ok());
    auto found = readWork(zek);
    ASSERT_TRUE(found.ok() && found->has_value());
    EXPECT_EQ((*found)->kind, "campaign change");
    EXPECT_EQ((*found)->what, "the change");
    EXPECT_EQ((*found)->values, (std::vector<std::string>{"Q-A", ""}));
    EXPECT_EQ((*found)->step, 3);
    // The step stands before the values, so these can run on to the end of the file. The empty
    // second value appears as the last blank line.
    EXPECT_EQ(dir.read("ZEK/.zek-work"),
              "ZEKSelect work record\r\ncampaign change\r\nthe change\r\n3\r\nQ-A\r\n\r\n");

    ASSERT_TRUE(endWork(zek).ok());
    EXPECT_FALSE(dir.exists("ZEK/.zek-work"));
    EXPECT_FALSE(markWorkStep(zek, 4).ok());  // no record to mark
}

TEST(WorkRecord, ADamagedRecordIsAnErrorAndAMalformedOneIsNeverWritten) {
    TestDir dir;
    const std::string zek = dir.path("ZEK");
    // In turn: an empty file, a step that is no number, a foreign first line, and an empty kind.
    for (const char* text :
         {"", "ZEKSelect work record\r\nkind\r\nwhat\r\nx\r\n",
          "another file\r\nkind\r\nwhat\r\n1\r\n", "ZEKSelect work record\r\n\r\nwhat\r\n1\r\n"}) {
        dir.createFile("ZEK/.zek-work", text);
        EXPECT_FALSE(readWork(zek).ok()) << text;
    }
    // A line break inside a value would read back as two values.
    EXPECT_FALSE(beginWork(zek, {"kind", "what", {"a\nb"}, 0}).ok());
    EXPECT_FALSE(beginWork(zek, {"", "what", {}, 0}).ok());
}

TEST(WorkRecord, AnArmedCrashStopsAtItsBoundaryOnly) {
    TestDir dir;
    dir.createDir("ZEK");
    const std::string zek = dir.path("ZEK");
    armCrashAtBoundary(2);
    ASSERT_TRUE(beginWork(zek, {"kind", "what", {}, 0}).ok());  // boundary 1
    EXPECT_THROW((void)markWorkStep(zek, 1), SimulatedCrash);   // boundary 2
    auto found = readWork(zek);
    ASSERT_TRUE(found.ok() && found->has_value());
    EXPECT_EQ((*found)->step, 1);  // written before the crash
    workStepBoundary();            // disarmed after it fired
    ASSERT_TRUE(endWork(zek).ok());
}

}  // namespace
}  // namespace zek::platform
