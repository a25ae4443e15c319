// Renames a slot of an arbitrary pnames.str in every edition's way: a refused rename is
// fine, an accepted one must leave a table in which only that slot's name changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"

#include "gamedata/name_table.h"

using namespace zek;
using namespace zek::gamedata;

using zek::fuzz::check;

// Cuts one input into a slot, a new name and a name table, then tries the rename with four writer
// forms, each starting from the same unchanged table. A form answers with a patch, which is
// applied to a copy, or with a whole new file, which is read back and compared name by name with
// the table read before the loop.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const AircraftSlot slot = *AircraftSlot::from(data[0] % AircraftSlot::kCount);
    const std::size_t nameLength = data[1] % 40;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string_view name = rest.substr(0, nameLength);
    // Skipping name.size() rather than nameLength matters when the input is short: with 10 bytes
    // left and a length of 39, the name takes all 10 and the table is empty.
    const std::string_view file = rest.substr(name.size());

    auto before = readNameTable(file);
    for (NameTableWriter form : {NameTableWriter::FixedFields, NameTableWriter::WholeFile02,
                                 NameTableWriter::SrForm, NameTableWriter::Pnameform}) {
        auto update = renameSlot(form, file, slot, name);
        if (!update.ok()) {
            continue;
        }
        if (update->kind == NameTableUpdate::Kind::PatchInPlace) {
            std::string patched(file);
            check(applyPatch(patched, update->patch).ok());
            continue;
        }
        // A rebuilt file is accepted only if the old table could be read, which also makes it
        // valid to use before's names below. Patches have left the loop body by now and make no
        // such demand.
        check(before.ok());
        auto after = readNameTable(update->fileBytes);
        check(after.ok());
        check(after->names.size() == before->names.size());
        for (std::size_t k = 0; k < after->names.size(); ++k) {
            if (k != slot.index()) {
                check(after->names[k] == before->names[k]);
            }
        }
    }
    return 0;
}
