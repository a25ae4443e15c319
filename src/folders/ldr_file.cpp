/*
 * Reads a patch file into records, applies them to a program image in memory and takes them back
 * out. Each record is a three-byte start offset, a three-byte end offset and the bytes for that
 * range, with no file header or record count. parseLdr checks the file against itself; checkFits
 * checks it against a program, and both applyLdr and undoLdr go through that check before they
 * write.
 */
#include "folders/ldr_file.h"

#include <algorithm>
#include <cstdio>

namespace zek::folders {

namespace {

constexpr std::size_t kHeaderSize = 6;

// The lowest byte comes first: 34 12 00 in hex reads as 0x1234. Going through unsigned char stops
// a byte of 0x80 or more from being sign-extended over the higher bits. The caller must have made
// sure that three bytes are there.
std::uint32_t u24At(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + 2])) << 16;
}

std::string hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

std::string byteCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

std::string recordName(std::size_t index) {
    return "record " + std::to_string(index + 1);
}

}  // namespace

std::uint64_t LdrFile::reach() const {
    std::uint64_t reach = 0;
    for (const LdrRecord& record : records) {
        // The end offset is inclusive, so one is added to get a size; no records give 0.
        reach = std::max<std::uint64_t>(reach, std::uint64_t{record.end()} + 1);
    }
    return reach;
}

// Policy: a record is taken only whole and sound. The first fault refuses the whole file, so
// a damaged patch never writes a byte that the file does not hold, and every byte it writes
// is one its author put there.
platform::Result<LdrFile> parseLdr(std::string_view bytes) {
    if (bytes.empty()) {
        return platform::fail("the file is empty");
    }
    LdrFile ldr;
    std::size_t p = 0;
    while (p < bytes.size()) {
        const std::size_t index = ldr.records.size();
        const std::size_t left = bytes.size() - p;
        if (left < kHeaderSize) {
            return platform::fail(recordName(index) + " is cut short: its start and end need " +
                                  byteCount(kHeaderSize) + ", the file has only " +
                                  byteCount(left) + " left");
        }
        const std::uint32_t start = u24At(bytes, p);
        const std::uint32_t end = u24At(bytes, p + 3);
        // Must come before the length is computed, as the unsigned subtraction would wrap round to
        // a huge number.
        if (start > end) {
            return platform::fail(recordName(index) + " ends (offset " + hex(end) +
                                  ") before it starts (offset " + hex(start) + ")");
        }
        // Start 0x10 and end 0x12 patch three bytes, so the record takes nine in the file. Equal
        // offsets patch one byte.
        const std::size_t length = std::size_t{end} - start + 1;
        if (left - kHeaderSize < length) {
            return platform::fail(recordName(index) + " is cut short: it patches " +
                                  byteCount(length) + ", the file has only " +
                                  byteCount(left - kHeaderSize) + " after its start and end");
        }
        ldr.records.push_back(
            LdrRecord(start, end, std::string(bytes.substr(p + kHeaderSize, length))));
        p += kHeaderSize + length;
    }
    return ldr;
}

platform::Status checkFits(const LdrFile& ldr, std::uint64_t programSize) {
    for (std::size_t i = 0; i < ldr.records.size(); ++i) {
        const LdrRecord& record = ldr.records[i];
        if (std::uint64_t{record.end()} >= programSize) {
            return platform::fail(recordName(i) + " patches up to offset " + hex(record.end()) +
                                  ", past the end of eaw.exe (" + byteCount(programSize) + ")");
        }
    }
    return {};
}

platform::Status applyLdr(const LdrFile& ldr, std::string& program) {
    if (auto fits = checkFits(ldr, program.size()); !fits) {
        return fits;
    }
    // Records are written in file order, so where two overlap the later one wins.
    for (const LdrRecord& record : ldr.records) {
        std::copy(record.bytes().begin(), record.bytes().end(), program.begin() + record.start());
    }
    return {};
}

platform::Status undoLdr(const LdrFile& ldr, std::string& program, std::string_view pristine) {
    if (auto fits = checkFits(ldr, program.size()); !fits) {
        return fits;
    }
    // The pristine image may be shorter than the program, so it needs its own check. It is done
    // for all records before the first write, leaving `program` unchanged on failure.
    for (std::size_t i = 0; i < ldr.records.size(); ++i) {
        if (std::uint64_t{ldr.records[i].end()} >= pristine.size()) {
            return platform::fail(
                recordName(i) + " patches up to offset " + hex(ldr.records[i].end()) +
                ", past the end of the pristine eaw.exe (" + byteCount(pristine.size()) + ")");
        }
    }
    for (const LdrRecord& record : ldr.records) {
        const std::size_t length = std::size_t{record.end()} - record.start() + 1;
        std::copy_n(pristine.begin() + record.start(), length, program.begin() + record.start());
    }
    return {};
}

}  // namespace zek::folders
