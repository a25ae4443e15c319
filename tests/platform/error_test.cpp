/*
 * Checks how a failed file operation is told to the user and how it becomes a Basic run-time
 * error. An Error holds a kind, an action, one or two paths and a cause; describe makes a sentence
 * of them, and the kind alone picks the Basic number when raise throws. RuntimeError carries the
 * original Error along, so a handler can test the number and still read the path. The last test
 * covers the report text built from both.
 */
#include "platform/error.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/result.h"
#include "platform/run_time_error.h"

namespace zek::platform {
namespace {

// The cause goes into the message field and may stay empty, in which case describe takes the
// wording from the kind. It comes before the target, so a call with a target but no cause must
// pass {} in its place.
Error fileError(ErrorKind kind, std::string action, std::string path, std::string cause = {},
                std::string target = {}) {
    Error error;
    error.message = std::move(cause);
    error.kind = kind;
    error.action = std::move(action);
    error.path = std::move(path);
    error.target = std::move(target);
    return error;
}

TEST(ErrorDescription, NamesTheActionThePathAndTheCauseOnce) {
    struct Case {
        Error error;
        const char* sentence;
    };
    // Each part appears only when it is set. With an action the sentence starts with "Could not";
    // with a path alone it starts with the path; with neither, the cause is capitalised and stands
    // by itself. A target adds "to" and the second path.
    const Case cases[] = {
        {fileError(ErrorKind::NoSpace, "write", "C:\\EAW\\eaw.ini", "the disk is full"),
         "Could not write C:\\EAW\\eaw.ini: the disk is full."},
        {fileError(ErrorKind::NotFound, "delete", "C:\\EAW\\KC"),
         "Could not delete C:\\EAW\\KC: it does not exist."},
        {fileError(ErrorKind::PathNotFound, "create the folder", "C:\\EAW\\Music"),
         "Could not create the folder C:\\EAW\\Music: the folder does not exist."},
        {fileError(ErrorKind::ReadOnly, "copy", "C:\\ZEK\\a.dat", "the file is read-only",
                   "C:\\EAW\\a.dat"),
         "Could not copy C:\\ZEK\\a.dat to C:\\EAW\\a.dat: the file is read-only."},
        {fileError(ErrorKind::InUse, "rename", "C:\\EAW\\Music", {}, "C:\\ZEK\\Jazz"),
         "Could not rename C:\\EAW\\Music to C:\\ZEK\\Jazz: it is in use."},
        // A cause that is a sentence of its own gets no second full stop.
        {fileError(ErrorKind::Malformed, "read", "planes.dat", "it holds 100 bytes."),
         "Could not read planes.dat: it holds 100 bytes."},
        {fileError(ErrorKind::AccessDenied, "", "C:\\EAW\\eaw.exe"),
         "C:\\EAW\\eaw.exe: access is denied."},
        // Errors made from a message alone are that message.
        {fail("No program was named to start."), "No program was named to start."},
        {fileError(ErrorKind::NoSpace, "", ""), "The disk is full."},
        {Error{}, "An unexpected error occurred."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.describe(), c.sentence);
    }
}

// A consequence follows the error's sentence as it is, while the kind, the action and the
// paths stay for callers that act on them (a run-time error's number comes from the kind).
TEST(ErrorDescription, AConsequenceAddsToTheTextAndKeepsTheKind) {
    const Error cause =
        fileError(ErrorKind::NoSpace, "write", "C:\\EAW\\eaw.ini", "the disk is full");
    // withConsequence returns a new Error and leaves the one it is called on as it was, which the
    // last check on cause confirms. The text is joined without a separator, so the caller supplies
    // the line break or space.
    const Error told = cause.withConsequence("\r\nNothing was saved.");
    EXPECT_EQ(told.describe(), cause.describe() + "\r\nNothing was saved.");
    EXPECT_EQ(told.kind, ErrorKind::NoSpace);
    EXPECT_EQ(told.action, "write");
    EXPECT_EQ(told.path, "C:\\EAW\\eaw.ini");
    EXPECT_EQ(cause.describe(), "Could not write C:\\EAW\\eaw.ini: the disk is full.");
    // A second consequence follows the first; an error of a message alone keeps its text.
    EXPECT_EQ(
        told.withConsequence(" Try again.").describe(),
        "Could not write C:\\EAW\\eaw.ini: the disk is full.\r\nNothing was saved. Try again.");
    EXPECT_EQ(fail("No list.").withConsequence("\r\nNone shown.").describe(),
              "No list.\r\nNone shown.");
    // There is no message, action or path here, so the first sentence comes from the kind. Adding
    // a consequence must not turn this into an error of a message alone, which would lose the
    // kind.
    const Error bare = fileError(ErrorKind::InUse, "", "").withConsequence(" Close the game.");
    EXPECT_EQ(bare.describe(), "It is in use. Close the game.");
    EXPECT_EQ(bare.kind, ErrorKind::InUse);
    EXPECT_EQ(RuntimeError(bare).code(), RuntimeError(fileError(ErrorKind::InUse, "", "")).code());
    // Both errors say the same thing, but fail has no InUse kind to give, so the number differs:
    // it follows the kind and never the wording.
    EXPECT_NE(RuntimeError(bare).code(), RuntimeError(fail("It is in use.")).code());
}

TEST(ErrorDescription, EveryKindHasACauseOfItsOwn) {
    // Written out by hand, so a new kind is checked only once it is added here.
    const ErrorKind kinds[] = {
        ErrorKind::Other,        ErrorKind::NotFound,      ErrorKind::PathNotFound,
        ErrorKind::AccessDenied, ErrorKind::ReadOnly,      ErrorKind::InUse,
        ErrorKind::NoSpace,      ErrorKind::AlreadyExists, ErrorKind::NotAFile,
        ErrorKind::NotEmpty,     ErrorKind::TooLarge,      ErrorKind::Malformed,
        ErrorKind::BadName,      ErrorKind::DeviceError,   ErrorKind::TooManyFiles,
    };
    // The set holds views, not copies, so the texts from causeOfKind must stay alive after each
    // call.
    std::set<std::string_view> causes;
    for (ErrorKind kind : kinds) {
        const std::string_view cause = causeOfKind(kind);
        EXPECT_FALSE(cause.empty());
        // insert reports false in second when the text is already there, so two kinds sharing a
        // cause fail here.
        EXPECT_TRUE(causes.insert(cause).second) << cause;
    }
}

TEST(RunTimeErrors, EachKindRaisesBasicsNumber) {
    struct Case {
        ErrorKind kind;
        int number;
        const char* text;
    };
    // Several kinds share a number: ReadOnly, NotAFile and NotEmpty all give 75, Malformed and
    // Other both give 5. The number therefore cannot be turned back into a kind.
    const Case cases[] = {
        {ErrorKind::NotFound, 53, "File not found"},
        {ErrorKind::PathNotFound, 76, "Path not found"},
        {ErrorKind::AccessDenied, 70, "Permission denied"},
        {ErrorKind::ReadOnly, 75, "Path/File access error"},
        {ErrorKind::InUse, 55, "File already open"},
        {ErrorKind::NoSpace, 61, "Disk full"},
        {ErrorKind::AlreadyExists, 58, "File already exists"},
        {ErrorKind::NotAFile, 75, "Path/File access error"},
        {ErrorKind::NotEmpty, 75, "Path/File access error"},
        {ErrorKind::BadName, 52, "Bad file name or number"},
        {ErrorKind::DeviceError, 57, "Device I/O error"},
        {ErrorKind::TooManyFiles, 67, "Too many files"},
        {ErrorKind::Malformed, 5, "Invalid procedure call or argument"},
        {ErrorKind::Other, 5, "Invalid procedure call or argument"},
    };
    for (const Case& c : cases) {
        const BasicError number = basicErrorFor(c.kind);
        EXPECT_EQ(static_cast<int>(number), c.number) << c.text;
        EXPECT_EQ(basicErrorText(number), c.text);
        try {
            raise(fileError(c.kind, "read", "C:\\EAW\\KC"));
            // Reached only if raise comes back, which it must never do.
            ADD_FAILURE() << "raise returned";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.number);
            // The kind and path come through the throw unchanged, so a handler can tell apart
            // kinds that share a number.
            EXPECT_EQ(error.error().kind, c.kind);
            EXPECT_EQ(error.error().path, "C:\\EAW\\KC");
        }
    }
}

TEST(RunTimeErrors, ARoutineSkipsAMissingFileAndLetsAnythingElseThrough) {
    // As a handler with "On Error" for one number would: 53 is expected, the rest is not.
    const auto deleteIfThere = [](const Error& failure) {
        try {
            raise(failure);
        } catch (const RuntimeError& error) {
            if (!error.is(BasicError::FileNotFound)) {
                // Rethrows the exception being handled, so the caller sees the same number and
                // details.
                throw;
            }
        }
    };
    EXPECT_NO_THROW(deleteIfThere(fileError(ErrorKind::NotFound, "delete", "C:\\EAW\\KC")));
    try {
        // A missing folder gives 76, not 53, so it must pass through even though the file is just
        // as absent.
        deleteIfThere(fileError(ErrorKind::PathNotFound, "delete", "C:\\EAW\\none\\KC"));
        ADD_FAILURE() << "a missing folder was skipped";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), 76);
    }
}

TEST(RunTimeErrors, ReportsCarryTheNumberBasicsNameAndWhatFailed) {
    struct Case {
        RuntimeError error;
        const char* report;
    };
    // The report has three shapes. A number alone gives Basic's name for it; a detail text follows
    // on the same line after a colon; an Error follows on a new line as its full sentence. In the
    // last row the number is given outright and is not derived from the error's kind.
    const Case cases[] = {
        {RuntimeError(BasicError::SubscriptOutOfRange),
         "Run-time error '9': Subscript out of range"},
        {RuntimeError(BasicError::InvalidPropertyValue, "List1.ListIndex = 7"),
         "Run-time error '380': Invalid property value: List1.ListIndex = 7"},
        {RuntimeError(
             fileError(ErrorKind::NoSpace, "write", "C:\\EAW\\eaw.ini", "the disk is full")),
         "Run-time error '61': Disk full\r\nCould not write C:\\EAW\\eaw.ini: the disk is full."},
        {RuntimeError(BasicError::FileNotFound, fail("The file list found nothing.")),
         "Run-time error '53': File not found\r\nThe file list found nothing."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runTimeErrorReport(c.error), c.report);
    }
}

}  // namespace
}  // namespace zek::platform
