/*
 * Provokes real file system failures in a temporary folder and checks what the file calls report
 * about them. Rows of FailureCase drive one parameterised test, which builds the same small EAW
 * folder afresh for each row, runs the row's attempt on it and compares the Error with the row.
 * The two plain tests after it check whole sentences, where the parameterised test looks only at
 * how the text starts, and the case of a folder that cannot be written to.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/files/file_ops.h"
#include "platform/files/text_file.h"
#include "platform/run_time_error.h"
#include "support/test_dir.h"

namespace zek::platform {
namespace {

namespace fs = std::filesystem;
using zek::test::TestDir;

// Failures made for real in a temporary folder: each must come back with its kind, the action
// and the path it was tried on, and raise Basic's number.
struct FailureCase {
    // Becomes the last part of the generated test name, so it must be unique among the rows and
    // made of letters and digits, without spaces.
    const char* name;
    // Runs only after the test has built its folder, so a row may rely on EAW/eaw.ini,
    // EAW/locked.dat and EAW/Music being there and on everything else being absent.
    std::function<Status(const TestDir&)> attempt;
    ErrorKind kind;
    const char* action;
    const char* path;  // relative to the test folder
    // Several kinds share a number: NotAFile and ReadOnly both give 75. The number alone therefore
    // cannot tell them apart, and the kind is compared as well.
    int number;
};

// GoogleTest finds this overload by its name and argument type. Without it a failing row would be
// printed as the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class FileFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FileFailures, CarryTheirKindActionAndPath) {
    const FailureCase& c = GetParam();
    TestDir dir;
    dir.createFile("EAW/eaw.ini", "[Settings]\r\n");
    dir.createFile("EAW/locked.dat", "x");
    // The default mode of permissions() replaces all bits, so nobody keeps the right to write. The
    // folder stays writable, and POSIX lets a file be deleted by the rights of its folder, so the
    // refusal expected from DeletingAReadOnlyFile has to come from looking at the file's own bits.
    fs::permissions(dir.path("EAW/locked.dat"), fs::perms::owner_read | fs::perms::group_read);
    dir.createDir("EAW/Music");

    const Status status = c.attempt(dir);
    // Must be an ASSERT: the reference taken next is only meaningful for a failed status.
    ASSERT_FALSE(status.ok());
    const Error& error = status.error();
    EXPECT_EQ(error.kind, c.kind) << error.describe();
    EXPECT_EQ(error.action, c.action);
    EXPECT_EQ(error.path, dir.path(c.path));
    // The message holds the reason alone. The words "Could not" are put in front by describe(),
    // and would appear twice if the message had them too.
    EXPECT_EQ(error.message.find("Could not"), std::string::npos) << error.message;
    // rfind with position 0 can match only at the start, so this is a starts-with test. For
    // ReadingAMissingFile the text must begin with "Could not read ", then the full path of
    // EAW/KC; what follows is left open.
    EXPECT_EQ(
        error.describe().rfind("Could not " + std::string(c.action) + " " + dir.path(c.path), 0),
        0u)
        << error.describe();
    EXPECT_EQ(static_cast<int>(basicErrorFor(error.kind)), c.number);
}

// Drops the text that was read and keeps only success or the error, so that readFile fits the
// Status signature of attempt.
Status readStatus(const Result<std::string>& result) {
    return result.ok() ? Status() : Status(result.error());
}

// The rows separate a missing last name from a missing folder on the way to it: EAW/KC gives
// NotFound and 53, EAW/none/KC gives PathNotFound and 76. A file used as a folder, as in
// EAW/eaw.ini/x, counts as a missing folder. Calls with two paths report the source, even when the
// target is what stands in the way.
INSTANTIATE_TEST_SUITE_P(
    RealFailures, FileFailures,
    ::testing::Values(
        FailureCase{"ReadingAMissingFile",
                    [](const TestDir& d) { return readStatus(readFile(d.path("EAW/KC"))); },
                    ErrorKind::NotFound, "read", "EAW/KC", 53},
        FailureCase{"ReadingInAMissingFolder",
                    [](const TestDir& d) { return readStatus(readFile(d.path("EAW/none/KC"))); },
                    ErrorKind::PathNotFound, "read", "EAW/none/KC", 76},
        FailureCase{"DeletingAMissingFile",
                    [](const TestDir& d) { return deleteFile(d.path("EAW/Skin.TPC")); },
                    ErrorKind::NotFound, "delete", "EAW/Skin.TPC", 53},
        FailureCase{"WritingInAMissingFolder",
                    [](const TestDir& d) { return writeLines(d.path("ZEK/zek.ini"), {"a"}); },
                    ErrorKind::PathNotFound, "write", "ZEK/zek.ini", 76},
        FailureCase{"ReadingAFolder",
                    [](const TestDir& d) { return readStatus(readFile(d.path("EAW/Music"))); },
                    ErrorKind::NotAFile, "read", "EAW/Music", 75},
        FailureCase{"WritingOverAFolder",
                    [](const TestDir& d) { return writeFileAtomically(d.path("EAW/Music"), "x"); },
                    ErrorKind::NotAFile, "write", "EAW/Music", 75},
        FailureCase{"DeletingAFolder",
                    [](const TestDir& d) { return deleteFile(d.path("EAW/Music")); },
                    ErrorKind::NotAFile, "delete", "EAW/Music", 75},
        FailureCase{
            "WritingThroughAFile",
            [](const TestDir& d) { return writeFileAtomically(d.path("EAW/eaw.ini/x"), "x"); },
            ErrorKind::PathNotFound, "write", "EAW/eaw.ini/x", 76},
        FailureCase{"PatchingAReadOnlyFile",
                    [](const TestDir& d) { return patchFile(d.path("EAW/locked.dat"), 0, "y"); },
                    ErrorKind::ReadOnly, "patch", "EAW/locked.dat", 75},
        FailureCase{"DeletingAReadOnlyFile",
                    [](const TestDir& d) { return deleteFile(d.path("EAW/locked.dat")); },
                    ErrorKind::ReadOnly, "delete", "EAW/locked.dat", 75},
        FailureCase{"CreatingAFolderWhereAFileIs",
                    [](const TestDir& d) { return createFolder(d.path("EAW/eaw.ini")); },
                    ErrorKind::AlreadyExists, "create the folder", "EAW/eaw.ini", 58},
        FailureCase{
            "RenamingOntoAnExistingName",
            [](const TestDir& d) { return renamePath(d.path("EAW/Music"), d.path("EAW/eaw.ini")); },
            ErrorKind::AlreadyExists, "rename", "EAW/Music", 58},
        FailureCase{
            "CopyingAMissingFile",
            [](const TestDir& d) { return copyFile(d.path("EAW/none.dat"), d.path("EAW/a.dat")); },
            ErrorKind::NotFound, "copy", "EAW/none.dat", 53},
        FailureCase{"MovingIntoAMissingFolder",
                    [](const TestDir& d) {
                        // The folder EAW/none is what is missing, yet the row expects the path of
                        // EAW/eaw.ini, the file that was to be moved.
                        return moveFile(d.path("EAW/eaw.ini"), d.path("EAW/none/eaw.ini"));
                    },
                    ErrorKind::PathNotFound, "move", "EAW/eaw.ini", 76}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Both copies fail on something that does not exist, so only the reason at the end of the sentence
// tells the user which side to look at. EAW is never created here; the first copy therefore lacks
// both its original and its target folder, and the original must be the one reported.
TEST(FileFailureWords, ACopyTellsAMissingOriginalFromAMissingTargetFolder) {
    TestDir dir;
    dir.createFile("ZEK/a.dat", "x");
    const Status noOriginal = copyFile(dir.path("ZEK/none.dat"), dir.path("EAW/a.dat"));
    ASSERT_FALSE(noOriginal.ok());
    EXPECT_EQ(noOriginal.error().describe(), "Could not copy " + dir.path("ZEK/none.dat") + " to " +
                                                 dir.path("EAW/a.dat") +
                                                 ": the original does not exist.");
    // Now the original exists, which leaves the target folder as the only obstacle.
    const Status noFolder = copyFile(dir.path("ZEK/a.dat"), dir.path("EAW/a.dat"));
    ASSERT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.error().kind, ErrorKind::PathNotFound);
    EXPECT_EQ(noFolder.error().describe(), "Could not copy " + dir.path("ZEK/a.dat") + " to " +
                                               dir.path("EAW/a.dat") +
                                               ": the folder does not exist.");
}

TEST(FileFailureWords, AReadOnlyFolderDeniesAccess) {
    // Permission bits do not hold back the superuser, so both calls below would succeed and the
    // test would fail for no fault of the code.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    TestDir dir;
    dir.createFile("EAW/eaw.ini", "old");
    // Read and execute still allow the file to be found and opened, but without write no entry of
    // the folder can be added, replaced or removed.
    fs::permissions(dir.path("EAW"), fs::perms::owner_read | fs::perms::owner_exec);
    const Status written = writeFileAtomically(dir.path("EAW/eaw.ini"), "new");
    const Status removed = deleteFile(dir.path("EAW/eaw.ini"));
    // The rights come back before the first ASSERT, because an ASSERT that fails leaves the test
    // at once and the folder would stay locked. That is why both results are stored above and
    // judged below.
    fs::permissions(dir.path("EAW"), fs::perms::owner_all);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ErrorKind::AccessDenied);
    EXPECT_EQ(written.error().describe(),
              "Could not write " + dir.path("EAW/eaw.ini") + ": access is denied.");
    EXPECT_EQ(basicErrorFor(written.error().kind), BasicError::PermissionDenied);
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error().kind, ErrorKind::AccessDenied);
    // Neither the refused write nor the refused delete may have touched the old content.
    EXPECT_EQ(dir.read("EAW/eaw.ini"), "old");
}

}  // namespace
}  // namespace zek::platform
