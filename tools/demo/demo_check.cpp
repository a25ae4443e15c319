// Checks a generated demo tree on disk. The readers here are written from the file formats the
// selector reads, not from the demo's writers, so that a writer that drifts from a format shows.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "demo_collection.h"

namespace zek::demo {

namespace {

namespace fs = std::filesystem;

// Code of each aircraft slot, indexed by slot number 0 to 29: slot 5 is "p51d". checkPlanesDat and
// checkAircraftFolder compare it as it stands, in lower case, while checkSkins upper-cases it
// first, so both the order and the letter case matter.
constexpr std::array<const char*, 30> kCodes = {
    "p38h", "p38j", "p47c", "p47d", "p51b", "p51d", "bb17", "b24a", "b26a", "hurr",
    "sp2a", "sp09", "sp14", "typh", "temp", "mosq", "109e", "109g", "109k", "110c",
    "110g", "m410", "190a", "190d", "262a", "j88a", "j88c", "ju87", "h111", "v1v1"};

// Position in loadout.dat of each slot's first record, counted from 1, so a reader subtracts 1 to
// get an index: slot 0 starts at 5, which is byte index 4. The gaps are 308 or 132 bytes, so a
// start has to be looked up and cannot be had by multiplying the slot number.
constexpr std::array<int, 30> kDefaultLoadoutStart = {
    5,    313,  621,  929,  1237, 1545, 1853, 1985, 2117, 2249, 2557, 2865, 3173, 3481, 3789,
    4097, 4229, 4537, 4845, 5153, 5461, 5769, 5901, 6209, 6517, 6825, 6957, 7089, 7221, 7353};

// Every offset of eaw.exe that some edition reads or writes: convoy bytes, the night pairs of
// the four game versions, and the last byte of the target-area table.
constexpr std::array<std::size_t, 12> kEawExeOffsets = {0x942F2, 0x9433A, 0x94391, 0x912B7,
                                                        0x912B8, 0x8E241, 0x8E242, 0xAAC03,
                                                        0xAAC04, 0x9B6DB, 0x9B6DC, 0x126DCB};

std::string upper(std::string s) {
    for (auto& c : s) {
        // The cast is needed because std::toupper is undefined for negative values, which bytes
        // above 0x7F are where char is signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string lower(std::string s) {
    for (auto& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Goes through unsigned char so that 0x94 reads as 148 and not as a negative number. The index is
// not checked here; callers compare the size first.
unsigned byteAt(const std::string& b, std::size_t i) {
    return static_cast<unsigned char>(b[i]);
}

// Low byte first: the bytes 94 07 read as 0x0794. The byte at i + 1 must exist too.
std::uint32_t u16(const std::string& b, std::size_t i) {
    return byteAt(b, i) | byteAt(b, i + 1) << 8;
}

std::uint32_t u24(const std::string& b, std::size_t i) {
    return byteAt(b, i) | byteAt(b, i + 1) << 8 | byteAt(b, i + 2) << 16;
}

std::uint32_t u32(const std::string& b, std::size_t i) {
    return u24(b, i) | static_cast<std::uint32_t>(byteAt(b, i + 3)) << 24;
}

// Accepts digits only, so a sign, a blank or an empty line gives no value, where std::stol alone
// would take " 12" or "12x". The limit of nine digits keeps the largest input, 999999999, inside a
// 32-bit long, so std::stol cannot throw. Leading zeros pass: "07" gives 7.
std::optional<long> wholeNumber(const std::string& s) {
    if (s.empty() || s.size() > 9 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stol(s);
}

// Lines of a text file whose line ends have already been checked to be CR LF.
std::vector<std::string> linesOf(const std::string& text) {
    // A CR LF ends a line and does not begin another one: "a\r\n\r\n" gives "a" and an empty line,
    // "\r\n" gives one empty line, and empty text gives none. The line counts tested later depend
    // on this.
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        // Text after the last CR LF still counts as a line; checkTextFiles is the one that reports
        // the missing line end.
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Lists either the folders or the other entries directly inside a folder, depending on the flag. A
// missing folder gives an empty list and no fault, so callers notice it through their own counts.
// The sort is needed because directory_iterator promises no order, and it also settles which file
// modelCode meets first.
std::vector<fs::path> sortedEntries(const fs::path& folder, bool folders) {
    std::vector<fs::path> out;
    if (!fs::is_directory(folder)) {
        return out;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() == folders) {
            out.push_back(entry.path());
        }
    }
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        return upper(a.filename().string()) < upper(b.filename().string());
    });
    return out;
}

// ext must be given in lower case with its dot, since only the file's own extension is folded.
bool hasExtension(const fs::path& p, const char* ext) {
    return lower(p.extension().string()) == ext;
}

// Whether an add-on folder name starts with its code letter and a "-" or a blank.
bool isAddonName(const std::string& name, char letter) {
    // A size above 2 means that something must follow the separator, so "F-" alone is no add-on.
    // The letter is compared exactly, unlike in checkEarlyScreenPages.
    return name.size() > 2 && name[0] == letter && (name[1] == '-' || name[1] == ' ');
}

// Runs the checks over one demo tree and counts what they find. A fault does not end the run: it
// goes to the report and the next check follows, though a check gives up on a file once its layout
// can no longer be followed. Some checks leave sizes and names in members for later ones.
class Checker {
  public:
    Checker(fs::path out, bool firstStart, const Edition& edition, std::ostream& report)
        : out_(std::move(out)),
          eaw_(out_ / "EAW"),
          zek_(out_ / "ZEK"),
          firstStart_(firstStart),
          edition_(edition),
          report_(report) {}

    int run() {
        // treeFiles walks both folders with an iterator that throws on a missing root, so the
        // checks do not start without them.
        if (!fs::is_directory(eaw_) || !fs::is_directory(zek_)) {
            fail(out_, "holds no EAW and ZEK folders");
            return faults_;
        }
        // The order matters: checkEawExe sets exeSize_ for checkLdrFiles, checkLoadout sets
        // loadoutSize_ for checkFlightModels, and checkCategories fills letters_ for
        // checkCampaigns and checkScripts. checkFlightModels and checkSkins collect the names that
        // checkEntry looks up during checkScripts. A check moved ahead of its source would report
        // faults in a correct tree, since the sizes begin at 0 and the sets empty.
        checkTextFiles();
        checkStateFiles();
        checkEawExe();
        checkLdrFiles();
        checkKeyControlFiles();
        checkPlanesDat(eaw_ / "planes.dat");
        checkNameTableAndMenus(eaw_);
        checkLoadout();
        checkEawIniAndKc();
        checkMusic();
        checkSavedata();
        checkCategories();
        checkCampaigns();
        checkEarlyScreenPages();
        checkFlightModels();
        checkSkins();
        checkScripts();
        checkPages();
        checkPictures();
        return faults_;
    }

  private:
    // The path is written relative to the output folder with "/" between parts, so a report does
    // not depend on where the tree lies. The count kept here is what run() returns.
    void fail(const fs::path& where, const std::string& what) {
        report_ << fs::relative(where, out_).generic_string() << ": " << what << "\n";
        ++faults_;
    }

    // Reports a file that cannot be opened, so callers simply return on nullopt and need not
    // report it again. An empty file is no failure and gives an empty string. Binary mode keeps
    // line ends untranslated, which the CR LF checks rely on.
    std::optional<std::string> read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            fail(file, "missing");
            return std::nullopt;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // A missing file yields an empty list with its fault already counted, so a caller that also
    // tests the number of lines adds a second fault for the same file.
    std::vector<std::string> readLines(const fs::path& file) {
        const auto text = read(file);
        return text ? linesOf(*text) : std::vector<std::string>{};
    }

    // Every entry below EAW and ZEK; the rest of the output folder is none of the demo's business.
    std::vector<fs::directory_entry> treeFiles() const {
        // Folders are listed as well as files, so callers filter with is_regular_file.
        std::vector<fs::directory_entry> entries;
        for (const fs::path& root : {eaw_, zek_}) {
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                entries.push_back(entry);
            }
        }
        return entries;
    }

    // Decides by name, as some text files such as KC have no extension. File names are compared in
    // upper case and extensions in lower case, so new entries in the two sets must keep that form.
    // A file directly in AutoScripts counts as text unless it is a .bmp, which covers scripts that
    // match neither set.
    static bool isTextFile(const fs::path& p) {
        static const std::set<std::string> kNames = {
            "EAW.INI",          "KC",           "MUSIC.INI",
            "LASTZEKDIR",       "ZEK.INI",      "LINKS.TXT",
            "HELPFILE.TXT",     "LINKSCREEN",   "SKINS.INI",
            "LOADOUTOFFSETS",   "CHATLINE.TXT", "LDRSLOADED.TXT",
            "FOLDERSLOADED.TXT"};
        static const std::set<std::string> kExtensions = {".txt", ".set", ".gup", ".zek",
                                                          ".lox", ".lo1", ".lo2", ".ini"};
        return kNames.count(upper(p.filename().string())) > 0 ||
               kExtensions.count(lower(p.extension().string())) > 0 ||
               (upper(p.parent_path().filename().string()) == "AUTOSCRIPTS" &&
                !hasExtension(p, ".bmp"));
    }

    // Text files are Windows-1252 with CR LF after every line: no bare CR or LF, no NUL or other
    // control character besides TAB, none of the five bytes Windows-1252 leaves undefined.
    void checkTextFiles() {
        int count = 0;
        for (const auto& entry : treeFiles()) {
            if (!entry.is_regular_file() || !isTextFile(entry.path())) {
                continue;
            }
            ++count;
            const auto text = read(entry.path());
            if (!text) {
                continue;
            }
            // Each branch stops at the first bad byte, so a file with bare LFs throughout gives
            // one fault and not thousands. The CR test looks forward and the LF test looks back:
            // "\r\r\n" fails at its first CR.
            for (std::size_t i = 0; i < text->size(); ++i) {
                const unsigned c = byteAt(*text, i);
                if (c == '\r' && (i + 1 == text->size() || (*text)[i + 1] != '\n')) {
                    fail(entry.path(), "CR without LF at byte " + std::to_string(i));
                    break;
                }
                if (c == '\n' && (i == 0 || (*text)[i - 1] != '\r')) {
                    fail(entry.path(), "LF without CR at byte " + std::to_string(i));
                    break;
                }
                if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F || c == 0x81 ||
                    c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
                    fail(entry.path(), "byte " + std::to_string(c) + " is no Windows-1252 text");
                    break;
                }
            }
            // Needed beside the loop, because "abc" has no bad byte and still lacks its line end.
            // An empty file passes.
            if (!text->empty() && !text->ends_with("\r\n")) {
                fail(entry.path(), "last line has no CR LF");
            }
        }
        // Guards against a pass on a nearly empty tree, where the loop above would find nothing to
        // complain about.
        if (count < 40) {
            fail(out_, "only " + std::to_string(count) + " text files");
        }
    }

    void checkStateFiles() {
        const fs::path last = eaw_ / "LastZEKDir";
        if (firstStart_) {
            if (fs::exists(last)) {
                fail(last, "present on a first start");
            }
            if (fs::exists(zek_ / "FoldersLoaded.txt")) {
                fail(zek_ / "FoldersLoaded.txt", "present on a first start");
            }
            return;
        }
        const auto text = read(last);
        // A relative output folder is made absolute, and "." or ".." parts are resolved by text
        // alone, without following links. The comparison is exact, so another spelling of the same
        // folder is a fault.
        const std::string expected = fs::absolute(zek_).lexically_normal().string();
        if (text && *text != expected + "\r\n") {
            fail(last, "does not hold the ZEK folder's path and CR LF");
        }
        if (const auto loaded = read(zek_ / "FoldersLoaded.txt"); loaded && *loaded != "\r\n") {
            fail(zek_ / "FoldersLoaded.txt", "is not the one empty line of nothing loaded");
        }
    }

    void checkEawExe() {
        const auto exe = read(eaw_ / "eaw.exe");
        if (!exe) {
            return;
        }
        // Stored before the early return below, so that checkLdrFiles can test record ends against
        // the real size. It stays 0 when eaw.exe cannot be read, and the LDR records are then
        // reported as reaching beyond it.
        exeSize_ = exe->size();
        // Proves once that the fixed offsets used below exist, since byteAt checks nothing. The
        // largest, 0x126DCB, also covers the target-area loop, whose last read ends at 0x126D90 +
        // 50 + 1 = 0x126DC3.
        for (const std::size_t offset : kEawExeOffsets) {
            if (offset >= exe->size()) {
                fail(eaw_ / "eaw.exe", "too short for offset " + std::to_string(offset));
                return;
            }
        }
        const auto zeros = std::count(exe->begin(), exe->end(), '\0');
        // Faults a file in which more than one byte in 20 is zero: 1000 bytes may hold 50 zeros
        // but not 51. Multiplying avoids the rounding of a division.
        if (static_cast<std::size_t>(zeros) * 20 > exe->size()) {
            fail(eaw_ / "eaw.exe", "is mostly zeros, not a recognisable pattern");
        }
        if (byteAt(*exe, 0x942F2) != 4 || byteAt(*exe, 0x9433A) != 6 ||
            byteAt(*exe, 0x94391) != 8) {
            fail(eaw_ / "eaw.exe", "convoy sizes are not the defaults 4, 6, 8");
        }
        if (byteAt(*exe, 0x912B7) != 0x94 || byteAt(*exe, 0x912B8) != 0x07) {
            fail(eaw_ / "eaw.exe", "version 1.2 night bytes are not the day pair 94 07");
        }
        // Six records of 10 bytes, each beginning with a town number that must be 0 to 307.
        // Together they fill 0x126D90 to 0x126DCB.
        for (std::size_t i = 0; i < 6; ++i) {
            if (u16(*exe, 0x126D90 + 10 * i) >= 308) {
                fail(eaw_ / "eaw.exe", "target area " + std::to_string(i) + " names no town");
            }
        }
    }

    // LDR files: records of a 3-byte start, a 3-byte inclusive end and the bytes between; every
    // record must lie inside eaw.exe and the file must end exactly after its last record.
    void checkLdr(const fs::path& file) {
        const auto ldr = read(file);
        if (!ldr) {
            return;
        }
        if (ldr->empty()) {
            fail(file, "empty LDR file");
            return;
        }
        // At the top of the loop p stands at a record header. The end offset is inclusive, so a
        // record with start and end both 0x942F2 carries one byte and takes 7 bytes in the file. A
        // record beyond eaw.exe does not stop the walk, because its length is still known; the
        // other faults leave no reliable place for the next header.
        std::size_t p = 0;
        while (p < ldr->size()) {
            if (p + 6 > ldr->size()) {
                fail(file, "ends inside a record header");
                return;
            }
            const std::uint32_t start = u24(*ldr, p);
            const std::uint32_t end = u24(*ldr, p + 3);
            // Must come before the length is computed: the numbers are unsigned, so end - start
            // would wrap to a huge value.
            if (start > end) {
                fail(file, "record with start after end");
                return;
            }
            if (end >= exeSize_) {
                fail(file, "record reaches beyond eaw.exe");
            }
            p += 6 + (end - start + 1);
            if (p > ldr->size()) {
                fail(file, "ends inside a record's bytes");
                return;
            }
        }
    }

    void checkLdrFiles() {
        for (const auto& file : sortedEntries(eaw_ / "ZEKHexDumps", false)) {
            if (hasExtension(file, ".ldr")) {
                checkLdr(file);
                // A hex dump needs a .txt under its own name beside it; LDR files inside add-on
                // folders are not held to this.
                fs::path description = file;
                description.replace_extension(".txt");
                if (!fs::exists(description)) {
                    fail(file, "has no description beside it");
                }
            }
        }
        int eFolders = 0;
        for (const auto& folder : sortedEntries(zek_, true)) {
            // Any folder under ZEK may bring LDR files and has them checked, but only one of
            // letter E must have at least one.
            const bool isE = isAddonName(folder.filename().string(), 'E');
            int ldrs = 0;
            for (const auto& file : sortedEntries(folder, false)) {
                if (hasExtension(file, ".ldr")) {
                    checkLdr(file);
                    ++ldrs;
                }
            }
            if (isE) {
                ++eFolders;
                if (ldrs == 0) {
                    fail(folder, "E folder without an LDR file");
                }
            }
        }
        if (eFolders == 0) {
            fail(zek_, "no E folder");
        }
    }

    void checkKeyControlFiles() {
        if (const auto cdf = read(eaw_ / "flt.cdf")) {
            // Index 0x9571 exists only from a size of 0x9572 on, hence the <=. The next branch can
            // then call at() without an exception.
            if (cdf->size() <= 0x9571) {
                fail(eaw_ / "flt.cdf", "not longer than 0x9571 bytes");
            } else if (cdf->at(0x9571) != 0) {
                fail(eaw_ / "flt.cdf", "key-control byte is not 0");
            }
        }
        if (const auto v1 = read(eaw_ / "V1V1.FLT")) {
            if (v1->size() < 2) {
                fail(eaw_ / "V1V1.FLT", "shorter than 2 bytes");
            } else if (v1->at(1) != 0) {
                fail(eaw_ / "V1V1.FLT", "key-control byte is not 0");
            }
        }
    }

    void checkPlanesDat(const fs::path& file) {
        const auto planes = read(file);
        if (!planes) {
            return;
        }
        // 4 + 30 * 216 = 6484 bytes. This exact size is what makes the fixed offsets in the loop
        // valid, so the check ends here on any other.
        if (planes->size() != 4 + 30 * 216) {
            fail(file, "not a header and 30 records of 216 bytes");
            return;
        }
        for (std::size_t slot = 0; slot < 30; ++slot) {
            const std::size_t r = 4 + 216 * slot;
            if (byteAt(*planes, r) != slot) {
                fail(file, "record " + std::to_string(slot) + " names another slot");
            }
            if (planes->substr(r + 164, 4) != kCodes[slot]) {
                fail(file, "record " + std::to_string(slot) + " does not carry its slot code");
            }
            // The year is a two-byte number, low byte first, whose high byte must be 7: 7 * 256 =
            // 1792, so low bytes 147 to 158 give 1939 to 1950.
            const unsigned yearLow = byteAt(*planes, r + 8);
            if (byteAt(*planes, r + 9) != 7 || yearLow < 147 || yearLow > 158) {
                fail(file, "record " + std::to_string(slot) + " has no year from 1939 to 1950");
            }
            const std::uint32_t fuel = u16(*planes, r + 36);
            // 32767 is the largest signed 16-bit value, so an accepted fuel figure stays positive
            // even for a reader that takes the field as signed.
            if (fuel == 0 || fuel > 32767) {
                fail(file, "record " + std::to_string(slot) + " has no usable maximum fuel");
            }
        }
    }

    // pnames.str: data size, count, one start per string counted from offset 8, then the
    // zero-terminated strings; the three menus beside it name the aircraft it names.
    void checkNameTableAndMenus(const fs::path& folder) {
        const fs::path file = folder / "pnames.str";
        const auto str = read(file);
        if (!str) {
            return;
        }
        // The stored size leaves out the 8 header bytes. The length test has to stand first, as
        // the subtraction and both reads rely on it.
        if (str->size() < 8 || u32(*str, 0) != str->size() - 8 || u32(*str, 4) != 30) {
            fail(file, "header is not the data size and a count of 30");
            return;
        }
        const std::uint32_t dataSize = u32(*str, 0);
        std::vector<std::string> names;
        for (std::uint32_t k = 0; k < 30; ++k) {
            // Starts count from offset 8, where the table of starts itself lies, so the first
            // string can begin no earlier than 4 * 30 = 120, which is file offset 128. The last
            // string has no successor and ends at dataSize instead. Asking for next > entry keeps
            // the strings in order, and next <= dataSize keeps each one inside the file.
            const std::uint32_t entry = u32(*str, 8 + 4 * k);
            const std::uint32_t next = k + 1 < 30 ? u32(*str, 8 + 4 * (k + 1)) : dataSize;
            if (entry < 4 * 30 || next <= entry || next > dataSize) {
                fail(file, "entry " + std::to_string(k) + " out of order");
                return;
            }
            const std::string stored = str->substr(8 + entry, next - entry);
            // The position of the zero is the length of the name, so 1 to 24 characters pass.
            // Bytes between the zero and the next start are ignored.
            const std::size_t zero = stored.find('\0');
            if (zero == std::string::npos || zero == 0 || zero > 24) {
                fail(file, "string " + std::to_string(k) + " is not 1 to 24 characters and a zero");
                return;
            }
            names.push_back(stored.substr(0, zero));
        }
        // Reached only with all 30 names read, because checkMenu picks names by slot number. The
        // slot lists give the order on the menu, which is not slot order: the first entry of
        // picplnb.mnu must be the name of slot 13.
        checkMenu(folder / "picplnb.mnu", 'b', {13, 11, 10, 9, 14, 12}, {"GERMANY", "USA"}, names);
        checkMenu(folder / "picplna.mnu", 'a', {5, 3, 4, 2, 0, 1}, {"GERMANY", "BRITAIN"}, names);
        checkMenu(folder / "picplng.mnu", 'g', {18, 17, 22, 23, 16, 24, 20, 19}, {"BRITAIN", "USA"},
                  names);
    }

    // A menu as the selector cuts it: a 35-byte header, then per entry a 4-byte length L, L text
    // bytes ending in a zero, and a trailer of 15 bytes (17 for the entry before the last).
    void checkMenu(const fs::path& file, char nation, const std::vector<int>& slots,
                   const std::vector<std::string>& nations, const std::vector<std::string>& names) {
        const auto mnu = read(file);
        if (!mnu) {
            return;
        }
        // The three extra entries are the two nations and EXIT, so six slots make a menu of 9
        // entries.
        const std::size_t count = slots.size() + 3;
        const std::string picture = std::string("picpln") + nation + ".pic";
        // The picture name is compared together with its zero, 12 bytes from offset 5, so a longer
        // name that merely begins the same fails. The last literal needs its explicit length of 3
        // because it ends in a zero byte, which would otherwise be lost.
        if (mnu->size() < 35 || byteAt(*mnu, 0) != 14 || byteAt(*mnu, 1) != 12 ||
            mnu->substr(5, 12) != picture + '\0' || u32(*mnu, 26) != count ||
            mnu->substr(32, 3) != std::string("\x06\x01\x00", 3)) {
            fail(file, "header is not that of a menu of " + std::to_string(count) + " entries");
            return;
        }
        std::vector<std::string> expected;
        for (const int slot : slots) {
            expected.push_back(names[static_cast<std::size_t>(slot)]);
        }
        expected.insert(expected.end(), nations.begin(), nations.end());
        expected.emplace_back("EXIT");
        std::size_t p = 35;
        for (std::size_t k = 0; k < count; ++k) {
            if (p + 4 > mnu->size()) {
                fail(file, "ends before entry " + std::to_string(k));
                return;
            }
            // The low byte is taken as the length and the whole 32-bit field must equal it. That
            // limits an entry's text to 255 bytes and keeps the sum below from overflowing.
            const std::size_t length = byteAt(*mnu, p);
            // In a menu of 9 entries the longer trailer belongs to k = 7, the second nation. There
            // "USA" with its zero takes 4 + 4 + 17 = 25 bytes.
            const std::size_t trailer = k == count - 2 ? 17 : 15;
            if (u32(*mnu, p) != length || length == 0 || p + 4 + length + trailer > mnu->size()) {
                fail(file, "entry " + std::to_string(k) + " has a bad length");
                return;
            }
            const std::string text = mnu->substr(p + 4, length);
            // A wrong text does not end the walk: the length has already been accepted, so the
            // next entry can still be reached.
            if (text.back() != '\0' || text.find('\0') != length - 1) {
                fail(file, "entry " + std::to_string(k) + " is not its text and one zero");
            } else if (text.substr(0, length - 1) != expected[k]) {
                fail(file, "entry " + std::to_string(k) + " is not " + expected[k]);
            }
            p += 4 + length + trailer;
        }
        if (p != mnu->size()) {
            fail(file, "bytes after the last entry's trailer");
        }
    }

    void checkLoadout() {
        const auto loadout = read(eaw_ / "loadout.dat");
        if (!loadout) {
            return;
        }
        // Stored even when the size test below fails, because the loadout patches and
        // LoadoutOffsets are measured against it later.
        loadoutSize_ = loadout->size();
        if (loadout->size() < 7928 + 60 * 30) {
            fail(eaw_ / "loadout.dat", "too short for the second table of slot 29");
            return;
        }
        // The first table is reached through kDefaultLoadoutStart; the second has 60 bytes a slot
        // from index 7928, as five records of 12. The first byte of each record looked at must be
        // the slot number. The last record of slot 29 begins at 7928 + 1740 + 48 = 9716, inside
        // the 9728 bytes required above.
        for (std::size_t slot = 0; slot < 30; ++slot) {
            if (byteAt(*loadout, static_cast<std::size_t>(kDefaultLoadoutStart[slot]) - 1) !=
                slot) {
                fail(eaw_ / "loadout.dat", "first record of slot " + std::to_string(slot));
            }
            for (std::size_t i = 0; i < 5; ++i) {
                if (byteAt(*loadout, 7928 + 60 * slot + 12 * i) != slot) {
                    fail(eaw_ / "loadout.dat", "second table of slot " + std::to_string(slot));
                }
            }
        }
    }

    void checkEawIniAndKc() {
        const fs::path ini = eaw_ / "eaw.ini";
        const auto lines = readLines(ini);
        std::map<std::string, int> markers;
        // Line beginnings in upper case with their lengths. The line is folded before the
        // comparison, so letter case in eaw.ini is free. A length shorter than its text could
        // never match.
        const std::vector<std::pair<std::string, std::size_t>> kMarkers = {
            {"SOUNDQ", 6},
            {"SOUNDC", 6},
            {"SOUNDD", 6},
            {"SOUNDV", 6},
            {"ENGINEV", 7},
            {"EXTERNALV", 9},
            {"MUSICVOL", 8},
            {"SPEECHVOL", 9},
            {"REVERSEST", 9},
            {"SUBTITLES", 9},
            {"DISPLAYINFOSETTING", 18}};
        // These are matched in their exact letter case, unlike the markers above.
        const std::vector<std::string> kReplaced = {"Width=",
                                                    "Height=",
                                                    "AllowRespawn=",
                                                    "StartOnGround=",
                                                    "NoAI=",
                                                    "ExtraSquads=",
                                                    "TimeOfDay=",
                                                    "AI_PlaneUpdateRate=",
                                                    "PlayerPlaneUpdateRate=",
                                                    "ClockSyncRate="};
        std::optional<std::size_t> remap, display, displayInfo;
        bool graphics = false, netoption = false, eawSection = false;
        std::set<std::string> replacedSeen;
        // One pass notes where the sections lie and what was seen; verdicts that need the whole
        // file come after it. A second [REMAP or [DISPLAY] line would move the noted index to the
        // later one.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const std::string up = upper(line);
            graphics |= up == "[GRAPHICS]";
            netoption |= line == "[NETOPTION]";
            eawSection |= line == "[EAW]";
            if (up.starts_with("[REMAP")) {
                remap = i;
            }
            if (up.starts_with("[DISPLAY]")) {
                display = i;
            }
            for (const auto& [marker, n] : kMarkers) {
                if (up.substr(0, n) == marker) {
                    ++markers[marker];
                }
            }
            if (up.starts_with("DISPLAYINFOSETTING")) {
                displayInfo = i;
            }
            for (const auto& key : kReplaced) {
                if (line.starts_with(key)) {
                    replacedSeen.insert(key);
                    // remap has a value only once its line has passed, so here the key stands
                    // after it. The numbers in KC count lines from that section, and a line added
                    // or dropped there would make them mean other bindings.
                    if (remap) {
                        fail(ini, key + " after the remap section shifts the key-control codes");
                    }
                }
            }
        }
        if (!graphics || !netoption || !eawSection) {
            fail(ini, "lacks [GRAPHICS], [NETOPTION] or [EAW]");
        }
        for (const auto& [marker, n] : kMarkers) {
            if (markers[marker] != 1) {
                fail(ini, "needs exactly one line beginning " + marker);
            }
        }
        if (replacedSeen.size() != kReplaced.size()) {
            fail(ini, "lacks some of the keys the rebuild replaces");
        }
        // The last colour line is at index display + 30, so with the section at index 10 the file
        // needs at least 41 lines.
        if (!display || *display + 30 >= lines.size()) {
            fail(ini, "no [DISPLAY] line with 30 lines after it");
        } else {
            for (std::size_t i = *display + 1; i <= *display + 30; ++i) {
                // DisplayInfoSetting contains an "=" as well and would pass for a colour line, so
                // it is ruled out by its index.
                if (lines[i].find('=') == std::string::npos || lines[i].starts_with("[") ||
                    (displayInfo && *displayInfo == i)) {
                    fail(ini, "line " + std::to_string(i + 1) + " is no colour line of [DISPLAY]");
                }
            }
        }
        // "DisplayInfoSetting=" is 19 characters long, so a value needs at least a twentieth.
        if (displayInfo && lines[*displayInfo].size() <= 19) {
            fail(ini, "DisplayInfoSetting has no value");
        }
        // Number of lines after the section's own line, and so the highest key number KC may use:
        // 200 lines with the section at index 150 leave 49. Without a section it is 0, and any
        // number in KC is reported.
        const std::size_t remapLines = remap ? lines.size() - *remap - 1 : 0;
        if (!remap) {
            fail(ini, "no [REMAP section");
        }

        const fs::path kc = eaw_ / "KC";
        const auto kcLines = readLines(kc);
        if (kcLines.size() < 10 || kcLines.size() > 30) {
            fail(kc, "needs 10 to 30 key-control lines");
        }
        for (std::size_t n = 0; n < kcLines.size(); ++n) {
            std::vector<std::string> fields;
            std::stringstream split(kcLines[n]);
            // A tab at the very end of a line adds no empty field, but two tabs in a row do, and
            // the empty code between them is reported as unknown.
            for (std::string field; std::getline(split, field, '\t');) {
                fields.push_back(field);
            }
            const std::string where = "line " + std::to_string(n + 1);
            if (fields.size() < 2 || fields.size() > 40 || fields[0].empty()) {
                fail(kc, where + " is not a description and 1 to 39 codes");
                continue;
            }
            for (std::size_t f = 1; f < fields.size(); ++f) {
                const std::string& code = fields[f];
                // A number clears a key binding; S<digit><value> sets a sound line;
                // C<value> and D<value> set the HUD colour and the info display.
                const auto number = wholeNumber(code);
                const bool sound = code.size() >= 3 && code[0] == 'S' &&
                                   std::isdigit(static_cast<unsigned char>(code[1]));
                const bool display = code.size() >= 2 && (code[0] == 'C' || code[0] == 'D');
                if (number && (*number < 1 || static_cast<std::size_t>(*number) > remapLines)) {
                    fail(kc, where + " clears no key binding with " + code);
                } else if (!number && !sound && !display) {
                    fail(kc, where + " has the unknown code " + code);
                }
            }
        }
    }

    // The music sets as the edition lists them: Music.ini naming every set with the active one
    // absent, or folders beginning "MUSIC#" whose music.txt gives the name shown.
    void checkMusic() {
        if (!fs::is_directory(eaw_ / "Music")) {
            fail(eaw_ / "Music", "missing");
        }
        switch (edition_.musicSetForm()) {
            case MusicSetForm::MusicIni: {
                const auto names = readLines(eaw_ / "Music.ini");
                int absent = 0;
                for (const auto& name : names) {
                    // A listed set without a folder counts as the active one. With none absent no
                    // set would be active, and with two absent it would be undecided which one is.
                    absent += fs::is_directory(eaw_ / name) ? 0 : 1;
                }
                if (names.size() < 2 || absent != 1) {
                    fail(eaw_ / "Music.ini",
                         "needs two sets or more with exactly the active one absent");
                }
                return;
            }
            case MusicSetForm::MusicTxtList:
            // Both forms list MUSIC# folders, so they share one check.
            case MusicSetForm::OptionButtons: {
                int listed = 0;
                for (const auto& folder : sortedEntries(eaw_, true)) {
                    if (!upper(folder.filename().string()).starts_with("MUSIC#")) {
                        continue;
                    }
                    const auto lines = readLines(folder / "music.txt");
                    // An empty first line gives no name to show, so the folder does not count. Nor
                    // does one without music.txt, which readLines has already reported.
                    listed += !lines.empty() && !lines[0].empty() ? 1 : 0;
                }
                if (listed < 2) {
                    fail(eaw_, "needs two MUSIC# folders with a music.txt naming the set");
                }
                if (fs::exists(eaw_ / "Music.ini")) {
                    fail(eaw_ / "Music.ini", "present in an edition that lists MUSIC# folders");
                }
                return;
            }
            case MusicSetForm::None:
                return;
        }
    }

    void checkSavedata() {
        int defaults = 0;
        for (const auto& file : sortedEntries(eaw_ / "Savedata", false)) {
            const std::string name = upper(file.filename().string());
            // The name has been upper-cased, so Default*.msn files count in any letter case.
            defaults += name.starts_with("DEFAULT") && name.ends_with(".MSN") ? 1 : 0;
        }
        if (defaults < 2) {
            fail(eaw_ / "Savedata", "fewer than two Default*.msn");
        }
    }

    // zek.ini: one category a line, its name before the first ":" and its letter last.
    void checkCategories() {
        const fs::path file = zek_ / "zek.ini";
        const auto lines = readLines(file);
        if (lines.size() < 7 || lines.size() > 9) {
            fail(file, "needs 7 to 9 categories");
        }
        for (const auto& line : lines) {
            // The first colon must be the last character but one, so "Skies:S" passes, while
            // "A:B:C" and "Skies:" do not. A name therefore cannot contain a colon.
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos || colon == 0 || colon + 2 != line.size() ||
                !std::isalpha(static_cast<unsigned char>(line.back()))) {
                fail(file, "\"" + line + "\" is not Name:Letter");
                continue;
            }
            // A refused line does not get here, so its letter stays out of letters_, its folders
            // are not counted below, and add-on entries that use it fail in checkEntry.
            if (!letters_.insert(line.back()).second) {
                fail(file, "letter " + std::string(1, line.back()) + " twice");
            }
        }
        for (const char letter : letters_) {
            int folders = 0;
            for (const auto& folder : sortedEntries(zek_, true)) {
                if (isAddonName(folder.filename().string(), letter)) {
                    ++folders;
                    if (!fs::exists(folder / "contents.txt")) {
                        fail(folder, "no contents.txt");
                    }
                }
            }
            if (folders < 3 || folders > 4) {
                fail(file, "category " + std::string(1, letter) + " has " +
                               std::to_string(folders) + " folders, not 3 or 4");
            }
        }
        // These six letters are required whatever the edition, which leaves room for one to three
        // more. letters_ keeps letter case, so a lower-case "f" does not stand for F.
        for (const char letter : std::string("FTMGNE")) {
            if (letters_.count(letter) == 0) {
                fail(file, "no category of letter " + std::string(1, letter));
            }
        }
    }

    // The early selection screen has a page for each of nine code letters (letter case aside);
    // each gets folders. The later editions list only the categories of zek.ini.
    void checkEarlyScreenPages() {
        const std::string pageLetters = "FMSTGEHNO";
        for (const char letter : pageLetters) {
            int folders = 0;
            for (const auto& folder : sortedEntries(zek_, true)) {
                const std::string name = folder.filename().string();
                // The folder's letter is folded here, unlike in isAddonName, so "f-Name" also
                // lands on page F.
                const bool onPage = name.size() > 2 && std::toupper(name[0]) == letter &&
                                    (name[1] == '-' || name[1] == ' ');
                folders += onPage ? 1 : 0;
            }
            const bool early = edition_.tabbedSelectionScreen();
            if (early && folders == 0) {
                fail(zek_, "no folder for the page of letter " + std::string(1, letter));
            }
            // Folders of S, H and O belong to the early screen alone. The other six letters may
            // have folders in any edition, so they are not tested here.
            if (!early && (letter == 'S' || letter == 'H' || letter == 'O') && folders > 0) {
                fail(zek_, std::string(1, letter) + " folders outside the early selection screen");
            }
        }
    }

    // Campaign folders where the edition has them, under its letters only: in the editions
    // that have none, a C or Q folder would be an ordinary add-on folder, and in 02 a C folder
    // is the save companion of a mission folder.
    void checkCampaigns() {
        const std::vector<char> expected = campaignLetters(edition_);
        // Both letters are gone through whatever the edition, so a folder that should not be there
        // is found as well as one that is lacking.
        for (const char letter : {'C', 'Q'}) {
            const bool wanted =
                std::find(expected.begin(), expected.end(), letter) != expected.end();
            int withSaves = 0, folders = 0;
            for (const auto& folder : sortedEntries(zek_, true)) {
                if (!isAddonName(folder.filename().string(), letter)) {
                    continue;
                }
                ++folders;
                withSaves += fs::exists(folder / "Frntline.dat") ? 1 : 0;
            }
            // A campaign folder without Frntline.dat is no fault by itself; it just does not count
            // towards the two that are needed.
            if (wanted && (letters_.count(letter) == 0 || withSaves < 2)) {
                fail(zek_, "needs a category " + std::string(1, letter) +
                               " of campaign folders with their frontlines");
            }
            if (!wanted && (folders > 0 || letters_.count(letter) > 0)) {
                fail(zek_, std::string(1, letter) + " folders in an edition without them");
            }
        }
    }

    void checkAircraftFolder(const fs::path& folder) {
        const std::string name = folder.filename().string();
        // The blank at index 4 forces a number of exactly two digits: "P-07 Name" gives slot 7,
        // while "P-7 Name" is refused. The files inside are compared with this slot, so nothing
        // more is checked when it cannot be read.
        const auto slotNumber = name.size() > 4 && name.starts_with("P-") && name[4] == ' '
                                    ? wholeNumber(name.substr(2, 2))
                                    : std::nullopt;
        if (!slotNumber || *slotNumber > 29) {
            fail(folder, "aircraft folder is not named P-, a slot and a name");
            return;
        }
        const auto slot = static_cast<std::size_t>(*slotNumber);
        // Files are grouped by lower-case extension. Looking up an absent kind with [] creates an
        // empty list, so size() and empty() work below without a search first.
        std::map<std::string, std::vector<fs::path>> kinds;
        for (const auto& file : sortedEntries(folder, false)) {
            kinds[lower(file.extension().string())].push_back(file);
        }
        for (const char* kind : {".zek", ".flt"}) {
            if (kinds[kind].size() != 1) {
                fail(folder, std::string("needs exactly one ") + kind + " file");
            }
        }
        for (const char* kind : {".lox", ".lo1", ".lo2"}) {
            if (kinds[kind].size() > 1) {
                fail(folder, std::string("two ") + kind + " files cancel each other");
            }
        }
        if (!kinds[".zek"].empty()) {
            // The aircraft file: its name, then record bytes 0 to 167 one a line.
            const auto lines = readLines(kinds[".zek"].front());
            if (lines.size() != 169 || lines[0].find_first_not_of(' ') == std::string::npos) {
                fail(folder, "aircraft file is not a name and 168 values");
            } else {
                std::string code;
                for (std::size_t i = 1; i < 169; ++i) {
                    const auto value = wholeNumber(lines[i]);
                    if (!value || *value > 255) {
                        fail(folder, "aircraft file value " + std::to_string(i) + " is no byte");
                        // Leaves the whole method, so the folder's loadout patches are not looked
                        // at until the value is corrected.
                        return;
                    }
                    if (i >= 165) {
                        code.push_back(static_cast<char>(*value));
                    }
                }
                // Compared as text, so slot 7 must be written "7" here, although the folder name
                // spells it "07".
                if (lines[1] != std::to_string(slot)) {
                    fail(folder, "aircraft file names another slot than its folder");
                }
                if (code != kCodes[slot]) {
                    fail(folder, "aircraft file does not carry the slot's code");
                }
                if (lines[37] == "0" && lines[38] == "0") {
                    fail(folder, "aircraft file has no maximum fuel");
                }
            }
        }
        // Loadout patches must stay inside loadout.dat.
        if (!kinds[".lox"].empty()) {
            const auto lines = readLines(kinds[".lox"].front());
            if (lines.size() % 2 != 0) {
                fail(folder, ".lox file is not pairs of lines");
            }
            // A pair is a position counted from 1 and a byte value, so position 0 is refused and
            // loadoutSize_ itself is allowed. The condition skips an unpaired last line, which has
            // been reported above.
            for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
                const auto pos = wholeNumber(lines[i]);
                const auto value = wholeNumber(lines[i + 1]);
                if (!pos || *pos < 1 || static_cast<std::size_t>(*pos) > loadoutSize_ || !value ||
                    *value > 255) {
                    fail(folder, ".lox pair " + std::to_string(i / 2 + 1) + " is out of range");
                }
            }
        }
        // start is counted from 1, and one line of the file is not counted as a value, so the last
        // byte lands at start + lines - 2. For a .lo2 patch of slot 29, start is 7929 + 1740 =
        // 9669 and 61 lines reach 9728, the smallest size checkLoadout accepts.
        const auto checkRun = [&](const char* kind, std::size_t start) {
            if (kinds[kind].empty()) {
                return;
            }
            const auto lines = readLines(kinds[kind].front());
            if (lines.size() < 2 || start + lines.size() - 2 > loadoutSize_) {
                fail(folder, std::string(kind) + " patch runs beyond loadout.dat");
            }
        };
        checkRun(".lo1", static_cast<std::size_t>(kDefaultLoadoutStart[slot]));
        // The second table begins at index 7928, which is position 7929 when counted from 1.
        checkRun(".lo2", 7929 + 60 * slot);
    }

    void checkFlightModels() {
        int withAircraft = 0;
        for (const auto& folder : sortedEntries(zek_, true)) {
            if (!isAddonName(folder.filename().string(), 'F')) {
                continue;
            }
            // Every flight-model folder brings the game's tables, so that loading one after a
            // clean-up leaves a game folder aircraft can be installed into.
            checkPlanesDat(folder / "planes.dat");
            checkNameTableAndMenus(folder);
            const auto aircraft = sortedEntries(folder, true);
            // An F folder may do without aircraft folders and is finished here; the count after
            // the loop demands exactly one that has them.
            if (aircraft.empty()) {
                continue;
            }
            ++withAircraft;
            if (aircraft.size() != 2) {
                fail(folder, "needs two aircraft folders");
            }
            for (const auto& sub : aircraft) {
                checkAircraftFolder(sub);
                // Remembered without the parent folder, because checkEntry cuts an entry down to
                // the part after its last backslash.
                aircraftFolders_.insert(sub.filename().string());
            }
            if (fs::exists(folder / "LoadoutOffsets")) {
                const auto lines = readLines(folder / "LoadoutOffsets");
                for (std::size_t i = 0; i < 30; ++i) {
                    // Lines beyond the end of a short file become nullopt, so each missing one is
                    // reported under its own number.
                    const auto start = i < lines.size() ? wholeNumber(lines[i]) : std::nullopt;
                    if (!start || *start < 1 || static_cast<std::size_t>(*start) > loadoutSize_) {
                        fail(folder / "LoadoutOffsets", "line " + std::to_string(i + 1));
                    }
                }
            }
        }
        if (withAircraft != 1) {
            fail(zek_, "needs exactly one F folder with aircraft folders");
        }
    }

    // The model code of a skin: characters 2 to 5 of the upper-cased name of the first p*.3dz
    // file, else of the first p*.tpc file.
    static std::string modelCode(const fs::path& skin) {
        // The extension is the outer loop, so a matching .3dz wins even over a .tpc that sorts
        // before it. "pp51d.3dz" gives "P51D", the code of slot 5. Without a match the result is
        // empty, which equals no slot's code, so checkSkins reports the folder.
        for (const char* ext : {".3dz", ".tpc"}) {
            for (const auto& file : sortedEntries(skin, false)) {
                const std::string name = upper(file.filename().string());
                if (name.starts_with("P") && hasExtension(file, ext) && name.size() >= 5) {
                    return name.substr(1, 4);
                }
            }
        }
        return {};
    }

    void checkSkins() {
        const auto sets = readLines(zek_ / "Skins.ini");
        if (sets.empty() || sets[0] != "Original Skins") {
            fail(zek_ / "Skins.ini", "does not begin with Original Skins");
        }
        int absent = 0;
        for (const auto& set : sets) {
            // Skins of a set that has its own folder are gathered here and those of Skinfolder
            // further down, so that checkEntry knows both.
            if (fs::is_directory(zek_ / set)) {
                for (const auto& skin : sortedEntries(zek_ / set, true)) {
                    skins_.insert(skin.filename().string());
                }
            } else {
                ++absent;
            }
        }
        // Once the first line is Original Skins and exactly one listed set is absent, the second
        // test makes Original Skins that absent set.
        if (absent != 1 || fs::is_directory(zek_ / "Original Skins")) {
            fail(zek_ / "Skins.ini", "the active set must be the one without a folder");
        }
        const auto skins = sortedEntries(zek_ / "Skinfolder", true);
        if (skins.size() != 3) {
            fail(zek_ / "Skinfolder", "needs three skin folders");
        }
        for (const auto& skin : skins) {
            const std::string name = skin.filename().string();
            skins_.insert(name);
            const auto slot = name.size() > 4 && name.starts_with("A-")
                                  ? wholeNumber(name.substr(2, 2))
                                  : std::nullopt;
            // The range test has to come before the model code is compared, since the slot is the
            // index into kCodes.
            if (!slot || *slot > 29) {
                fail(skin, "skin folder is not named A-, a slot and a name");
            } else if (modelCode(skin) != upper(kCodes[static_cast<std::size_t>(*slot)])) {
                fail(skin, "model code is not the code of its slot");
            }
            if (!fs::exists(skin / "contents.txt")) {
                fail(skin, "no contents.txt");
            }
        }
    }

    // A line that looks like an add-on, skin or aircraft folder must name one that exists.
    void checkEntry(const fs::path& file, const std::string& line) {
        // Cuts a path down to its last part, so "F-Name\P-07 Name" is looked up as "P-07 Name".
        // Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the
        // whole line.
        const std::string entry = line.substr(line.find_last_of('\\') + 1);
        // Lines too short or without a separator in second place are taken for ordinary text and
        // pass unchecked.
        if (entry.size() < 3 || (entry[1] != '-' && entry[1] != ' ')) {
            return;
        }
        // An add-on needs both a category letter from zek.ini and a folder on disk; skins and
        // aircraft are looked up among the names gathered by the earlier checks.
        const bool known = (letters_.count(entry[0]) > 0 && fs::is_directory(zek_ / entry)) ||
                           skins_.count(entry) > 0 || aircraftFolders_.count(entry) > 0;
        if (!known) {
            fail(file, "\"" + entry + "\" names nothing in the collection");
        }
    }

    bool folderHasPicture(const fs::path& folder) {
        for (const auto& file : sortedEntries(folder, false)) {
            const std::string name = upper(file.filename().string());
            // A file named just ".pic" has no extension for std::filesystem, which counts a
            // leading dot as part of the stem, so it is matched by its whole name.
            if (name == ".PIC" || name == "MYPIC" || hasExtension(file, ".jpg") ||
                hasExtension(file, ".bmp")) {
                return true;
            }
        }
        return false;
    }

    // A complete set with a description block: description lines, a "*****" marker, then the
    // entries, of which one folder brings the set's picture.
    void checkSetFile(const fs::path& file) {
        const auto lines = readLines(file);
        const auto marker = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("*****");
        });
        // A marker on the first line leaves no description and is refused like a missing one.
        // After this test marker + 1 is at most end(), so the loop below is valid even with no
        // entries.
        if (marker == lines.begin() || marker == lines.end()) {
            fail(file, "needs description lines and a ***** marker");
            return;
        }
        bool picture = false;
        for (auto it = marker + 1; it != lines.end(); ++it) {
            checkEntry(file, *it);
            // Only a folder of letter B, W, Q or C can supply the picture. One that is missing on
            // disk lists no files and adds nothing, while |= keeps an earlier hit.
            if (it->size() > 2 && std::string("BWQC").find((*it)[0]) != std::string::npos &&
                ((*it)[1] == '-' || (*it)[1] == ' ')) {
                picture |= folderHasPicture(zek_ / *it);
            }
        }
        if (!picture) {
            fail(file, "no folder of the set brings its picture");
        }
    }

    // A complete set of ZEKSelect23: a plain list of entries whose description (.txt) and
    // picture (.bmp) lie beside it under its name without the extension.
    void checkPlainSet(const fs::path& file) {
        int entries = 0;
        for (const auto& line : readLines(file)) {
            checkEntry(file, line);
            // Blank lines pass checkEntry and are left out of the count.
            entries += line.empty() ? 0 : 1;
        }
        if (entries < 3) {
            fail(file, "lists fewer than three folders");
        }
        fs::path beside = file;
        // replace_extension changes the path in place, so the picture test below starts from the
        // .txt name and swaps that extension in turn.
        if (readLines(beside.replace_extension(".txt")).empty()) {
            fail(file, "has no description beside it");
        }
        if (!fs::exists(beside.replace_extension(".bmp"))) {
            fail(file, "has no picture beside it");
        }
    }

    static bool isPackageOf(const fs::path& file, char role) {
        // The role letter must match in its letter case; the extension may be in either.
        return hasExtension(file, ".gup") && file.filename().string().starts_with(role);
    }

    // The script page as the edition shows it: the AutoScripts, the "Gup files" list (an M and
    // a P package with the season package of the P one, in GUPS from the edition that gives
    // the packages a folder of their own, among the AutoScripts before it) and the complete
    // sets of the edition's form.
    void checkScripts() {
        const fs::path scripts = zek_ / "Autoscripts";
        const fs::path gups = scripts / "GUPS";
        const bool ownFolder = edition_.gupPackagesInOwnFolder();
        const CompleteSetsForm setForm = edition_.completeSetsForm();
        // W and Q packages are complete sets in this one form only; otherwise they are treated
        // like any other .gup file.
        const auto isPlainSet = [&](const fs::path& file) {
            return setForm == CompleteSetsForm::GupList23 &&
                   (isPackageOf(file, 'W') || isPackageOf(file, 'Q'));
        };
        // A .txt or .bmp is set aside only when a plain set of the same name exists. Without this
        // test the description and the picture would be read as AutoScripts and counted towards
        // the two that are needed.
        const auto besidePlainSet = [&](const fs::path& file) {
            fs::path set = file;
            return (hasExtension(file, ".txt") || hasExtension(file, ".bmp")) &&
                   isPlainSet(set.replace_extension(".gup")) &&
                   fs::exists(set.replace_extension(".gup"));
        };
        int autoScripts = 0, sets = 0;
        for (const auto& file : sortedEntries(scripts, false)) {
            // The order of the branches matters: a plain set is a .gup file too and must be taken
            // before the general .gup branch, and whatever is left at the end is taken for an
            // AutoScript.
            if (hasExtension(file, ".set")) {
                ++sets;
                if (setForm != CompleteSetsForm::Newest) {
                    fail(file, "a set file in an edition whose complete sets are no set files");
                }
                checkSetFile(file);
            } else if (isPlainSet(file)) {
                ++sets;
                checkPlainSet(file);
            } else if (besidePlainSet(file)) {
                continue;
            } else if (hasExtension(file, ".gup")) {
                if (ownFolder) {
                    fail(file, "a package outside GUPS in an edition that keeps them there");
                }
                for (const auto& line : readLines(file)) {
                    checkEntry(file, line);
                }
            } else {
                ++autoScripts;
                for (const auto& line : readLines(file)) {
                    checkEntry(file, line);
                }
            }
        }
        if (autoScripts < 2) {
            fail(scripts, "needs two AutoScripts");
        }
        // The first comparison asks that "the edition has no sets" and "none was found" agree. A
        // single set fails in any case, so an edition with complete sets needs two or more.
        if ((setForm == CompleteSetsForm::None) != (sets == 0) || sets == 1) {
            fail(scripts, setForm == CompleteSetsForm::None
                              ? "complete sets in an edition without them"
                              : "needs two complete sets of the edition's form");
        }

        const fs::path packages = ownFolder ? gups : scripts;
        if (!ownFolder && fs::exists(gups)) {
            fail(gups, "present in an edition whose packages lie among the AutoScripts");
        }
        bool m = false, p = false, season = false;
        // A missing GUPS folder gives an empty list here, so the three flags stay false and the
        // fault after the loop covers it.
        for (const auto& file : sortedEntries(packages, false)) {
            m |= isPackageOf(file, 'M');
            p |= isPackageOf(file, 'P');
            season |= hasExtension(file, ".gup") && file.filename().string().starts_with("S02S");
            // Packages lying among the AutoScripts had their entries checked in the loop above;
            // only those in GUPS have not been read yet.
            if (ownFolder) {
                for (const auto& line : readLines(file)) {
                    checkEntry(file, line);
                }
            }
        }
        if (!m || !p || !season) {
            fail(packages, "needs an M and a P package and the season package S02S");
        }
    }

    void checkPages() {
        const auto links = readLines(zek_ / "links.txt");
        if (links.size() != 6) {
            fail(zek_ / "links.txt", "is not three pairs of caption and address");
        }
        // Captions stand at even indexes and addresses at odd ones, so i is an address and i - 1
        // its caption. At i = 3 the pair number is 3 / 2 + 1 = 2.
        for (std::size_t i = 1; i < links.size(); i += 2) {
            if (links[i - 1].empty() || !links[i].starts_with("http")) {
                fail(zek_ / "links.txt", "pair " + std::to_string(i / 2 + 1) + " is no link");
            }
        }
        for (const char* page : {"linkscreen", "helpfile.txt"}) {
            const auto html = read(zek_ / page);
            if (!html) {
                continue;
            }
            const std::size_t open = html->find("<title>");
            const std::size_t close = html->find("</title>");
            // "<title>" is 7 characters long, so a closing tag exactly at open + 7 means an empty
            // title, which fails as well.
            if (open == std::string::npos || close == std::string::npos || close <= open + 7) {
                fail(zek_ / page, "no <title>");
            }
        }
    }

    // Pictures are uncompressed 24-bit bitmaps whose sizes agree with their headers.
    void checkPictures() {
        int pictures = 0;
        for (const auto& entry : treeFiles()) {
            // Four kinds of picture are known by their whole name, as they need not carry a .bmp
            // extension.
            const std::string name = upper(entry.path().filename().string());
            if (!entry.is_regular_file() ||
                (name != "BACKGROUND" && name != "NEWPIC" && name != "MYPIC" && name != "SKINPIC" &&
                 !hasExtension(entry.path(), ".bmp"))) {
                continue;
            }
            ++pictures;
            const auto bmp = read(entry.path());
            if (!bmp) {
                continue;
            }
            // 54 is the 14-byte file header plus the 40-byte info header, so the pixels must
            // follow at once. The size test stands first because the reads after it need those
            // bytes.
            if (bmp->size() < 54 || bmp->substr(0, 2) != "BM" || u32(*bmp, 2) != bmp->size() ||
                u32(*bmp, 10) != 54 || u32(*bmp, 14) != 40 || u16(*bmp, 28) != 24) {
                fail(entry.path(), "not a 24-bit bitmap");
                continue;
            }
            const std::uint32_t width = u32(*bmp, 18), height = u32(*bmp, 22);
            // Rows are padded to a multiple of 4 bytes: width 5 makes 15 bytes, and (15 + 3) & ~3
            // is 16. With height 2 the file must then be 54 + 32 = 86 bytes long.
            if (width == 0 || height == 0 || 54 + ((width * 3 + 3) & ~3u) * height != bmp->size()) {
                fail(entry.path(), "bitmap size does not match its pixels");
            }
        }
        if (pictures < 10) {
            fail(out_, "fewer than ten pictures");
        }
    }

    // Members are initialised in the order declared here, and the constructor builds eaw_ and zek_
    // from out_, so out_ has to stay first.
    fs::path out_, eaw_, zek_;
    bool firstStart_;
    Edition edition_;
    std::ostream& report_;
    int faults_ = 0;
    // Both sizes stay 0 until their files have been read, which makes the range checks that use
    // them fail and not pass.
    std::size_t exeSize_ = 0;
    std::size_t loadoutSize_ = 0;
    std::set<char> letters_;
    std::set<std::string> skins_;
    std::set<std::string> aircraftFolders_;
};

}  // namespace

// Returns the number of faults, 0 when none was found, and writes a line to report for each.
// Exceptions thrown while folders are being listed are not caught here and reach the caller.
int checkDemoCollection(const fs::path& outDir, bool firstStart, const Edition& edition,
                        std::ostream& report) {
    return Checker(outDir, firstStart, edition, report).run();
}

}  // namespace zek::demo
