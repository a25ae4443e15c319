#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zek::demo {

/// One file of the demo tree: its path below the output folder ("EAW/KC"), its bytes, and
/// whether it is a text file (Windows-1252, CR LF after every line).
struct DemoFile {
    std::string path;
    std::string bytes;
    bool text = false;
};

/// The demo tree held in memory before it is written: folders and files in the order added.
/// Paths use "/" between parts and must be plain ASCII, so that they mean the same on every
/// file system the selector runs on.
class DemoTree {
  public:
    /// Adds a text file: each line is given in UTF-8, stored in Windows-1252 and ended by CR LF.
    /// Throws when a line holds a character Windows-1252 lacks, or a CR or LF of its own.
    void addText(std::string path, const std::vector<std::string>& lines);
    void addBinary(std::string path, std::string bytes);
    void addFolder(std::string path);

    const std::vector<DemoFile>& files() const { return files_; }
    const std::vector<std::string>& folders() const { return folders_; }

    /// Writes every folder and file below `root`; existing files of the same names are replaced.
    void writeTo(const std::filesystem::path& root) const;

  private:
    void addFile(std::string path, std::string bytes, bool text);

    std::vector<DemoFile> files_;
    std::vector<std::string> folders_;
};

/// UTF-8 text as Windows-1252 bytes; throws std::runtime_error for characters it cannot hold.
std::string toCp1252(std::string_view utf8);

/// The lines joined as a text file: Windows-1252, CR LF after every line.
std::string crlfText(const std::vector<std::string>& lines);

// Little-endian writers: `put` overwrites bytes at an offset, `append` adds them at the end.
void putU16(std::string& bytes, std::size_t offset, std::uint16_t value);
void putU24(std::string& bytes, std::size_t offset, std::uint32_t value);
void putU32(std::string& bytes, std::size_t offset, std::uint32_t value);
void appendU16(std::string& bytes, std::uint16_t value);
void appendU32(std::string& bytes, std::uint32_t value);

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

/// A small uncompressed 24-bit Windows bitmap: a diagonal blend from `from` to `to` crossed by
/// stripes whose spacing depends on `seed`, so that every picture of the demo looks different.
std::string makeBitmap(int width, int height, Rgb from, Rgb to, std::uint32_t seed);

/// Deterministic filler for a game file the selector only copies: a readable tag, then bytes
/// drawn from the tag, `size` bytes in all.
std::string gameFileBytes(std::string_view tag, std::size_t size);

}  // namespace zek::demo
