#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::folders {

// An LDR file is a list of byte patches of the game program eaw.exe, back to back from the
// file's first byte to its last: each record is a 3-byte start offset and a 3-byte inclusive
// end offset, both little-endian, then the end - start + 1 new bytes for those offsets.

struct LdrFile;

/// Reads an LDR file's bytes. The whole file is refused, with the reason, when it is empty,
/// when a record ends before it starts, or when the file ends inside a record.
platform::Result<LdrFile> parseLdr(std::string_view bytes);

/// One checked record: start <= end, and exactly end - start + 1 new bytes.
class LdrRecord {
  public:
    std::uint32_t start() const { return start_; }
    /// The last patched offset (inclusive).
    std::uint32_t end() const { return end_; }
    /// The new bytes for offsets start() to end().
    const std::string& bytes() const { return bytes_; }

  private:
    friend platform::Result<LdrFile> parseLdr(std::string_view);
    LdrRecord(std::uint32_t start, std::uint32_t end, std::string bytes)
        : start_(start), end_(end), bytes_(std::move(bytes)) {}

    std::uint32_t start_;
    std::uint32_t end_;
    std::string bytes_;
};

/// The records of one LDR file, in file order, every one checked.
struct LdrFile {
    std::vector<LdrRecord> records;

    /// One past the highest offset any record patches: the least size of a program it fits.
    std::uint64_t reach() const;
};

/// Refuses, with the reason, an LDR file that patches past the end of a program of
/// `programSize` bytes. A patch never makes the program longer.
platform::Status checkFits(const LdrFile& ldr, std::uint64_t programSize);

/// Writes every record's bytes into the program image, in file order (a later record wins
/// where two overlap). Refused, the image unchanged, when a record reaches past its end.
platform::Status applyLdr(const LdrFile& ldr, std::string& program);

/// Puts back the bytes of every range the file patches, copied from the pristine program.
/// Refused, the image unchanged, when a range reaches past the end of either image.
platform::Status undoLdr(const LdrFile& ldr, std::string& program, std::string_view pristine);

}  // namespace zek::folders
