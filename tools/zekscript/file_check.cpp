#include "zekscript/file_check.h"

#include <cstdio>

#include "platform/files/file_ops.h"
#include "zekscript/display.h"

namespace zek::script {

namespace {

std::string hexBytes(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        out += (out.empty() ? "" : " ") + std::string(digits);
    }
    return out;
}

std::string describeMissing(const std::string& path) {
    return platform::folderExists(path) ? "a folder, not a file" : "no file";
}

}  // namespace

std::optional<FileMismatch> checkFile(const std::string& path, FileCheck check, long long number,
                                      const std::string& data) {
    const bool isFile = platform::fileExists(path);
    const bool isFolder = !isFile && platform::folderExists(path);
    switch (check) {
        case FileCheck::Exists:
            if (isFile || isFolder) {
                return std::nullopt;
            }
            return FileMismatch{"the file exists", "no file or folder"};
        case FileCheck::Absent:
            if (!isFile && !isFolder) {
                return std::nullopt;
            }
            return FileMismatch{"no file or folder", isFile ? "a file" : "a folder"};
        default:
            break;
    }
    if (!isFile) {
        return FileMismatch{"a file", describeMissing(path)};
    }
    const auto content = platform::readFile(path);
    if (!content) {
        return FileMismatch{"a readable file", content.error().message};
    }
    if (check == FileCheck::Bytes) {
        const auto offset = static_cast<std::size_t>(number);
        if (offset + data.size() > content->size()) {
            return FileMismatch{hexBytes(data) + " at offset " + std::to_string(number),
                                "the file holds " + std::to_string(content->size()) + " bytes"};
        }
        const std::string found = content->substr(offset, data.size());
        if (found == data) {
            return std::nullopt;
        }
        return FileMismatch{hexBytes(data), hexBytes(found)};
    }
    if (check == FileCheck::Size) {
        if (static_cast<long long>(content->size()) == number) {
            return std::nullopt;
        }
        return FileMismatch{std::to_string(number) + " bytes",
                            std::to_string(content->size()) + " bytes"};
    }
    if (*content == data) {
        return std::nullopt;
    }
    return FileMismatch{scriptString(data), scriptString(*content),
                        firstDifference(data, *content)};
}

}  // namespace zek::script
