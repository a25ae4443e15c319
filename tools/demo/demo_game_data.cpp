/*
 * Builds the bytes of small synthetic game files and returns them as strings, or as text lines for
 * aircraft files. The slot number, 0 to 29, ties the parts together: it indexes the aircraft and
 * loadout tables, and the records, names, menus and loadouts are all derived from those two
 * tables. A builder usually starts from patterned filler or zeros and then overwrites the fields
 * that matter, so the fill has to come first. The add-on collection reuses the same builders for
 * its variants and patches, which therefore land on the offsets that are filled here.
 */
#include "demo_game_data.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "demo_tree.h"

namespace zek::demo {

namespace {

// Type flags of a planes.dat record (byte 4).
constexpr std::uint8_t kFighter = 1, kBomber = 2, kFlyable = 4, kJet = 8, kTwin = 16, kFour = 32,
                       kRocket = 64, kGerman = 128;
// Nation and airframe flags (byte 5).
constexpr std::uint8_t kBritish = 1, kAmerican = 2, kInline = 4, kGearBack = 16, kGearInwards = 32,
                       kGearOutwards = 64, kNoseWheel = 128;

constexpr std::uint8_t kSingleFighter = kFighter | kFlyable;
// The Me 410 and Ju 88C entries spell out their flags instead of using this constant, because they
// are fighters without kFlyable.
constexpr std::uint8_t kGermanFighter = kFighter | kFlyable | kGerman;

// What differs between the three aircraft menus; menuFile supplies everything they share.
struct MenuLayout {
    char nation;
    std::string_view picture;
    // Slot numbers in item order, not in numeric order: the first one becomes menu item 1.
    std::vector<int> slots;
    std::string_view nations[2];
    // Second of the two extra bytes that only the EXIT item carries.
    std::uint8_t exitExtra;
};

// The layouts are function statics, so the returned reference stays valid after the call. Only the
// capitals B, A and G are known; any other letter throws.
const MenuLayout& menuLayout(char nation) {
    static const MenuLayout kB{'B', "picplnb.pic", {13, 11, 10, 9, 14, 12}, {"GERMANY", "USA"}, 29};
    static const MenuLayout kA{'A', "picplna.pic", {5, 3, 4, 2, 0, 1}, {"GERMANY", "BRITAIN"}, 22};
    static const MenuLayout kG{
        'G', "picplng.pic", {18, 17, 22, 23, 16, 24, 20, 19}, {"BRITAIN", "USA"}, 22};
    switch (nation) {
        case 'B':
            return kB;
        case 'A':
            return kA;
        case 'G':
            return kG;
        default:
            throw std::runtime_error("no such aircraft menu");
    }
}

}  // namespace

// The position in this table is the slot number, so reordering entries would break the menu
// layouts and the loadout starts. Each code needs at least four characters, because
// gameAircraftRecord copies exactly four. German aircraft are marked in the type flags; their
// nation flags name no country.
const std::array<SlotAircraft, 30> kSlotAircraft = {{
    {"p38h", "P-38H Lightning", kSingleFighter | kTwin, kAmerican | kInline | kNoseWheel, 1943,
     410},
    {"p38j", "P-38J Lightning", kSingleFighter | kTwin, kAmerican | kInline | kNoseWheel, 1944,
     410},
    {"p47c", "P-47C Thunderbolt", kSingleFighter, kAmerican | kGearInwards, 1943, 305},
    {"p47d", "P-47D Thunderbolt", kSingleFighter, kAmerican | kGearInwards, 1944, 370},
    {"p51b", "P-51B Mustang", kSingleFighter, kAmerican | kInline | kGearInwards, 1943, 269},
    {"p51d", "P-51D Mustang", kSingleFighter, kAmerican | kInline | kGearInwards, 1944, 269},
    {"bb17", "B-17F Flying Fortress", kBomber | kFlyable | kFour, kAmerican | kGearBack, 1942,
     2780},
    {"b24a", "B-24D Liberator", kBomber | kFlyable | kFour, kAmerican | kNoseWheel, 1943, 2814},
    {"b26a", "B-26B Marauder", kBomber | kFlyable | kTwin, kAmerican | kNoseWheel, 1943, 962},
    {"hurr", "Hurricane I", kSingleFighter, kBritish | kInline | kGearInwards, 1940, 97},
    {"sp2a", "Spitfire Ia", kSingleFighter, kBritish | kInline | kGearOutwards, 1940, 85},
    {"sp09", "Spitfire IX", kSingleFighter, kBritish | kInline | kGearOutwards, 1942, 85},
    {"sp14", "Spitfire XIV", kSingleFighter, kBritish | kInline | kGearOutwards, 1944, 110},
    {"typh", "Typhoon Ib", kSingleFighter, kBritish | kInline | kGearInwards, 1943, 154},
    {"temp", "Tempest V", kSingleFighter, kBritish | kInline | kGearInwards, 1944, 137},
    {"mosq", "Mosquito FB VI", kFighter | kBomber | kFlyable | kTwin,
     kBritish | kInline | kGearBack, 1943, 547},
    {"109e", "Bf 109E", kGermanFighter, kInline | kGearOutwards, 1940, 88},
    {"109g", "Bf 109G", kGermanFighter, kInline | kGearOutwards, 1943, 88},
    {"109k", "Bf 109K", kGermanFighter, kInline | kGearOutwards, 1944, 88},
    {"110c", "Bf 110C", kGermanFighter | kTwin, kInline | kGearBack, 1940, 333},
    {"110g", "Bf 110G", kGermanFighter | kTwin, kInline | kGearBack, 1943, 333},
    {"m410", "Me 410", kFighter | kBomber | kTwin | kGerman, kInline | kGearBack, 1943, 450},
    {"190a", "Fw 190A", kGermanFighter, kGearInwards, 1942, 140},
    {"190d", "Fw 190D", kGermanFighter, kInline | kGearInwards, 1944, 140},
    {"262a", "Me 262", kGermanFighter | kJet | kTwin, kNoseWheel, 1944, 660},
    {"j88a", "Ju 88A", kBomber | kTwin | kGerman, kInline | kGearBack, 1940, 750},
    {"j88c", "Ju 88C", kFighter | kTwin | kGerman, kInline | kGearBack, 1942, 750},
    {"ju87", "Ju 87 Stuka", kBomber | kGerman, kInline, 1940, 128},
    {"h111", "He 111", kBomber | kTwin | kGerman, kInline | kGearBack, 1940, 900},
    {"v1v1", "V1 Flying Bomb", kRocket | kJet | kGerman, 0, 1944, 150},
}};

// Consecutive starts differ by seven records of 44 bytes (fighters) or three (bombers).
const std::array<int, 30> kLoadoutStart = {
    5,    313,  621,  929,  1237, 1545, 1853, 1985, 2117, 2249, 2557, 2865, 3173, 3481, 3789,
    4097, 4229, 4537, 4845, 5153, 5461, 5769, 5901, 6209, 6517, 6825, 6957, 7089, 7221, 7353};

// Fills the whole record with a pattern first and then overwrites the known fields. A slot outside
// 0 to 29, negative ones included, makes at() throw.
AircraftRecord gameAircraftRecord(int slot) {
    const SlotAircraft& a = kSlotAircraft.at(static_cast<std::size_t>(slot));
    AircraftRecord r{};
    // Bytes the selector does not interpret get a pattern of their own per slot.
    for (std::size_t i = 0; i < r.size(); ++i) {
        // The mask keeps filler below 128. Slot 5, byte 10 gives 145 + 70 + 3 = 218, stored as 90.
        r[i] = static_cast<std::uint8_t>((slot * 29 + static_cast<int>(i) * 7 + 3) & 0x7F);
    }
    r[0] = static_cast<std::uint8_t>(slot);
    r[1] = r[2] = r[3] = 0;
    r[4] = a.typeFlags;
    r[5] = a.nationFlags;
    r[6] = r[7] = 0;
    // Year and fuel are stored low byte first: 1944 becomes 152 and 7, since 7 * 256 + 152 = 1944.
    r[8] = static_cast<std::uint8_t>(a.year & 0xFF);
    r[9] = static_cast<std::uint8_t>(a.year >> 8);
    r[36] = static_cast<std::uint8_t>(a.fuel & 0xFF);
    r[37] = static_cast<std::uint8_t>(a.fuel >> 8);
    // The code ends at byte 167, the last byte that aircraftFileLines writes out.
    for (std::size_t i = 0; i < 4; ++i) {
        r[164 + i] = static_cast<std::uint8_t>(a.code[i]);
    }
    return r;
}

std::array<AircraftRecord, 30> gameAircraftRecords() {
    std::array<AircraftRecord, 30> records{};
    for (int slot = 0; slot < 30; ++slot) {
        records[static_cast<std::size_t>(slot)] = gameAircraftRecord(slot);
    }
    return records;
}

// Four header bytes, then the records back to back in slot order. The count of 30 is fixed by the
// array type, so a variant has to pass all the slots.
std::string planesDat(const std::array<AircraftRecord, 30>& records) {
    std::string out;
    appendU16(out, 30);
    appendU16(out, 216);
    for (const auto& record : records) {
        out.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return out;
}

// Layout: an eight-byte header, 30 offsets of four bytes, then 30 name fields of 25 bytes. That
// makes 120 + 750 = 870 data bytes and a string of 878.
std::string pnamesStr() {
    constexpr std::uint32_t kCount = 30;
    constexpr std::uint32_t kSlotWidth = 25;
    const std::uint32_t dataSize = 4 * kCount + kSlotWidth * kCount;
    std::string out(8 + dataSize, '\0');
    putU32(out, 0, dataSize);
    putU32(out, 4, kCount);
    for (std::uint32_t k = 0; k < kCount; ++k) {
        // Offsets count from the end of the eight-byte header. Slot 5 gets 120 + 125 = 245, so its
        // name begins at byte 253 of the file.
        const std::uint32_t entry = 4 * kCount + kSlotWidth * k;
        putU32(out, 8 + 4 * k, entry);
        const std::string name = toCp1252(kSlotAircraft[k].name);
        // A name may take at most 24 bytes, measured after conversion, so that a zero byte always
        // remains before the next field.
        if (name.size() >= kSlotWidth) {
            throw std::runtime_error("aircraft name too long for pnames.str");
        }
        out.replace(8 + entry, name.size(), name);
    }
    return out;
}

// Writes a 32-byte header, one item for each aircraft, two nation items, the EXIT item and a
// three-byte trailer. Menu B has 6 + 2 + 1 = 9 items.
std::string menuFile(char nation) {
    const MenuLayout& layout = menuLayout(nation);
    std::vector<std::string> texts;
    for (const int slot : layout.slots) {
        texts.push_back(toCp1252(kSlotAircraft.at(static_cast<std::size_t>(slot)).name));
    }
    texts.emplace_back(layout.nations[0]);
    texts.emplace_back(layout.nations[1]);
    // EXIT has to be added last, because the item loop recognises it by its number being equal to
    // the count.
    texts.emplace_back("EXIT");
    const auto count = static_cast<std::uint32_t>(texts.size());

    std::string out;
    out += "\x0E\x0C";
    // Zero bytes are appended separately, since a plain literal added to the string would end at
    // its first zero.
    out.append(3, '\0');
    out += layout.picture;
    out.push_back('\0');
    out.push_back('\x0D');
    out.append(4, '\0');
    appendU16(out, 640);
    appendU16(out, 480);
    appendU32(out, count);
    out.push_back(static_cast<char>(53));
    out.push_back('\0');
    // The sum only works out with an eleven-character picture name: 2 + 3 + 11 + 1 + 1 + 4 + 2 + 2
    // + 4 + 1 + 1 = 32.
    if (out.size() != 32) {
        throw std::runtime_error("menu header is not 32 bytes");
    }
    for (std::uint32_t item = 1; item <= count; ++item) {
        const bool isExit = item == count;
        const std::string& text = texts[item - 1];
        out.push_back(isExit ? '\x03' : '\x06');
        out.push_back(static_cast<char>(item));
        out.push_back('\0');
        if (isExit) {
            out.push_back(static_cast<char>(39));
            out.push_back(static_cast<char>(layout.exitExtra));
        }
        // The stored length includes the closing zero, so EXIT is written as 5.
        appendU32(out, static_cast<std::uint32_t>(text.size() + 1));
        out += text;
        out.push_back('\0');
        if (isExit) {
            appendU16(out, 520);
            appendU16(out, 420);
            appendU16(out, 80);
            appendU16(out, 32);
            appendU32(out, 175);
        } else {
            appendU16(out, 48);
            // Grows by 36 per item: 96 for item 1, and 420 for item 10, the last one before EXIT
            // on menu G.
            appendU16(out, static_cast<std::uint16_t>(96 + 36 * (item - 1)));
            appendU16(out, 220);
            appendU16(out, 28);
            appendU32(out, 1);
        }
    }
    // The explicit length keeps the two zero bytes.
    out += std::string("\x03\x00\x00", 3);
    return out;
}

// Stamps slot and record number into the first two bytes of each record of both tables; the
// remaining bytes stay filler.
std::string loadoutDat() {
    constexpr std::size_t kRecord = 44;
    constexpr std::size_t kSecondRecord = 12;
    const std::size_t secondStart = kLoadoutSecondTable - 1;
    std::string out = gameFileBytes("loadout.dat", secondStart + 60 * 30);
    putU32(out, 0, 30);
    for (std::size_t slot = 0; slot < 30; ++slot) {
        // The start table counts from 1, so slot 0 begins at byte 4, right behind the four-byte
        // count.
        const std::size_t begin = static_cast<std::size_t>(kLoadoutStart[slot]) - 1;
        // A slot ends where the next begins: slot 5 covers bytes 1544 to 1851, which is seven
        // records. The last slot has no successor and is given three.
        const std::size_t end = slot + 1 < 30
                                    ? static_cast<std::size_t>(kLoadoutStart[slot + 1]) - 1
                                    : begin + 3 * kRecord;
        for (std::size_t rec = begin, index = 0; rec + kRecord <= end; rec += kRecord, ++index) {
            out[rec] = static_cast<char>(slot);
            out[rec + 1] = static_cast<char>(index);
        }
        for (std::size_t index = 0; index < 5; ++index) {
            // Each slot owns 60 bytes of the second table, five records of 12.
            const std::size_t rec = secondStart + 60 * slot + kSecondRecord * index;
            out[rec] = static_cast<char>(slot);
            out[rec + 1] = static_cast<char>(index);
        }
    }
    return out;
}

std::string eawExe() {
    // Every 16-byte block names its own offset, so a hex dump shows at once where a patch landed.
    std::string out(kEawExeSize, '\0');
    for (std::size_t block = 0; block < kEawExeSize; block += 16) {
        // Sixteen characters plus the terminator, which snprintf needs but the replace leaves out.
        char text[17];
        std::snprintf(text, sizeof text, "EAW@%06zX demo.", block);
        out.replace(block, 16, text, 16);
    }
    const std::string_view head = "MZ ZEK demo collection: a synthetic eaw.exe, not a program.";
    // Has to follow the block loop, which would otherwise overwrite this text.
    out.replace(0, head.size(), head);

    // The convoy patch of the demo collection replaces these three values with 12, 16 and 20.
    out[kConvoyShipsOffset] = 4;
    out[kConvoyWagonsOffset] = 6;
    out[kConvoyTrucksOffset] = 8;
    // The day pair of the night switch, where version 1.2 of the game keeps it.
    out[kNightOffsetV12] = static_cast<char>(0x94);
    // The two bytes form one pair: the night patch of the collection overwrites both from the same
    // offset.
    out[kNightOffsetV12 + 1] = 0x07;
    // Target areas: Channel, Normandy, Nth Germany, Sth Germany, London, Berlin.
    const std::string table =
        targetAreaRecord(26, 512000, -48000) + targetAreaRecord(25, 431000, -95500) +
        targetAreaRecord(56, 845000, 210000) + targetAreaRecord(99, 990000, -310000) +
        targetAreaRecord(266, 120500, 64000) + targetAreaRecord(10, 1180000, -1);
    // Six records of ten bytes replace 60 bytes, so the image keeps its size. The collection's
    // target patch changes only the town numbers and repeats the other values.
    out.replace(kTargetTableOffset, table.size(), table);
    return out;
}

std::string fltCdf() {
    std::string out = gameFileBytes("flt.cdf", 0xA000);
    // Indexing is unchecked here, so the offset must stay below the 0xA000 bytes created above.
    out[kFltCdfKeyControlOffset] = 0;
    return out;
}

std::string v1v1Flt() {
    std::string out = gameFileBytes("V1V1.FLT", 256);
    out[0] = 'V';
    out[kV1V1KeyControlOffset] = 0;
    return out;
}

std::string misnDat(int number) {
    std::string out = gameFileBytes("misn" + std::to_string(number) + ".dat", 160);
    // Clears three rows of 20 bytes. Rows 0 and 2 are then filled in, row 1 stays zero, and the
    // last 100 bytes keep their filler.
    std::fill(out.begin(), out.begin() + 60, '\0');
    for (const std::size_t row : {0u, 2u}) {
        out[20 * row] = 2;
        out[20 * row + 12] = static_cast<char>(255);
        out[20 * row + 13] = static_cast<char>(255);
    }
    return out;
}

// A record is a three-byte start, a three-byte position of the last byte, and the new bytes. The
// end is inclusive: two bytes at offset s give s and s + 1. Records can be joined directly, as the
// convoy patch does. A plain literal passed as newBytes ends at its first zero byte, so data
// containing zeros needs a string with a known length.
std::string ldrRecord(std::uint32_t start, std::string_view newBytes) {
    if (newBytes.empty()) {
        throw std::runtime_error("an LDR record carries at least one byte");
    }
    std::string out(6, '\0');
    putU24(out, 0, start);
    putU24(out, 3, start + static_cast<std::uint32_t>(newBytes.size()) - 1);
    out += newBytes;
    return out;
}

// Ten bytes per record. The casts keep the bit pattern of negative values, so -1 becomes four
// bytes of 0xFF.
std::string targetAreaRecord(std::uint16_t town, std::int32_t first, std::int32_t second) {
    std::string out;
    appendU16(out, town);
    appendU32(out, static_cast<std::uint32_t>(first));
    appendU32(out, static_cast<std::uint32_t>(second));
    return out;
}

// Gives 169 lines: the name exactly as passed, blanks included, then bytes 0 to 167 as decimal
// numbers. Later bytes of the record are not written.
std::vector<std::string> aircraftFileLines(std::string_view name, const AircraftRecord& record) {
    std::vector<std::string> lines;
    lines.emplace_back(name);
    for (std::size_t i = 0; i < 168; ++i) {
        lines.push_back(std::to_string(record[i]));
    }
    return lines;
}

}  // namespace zek::demo
