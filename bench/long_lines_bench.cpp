// Times the line-based files holding one line of 50 MB: the key controls (KC), the music sets
// (Music.ini) and the eaw.ini template. First as the program meets them on disk (the readers
// refuse a text file over their size limit at once), then the splitting and parsing of such a
// text already in memory, which must be linear in its size: a handful of copies of the text.
// For scale it first times one plain copy of a buffer of that size (on a machine with cheap
// memory some 20 ms; on a small virtual machine it can take half a second). Exits with 1 when
// a step takes a second or more and more than five plain copies.
//
//   build/bin/long_lines_bench [megabytes]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/ini_rebuild.h"
#include "app/kc_file.h"
#include "core/music_set_rules.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;
using namespace zek;

double plainCopy = 0;  // seconds

bool timed(const char* what, const std::function<std::string()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const std::string note = work();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (plainCopy == 0) {
        plainCopy = seconds;
    }
    std::printf("%-40s %7.3f s %5.1f copies  %s\n", what, seconds, seconds / plainCopy,
                note.c_str());
    return seconds < 1.0 || seconds <= 5 * plainCopy;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    const fs::path folder =
        fs::temp_directory_path() / ("zek-long-lines-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string dir = folder.string();
    const std::string line(megabytes << 20, 'x');
    const std::string kcText = "Gun sight\tN3\r\n" + line + "\tS1x\r\n";
    const std::string musicText = "Standard\r\nJazz\r\n" + line + "\r\n";
    const std::string iniText = "[GRAPHICS]\r\nWidth=640\r\n" + line + "\r\n[NETOPTION]\r\n";
    const std::string kc = platform::joinPath(dir, "KC");
    const std::string musicIni = platform::joinPath(dir, "Music.ini");
    const std::string ini = platform::joinPath(dir, "eaw.ini");
    (void)platform::writeFileAtomically(kc, kcText);
    (void)platform::writeFileAtomically(musicIni, musicText);
    (void)platform::writeFileAtomically(ini, iniText);
    bool fast = true;

    fast &= timed("one plain copy of the line (for scale)", [&] {
        std::string copy = line;
        return std::to_string(copy.size() >> 20) + " MB";
    });
    for (const std::string* path : {&kc, &musicIni, &ini}) {
        const std::string what = "read " + platform::fileNamePart(*path) + " from disk";
        fast &= timed(what.c_str(), [&] {
            auto lines = platform::readLines(*path);
            return lines ? "read" : lines.error().message.substr(0, 60) + "...";
        });
    }
    fast &= timed("KC text: parse", [&] {
        return std::to_string(app::parseKeyControlFile(kcText).size()) + " lines";
    });
    fast &= timed("Music.ini text: split and list", [&] {
        auto listing =
            core::listMusicIni(platform::splitLines(musicText), [&](const std::string& name) {
                return platform::folderExists(platform::joinPath(dir, name));
            });
        return std::to_string(listing.refused.size()) + " refused";
    });
    fast &= timed("eaw.ini text: split, rebuild, join", [&] {
        app::IniOptions options;
        options.resolution = 1;
        auto rebuilt =
            app::rebuildEawIni(platform::splitLines(iniText), options, app::IniRules{}, {});
        return std::to_string(platform::joinLinesCrLf(rebuilt.lines).size() >> 20) + " MB";
    });
    fs::remove_all(folder);
    std::printf(fast ? "every step linear: under a second or a handful of copies\n" : "TOO SLOW\n");
    return fast ? 0 : 1;
}
