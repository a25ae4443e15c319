// Kills the selector with SIGKILL at random moments of its writes and checks what the next
// start finds. Three loops, each in a fresh game folder and collection:
//   switch  - music-set switches (the Music.ini sets), killed in the middle; the next start must
//             find the old or the new arrangement, a Music folder and no journal or Musictemp;
//   rebuild - rewrites of eaw.ini as the rebuild writes it; it must hold the old or the new
//             content in full;
//   copy    - the first start's copy of a large eaw.exe into the ZEK folder; the copy must be
//             absent or whole.
// After every kill it counts the temporary files left behind (and their bytes) before the next
// start's sweep, and checks that none stays after it. The selector runs as the scenario runner
// runs it (kill_steps.h): the switches are player's clicks, and the next start is the whole
// start in the game folder. Run by hand, it prints its figures and exits with 1 when any check
// failed:
//
//   build/bin/kill_bench [switch-kills rebuild-kills copy-kills [eaw.exe megabytes]]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kill_steps.h"
#include "platform/files/file_io.h"
#include "platform/files/file_ops.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;
using namespace zek;

std::mt19937 random{std::random_device{}()};

struct Figures {
    int kills = 0;
    int failures = 0;
    int leftFiles = 0;  // temporary files found after a kill, before the sweep
    std::uintmax_t leftBytes = 0;
    int afterSweep = 0;  // temporary files the next start left
    int recovered = 0;   // next starts that reported an interrupted swap
};

void countLeftovers(const fs::path& folder, Figures& figures) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() &&
            platform::detail::isTemporaryName(entry.path().filename().string())) {
            ++figures.leftFiles;
            figures.leftBytes += entry.file_size();
        }
    }
}

int countTemporaries(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        count += platform::detail::isTemporaryName(entry.path().filename().string()) ? 1 : 0;
    }
    return count;
}

using bench::killDuring;

// The folders every start needs: the game folder with its eaw.exe naming the collection, and
// the collection's marker.
void putStartingFiles(const fs::path& root) {
    bench::put(root / "EAW" / "eaw.exe", "0123456789ABCDEF");
    bench::put(root / "EAW" / "LastZEKDir", (root / "ZEK").string() + "\r\n");
    bench::put(root / "ZEK" / "zek.ini", "");
    bench::put(root / "ZEK" / "linkscreen", "");
}

// The next start in the game folder, with `then` run after it.
bench::NextStart nextStart(const fs::path& root, const std::string& then = {}) {
    return bench::nextStart(Edition(45), root / "EAW", then);
}

// The music page: the expert's view, tab 2.
constexpr const char* kMusicPage =
    "select ZEKForm.SSTab1 0\nclick ZEKForm.Option10(1)\nselect ZEKForm.SSTab1 2\n";

void fail(Figures& figures, const std::string& what) {
    ++figures.failures;
    std::printf("  FAILED: %s\n", what.c_str());
}

Figures switchLoop(const fs::path& root, int kills) {
    Figures figures;
    const std::vector<std::string> sets = {"Standard", "Jazz", "Swing"};
    fs::create_directories(root / "EAW" / "Music");
    putStartingFiles(root);
    bench::put(root / "EAW" / "eaw.ini", "[GRAPHICS]\r\n");
    (void)platform::writeLines((root / "EAW" / "Music.ini").string(), sets);
    (void)platform::writeFileAtomically((root / "EAW" / "Music" / "set.txt").string(), "Standard");
    for (const std::string& name : {sets[1], sets[2]}) {
        fs::create_directories(root / "EAW" / name);
        (void)platform::writeFileAtomically((root / "EAW" / name / "set.txt").string(), name);
    }
    // Switch after switch: the first set offered, then the second, and again.
    std::string clicks = "cd \"" + (root / "EAW").string() + "\"\nstart\n" + kMusicPage;
    for (int i = 0; i < 500; ++i) {
        clicks += "select ZEKForm.List4 " + std::to_string(i % 2) + "\n";
    }
    std::uniform_int_distribution<int> delay(20000, 200000);
    for (int k = 0; k < kills; ++k) {
        bench::killScriptDuring(clicks, Edition(45), root,
                                std::chrono::microseconds(delay(random)));
        ++figures.kills;
        countLeftovers(root, figures);
        const bench::NextStart next =
            nextStart(root, std::string(kMusicPage) + "print ZEKForm.Label11.Caption\n");
        figures.recovered += next.told ? 1 : 0;
        figures.afterSweep += countTemporaries(root);
        // Exactly one set has no folder of its own, and Music holds that set.
        int missing = 0;
        std::string active;
        for (const std::string& name : sets) {
            if (!fs::is_directory(root / "EAW" / name)) {
                ++missing;
                active = name;
            } else if (platform::readFile((root / "EAW" / name / "set.txt").string()).valueOr("") !=
                       name) {
                fail(figures, "folder " + name + " holds another set");
            }
        }
        const std::string playing =
            platform::readFile((root / "EAW" / "Music" / "set.txt").string()).valueOr("");
        if (missing != 1 || playing != active || fs::exists(root / "EAW" / "Musictemp") ||
            fs::exists(root / "EAW" / ".zek-swap") ||
            next.printed.find("ZEKForm.Label11.Caption \"" + active + "\"") == std::string::npos) {
            fail(figures, "after kill " + std::to_string(k) + ": " + std::to_string(missing) +
                              " sets without a folder, Music plays \"" + playing + "\"");
            break;
        }
    }
    return figures;
}

Figures rebuildLoop(const fs::path& root, int kills) {
    Figures figures;
    putStartingFiles(root);
    std::vector<std::string> a(20000, "Width=640 and a line long enough to take some time");
    std::vector<std::string> b(30000, "Height=480 and another line of another length");
    const std::string path = (root / "EAW" / "eaw.ini").string();
    (void)platform::writeLines(path, a);
    const std::string bytesA = platform::joinLinesCrLf(a);
    const std::string bytesB = platform::joinLinesCrLf(b);
    std::uniform_int_distribution<int> delay(0, 50000);
    for (int k = 0; k < kills; ++k) {
        killDuring(
            [&] {
                for (int i = 0;; ++i) {
                    (void)platform::writeLines(path, i % 2 ? a : b);
                }
            },
            std::chrono::microseconds(delay(random)));
        ++figures.kills;
        countLeftovers(root, figures);
        // Judged before the next start, which rebuilds eaw.ini itself.
        const std::string now = platform::readFile(path).valueOr("");
        if (now != bytesA && now != bytesB) {
            fail(figures, "eaw.ini torn after kill " + std::to_string(k) + " (" +
                              std::to_string(now.size()) + " bytes)");
        }
        (void)nextStart(root);
        figures.afterSweep += countTemporaries(root);
        (void)platform::writeLines(path, a);  // the next loop kills a rewrite of its own
    }
    return figures;
}

Figures copyLoop(const fs::path& root, int kills, std::size_t megabytes) {
    Figures figures;
    putStartingFiles(root);
    bench::put(root / "EAW" / "eaw.ini", "[GRAPHICS]\r\n");
    std::string exe(megabytes << 20, '\0');
    for (std::size_t i = 0; i < exe.size(); i += 4096) {
        exe[i] = static_cast<char>(i / 4096);
    }
    const std::string source = (root / "EAW" / "eaw.exe").string();
    const std::string target = (root / "ZEK" / "eaw.exe").string();
    (void)platform::writeFileAtomically(source, exe);
    const auto started = std::chrono::steady_clock::now();
    (void)platform::copyFile(source, target);
    const auto once = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::printf("  one copy of %zu MB takes %.2f s\n", megabytes, once.count() / 1e6);
    std::uniform_int_distribution<long> delay(0, once.count());
    for (int k = 0; k < kills; ++k) {
        fs::remove(target);
        killDuring([&] { (void)platform::copyFile(source, target); },
                   std::chrono::microseconds(delay(random)));
        ++figures.kills;
        countLeftovers(root, figures);
        if (fs::exists(target) && bench::get(target) != exe) {
            fail(figures, "the copy is torn after kill " + std::to_string(k));
        }
        // The next start makes the copy when it is missing, and must make it whole.
        (void)nextStart(root);
        figures.afterSweep += countTemporaries(root);
        if (!fs::exists(target) || bench::get(target) != exe) {
            fail(figures, "the next start left no whole copy after kill " + std::to_string(k));
        }
    }
    return figures;
}

void report(const char* what, const Figures& f) {
    std::printf(
        "%-8s %4d kills, %d failed; temporary files after the kills: %d (%.1f MB); "
        "after the next start: %d; interrupted swaps reported: %d\n",
        what, f.kills, f.failures, f.leftFiles, f.leftBytes / 1048576.0, f.afterSweep, f.recovered);
}

}  // namespace

int main(int argc, char** argv) {
    const int switches = argc > 1 ? std::atoi(argv[1]) : 400;
    const int rebuilds = argc > 2 ? std::atoi(argv[2]) : 400;
    const int copies = argc > 3 ? std::atoi(argv[3]) : 100;
    const std::size_t megabytes = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 64;
    const fs::path root = fs::temp_directory_path() / ("zek-kill-" + std::to_string(::getpid()));
    int failures = 0;
    const std::pair<const char*, std::function<Figures(const fs::path&)>> loops[] = {
        {"switch", [&](const fs::path& r) { return switchLoop(r, switches); }},
        {"rebuild", [&](const fs::path& r) { return rebuildLoop(r, rebuilds); }},
        {"copy", [&](const fs::path& r) { return copyLoop(r, copies, megabytes); }},
    };
    for (const auto& [what, loop] : loops) {
        fs::remove_all(root);
        const Figures figures = loop(root / what);
        report(what, figures);
        failures += figures.failures + figures.afterSweep;
    }
    fs::remove_all(root);
    return failures == 0 ? 0 : 1;
}
