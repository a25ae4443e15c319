// Times the selector's loads as the player starts them, headless through the scenario runner,
// against cp and rm of the same files in the same run: a skin load (also into a large game
// folder), an AutoScript of many folders, and the start-up with a large collection. See
// README.md.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "zekscript/interpreter.h"
#include "zekscript/script.h"
#include "zekscript/selector_program.h"

#include "shell_steps.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every file that fill writes, and the skin's .3dz, has this size, so the load and its cp baseline
// grow with the file count alone.
constexpr std::size_t kFileBytes = 4096;

// Parent folders are made first because an ofstream does not create them. The stream is a
// temporary, so the file is closed when the statement ends, and an existing file is replaced.
void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

using zek::bench::quoted;
using zek::bench::run;

// Sorts its own copy, so the caller's list keeps its order. The list must hold at least one value,
// which main ensures by clamping the rounds to 1. An even count gives the upper middle value: of
// four values, the third smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A game folder and a ZEK collection as the scenarios' fixtures have them.
struct World {
    fs::path root, eaw, zek;

    // Whatever lies at `at` is deleted first, so a World always starts from the same files. The
    // path has to be absolute, because it goes into LastZEKDir and later into scripts; main
    // ensures that with fs::absolute.
    explicit World(const fs::path& at) : root(at), eaw(at / "EAW"), zek(at / "ZEK") {
        fs::remove_all(root);
        const std::string ini =
            "[GRAPHICS]\r\nWidth=1024\r\nHeight=768\r\n[EAW]\r\nExtraSquads=0\r\nRealism=5\r\n"
            "[REMAP]\r\nPadlock=P\r\n";
        writeFile(eaw / "eaw.ini", ini);
        writeFile(eaw / "eaw.exe", "placeholder for the game program\r\n");
        writeFile(eaw / "KC", "Feature 1\r\nFeature 2\r\nFixed HUD colour\tC128\r\n");
        writeFile(eaw / "LastZEKDir", zek.string() + "\r\n");
        writeFile(zek / "eaw.ini", ini);
        writeFile(zek / "eaw.exe", "placeholder for the game program\r\n");
        writeFile(zek / "linkscreen", "");
        writeFile(zek / "zek.ini",
                  "Flight models:F\r\nMissions:M\r\nSkies:S\r\nTerrains:T\r\nGraphics:G\r\n");
        // Starts empty; startUp overwrites it with its own lines before the first start.
        writeFile(zek / "FoldersLoaded.txt", "");
        writeFile(zek / "Skins.ini", "Original Skins\r\n");
        fs::create_directories(zek / "Skinfolder");
        fs::create_directories(zek / "Autoscripts");
    }
    // A Player is declared after its World in each benchmark, so the interpreter is destroyed
    // before the files it works on are deleted.
    ~World() { fs::remove_all(root); }

    /// `count` files of 4 KB in the folder, named prefix0001.ext onwards.
    static void fill(const fs::path& folder, int count, const std::string& prefix,
                     const std::string& ext) {
        fs::create_directories(folder);
        const std::string bytes(kFileBytes, 'z');
        for (int i = 0; i < count; ++i) {
            char name[64];
            // The number starts at 0 and is padded to five digits: prefix "game" with ".dat" gives
            // game00000.dat first.
            std::snprintf(name, sizeof name, "%s%05d%s", prefix.c_str(), i, ext.c_str());
            std::ofstream(folder / name, std::ios::binary) << bytes;
        }
    }
};

// The selector driven as a script drives it, one command at a time.
class Player {
  public:
    // Each Player has an interpreter of its own, so making a new one per round means a new start
    // of the selector, while the files of the World carry over.
    explicit Player(const World& world) {
        zek::script::Interpreter::Options options;
        options.out = &out_;
        options.err = &err_;
        options.scriptFolder = world.root.string();
        interpreter_ =
            std::make_unique<zek::script::Interpreter>(zek::script::selectorProgram(), options);
        fixture_ = world.root.string();
    }

    // Runs one line in the same interpreter as the lines before it, so the open page and the
    // selection persist between calls. A line that cannot be parsed or does not pass ends the
    // whole process, so no time is recorded for a step that failed. std::exit skips the
    // destructors of locals, so the work folder stays behind and main will refuse it on the next
    // run.
    void operator()(const std::string& line) {
        // FIXTURE is the only variable a line may use; it stands for the World's root, so "cd
        // $FIXTURE/EAW" goes to world.eaw.
        const auto variables = [this](const std::string& name) -> std::optional<std::string> {
            if (name == "FIXTURE") {
                return fixture_;
            }
            return std::nullopt;
        };
        auto command = zek::script::parseCommand(line, variables);
        if (!command) {
            std::fprintf(stderr, "bad command: %s\n", line.c_str());
            std::exit(1);
        }
        if (interpreter_->run({*command}) != zek::script::Outcome::Passed) {
            // err_ is not cleared between commands, so this prints the errors of the earlier lines
            // as well.
            std::fprintf(stderr, "%s failed:\n%s\n", line.c_str(), err_.str().c_str());
            std::exit(1);
        }
    }

    /// Seconds the command takes.
    double timed(const std::string& line) {
        // The measured time includes parsing the line as well as running it.
        const auto start = Clock::now();
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        (*this)(line);
        ::getrusage(RUSAGE_SELF, &after);
        const auto secs = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
        // Setting the variable to any value, even an empty one, turns this on. The split goes to
        // stderr, so the table on stdout keeps its shape. RUSAGE_SELF covers all threads of this
        // process but not its child processes.
        if (std::getenv("LOAD_BENCH_CPU") != nullptr) {
            std::fprintf(stderr, "%s: user %.3f s, system %.3f s\n", line.c_str(),
                         secs(after.ru_utime) - secs(before.ru_utime),
                         secs(after.ru_stime) - secs(before.ru_stime));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

  private:
    // The interpreter was given pointers to both streams. Members are destroyed in reverse order,
    // so the streams must stay declared before interpreter_ to outlive it.
    std::ostringstream out_, err_;
    std::string fixture_;
    std::unique_ptr<zek::script::Interpreter> interpreter_;
};

// Does not sync by itself: a caller calls ::sync() first, so that writes still pending from
// earlier steps do not slow the measured one.
double seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// cp of the files of the folders into an empty folder, then rm of them: the limit.
std::pair<double, double> copyAndRemove(const fs::path& work, const std::string& folders) {
    // `folders` is pasted into the shell command as it stands, so callers quote each path and
    // separate them with spaces. All files land in one flat folder, so their names must differ
    // across the source folders. The rm at the end takes the target away, which leaves the next
    // call an empty one again.
    const fs::path target = work / "cp-target";
    fs::create_directories(target);
    ::sync();
    const double copy = seconds(
        [&] { run("find " + folders + " -type f -exec cp -t " + quoted(target) + " {} +"); });
    ::sync();
    const double remove = seconds([&] { run("rm -r " + quoted(target)); });
    return {copy, remove};
}

struct Row {
    std::string path;
    std::string size;
    double time = 0;
    double limit = 0;
    std::string goal;
};

std::vector<Row> rows;

void report(const Row& row) {
    rows.push_back(row);
    std::printf("%-34s %-22s %8.3f s  %8.3f s  %7.2f  %s\n", row.path.c_str(), row.size.c_str(),
                row.time, row.limit, row.limit > 0 ? row.time / row.limit : 0.0, row.goal.c_str());
    std::fflush(stdout);
}

// A skin of `files` files loaded by a double-click in the skin grid and unloaded again.
void skinLoad(const fs::path& work, int files, int gameFiles, int rounds) {
    World world(work / "skin");
    const fs::path skin = world.zek / "Skinfolder" / "A-05 Bench";
    // One file fewer, because the .3dz below completes the count: for 200 files, 199 .tpc and one
    // .3dz.
    World::fill(skin, files - 1, "pbenc", ".tpc");
    writeFile(skin / "pbenc.3dz", std::string(kFileBytes, 's'));
    World::fill(world.eaw, gameFiles, "game", ".dat");
    std::vector<double> load, unload, copy, remove;
    for (int round = 0; round < rounds; ++round) {
        // The World is shared by all rounds, so each round must end with the skin unloaded for the
        // next one to begin from the same state.
        Player player(world);
        player("cd $FIXTURE/EAW");
        player("start");
        player("click ZEKForm.Option10(1)");
        player("select ZEKForm.SSTab1 4");
        player("cell ZEKForm.SK1 1 0");
        ::sync();
        load.push_back(player.timed("dblclick ZEKForm.SK1"));
        // The same double-click both loads and unloads, so the mark in the grid is checked after
        // each one; otherwise a round could time the opposite action unnoticed.
        player("expect ZEKForm.SK1.TextMatrix(1,1) S");
        ::sync();
        unload.push_back(player.timed("dblclick ZEKForm.SK1"));
        player("expect ZEKForm.SK1.TextMatrix(1,1) \"\"");
        const auto [c, r] = copyAndRemove(work, quoted(skin));
        copy.push_back(c);
        remove.push_back(r);
    }
    const std::string size = std::to_string(files) + " files" +
                             (gameFiles > 0 ? ", game " + std::to_string(gameFiles) : "");
    report({"skin load", size, median(load), median(copy), "1.20"});
    report({"skin unload", size, median(unload), median(remove), ""});
}

// An AutoScript naming `folders` folders of 50 files each, run by "OK load it!", in a
// collection holding `others` more folders of one file that it does not name.
void autoScript(const fs::path& work, int folders, int rounds, int others = 0) {
    std::vector<double> load, copy;
    std::string names;
    for (int round = 0; round < rounds; ++round) {
        // Built anew in every round, because the script's folders are loaded and not unloaded
        // again.
        World world(work / "script");
        std::string script = "Bench\r\n";
        // The list is built again with each World; without clearing it, the cp baseline would be
        // given every folder once more per round.
        names.clear();
        for (int i = 0; i < folders; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "G-Bench%04d", i);
            // The folder number is part of the prefix (folder 3 holds g3_00000.dat onwards), which
            // keeps the names unique when copyAndRemove puts all folders into one.
            World::fill(world.zek / name, 50, std::string("g") + std::to_string(i) + "_", ".dat");
            script += std::string(name) + "\r\n";
            names += " " + quoted(world.zek / name);
        }
        for (int i = 0; i < others; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "G-Other%05d", i);
            writeFile(world.zek / name / "o.dat", "");
        }
        writeFile(world.zek / "Autoscripts" / "Bench", script);
        Player player(world);
        player("cd $FIXTURE/EAW");
        player("start");
        player("click ZEKForm.Option10(1)");
        player("select ZEKForm.SSTab1 3");
        player("click ZEKForm.Option5(0)");
        player("select ZEKForm.File10 0");
        ::sync();
        load.push_back(player.timed("click ZEKForm.Command6"));
        player("expect ZEKForm.Unigrid.TextMatrix(1,2) S");
        // Only the copy time is kept, since unloading is not measured here.
        copy.push_back(copyAndRemove(work, names).first);
    }
    report({"AutoScript",
            std::to_string(folders) + " folders" +
                (others > 0 ? " of " + std::to_string(folders + others) : ""),
            median(load), median(copy), "2.00"});
}

// The start-up: `folders` add-on folders, `skins` skins, `loaded` lines in FoldersLoaded.txt,
// `gameFiles` more files in the game folder.
void startUp(const fs::path& work, int folders, int skins, int loaded, int gameFiles, int rounds) {
    World world(work / "start");
    std::string lines;
    for (int i = 0; i < folders; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "G-Start%05d", i);
        fs::create_directories(world.zek / name);
        writeFile(world.zek / name / "g.dat", "");
        // The first `loaded` folders are the ones listed, so every line names a folder that
        // exists, and there are never more lines than folders.
        if (i < loaded) {
            lines += std::string(name) + "\r\n";
        }
    }
    writeFile(world.zek / "FoldersLoaded.txt", lines);
    for (int i = 0; i < skins; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "A-05 Skin%05d", i);
        writeFile(world.zek / "Skinfolder" / name / "pp51d.3dz", "");
    }
    World::fill(world.eaw, gameFiles, "game", ".dat");
    std::vector<double> start;
    for (int round = 0; round < rounds; ++round) {
        Player player(world);
        player("cd $FIXTURE/EAW");
        // Only the start is timed; building the interpreter and changing the folder come before
        // the clock.
        start.push_back(player.timed("start"));
        player("expect ZEKForm.Visible True");
    }
    char size[96];
    std::snprintf(size, sizeof size, "%d/%d/%d, game %d", folders, skins, loaded, gameFiles);
    // There is no cp or rm equivalent of a start, so the limit is 0 and the goal is an absolute
    // time.
    report({"start-up (folders/skins/lines)", size, median(start), 0, "< 0.060 s"});
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // On Linux this is in kilobytes, and it is the highest value of the whole process, so it
    // covers all benchmarks that ran before the call.
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path work = fs::absolute(argc > 1 ? argv[1] : "load-bench");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string only = argc > 3 ? argv[3] : "";
    // The folder is removed with everything in it at the end, so one that already exists is
    // refused.
    if (fs::exists(work)) {
        std::fprintf(stderr, "%s exists; give a new folder\n", work.c_str());
        return 2;
    }
    fs::create_directories(work);
    std::printf("%-34s %-22s %10s  %10s  %7s  %s\n", "path", "size", "time", "cp/rm", "ratio",
                "goal");
    // With no third argument every group runs. A form such as "script:20" equals none of the names
    // and is handled by its own branch.
    const auto wanted = [&](const char* name) { return only.empty() || only == name; };
    if (wanted("skin")) {
        skinLoad(work, 200, 0, rounds);
        skinLoad(work, 2000, 0, rounds);
        // Differs from the first row only in the size of the game folder, so comparing the two
        // shows what that size costs.
        skinLoad(work, 200, 20000, rounds);
    }
    if (wanted("script")) {
        autoScript(work, 20, rounds);
        autoScript(work, 50, rounds);
        autoScript(work, 200, rounds);
        autoScript(work, 200, rounds, 4800);
    }
    if (only.starts_with("script:")) {
        // One AutoScript: script:FOLDERS[:OTHERS]
        int f = 0, o = 0;
        // Numbers left out keep their 0: "script:100" gives 100 folders and no others. At least
        // one folder is needed, since find would otherwise get no path to search.
        std::sscanf(only.c_str(), "script:%d:%d", &f, &o);
        autoScript(work, std::max(1, f), rounds, std::max(0, o));
    }
    if (only.starts_with("start:")) {
        // One start-up: start:FOLDERS:SKINS:LINES:GAMEFILES
        int f = 0, s = 0, l = 0, g = 0;
        std::sscanf(only.c_str(), "start:%d:%d:%d:%d", &f, &s, &l, &g);
        startUp(work, f, s, l, g, rounds);
    }
    if (wanted("start")) {
        startUp(work, 5000, 0, 0, 0, rounds);
        startUp(work, 20000, 0, 0, 0, rounds);
        startUp(work, 5000, 1000, 100, 0, rounds);
        startUp(work, 5000, 0, 1000, 0, rounds);
        startUp(work, 20000, 0, 1000, 0, rounds);
        startUp(work, 1, 0, 0, 200, rounds);
        startUp(work, 1, 0, 0, 20000, rounds);
    }
    fs::remove_all(work);
    std::printf("peak memory: %.1f MB\n", peakKilobytes() / 1024.0);
    return 0;
}
