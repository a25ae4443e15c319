/*
 * Converts pnames.str between bytes and names, and works out how one renamed slot reaches the
 * file. renameSlot is the entry for a rename and has two paths. FixedFields builds a patch at a
 * computed offset without parsing the file, while the other forms read all names, replace one and
 * build the whole file anew. Nothing here touches the disk: the result is a NameTableUpdate, whose
 * kind tells the caller which of its members to use.
 */
#include "gamedata/name_table.h"

#include <algorithm>

#include "gamedata/string_file.h"

namespace zek::gamedata {

namespace {

constexpr std::string_view kFileName = "pnames.str";
constexpr std::size_t kFixedFieldStart = 128;
// One more than kFixedNameFieldWidth, for the zero byte that closes the field.
constexpr std::size_t kFixedFieldWidth = 25;

// The slot with index 2 has its field at 128 + 25 x 2 = 178.
std::size_t fixedFieldOffset(AircraftSlot slot) {
    return kFixedFieldStart + kFixedFieldWidth * slot.index();
}

// Removes blanks inside the name as well as around it: "P 51 B" becomes "P51B".
std::string withoutBlanks(std::string_view name) {
    std::string kept(name);
    kept.erase(std::remove(kept.begin(), kept.end(), ' '), kept.end());
    return kept;
}

}  // namespace

platform::Result<NameTable> readNameTable(std::string_view fileBytes) {
    auto names = readStringFile(fileBytes, kFileName);
    if (!names) {
        return names.error();
    }
    return NameTable{std::move(names).value()};
}

platform::Result<std::string> writeNameTable(const NameTable& table, NameTableWriter form) {
    // The forms differ in what the size field counts, which is the only thing chosen here;
    // removing blanks for WholeFile02 is left to renameSlot.
    switch (form) {
        case NameTableWriter::FixedFields:
            return platform::fail(
                "pnames.str is not rewritten whole in this edition: one name field is "
                "patched in place.");
        case NameTableWriter::WholeFile02:
        case NameTableWriter::SrForm:
            return writeStringFile(table.names, SizeField::WholeLength, kFileName);
        case NameTableWriter::Pnameform:
            return writeStringFile(table.names, SizeField::DataSize, kFileName);
    }
    return platform::fail("Unknown form of pnames.str.");
}

std::string numberedNameEntry(std::size_t index, std::string_view name) {
    // Pads to two digits but does not cut: 7 gives "07: ", 100 gives "100: ".
    std::string entry = index < 10 ? "0" + std::to_string(index) : std::to_string(index);
    entry += ": ";
    entry += name;
    return entry;
}

platform::Result<std::string> fixedNameFieldText(std::string_view name) {
    if (name.size() > kFixedNameFieldWidth) {
        return platform::fail("The name \"" + std::string(name) + "\" has " +
                              std::to_string(name.size()) +
                              " characters; the name field of pnames.str holds at most " +
                              std::to_string(kFixedNameFieldWidth) + ".");
    }
    const std::size_t spare = kFixedNameFieldWidth - name.size();
    // spare / 2 rounded to the nearest, halves to the even neighbour.
    std::size_t before = spare / 2;
    // spare / 2 has dropped a half when spare is odd, and an odd result must then go up to reach
    // the even neighbour. A name of 21 characters leaves 3, so 1 becomes 2 blanks before it; one
    // of 19 leaves 5, and 2 stays 2.
    if (spare % 2 == 1 && before % 2 == 1) {
        ++before;
    }
    std::string text(before, ' ');
    text += name;
    // Fills up the right side. The blanks before and the name never exceed 24 together, so this
    // cannot cut the name.
    text.resize(kFixedNameFieldWidth, ' ');
    return text;
}

platform::Result<BytePatch> fixedNameFieldPatch(AircraftSlot slot, std::string_view name) {
    auto text = fixedNameFieldText(name);
    if (!text) {
        return text.error();
    }
    std::string field = std::move(text).value();
    field.push_back('\0');
    return BytePatch{fixedFieldOffset(slot), std::move(field)};
}

platform::Result<NameTableUpdate> renameSlot(NameTableWriter form, std::string_view fileBytes,
                                             AircraftSlot slot, std::string_view name) {
    const std::string slotText = std::to_string(slot.number());
    // Tested ahead of both paths, because fixedNameFieldText checks only the length and would let
    // a zero byte through.
    if (name.find('\0') != std::string_view::npos) {
        return platform::fail("The name for slot " + slotText +
                              " holds a zero byte and cannot go into pnames.str.");
    }
    NameTableUpdate update;
    if (form == NameTableWriter::FixedFields) {
        auto patch = fixedNameFieldPatch(slot, name);
        if (!patch) {
            return patch.error();
        }
        update.kind = NameTableUpdate::Kind::PatchInPlace;
        update.patch = std::move(patch).value();
        // The patch must lie wholly inside the file, so that it overwrites bytes and does not
        // lengthen it. For index 0 the file needs at least 128 + 25 = 153 bytes.
        if (fileBytes.size() < update.patch.offset + update.patch.bytes.size()) {
            return platform::fail("pnames.str is too short to hold the name of slot " + slotText +
                                  ".");
        }
        return update;
    }
    auto table = readNameTable(fileBytes);
    if (!table) {
        return table.error();
    }
    // The table is as long as the file made it, so the slot's place has to be checked before it is
    // indexed.
    if (slot.index() >= table->names.size()) {
        return platform::fail("pnames.str holds " + std::to_string(table->names.size()) +
                              " names, none for slot " + slotText + ".");
    }
    table->names[slot.index()] =
        form == NameTableWriter::WholeFile02 ? withoutBlanks(name) : std::string(name);
    auto file = writeNameTable(*table, form);
    if (!file) {
        return file.error();
    }
    update.kind = NameTableUpdate::Kind::ReplaceFile;
    update.fileBytes = std::move(file).value();
    return update;
}

}  // namespace zek::gamedata
