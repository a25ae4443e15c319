/*
 * Converts between file bytes and lists of lines. Reading runs from readFile through splitLines to
 * lineViews, which finds the line ends; writing joins the lines first and then replaces the file
 * in one call.
 */
#include "platform/files/text_file.h"

#include "platform/files/file_ops.h"

namespace zek::platform {

// The views point into the caller's bytes and are valid only as long as those are. "a\r\n\nb"
// gives "a", "" and "b"; "a\n" gives just "a", because the loop stops once start reaches the end.
std::vector<std::string_view> lineViews(std::string_view bytes, std::size_t most) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size() && lines.size() < most) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        // CR LF is passed as one end; stepping by 1 would add an empty line after it.
        start = end +
                ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    const std::vector<std::string_view> views = lineViews(bytes);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        // The 2 is the CR LF, so the reserved size is exact.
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
