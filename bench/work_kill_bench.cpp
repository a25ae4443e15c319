// Kills the selector with SIGKILL at random moments of the work that changes several files
// and folders at once, starts it again and looks at what that start left:
//   copy     - ZEKSelect05: campaign folders whose saves are copied in and out of Savedata;
//              loads, switches and unloads of two of them;
//   renames  - ZEKSelect09: the same with the save folders swapped by renames;
//   reset    - ZEKSelect36: a campaign set and a terrain folder loaded, then Reset All;
//   ldr      - ZEKSelect34: the LDR page applying a patch file and taking it off again;
//   folders  - ZEKSelect45: two terrain folders, one with an LDR file, loaded, switched and
//              unloaded in the folder grid;
//   resetall - ZEKSelect45: E, G and T folders loaded, then Reset All;
//   install  - ZEKSelect45: an aircraft installed over and over, with two fuel loads.
//   skins    - ZEKSelect45: two skins of one model code loaded, the second pushing the first
//              out, and unloaded, in the skin grid.
// Each kill is counted as whole (the files stand as the loaded list or the applied list says,
// and no work record is left), stuck (they do not) or lost (a save is nowhere to be found,
// or eaw.exe is neither the pristine program nor the patched one). The program runs as the
// scenario runner runs it, through zekscript's interpreter, in a child process. Run by hand:
//
//   build/bin/work_kill_bench [kills per operation (default 200)] [one row's name]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kill_steps.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;
using namespace zek;
using bench::get;
using bench::put;
using bench::putStartingFiles;

void killDuring(const std::string& text, Edition edition, const fs::path& folder,
                std::chrono::microseconds delay) {
    bench::killScriptDuring(text, edition, folder, delay);
}

bool nextStart(Edition edition, const fs::path& eaw) {
    return bench::nextStart(edition, eaw).told;
}

std::mt19937 random{std::random_device{}()};

struct Figures {
    int kills = 0;
    int whole = 0;
    int stuck = 0;
    int lost = 0;
    int told = 0;         // next starts that told the player of interrupted work
    int interrupted = 0;  // kills that left a work record or a swap journal behind
};

void countInterrupted(const fs::path& root, Figures& figures) {
    if (fs::exists(root / "ZEK" / ".zek-work") || fs::exists(root / "ZEK" / ".zek-work-folders") ||
        fs::exists(root / "ZEK" / ".zek-work-copies") ||
        fs::exists(root / "ZEK" / ".zek-work-skins") || fs::exists(root / "EAW" / ".zek-swap")) {
        ++figures.interrupted;
    }
}

// One kill: the clicks run in a child killed after a random delay of up to `maxDelay`
// microseconds, then the next start runs in the game folder; the figures count both.
void killThenStart(const std::string& clicks, Edition edition, const fs::path& root, int maxDelay,
                   Figures& figures) {
    std::uniform_int_distribution<int> delay(20000, maxDelay);
    killDuring(clicks, edition, root, std::chrono::microseconds(delay(random)));
    ++figures.kills;
    countInterrupted(root, figures);
    figures.told += nextStart(edition, root / "EAW") ? 1 : 0;
}

std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files[entry.path().filename().string()] = get(entry.path());
        }
    }
    return files;
}

using Files = std::map<std::string, std::string>;

std::string loadedCampaign(const fs::path& zek) {
    for (const std::string& line : platform::readLines((zek / "FoldersLoaded.txt").string())
                                       .valueOr(std::vector<std::string>())) {
        if (!line.empty() && line[0] == 'Q') {
            return line;
        }
    }
    return {};
}

// The save folders of the campaign editions: the three saves each live in exactly one
// place, and that place is the one the loaded list says.
void judgeSaves(const fs::path& root, bool renames, Figures& figures, bool unloadDeletes = true) {
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    const Files own = {{"own.sve", "own"}};
    const Files a = {{"a.sve", "a"}};
    const Files b = {{"b.sve", "b"}};
    // Every save must be somewhere.
    std::vector<Files> places = {filesOf(eaw / "Savedata"), filesOf(eaw / "SD Default")};
    for (const char* name : {"SD-A", "SD-B", "C-A", "C-B"}) {
        places.push_back(filesOf((renames ? eaw : zek) / name));
    }
    for (const Files* save : {&own, &a, &b}) {
        bool found = false;
        for (const Files& place : places) {
            const auto it = place.find(save->begin()->first);
            found = found || (it != place.end() && it->second == save->begin()->second);
        }
        if (!found) {
            ++figures.lost;
            return;
        }
    }
    const std::string loaded = loadedCampaign(zek);
    const Files savedata = filesOf(eaw / "Savedata");
    bool whole = !fs::exists(zek / ".zek-work") && !fs::exists(eaw / ".zek-swap");
    if (loaded.empty()) {
        whole = whole && savedata == own &&
                (!unloadDeletes ||
                 (!fs::exists(eaw / "readme-A.txt") && !fs::exists(eaw / "readme-B.txt")));
        if (renames) {
            whole = whole && !fs::exists(eaw / "SD Default") && filesOf(eaw / "SD-A") == a &&
                    filesOf(eaw / "SD-B") == b;
        }
    } else {
        const bool isA = loaded == "Q-A";
        whole = whole && savedata == (isA ? a : b) && filesOf(eaw / "SD Default") == own &&
                fs::exists(eaw / (isA ? "readme-A.txt" : "readme-B.txt")) &&
                (!unloadDeletes || !fs::exists(eaw / (isA ? "readme-B.txt" : "readme-A.txt")));
        if (renames) {
            whole = whole && !fs::exists(eaw / (isA ? "SD-A" : "SD-B")) &&
                    filesOf(eaw / (isA ? "SD-B" : "SD-A")) == (isA ? b : a);
        }
    }
    ++(whole ? figures.whole : figures.stuck);
}

Figures savesLoop(const fs::path& root, int kills, bool renames) {
    Figures figures;
    const Edition edition(renames ? 9 : 5);
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    put(eaw / "eaw.exe", "0123456789ABCDEF");
    put(eaw / "Savedata" / "own.sve", "own");
    putStartingFiles(eaw, zek, "Campaigns:Q\r\n");
    put(zek / "Q-A" / "readme-A.txt", "campaign A\r\n");
    put(zek / "Q-B" / "readme-B.txt", "campaign B\r\n");
    const fs::path homeA = renames ? eaw / "SD-A" : zek / "C-A";
    const fs::path homeB = renames ? eaw / "SD-B" : zek / "C-B";
    put(homeA / "a.sve", "a");
    put(homeB / "b.sve", "b");

    // Load Q-A, switch to Q-B, unload Q-B, over and over (each click waits for the last).
    std::string clicks = "cd \"" + eaw.string() + "\"\nstart\nselect ZEKForm.SSTab1 1\n";
    for (int i = 0; i < 100; ++i) {
        clicks += "cell ZEKForm.Unigrid 1 1\ncell ZEKForm.Unigrid 2 1\ncell ZEKForm.Unigrid 2 1\n";
    }
    for (int k = 0; k < kills; ++k) {
        killThenStart(clicks, edition, root, 400000, figures);
        judgeSaves(root, renames, figures);
    }
    return figures;
}

// ZEKSelect36: a campaign set and a terrain folder loaded, then Reset All, over and over.
// Reset All deletes the loose files its patterns name, not every file of a folder, so only the
// saves and the loaded set's files are judged.
Figures resetLoop(const fs::path& root, int kills) {
    Figures figures;
    const Edition edition(36);
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    put(eaw / "eaw.exe", "0123456789ABCDEF");
    put(zek / "eaw.exe", "0123456789ABCDEF");
    put(zek / "eaw.ini", "[GRAPHICS]\r\n");
    put(eaw / "Savedata" / "own.sve", "own");
    putStartingFiles(eaw, zek, "Campaigns:Q\r\nTerrain:T\r\n");
    put(zek / "Q-A" / "readme-A.txt", "campaign A\r\n");
    put(zek / "Q-B" / "readme-B.txt", "campaign B\r\n");
    put(zek / "T-Hills" / "hills.ter", "hills");
    put(eaw / "SD-A" / "a.sve", "a");
    put(eaw / "SD-B" / "b.sve", "b");
    std::string clicks =
        "cd \"" + eaw.string() + "\"\nstart\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n";
    for (int i = 0; i < 100; ++i) {
        clicks +=
            "cell ZEKForm.Unigrid 1 1\ncell ZEKForm.Unigrid 3 1\nclick ZEKForm.Command1\n"
            "click ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n";
    }
    for (int k = 0; k < kills; ++k) {
        killThenStart(clicks, edition, root, 400000, figures);
        judgeSaves(root, true, figures, false);
    }
    return figures;
}

Figures ldrLoop(const fs::path& root, int kills) {
    Figures figures;
    const Edition edition(34);
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    const std::string pristine = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    const std::string patched = "01xy456789zBCDEFGHIJKLMNOPQRSTUV";
    put(eaw / "eaw.exe", pristine);
    put(zek / "eaw.exe", pristine);
    putStartingFiles(eaw, zek, "");
    put(eaw / "ZEKHexDumps" / "Two.LDR", std::string("\x02\x00\x00\x03\x00\x00xy"
                                                     "\x0A\x00\x00\x0A\x00\x00z",
                                                     15));
    std::string clicks = "cd \"" + eaw.string() +
                         "\"\nstart\nselect ZEKForm.SSTab1 0\nclick ZEKForm.Option10(1)\n"
                         "select ZEKForm.SSTab1 5\n";
    for (int i = 0; i < 200; ++i) {
        clicks += "cell ZEKForm.LDRG 0 0\n";
    }
    for (int k = 0; k < kills; ++k) {
        killThenStart(clicks, edition, root, 300000, figures);
        const std::string exe = get(eaw / "eaw.exe");
        const std::string list = get(eaw / "LDRsLoaded.txt");
        if (exe != pristine && exe != patched) {
            ++figures.lost;
        } else if (!fs::exists(zek / ".zek-work") && ((exe == patched && list == "Two.LDR\r\n") ||
                                                      (exe == pristine && list.empty()))) {
            ++figures.whole;
        } else {
            ++figures.stuck;
        }
    }
    return figures;
}

// ZEKSelect45: T-Hills (a.dat and b.dat and an LDR file) loaded, T-Flat (a.dat and c.dat)
// taking its letter over, T-Flat unloaded, over and over. Judged: the game folder's files and
// eaw.exe stand as the loaded list says, no kept file nor record is left (else stuck); eaw.exe
// or a.dat is none of the versions there are (lost).
Figures foldersLoop(const fs::path& root, int kills) {
    Figures figures;
    const Edition edition(45);
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    const std::string pristine = "0123456789ABCDEF";
    const std::string patched =
        "01234\xCC"
        "6789ABCDEF";
    put(eaw / "eaw.exe", pristine);
    put(zek / "eaw.exe", pristine);
    putStartingFiles(eaw, zek, "Terrain:T\r\n");
    put(zek / "T-Hills" / "a.dat", "hills a");
    put(zek / "T-Hills" / "b.dat", "hills b");
    put(zek / "T-Hills" / "hills.LDR", std::string("\x05\x00\x00\x05\x00\x00\xCC", 7));
    put(zek / "T-Flat" / "a.dat", "flat a");
    put(zek / "T-Flat" / "c.dat", "flat c");
    std::string clicks =
        "cd \"" + eaw.string() + "\"\nstart\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n";
    for (int i = 0; i < 100; ++i) {
        clicks += "cell ZEKForm.Unigrid 2 1\ncell ZEKForm.Unigrid 1 1\ncell ZEKForm.Unigrid 1 1\n";
    }
    for (int k = 0; k < kills; ++k) {
        killThenStart(clicks, edition, root, 400000, figures);
        const std::string exe = get(eaw / "eaw.exe");
        const bool hasA = fs::exists(eaw / "a.dat");
        const std::string a = get(eaw / "a.dat");
        if ((exe != pristine && exe != patched) || (hasA && a != "hills a" && a != "flat a")) {
            ++figures.lost;
            continue;
        }
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(eaw)) {
            kept = kept || entry.path().filename().string().ends_with(".kept");
        }
        std::string loaded;
        for (const std::string& line : platform::readLines((zek / "FoldersLoaded.txt").string())
                                           .valueOr(std::vector<std::string>())) {
            if (line == "T-Hills" || line == "T-Flat") {
                loaded = line;
            }
        }
        const bool b = fs::exists(eaw / "b.dat");
        const bool c = fs::exists(eaw / "c.dat");
        bool whole = !kept && !fs::exists(zek / ".zek-work-folders");
        if (loaded == "T-Hills") {
            whole = whole && exe == patched && a == "hills a" && b && !c;
        } else if (loaded == "T-Flat") {
            whole = whole && exe == pristine && a == "flat a" && !b && c;
        } else {
            whole = whole && exe == pristine && !hasA && !b && !c;
        }
        if (!whole && std::getenv("ZEK_BENCH_DEBUG") != nullptr) {
            std::fprintf(stderr, "stuck: list %s exe %s a %s b %d c %d kept %d record %d\n",
                         loaded.c_str(), exe.c_str(), a.c_str(), b, c, kept,
                         static_cast<int>(fs::exists(zek / ".zek-work-folders")));
        }
        ++(whole ? figures.whole : figures.stuck);
    }
    return figures;
}

// ZEKSelect45: E-Fix (an LDR file), G-Sky and T-Hills loaded, then Reset All, over and over.
// Whole: each folder's file is in the game folder exactly when the loaded list names it,
// eaw.exe is patched exactly when E-Fix is named, no record is left; lost: eaw.exe is neither.
Figures resetAllLoop(const fs::path& root, int kills) {
    Figures figures;
    const Edition edition(45);
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    const std::string pristine = "0123456789ABCDEF";
    const std::string patched =
        "\xAA"
        "123456789ABCDEF";
    put(eaw / "eaw.exe", pristine);
    put(zek / "eaw.exe", pristine);
    putStartingFiles(eaw, zek, "Exe patches:E\r\nGraphics:G\r\nTerrain:T\r\n");
    put(zek / "E-Fix" / "fix.LDR", std::string("\x00\x00\x00\x00\x00\x00\xAA", 7));
    put(zek / "G-Sky" / "sky.dat", "sky");
    put(zek / "T-Hills" / "hills.ter", "hills");
    std::string clicks =
        "cd \"" + eaw.string() + "\"\nstart\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n";
    for (int i = 0; i < 100; ++i) {
        clicks +=
            "cell ZEKForm.Unigrid 1 1\ncell ZEKForm.Unigrid 2 1\ncell ZEKForm.Unigrid 3 1\n"
            "click ZEKForm.Command1\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n";
    }
    for (int k = 0; k < kills; ++k) {
        killThenStart(clicks, edition, root, 400000, figures);
        const std::string exe = get(eaw / "eaw.exe");
        if (exe != pristine && exe != patched) {
            ++figures.lost;
            continue;
        }
        std::set<std::string> loaded;
        for (const std::string& line : platform::readLines((zek / "FoldersLoaded.txt").string())
                                           .valueOr(std::vector<std::string>())) {
            loaded.insert(line);
        }
        bool whole = !fs::exists(zek / ".zek-work-folders") &&
                     (exe == patched) == loaded.contains("E-Fix") &&
                     fs::exists(eaw / "sky.dat") == loaded.contains("G-Sky") &&
                     fs::exists(eaw / "hills.ter") == loaded.contains("T-Hills");
        if (!whole && std::getenv("ZEK_BENCH_DEBUG") != nullptr) {
            std::fprintf(stderr, "stuck: E %d G %d T %d exe %s sky %d hills %d record %d\n",
                         static_cast<int>(loaded.contains("E-Fix")),
                         static_cast<int>(loaded.contains("G-Sky")),
                         static_cast<int>(loaded.contains("T-Hills")), exe.c_str(),
                         static_cast<int>(fs::exists(eaw / "sky.dat")),
                         static_cast<int>(fs::exists(eaw / "hills.ter")),
                         static_cast<int>(fs::exists(zek / ".zek-work-folders")));
        }
        ++(whole ? figures.whole : figures.stuck);
    }
    return figures;
}

// True when the folder holds a hidden copy kept by a load or an installation.
bool holdsKeptCopy(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(".kept")) {
            return true;
        }
    }
    return false;
}

// The game files an installation of the fixture's Mustang writes; an absent file is "".
const char* const kInstalledFiles[] = {"planes.dat",  "pnames.str",  "picplna.mnu", "picplnb.mnu",
                                       "picplng.mnu", "loadout.dat", "p51d.flt"};

Files installedFiles(const fs::path& eaw) {
    Files files;
    for (const char* name : kInstalledFiles) {
        files[name] = fs::exists(eaw / name) ? get(eaw / name) : std::string();
    }
    return files;
}

// The aircraft scenarios' fixture (game files and a flight-model set of three aircraft) copied
// into `root`, with the game folder naming the collection.
void putAircraftFixture(const fs::path& root) {
    const fs::path fixture = fs::path(ZEK_SCENARIO_DIR) / "aircraft" / "fixture";
    fs::create_directories(root);
    for (const char* folder : {"EAW", "ZEK"}) {
        fs::copy(fixture / folder, root / folder, fs::copy_options::recursive);
    }
    fs::remove(root / "EAW" / "LastZEKDir.in");
    put(root / "EAW" / "LastZEKDir", (root / "ZEK").string() + "\r\n");
}

// Clicks that install the Mustang with 75% fuel and then 100%, `times` times, in a game folder
// where its set is loaded or not.
std::string installClicks(const fs::path& root, int times) {
    const fs::path eaw = root / "EAW";
    std::string clicks =
        "cd \"" + eaw.string() + "\"\nstart\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n";
    const std::string loaded = get(root / "ZEK" / "FoldersLoaded.txt");
    if (!loaded.starts_with("F-Mustangs\r\n")) {
        clicks += "cell ZEKForm.Unigrid 1 1\n";
    }
    clicks += "select ZEKForm.SSTab1 4\n";
    for (int i = 0; i < times; ++i) {
        clicks +=
            "click ZEKForm.Option1(1)\ncell ZEKForm.G1 1 0\ndblclick ZEKForm.G1\n"
            "click ZEKForm.Option1(0)\ncell ZEKForm.G1 1 0\ndblclick ZEKForm.G1\n";
    }
    return clicks;
}

// ZEKSelect45: the Mustang of the aircraft scenarios installed over and over, with 75% fuel
// and with 100%. Whole: the seven game files an installation writes are one of the three sets
// there can be (as before the first installation, installed with 75%, with 100%), and no copy
// nor record is left; lost: a file is none of its versions; else stuck.
Figures installLoop(const fs::path& root, int kills) {
    Figures figures;
    const Edition edition(45);
    const fs::path eaw = root / "EAW";
    // The three sets, from whole installations in a folder of their own.
    std::vector<Files> sets;
    {
        const fs::path clean = root.parent_path() / "install-sets";
        putAircraftFixture(clean);
        sets.push_back(installedFiles(clean / "EAW"));
        for (const char* fuel : {"Option1(1)", "Option1(0)"}) {
            const bench::ScriptRun run = bench::runScript(
                "cd \"" + (clean / "EAW").string() +
                    "\"\nstart\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n" +
                    (sets.size() == 1 ? "cell ZEKForm.Unigrid 1 1\n" : "") +
                    "select ZEKForm.SSTab1 4\nclick ZEKForm." + fuel +
                    "\ncell ZEKForm.G1 1 0\ndblclick ZEKForm.G1\n",
                edition, clean);
            if (run.outcome != script::Outcome::Passed) {
                std::fprintf(stderr, "the installation did not run: %s\n", run.report.c_str());
                std::exit(2);
            }
            sets.push_back(installedFiles(clean / "EAW"));
        }
        fs::remove_all(clean);
        if (sets[1] == sets[0] || sets[2] == sets[1]) {
            std::fprintf(stderr, "the installations changed nothing\n");
            std::exit(2);
        }
    }
    putAircraftFixture(root);
    for (int k = 0; k < kills; ++k) {
        killThenStart(installClicks(root, 100), edition, root, 400000, figures);
        const Files now = installedFiles(eaw);
        bool known = true;
        for (const auto& [name, bytes] : now) {
            bool seen = false;
            for (const Files& set : sets) {
                seen = seen || set.at(name) == bytes;
            }
            known = known && seen;
        }
        if (!known) {
            ++figures.lost;
            continue;
        }
        bool whole = !holdsKeptCopy(eaw) && !fs::exists(root / "ZEK" / ".zek-work-copies");
        whole = whole && (now == sets[0] || now == sets[1] || now == sets[2]);
        if (!whole && std::getenv("ZEK_BENCH_DEBUG") != nullptr) {
            std::fprintf(stderr, "stuck: kept %d record %d\n", static_cast<int>(holdsKeptCopy(eaw)),
                         static_cast<int>(fs::exists(root / "ZEK" / ".zek-work-copies")));
        }
        ++(whole ? figures.whole : figures.stuck);
    }
    return figures;
}

// ZEKSelect45: the skins "A-05 Blue" and "A-05 Olive" paint one model (P51D): Blue loaded,
// Olive pushing it out, Olive unloaded, over and over. Whole: the game folder holds the files
// of exactly the skin the loaded list names (none of either when it names none), and no record
// is left; lost: the model's shape is neither skin's.
Figures skinsLoop(const fs::path& root, int kills) {
    Figures figures;
    const Edition edition(45);
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    put(eaw / "eaw.exe", "0123456789ABCDEF");
    put(zek / "eaw.exe", "0123456789ABCDEF");
    putStartingFiles(eaw, zek, "");
    put(zek / "Skinfolder" / "A-05 Blue" / "pp51d.3dz", "blue shape");
    put(zek / "Skinfolder" / "A-05 Blue" / "p51d02.tpc", "blue paint");
    put(zek / "Skinfolder" / "A-05 Olive" / "pp51d.3dz", "olive shape");
    put(zek / "Skinfolder" / "A-05 Olive" / "p51d01.tpc", "olive paint");
    std::string clicks =
        "cd \"" + eaw.string() + "\"\nstart\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 4\n";
    for (int i = 0; i < 100; ++i) {
        clicks +=
            "cell ZEKForm.SK1 1 0\ndblclick ZEKForm.SK1\ncell ZEKForm.SK1 2 0\n"
            "dblclick ZEKForm.SK1\ncell ZEKForm.SK1 2 0\ndblclick ZEKForm.SK1\n";
    }
    for (int k = 0; k < kills; ++k) {
        killThenStart(clicks, edition, root, 400000, figures);
        const bool hasShape = fs::exists(eaw / "pp51d.3dz");
        const std::string shape = get(eaw / "pp51d.3dz");
        if (hasShape && shape != "blue shape" && shape != "olive shape") {
            ++figures.lost;
            continue;
        }
        std::set<std::string> loaded;
        for (const std::string& line : platform::readLines((zek / "FoldersLoaded.txt").string())
                                           .valueOr(std::vector<std::string>())) {
            if (line.ends_with("A-05 Blue") || line.ends_with("A-05 Olive")) {
                loaded.insert(line.ends_with("A-05 Blue") ? "blue" : "olive");
            }
        }
        const bool blue = fs::exists(eaw / "p51d02.tpc");
        const bool olive = fs::exists(eaw / "p51d01.tpc");
        bool whole = !fs::exists(zek / ".zek-work-skins") && loaded.size() < 2;
        if (loaded.contains("blue")) {
            whole = whole && shape == "blue shape" && blue && !olive;
        } else if (loaded.contains("olive")) {
            whole = whole && shape == "olive shape" && olive && !blue;
        } else {
            whole = whole && !hasShape && !blue && !olive;
        }
        if (!whole && std::getenv("ZEK_BENCH_DEBUG") != nullptr) {
            std::fprintf(stderr, "stuck: listed %s shape %s blue %d olive %d record %d\n",
                         loaded.empty() ? "none" : loaded.begin()->c_str(), shape.c_str(),
                         static_cast<int>(blue), static_cast<int>(olive),
                         static_cast<int>(fs::exists(zek / ".zek-work-skins")));
            std::fprintf(stderr, "  list: [%s]\n", get(zek / "FoldersLoaded.txt").c_str());
            for (const auto& entry : fs::directory_iterator(eaw)) {
                std::fprintf(stderr, "  %s\n", entry.path().filename().string().c_str());
            }
        }
        ++(whole ? figures.whole : figures.stuck);
    }
    return figures;
}

void report(const char* what, const Figures& f) {
    std::printf(
        "%-8s %4d kills (%d in the middle of a change): whole %d, stuck %d, lost %d; "
        "next starts that told the player: %d\n",
        what, f.kills, f.interrupted, f.whole, f.stuck, f.lost, f.told);
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::string only = argc > 2 ? argv[2] : "";  // one row by its name, else all
    const fs::path root =
        fs::temp_directory_path() / ("zek-work-kill-" + std::to_string(::getpid()));
    int bad = 0;
    const std::pair<const char*, std::function<Figures(const fs::path&)>> loops[] = {
        {"copy", [&](const fs::path& r) { return savesLoop(r, kills, false); }},
        {"renames", [&](const fs::path& r) { return savesLoop(r, kills, true); }},
        {"reset", [&](const fs::path& r) { return resetLoop(r, kills); }},
        {"ldr", [&](const fs::path& r) { return ldrLoop(r, kills); }},
        {"folders", [&](const fs::path& r) { return foldersLoop(r, kills); }},
        {"resetall", [&](const fs::path& r) { return resetAllLoop(r, kills); }},
        {"install", [&](const fs::path& r) { return installLoop(r, kills); }},
        {"skins", [&](const fs::path& r) { return skinsLoop(r, kills); }},
    };
    for (const auto& [what, loop] : loops) {
        if (!only.empty() && only != what) {
            continue;
        }
        fs::remove_all(root);
        const Figures figures = loop(root / what);
        report(what, figures);
        bad += figures.stuck + figures.lost;
    }
    fs::remove_all(root);
    return bad == 0 ? 0 : 1;
}
