/*
 * Builds the log's text and moves it to and from MN.log. Each change replaces the whole file
 * atomically, and an added entry goes to the end of what is on disk, so text that is only in the
 * box takes no part in it.
 */
#include "folders/magic_log.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

std::string magicLogPath(std::string_view zekDir) {
    return platform::joinPath(zekDir, "MN.log");
}

std::string magicLogEntry(std::string_view number, const std::array<std::string, 4>& roleLabels) {
    std::string entry(number);
    entry += kCrLf;
    for (std::size_t i = 0; i < roleLabels.size(); ++i) {
        if (i > 0) {
            entry += ", ";
        }
        // Mid counts from 1, so "07: P-47" gives " P-47", and two names join as " P-47,  B-17"
        // with two blanks after the comma.
        entry += platform::Mid(roleLabels[i], 4);
    }
    entry += kCrLf;
    return entry;
}

std::string magicLogBoxText(std::string_view fileBytes) {
    return platform::joinLinesCrLf(platform::splitLines(fileBytes));
}

std::string magicLogFileBytes(std::string_view boxText) {
    return std::string(boxText) + std::string(kCrLf);
}

platform::Status ensureMagicLog(std::string_view zekDir) {
    const std::string path = magicLogPath(zekDir);
    // An existing log must be left alone here, since the write below would empty it.
    if (platform::fileExists(path)) {
        return {};
    }
    return platform::writeFileAtomically(path, "");
}

platform::Result<std::string> readMagicLog(std::string_view zekDir) {
    const std::string path = magicLogPath(zekDir);
    if (!platform::fileExists(path)) {
        return std::string();
    }
    auto bytes = platform::readFile(path);
    if (!bytes) {
        return bytes.error();
    }
    return magicLogBoxText(*bytes);
}

platform::Status appendMagicLogEntry(std::string_view zekDir, std::string_view entry) {
    const std::string path = magicLogPath(zekDir);
    std::string bytes;
    if (platform::fileExists(path)) {
        auto old = platform::readFile(path);
        // Going on after a failed read would replace the whole log with the new entry alone.
        if (!old) {
            return old.error();
        }
        bytes = std::move(*old);
    }
    bytes += entry;
    return platform::writeFileAtomically(path, bytes);
}

platform::Status saveMagicLog(std::string_view zekDir, std::string_view boxText) {
    return platform::writeFileAtomically(magicLogPath(zekDir), magicLogFileBytes(boxText));
}

}  // namespace zek::folders
