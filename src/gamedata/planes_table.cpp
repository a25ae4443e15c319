/*
 * Splits the bytes of planes.dat into header, one record per slot and tail, and joins them again
 * in that order. Header and tail pass through unchanged, while fieldPatch turns one field into a
 * write at its place in the file.
 */
#include "gamedata/planes_table.h"

namespace zek::gamedata {

platform::Result<PlanesTable> PlanesTable::parse(std::string_view fileBytes) {
    if (fileBytes.size() < kMinimumSize) {
        return platform::fail("planes.dat is too short: it holds " +
                              std::to_string(fileBytes.size()) + " bytes, but the 30 aircraft " +
                              "records need " + std::to_string(kMinimumSize) + ".");
    }
    PlanesTable table;
    table.header_ = std::string(fileBytes.substr(0, kHeaderSize));
    for (AircraftSlot slot : AircraftSlot::all()) {
        // The size check above leaves a full record's worth of bytes for each slot, which the
        // dereference below relies on.
        auto record =
            AircraftRecord::fromBytes(fileBytes.substr(recordOffset(slot), AircraftRecord::kSize));
        table.records_[slot.index()] = *record;
    }
    table.tail_ = std::string(fileBytes.substr(kMinimumSize));
    return table;
}

std::string PlanesTable::bytes() const {
    std::string file = header_;
    file.reserve(kMinimumSize + tail_.size());
    for (const AircraftRecord& record : records_) {
        file.append(record.bytes());
    }
    file.append(tail_);
    return file;
}

std::size_t PlanesTable::recordOffset(AircraftSlot slot) {
    // Index 2, for example, gives 4 + 2 * 216 = 436.
    return kHeaderSize + slot.index() * AircraftRecord::kSize;
}

BytePatch PlanesTable::fieldPatch(AircraftSlot slot, AircraftField field) const {
    return BytePatch{recordOffset(slot) + fieldRange(field).offset,
                     std::string(record(slot).fieldBytes(field))};
}

}  // namespace zek::gamedata
