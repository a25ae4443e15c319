/*
 * Converts between the bytes of a string file and a list of strings. Reading checks the header,
 * then the entry table, then each string's start, so a position is used only once it is known to
 * lie within the file. Writing adds up the sizes first and then lays out header, entries and
 * texts. Both directions return either a whole result or a message naming the file.
 */
#include "gamedata/string_file.h"

#include <algorithm>

#include "gamedata/little_endian.h"

namespace zek::gamedata {

namespace {

constexpr std::size_t kHeaderSize = 8;

std::string cannotRead(std::string_view fileName, const std::string& why) {
    return std::string(fileName) + " cannot be read: " + why;
}

}  // namespace

platform::Result<std::vector<std::string>> readStringFile(std::string_view fileBytes,
                                                          std::string_view fileName) {
    if (fileBytes.size() < kHeaderSize) {
        return platform::fail(cannotRead(fileName, "it holds " + std::to_string(fileBytes.size()) +
                                                       " bytes, too few for its 8-byte header."));
    }
    const std::size_t dataSize = le::u16At(fileBytes, 0);
    const std::size_t count = le::u16At(fileBytes, 4);
    if (dataSize > kStringFileFieldLimit || count > kStringFileFieldLimit) {
        return platform::fail(cannotRead(fileName, "its header holds a number above 32767."));
    }
    // Once this holds, the entry reads in the loop below stay inside the file.
    if (kHeaderSize + 4 * count > fileBytes.size()) {
        return platform::fail(cannotRead(
            fileName, "it names " + std::to_string(count) +
                          " strings, but the file ends inside their table of positions."));
    }
    // All entries are read before any text, because a string's end is the entry of the next one.
    std::vector<std::size_t> entries(count);
    for (std::size_t k = 0; k < count; ++k) {
        entries[k] = le::u16At(fileBytes, kHeaderSize + 4 * k);
        if (entries[k] > kStringFileFieldLimit) {
            return platform::fail(cannotRead(
                fileName, "the position of string " + std::to_string(k) + " is above 32767."));
        }
    }
    std::vector<std::string> strings;
    strings.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t start = kHeaderSize + entries[k];
        // A start equal to the file size passes and gives an empty text; beyond it, substr would
        // throw.
        if (start > fileBytes.size()) {
            return platform::fail(cannotRead(
                fileName, "string " + std::to_string(k) + " begins past the end of the file."));
        }
        // For "AB" and "C" the entries are 8 and 11 and the data size is 13, so the lengths are 11
        // - 8 - 1 = 2 and 13 - 11 - 1 = 1. A whole-length field of 21 gives the last string 9,
        // which the steps below cut back to "C".
        const std::size_t end = k + 1 < count ? entries[k + 1] : dataSize;
        // The stored length counts the zero byte; a length of 1 or less holds no text.
        const std::size_t textLength = end > entries[k] ? end - entries[k] - 1 : 0;
        std::string_view text =
            fileBytes.substr(start, std::min(textLength, fileBytes.size() - start));
        text = text.substr(0, text.find('\0'));
        strings.emplace_back(text);
    }
    return strings;
}

platform::Result<std::string> writeStringFile(const std::vector<std::string>& strings,
                                              SizeField sizeField, std::string_view fileName) {
    std::size_t dataSize = 4 * strings.size();
    for (std::size_t k = 0; k < strings.size(); ++k) {
        if (strings[k].find('\0') != std::string::npos) {
            return platform::fail(std::string(fileName) + " cannot be written: string " +
                                  std::to_string(k) + " holds a zero byte, which would end it.");
        }
        dataSize += strings[k].size() + 1;
        // The total only grows, so the check after the loop is already certain to refuse it.
        if (dataSize > kStringFileFieldLimit) {
            break;
        }
    }
    const std::size_t sizeValue =
        sizeField == SizeField::WholeLength ? kHeaderSize + dataSize : dataSize;
    if (sizeValue > kStringFileFieldLimit) {
        return platform::fail(std::string(fileName) +
                              " cannot be written: its strings are too long; the game's string "
                              "files hold at most 32767 bytes.");
    }
    // The zero fill also supplies the two high bytes of each entry, since putU16 sets only the low
    // ones.
    std::string file(kHeaderSize + 4 * strings.size(), '\0');
    le::putU32(file, 0, static_cast<std::uint32_t>(sizeValue));
    le::putU32(file, 4, static_cast<std::uint32_t>(strings.size()));
    // Entries count from the end of the header, so the first string begins right after the table.
    std::size_t entry = 4 * strings.size();
    for (std::size_t k = 0; k < strings.size(); ++k) {
        le::putU16(file, kHeaderSize + 4 * k, static_cast<std::uint16_t>(entry));
        file.append(strings[k]);
        file.push_back('\0');
        entry += strings[k].size() + 1;
    }
    return file;
}

}  // namespace zek::gamedata
