/*
 * Lays out a temporary game folder for each table row, runs writeKeyControlByte on it once, and
 * compares the reported failures and the complete contents of both files with what the row
 * expects. Rows share no folder, so their order does not matter. Filling the files with 'x' makes
 * a byte written at a wrong offset, or a changed size, show up in the comparison.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gamedata/key_control_byte.h"
#include "support/test_dir.h"

namespace zek::gamedata {
namespace {

// The byte at this offset exists from a size of kCdfOffset + 1 upwards, which is why one row uses
// that size as the smallest that works and another uses kCdfOffset itself as one byte too few.
constexpr std::size_t kCdfOffset = 0x9571;

// One game file as the test lays it out: its name on disk (none: absent) and its size.
struct GameFile {
    std::optional<std::string> name;
    std::size_t size = 0;
};

struct Case {
    const char* what;
    GameFile flt;  // V1V1.FLT
    GameFile cdf;  // flt.cdf
    KeyControlFiles files;
    bool fltWritten;
    bool cdfWritten;
    // Compared in order and as a whole. A missing file is no failure, so the rows with absent
    // files expect an empty list here.
    std::vector<std::string> failed;  // the listed names that could not be written
};

TEST(KeyControlByte, writesEachListedCarrierAndNothingElse) {
    const std::string v1v1 = "V1V1.FLT";
    const std::string cdf = "flt.cdf";
    const Case cases[] = {
        {"both present", {v1v1, 8}, {cdf, kCdfOffset + 8}, KeyControlFiles::Both, true, true, {}},
        {"names in other letter cases",
         {"v1v1.flt", 8},
         {"FLT.CDF", kCdfOffset + 1},
         KeyControlFiles::Both,
         true,
         true,
         {}},
        {"V1V1.FLT missing", {}, {cdf, kCdfOffset + 8}, KeyControlFiles::Both, false, true, {}},
        {"both missing", {}, {}, KeyControlFiles::Both, false, false, {}},
        {"flt.cdf too short for its offset",
         {v1v1, 8},
         {cdf, kCdfOffset},
         KeyControlFiles::Both,
         true,
         false,
         {cdf}},
        {"V1V1.FLT too short: the step ends there",
         {v1v1, 1},
         {cdf, kCdfOffset + 8},
         KeyControlFiles::Both,
         false,
         false,
         {v1v1}},
        {"start-up and reset write flt.cdf only",
         {v1v1, 8},
         {cdf, kCdfOffset + 8},
         KeyControlFiles::FltCdfOnly,
         false,
         true,
         {}},
        {"hidden files do not count",
         {".V1V1.FLT", 8},
         {},
         KeyControlFiles::Both,
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestDir dir;
        dir.createDir("EAW");
        for (const GameFile* file : {&c.flt, &c.cdf}) {
            if (file->name) {
                dir.createFile("EAW/" + *file->name, std::string(file->size, 'x'));
            }
        }

        const auto failures = writeKeyControlByte(dir.path("EAW"), 7, c.files);

        std::vector<std::string> failed;
        for (const KeyControlByteFailure& failure : failures) {
            failed.push_back(failure.file);
            EXPECT_FALSE(failure.error.message.empty());
        }
        EXPECT_EQ(failed, c.failed);
        // A file is written at its own offset only, under its own name, and keeps its size;
        // no file is created.
        const auto check = [&](const GameFile& file, std::size_t offset, bool written) {
            if (!file.name) {
                return;
            }
            std::string expected(file.size, 'x');
            // The offset may lie outside the file in a row that expects no write, such as one byte
            // of V1V1.FLT with offset 1, so the string is indexed under this condition alone.
            if (written) {
                expected[offset] = '\7';
            }
            EXPECT_EQ(dir.read("EAW/" + *file.name), expected) << *file.name;
        };
        check(c.flt, 1, c.fltWritten);
        check(c.cdf, kCdfOffset, c.cdfWritten);
        if (!c.flt.name) {
            EXPECT_FALSE(dir.exists("EAW/V1V1.FLT"));
        }
        if (!c.cdf.name) {
            EXPECT_FALSE(dir.exists("EAW/flt.cdf"));
        }
    }
}

}  // namespace
}  // namespace zek::gamedata
