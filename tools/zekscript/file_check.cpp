/*
 * Compares files and folders on disk with what a script expects and puts a mismatch into words.
 * checkFile settles presence first, then reads the whole file once and hands the content to the
 * comparison asked for. checkFolder lists the folder and takes the difference of the two name
 * lists in both directions. An empty optional means that the check holds; a problem in reading is
 * given as a mismatch too, never as an exception of its own kind.
 */
#include "zekscript/file_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/ansi.h"
#include "platform/text/basic.h"
#include "zekscript/display.h"

namespace zek::script {

namespace {

// Two digits a byte with blanks between, so the bytes 1 and 171 give "01 AB". The cast matters
// where char is signed: without it 171 would be widened to FFFFFFAB and cut to fit the buffer.
std::string hexBytes(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        out += (out.empty() ? "" : " ") + std::string(digits);
    }
    return out;
}

// For a path already known not to be a file; it tells a folder in the file's place from nothing at
// all.
std::string describeMissing(const std::string& path) {
    return platform::folderExists(path) ? "a folder, not a file" : "no file";
}

// `content` is what checkFile has read already, while `other` is a path that is still to be
// opened.
std::optional<FileMismatch> compareFiles(const std::string& content, const std::string& other) {
    if (!platform::fileExists(other)) {
        return FileMismatch{"a file " + scriptString(other) + " to compare with",
                            describeMissing(other)};
    }
    const auto found = platform::readFile(other);
    if (!found) {
        return FileMismatch{"a readable file " + scriptString(other), found.error().describe()};
    }
    if (content == *found) {
        return std::nullopt;
    }
    // Where one content is the beginning of the other, the position is the shorter size: 10 bytes
    // against 12 that start alike differ first at byte 10.
    std::size_t at = 0;
    while (at < content.size() && at < found->size() && content[at] == (*found)[at]) {
        ++at;
    }
    return FileMismatch{"the " + std::to_string(found->size()) + " bytes of " + scriptString(other),
                        std::to_string(content.size()) + " bytes, the first difference at byte " +
                            std::to_string(at)};
}

// Names as a script writes them, in the case-blind order; "no entries" for none.
std::string nameList(std::vector<std::string> names) {
    // The list is taken by value because it is sorted here; the caller's order stays as it was.
    if (names.empty()) {
        return "no entries";
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::compareNoCase(a, b) < 0;
    });
    std::string out;
    for (const std::string& name : names) {
        out += (out.empty() ? "" : " ") + scriptString(name);
    }
    return out;
}

// The names that are not in `taken`, in their old order. The comparison is exact, so a name that
// differs only in letter case is kept.
std::vector<std::string> without(const std::vector<std::string>& names,
                                 const std::vector<std::string>& taken) {
    std::vector<std::string> rest;
    for (const std::string& name : names) {
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) {
            rest.push_back(name);
        }
    }
    return rest;
}

}  // namespace

std::optional<FileMismatch> checkFile(const std::string& path, FileCheck check, long long number,
                                      const std::string& data) {
    // At most one of the two is true, since the folder is looked for only when there is no file.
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
        // The other checks need the content, so they go on below, where a folder no longer passes.
        default:
            break;
    }
    if (!isFile) {
        return FileMismatch{"a file", describeMissing(path)};
    }
    const auto content = platform::readFile(path);
    if (!content) {
        return FileMismatch{"a readable file", content.error().describe()};
    }
    if (check == FileCheck::Bytes) {
        const auto offset = static_cast<std::size_t>(number);
        // Tested before the substr, which would throw for an offset past the end and return too
        // few bytes near it. Four bytes at offset 8 need a file of at least 12.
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
    if (check == FileCheck::Same) {
        return compareFiles(*content, data);
    }
    if (check == FileCheck::Size) {
        if (static_cast<long long>(content->size()) == number) {
            return std::nullopt;
        }
        return FileMismatch{std::to_string(number) + " bytes",
                            std::to_string(content->size()) + " bytes"};
    }
    // What remains is the check for the exact text. The note stays empty when both texts are
    // short.
    if (*content == data) {
        return std::nullopt;
    }
    return FileMismatch{scriptString(data), scriptString(*content),
                        firstDifference(data, *content)};
}

std::optional<FileMismatch> checkFolder(const std::string& path,
                                        const std::vector<std::string>& names) {
    if (!platform::folderExists(path)) {
        return FileMismatch{"a folder",
                            platform::fileExists(path) ? "a file" : "no file or folder"};
    }
    namespace fs = std::filesystem;
    // The file system is asked in UTF-8, and the names found are turned back into ANSI, so that
    // they can be compared with the script's bytes.
    const fs::path folder(platform::utf8FromAnsi(platform::resolvePath(path)));
    std::vector<std::string> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(platform::ansiFromUtf8(it->path().filename().string()));
    }
    // An error ends the loop just as the last entry does. Without this test a listing that broke
    // off would be taken for the whole folder.
    if (ec) {
        return FileMismatch{"a readable folder", ec.message()};
    }
    // Both directions are needed, as either list may hold names the other lacks. A name the script
    // gives twice counts once.
    const std::vector<std::string> missing = without(names, entries);
    const std::vector<std::string> extra = without(entries, names);
    if (missing.empty() && extra.empty()) {
        return std::nullopt;
    }
    std::string note;
    if (!missing.empty()) {
        note = "missing: " + nameList(missing);
    }
    if (!extra.empty()) {
        note += (note.empty() ? "" : "\n") + std::string("extra:   ") + nameList(extra);
    }
    // A name in the wrong letter case is in both lists: with "A.TXT" expected and "a.txt" there,
    // the first is missing and the second extra. This line tells that they belong together.
    for (const std::string& name : missing) {
        for (const std::string& other : extra) {
            if (platform::equalsNoCase(name, other)) {
                note += "\n" + scriptString(name) + " is there as " + scriptString(other);
            }
        }
    }
    return FileMismatch{nameList(names), nameList(entries), note};
}

}  // namespace zek::script
