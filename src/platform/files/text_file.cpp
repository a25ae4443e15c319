#include "platform/files/text_file.h"

#include "platform/files/file_ops.h"

namespace zek::platform {

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const char c = bytes[pos];
        if (c != '\r' && c != '\n') {
            ++pos;
            continue;
        }
        lines.emplace_back(bytes.substr(start, pos - start));
        pos += (c == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
        start = pos;
    }
    if (start < bytes.size()) {
        lines.emplace_back(bytes.substr(start));
    }
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

Result<std::vector<std::string>> readLines(std::string_view path, std::uint64_t limit) {
    Result<std::string> bytes = readFile(path, limit);
    if (!bytes) {
        return bytes.error();
    }
    return splitLines(*bytes);
}

Status writeLines(std::string_view path, const std::vector<std::string>& lines) {
    return writeFileAtomically(path, joinLinesCrLf(lines));
}

}  // namespace zek::platform
