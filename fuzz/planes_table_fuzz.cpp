// Reads arbitrary bytes as planes.dat. Besides the raw input, the input padded to the table's
// minimum size is read too, so that the accessors and patches are reached.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"

#include "gamedata/planes_table.h"

using namespace zek::gamedata;

using zek::fuzz::check;

namespace {

// Parses one input, changes a record through its setters and checks that the patches taken from
// the table fit the bytes it came from. Only an input below the minimum size may be refused. The
// fuzz entry runs this on the raw input and, when that is too short, again on a zero-filled copy,
// so the setters are reached either way.
void exercise(std::string_view input) {
    auto table = PlanesTable::parse(input);
    if (!table.ok()) {
        check(input.size() < PlanesTable::kMinimumSize);
        return;
    }
    check(table->bytes() == input);
    // The first byte picks both the slot (0 to 29) and, from that, the year option (0 to 7): a
    // byte of 45 gives slot 15 and option 7. An empty input has no first byte to read and takes 0.
    const std::size_t slotNumber = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 30;
    const AircraftSlot slot = *AircraftSlot::from(static_cast<int>(slotNumber));
    AircraftRecord& record = table->record(slot);
    record.set(TypeFlag::Fighter, !record.has(TypeFlag::Fighter));
    record.set(NationFlag::British, !record.has(NationFlag::British));
    (void)record.yearOptionIndex();
    check(record.selectYearOption(slotNumber % 8).ok());
    record.setFuel(static_cast<std::uint16_t>(record.fuel() / 2));
    for (AircraftField field : {AircraftField::TypeFlags, AircraftField::NationFlags,
                                AircraftField::YearOption, AircraftField::Fuel}) {
        std::string patched(input);
        check(applyPatch(patched, table->fieldPatch(slot, field)).ok());
    }
    // Patching starts from the unchanged input again, so this one patch must carry all the changes
    // made above for the copy to equal the table's bytes. The narrower field patches are only
    // required to apply.
    std::string patched(input);
    check(applyPatch(patched, table->fieldPatch(slot, AircraftField::AircraftFile)).ok());
    check(patched == table->bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    exercise(input);
    if (size < PlanesTable::kMinimumSize) {
        std::string padded(input);
        padded.resize(PlanesTable::kMinimumSize, '\0');
        exercise(padded);
    }
    return 0;
}
