/*
 * Turns box text into a single byte and reads or patches such bytes in place in the game folder's
 * eaw.exe. The table kConvoyFields gives the functions here their offsets, defaults and names.
 * Nothing is cached, so each read or write goes to the file again.
 */
#include "folders/convoy_sizes.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

const ConvoyField& fieldOf(Convoy convoy) {
    // The enum value is the index, so the rows of kConvoyFields must stay in enum order.
    return kConvoyFields[static_cast<std::size_t>(convoy)];
}

}  // namespace

platform::Result<std::uint8_t> convoySizeOf(std::string_view boxText, Convoy convoy) {
    // "4.5" gives 4 and "5.5" gives 6; "-0.5" rounds to 0 and is accepted, while "255.5" rounds to
    // 256 and is refused.
    const long long size = platform::roundHalfEven(platform::Val(boxText));
    if (size < 0 || size > 255) {
        return platform::fail("The number of " + std::string(fieldOf(convoy).name) +
                              " must be from 0 to 255; " + platform::CStr(size) +
                              " cannot be written. eaw.exe was not changed.");
    }
    return static_cast<std::uint8_t>(size);
}

std::string convoyProgramPath(std::string_view eawDir) {
    return platform::joinPath(eawDir, "eaw.exe");
}

platform::Result<ConvoySizes> readConvoySizes(std::string_view eawDir) {
    const std::string path = convoyProgramPath(eawDir);
    ConvoySizes sizes{};
    for (const ConvoyField& field : kConvoyFields) {
        auto byte = platform::readFileRange(path, field.offset, 1);
        if (!byte) {
            return byte.error();
        }
        sizes[static_cast<std::size_t>(field.convoy)] = static_cast<std::uint8_t>((*byte)[0]);
    }
    return sizes;
}

platform::Status writeConvoySize(std::string_view eawDir, Convoy convoy, std::uint8_t size) {
    return platform::patchFile(convoyProgramPath(eawDir), fieldOf(convoy).offset,
                               std::string(1, static_cast<char>(size)));
}

platform::Status resetConvoySizes(std::string_view eawDir) {
    // The last offset is checked first, so a short program gets none of the three bytes.
    const std::string path = convoyProgramPath(eawDir);
    if (auto last = platform::readFileRange(path, kConvoyFields.back().offset, 1); !last) {
        return last.error();
    }
    for (const ConvoyField& field : kConvoyFields) {
        // The first write that fails ends the loop; sizes written before it stay at their
        // defaults.
        if (auto status = writeConvoySize(eawDir, field.convoy, field.defaultSize); !status) {
            return status;
        }
    }
    return {};
}

std::string convoySizeText(std::uint8_t size) {
    return platform::CStr(size);
}

}  // namespace zek::folders
