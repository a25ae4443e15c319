/*
 * Collects the demo files in memory as finished byte strings and writes them to disk in one pass
 * at the end. Text goes through crlfText, which converts each line with toCp1252, while binary
 * content is built with the little-endian writers, makeBitmap or gameFileBytes and stored as
 * given. Both routes meet in DemoTree::addFile, which checks the path and refuses duplicates. Bad
 * input throws std::runtime_error while the tree is being filled, before writeTo has touched the
 * disk.
 */
#include "demo_tree.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace zek::demo {

namespace {

// The code points that Windows-1252 places in 0x80..0x9F; 0 marks its five unused bytes.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one code point and leaves pos just behind it; pos must be below utf8.size() on entry.
// The lead byte gives the number of continuation bytes, and each of those adds six bits. For the
// euro sign E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        throw std::runtime_error("invalid UTF-8 in demo text");
    }
    for (int i = 0; i < extra; ++i) {
        // The length test comes first, so a sequence cut off at the end of the text throws instead
        // of reading past it.
        if (pos >= utf8.size() || (static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80) {
            throw std::runtime_error("invalid UTF-8 in demo text");
        }
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    return cp;
}

// Paths are later joined to the output root, where a leading "/" would replace the root and a
// trailing one would leave no file name. Backslash and colon are refused because Windows gives
// them a meaning of their own. Spaces are allowed.
void checkPlainPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        throw std::runtime_error("bad demo path: " + path);
    }
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '\\' || c == ':') {
            throw std::runtime_error("demo path is not plain ASCII: " + path);
        }
    }
}

}  // namespace

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = nextCodePoint(utf8, pos);
        // In these two ranges the Windows-1252 byte equals the code point, so U+00E9 becomes E9.
        // Others need the table: U+2019 stands at index 18 and becomes 0x92.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
            if (kCp1252High[i] != 0 && kCp1252High[i] == cp) {
                out.push_back(static_cast<char>(0x80 + i));
                found = true;
                break;
            }
        }
        if (!found) {
            throw std::runtime_error("character not in Windows-1252: U+" +
                                     std::to_string(static_cast<unsigned long>(cp)));
        }
    }
    return out;
}

std::string crlfText(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        // A break inside a line would silently turn one entry into two, and the readers of these
        // files go by lines.
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw std::runtime_error("demo text line holds a line break: " + line);
        }
        out += toCp1252(line);
        out += "\r\n";
    }
    return out;
}

void putU16(std::string& bytes, std::size_t offset, std::uint16_t value) {
    // at() throws std::out_of_range when the offset lies outside the string; the put functions
    // never lengthen it.
    bytes.at(offset) = static_cast<char>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<char>(value >> 8);
}

void putU24(std::string& bytes, std::size_t offset, std::uint32_t value) {
    if (value > 0xFFFFFF) {
        throw std::runtime_error("value does not fit 24 bits");
    }
    // Lowest byte first: 0x0942F2 is stored as F2 42 09.
    for (std::size_t i = 0; i < 3; ++i) {
        bytes.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void putU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void appendU16(std::string& bytes, std::uint16_t value) {
    // The room must exist before putU16 runs, since that only overwrites.
    bytes.append(2, '\0');
    putU16(bytes, bytes.size() - 2, value);
}

void appendU32(std::string& bytes, std::uint32_t value) {
    bytes.append(4, '\0');
    putU32(bytes, bytes.size() - 4, value);
}

std::string makeBitmap(int width, int height, Rgb from, Rgb to, std::uint32_t seed) {
    if (width <= 0 || height <= 0 || width > 1024 || height > 1024) {
        throw std::runtime_error("demo bitmap size out of range");
    }
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored as
    // 16.
    const std::uint32_t rowBytes = (w * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * h;
    std::string bmp;
    // BITMAPFILEHEADER
    bmp += "BM";
    appendU32(bmp, 14 + 40 + pixelBytes);
    appendU32(bmp, 0);
    appendU32(bmp, 14 + 40);
    // BITMAPINFOHEADER: bottom-up rows, 24 bits, no compression, 72 dpi
    appendU32(bmp, 40);
    appendU32(bmp, w);
    appendU32(bmp, h);
    appendU16(bmp, 1);
    appendU16(bmp, 24);
    appendU32(bmp, 0);
    appendU32(bmp, pixelBytes);
    appendU32(bmp, 2835);
    appendU32(bmp, 2835);
    appendU32(bmp, 0);
    appendU32(bmp, 0);

    const std::uint32_t spacing = 6 + seed % 11;
    // The subtraction is done in int because a channel may fall as well as rise. With t from 0 to
    // range the result stays between a and b: from 110 to 220, t 139 of 278 gives 165.
    auto blend = [](std::uint8_t a, std::uint8_t b, std::uint32_t t, std::uint32_t range) {
        return static_cast<char>(a + (static_cast<int>(b) - static_cast<int>(a)) *
                                         static_cast<int>(t) / static_cast<int>(range));
    };
    for (std::uint32_t y = 0; y < h; ++y) {
        std::string row;
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t t = x + y;
            // A 1 by 1 picture would otherwise divide by zero.
            const std::uint32_t range = w + h - 2 == 0 ? 1 : w + h - 2;
            // Row y counts from the bottom, so h - 1 - y counts from the top; that makes the
            // stripes run across the blend instead of along it. With seed 3 and height 120 the
            // spacing is 9, and the bottom row has its first stripe at x = 4.
            const bool stripe = (x + seed + (h - 1 - y)) % spacing == 0;
            if (stripe) {
                row += "\xF0\xF0\xF0";  // light grey line, blue-green-red order
            } else {
                row.push_back(blend(from.blue, to.blue, t, range));
                row.push_back(blend(from.green, to.green, t, range));
                row.push_back(blend(from.red, to.red, t, range));
            }
        }
        row.resize(rowBytes, '\0');
        bmp += row;
    }
    return bmp;
}

std::string gameFileBytes(std::string_view tag, std::size_t size) {
    std::string out = "ZEKDEMO ";
    out += tag;
    out.push_back('\0');
    // FNV-1a of the tag seeds a small linear congruential generator.
    std::uint32_t state = 2166136261u;
    for (const char c : tag) {
        state = (state ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    while (out.size() < size) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // cycles.
        out.push_back(static_cast<char>(state >> 24));
    }
    // Cuts the result when the tag text alone is longer than size.
    out.resize(size);
    return out;
}

void DemoTree::addText(std::string path, const std::vector<std::string>& lines) {
    addFile(std::move(path), crlfText(lines), true);
}

void DemoTree::addBinary(std::string path, std::string bytes) {
    addFile(std::move(path), std::move(bytes), false);
}

void DemoTree::addFolder(std::string path) {
    checkPlainPath(path);
    folders_.push_back(std::move(path));
}

void DemoTree::addFile(std::string path, std::string bytes, bool text) {
    checkPlainPath(path);
    // The paths are compared exactly, including case.
    for (const auto& file : files_) {
        if (file.path == path) {
            throw std::runtime_error("demo file added twice: " + path);
        }
    }
    files_.push_back(DemoFile{std::move(path), std::move(bytes), text});
}

void DemoTree::writeTo(const std::filesystem::path& root) const {
    for (const auto& folder : folders_) {
        std::filesystem::create_directories(root / folder);
    }
    for (const auto& file : files_) {
        const std::filesystem::path target = root / file.path;
        // Parent folders are made here, so addFolder is needed only for folders that hold no file.
        std::filesystem::create_directories(target.parent_path());
        // Binary mode keeps Windows from turning the LF of each stored CR LF into another CR LF.
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        // Closing flushes the buffer, so the test below also catches a write that fails only then,
        // as well as a failed open. Files written before the failure remain.
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + target.string());
        }
    }
}

}  // namespace zek::demo
