/*
 * Patches or reads a single byte at a fixed offset in existing game files. Both directions look
 * the file up in the folder listing first and open it under the name found there. Writing walks a
 * short list of carriers and stops at its first failure, while reading uses flt.cdf alone;
 * describeFailures turns the result of a write into text.
 */
#include "gamedata/key_control_byte.h"

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

namespace {

struct Carrier {
    const char* name;
    std::uint64_t offset;
};

constexpr Carrier kV1V1Flt{"V1V1.FLT", 1};
constexpr Carrier kFltCdf{"flt.cdf", 0x9571};

}  // namespace

std::vector<KeyControlByteFailure> writeKeyControlByte(const std::string& eawDir,
                                                       std::uint8_t value, KeyControlFiles files) {
    std::vector<Carrier> carriers;
    if (files == KeyControlFiles::Both) {
        carriers.push_back(kV1V1Flt);
    }
    // Comes last, so flt.cdf, the file readKeyControlByte looks at, keeps its old byte when
    // V1V1.FLT fails.
    carriers.push_back(kFltCdf);

    const std::string byte(1, static_cast<char>(value));
    std::vector<KeyControlByteFailure> failures;
    for (const Carrier& carrier : carriers) {
        // A carrier the folder does not list gives no pass here and so counts as no failure.
        for (const std::string& listed : platform::listFiles(eawDir, carrier.name)) {
            const std::string path = platform::joinPath(eawDir, listed);
            if (platform::Status written = platform::patchFile(path, carrier.offset, byte);
                !written) {
                failures.push_back({listed, written.error()});
                return failures;
            }
        }
    }
    return failures;
}

platform::Result<std::uint8_t> readKeyControlByte(const std::string& eawDir) {
    const auto listed = platform::listFiles(eawDir, kFltCdf.name);
    if (listed.empty()) {
        return platform::fail("The game folder " + eawDir + " has no " + kFltCdf.name + ".");
    }
    auto byte =
        platform::readFileRange(platform::joinPath(eawDir, listed.front()), kFltCdf.offset, 1);
    if (!byte) {
        return byte.error();
    }
    return static_cast<std::uint8_t>(byte->front());
}

std::string describeFailures(const std::vector<KeyControlByteFailure>& failures) {
    std::string text;
    for (const KeyControlByteFailure& failure : failures) {
        // The line break goes only between failures, so an empty list gives an empty text.
        if (!text.empty()) {
            text += "\r\n";
        }
        text += failure.error.describe();
    }
    return text;
}

}  // namespace zek::gamedata
