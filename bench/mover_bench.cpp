// Times loading and unloading a large add-on folder through the file mover against cp -r and
// rm -r of the same files. See README.md.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "folders/file_mover.h"

#include "shell_steps.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Also the number of files each report must name for a round to count.
constexpr int kFiles = 2000;
constexpr std::uint64_t kTotalBytes = 300ull << 20;
constexpr const char* kExtensions[] = {".tpc", ".3dz", ".dat", ".snd", ".ter",
                                       ".flt", ".spt", ".pic", ".msn", ".bgm"};

// The add-on folder: file sizes spread around the mean, adding up to exactly the total.
void writeAddon(const fs::path& folder) {
    fs::create_directories(folder);
    // The fixed seed gives the same sizes and the same content on every run, so runs can be
    // compared.
    std::mt19937_64 random(45);
    std::vector<std::uint64_t> sizes(kFiles);
    std::uint64_t sum = 0;
    for (auto& size : sizes) {
        size = 1 + random() % 1000;
        sum += size;
    }
    std::uint64_t written = 0;
    for (int i = 0; i < kFiles; ++i) {
        // Scales the random shares to the total. Division rounds down, so the last file takes what
        // is left and the sum is exact. With a sum of 1,000,000, a share of 500 becomes 500 *
        // 314572800 / 1000000 = 157286 bytes. The product stays below 2^39, far from overflowing,
        // and each file gets at least 157 bytes because the sum cannot exceed 2,000,000.
        sizes[i] = i + 1 == kFiles ? kTotalBytes - written : sizes[i] * kTotalBytes / sum;
        written += sizes[i];
    }
    std::string noise(1 << 20, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    for (int i = 0; i < kFiles; ++i) {
        const std::string name =
            "file" + std::to_string(i) + kExtensions[i % std::size(kExtensions)];
        std::ofstream out(folder / name, std::ios::binary);
        for (std::uint64_t left = sizes[i]; left > 0;) {
            // Each file reads the noise from its own offset, so neighbouring files differ. The
            // offset is taken off the chunk to stay inside the buffer: file 5 writes at most
            // 1048571 bytes at a time and starts again at offset 5 for the rest.
            const std::uint64_t chunk = std::min<std::uint64_t>(left, noise.size() - i % 4096);
            out.write(noise.data() + i % 4096, static_cast<std::streamsize>(chunk));
            left -= chunk;
        }
    }
}

// The sync comes before the clock starts, so pending writes of the previous step are not charged
// to this one.
double seconds(const std::function<void()>& work) {
    ::sync();
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

using zek::bench::quoted;
using zek::bench::run;

// Both figures need at least one value, which the clamp on the rounds provides. For an even count
// the median is the upper of the two middle values.
struct Times {
    std::vector<double> values;
    double best() const { return *std::min_element(values.begin(), values.end()); }
    double median() const {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path work = fs::absolute(argc > 1 ? argv[1] : "mover-bench");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    // The work folder is deleted as a whole at the end, so an existing one is refused.
    if (fs::exists(work)) {
        std::fprintf(stderr, "%s exists; give a new folder\n", work.c_str());
        return 2;
    }
    const fs::path zek = work / "ZEK";
    const fs::path eaw = work / "EAW";
    const fs::path addon = zek / "A-Bench";
    std::printf("writing %d files, %llu MB into %s\n", kFiles,
                static_cast<unsigned long long>(kTotalBytes >> 20), addon.c_str());
    writeAddon(addon);
    fs::create_directories(eaw / "Savedata");
    fs::create_directories(eaw / "Music");
    std::ofstream(eaw / "eaw.exe", std::ios::binary) << std::string(1 << 20, 'x');
    fs::copy_file(eaw / "eaw.exe", zek / "eaw.exe");

    const zek::folders::AddonMove move{addon.string(), eaw.string(), (zek / "eaw.exe").string(),
                                       false};
    const zek::folders::MoveOptions options;
    Times load, unload, copy, remove;
    for (int round = 0; round < rounds; ++round) {
        load.values.push_back(seconds([&] {
            const auto report = zek::folders::MoveIn(move, options);
            // A partial move would give a time that cannot be compared with cp -r, so anything but
            // a full report ends the run.
            if (!report.ok() || report.files.size() != kFiles) {
                std::fprintf(stderr, "load failed\n");
                std::exit(1);
            }
        }));
        // Every round loads into the same game folder, so all files have to be out again before
        // the next MoveIn.
        unload.values.push_back(seconds([&] {
            const auto report = zek::folders::MoveOut(move, options);
            if (!report.ok() || report.files.size() != kFiles) {
                std::fprintf(stderr, "unload failed\n");
                std::exit(1);
            }
        }));
        const fs::path copyTarget = work / "cp-target";
        // The target must not exist yet, or cp -r would put the folder inside it as
        // cp-target/A-Bench; the rm -r below ensures this for the next round.
        copy.values.push_back(
            seconds([&] { run("cp -r " + quoted(addon) + " " + quoted(copyTarget)); }));
        remove.values.push_back(seconds([&] { run("rm -r " + quoted(copyTarget)); }));
    }
    fs::remove_all(work);

    std::printf("%-8s %9s %9s\n", "", "best s", "median s");
    std::printf("%-8s %9.3f %9.3f\n", "MoveIn", load.best(), load.median());
    std::printf("%-8s %9.3f %9.3f\n", "cp -r", copy.best(), copy.median());
    std::printf("%-8s %9.3f %9.3f\n", "MoveOut", unload.best(), unload.median());
    std::printf("%-8s %9.3f %9.3f\n", "rm -r", remove.best(), remove.median());
    // The ratios use medians, so a single slow round weighs little. The goals are only printed;
    // missing one does not change the exit code.
    std::printf("load / cp -r:   %.2f (goal 1.10)\n", load.median() / copy.median());
    std::printf("unload / rm -r: %.2f (goal 1.20)\n", unload.median() / remove.median());
    return 0;
}
