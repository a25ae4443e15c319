// Times a folder load of many files through the real Qt window (offscreen) against the same
// load headless, to show what painting the window during a load costs. See README.md.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/program.h"
#include "edition/edition.h"
#include "platform/controls/basic_controls.h"
#include "platform/controls/grid.h"
#include "platform/desktop/scripted_desktop.h"
#include "qtview/qt_desktop.h"
#include "qtview/qt_view.h"
#include "selector/make_program.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the "\r\n" line ends as given, and the temporary stream closes at the end
    // of the statement, so the file is complete before the next step.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A game folder and a collection holding one add-on folder of `files` files of 4 KB.
void writeWorld(const fs::path& root, int files) {
    const fs::path eaw = root / "EAW";
    const fs::path zek = root / "ZEK";
    const std::string ini = "[GRAPHICS]\r\nWidth=1024\r\nHeight=768\r\n[EAW]\r\nRealism=5\r\n";
    writeFile(eaw / "eaw.ini", ini);
    writeFile(eaw / "eaw.exe", "placeholder for the game program\r\n");
    // The path written here is absolute because main makes `work` absolute, so it still holds
    // after the process changes folder.
    writeFile(eaw / "LastZEKDir", zek.string() + "\r\n");
    writeFile(zek / "eaw.ini", ini);
    writeFile(zek / "eaw.exe", "placeholder for the game program\r\n");
    writeFile(zek / "linkscreen", "");
    writeFile(zek / "zek.ini", "Graphics:G\r\n");
    writeFile(zek / "FoldersLoaded.txt", "");
    const std::string bytes(4096, 'z');
    // The loop opens its streams directly, without writeFile, and a stream does not create
    // folders, so this one must exist first.
    fs::create_directories(zek / "G-Big");
    for (int i = 0; i < files; ++i) {
        std::ofstream(zek / "G-Big" / ("g" + std::to_string(i) + ".dat"), std::ios::binary)
            << bytes;
    }
}

// The player shows the folder grid, then clicks the folder's row twice: a load, an unload.
// Returns the seconds of the load.
double loadAndUnload(zek::core::Program& program, const std::function<void()>& settle) {
    auto& main = program.form("ZEKForm");
    // A missing control ends the process at once, before main removes the work folder, so the next
    // run needs another folder or that one deleted.
    const auto control = [&](const char* name) {
        auto* found = main.findControl(name);
        if (found == nullptr) {
            std::fprintf(stderr, "no control %s\n", name);
            std::exit(1);
        }
        return found;
    };
    program.dispatch([&] { control("Option10(1)")->playerMouseClick(); });
    program.dispatch([&] { control("SSTab1")->playerMouseSelect(2); });
    // Events left over from opening the page are handled before the clock starts, so they are not
    // charged to the load.
    settle();
    auto& grid = static_cast<zek::platform::Grid&>(*control("Unigrid"));
    const auto start = Clock::now();
    program.dispatch([&] { grid.playerMouseCell(1, 1); });
    // Inside the timed span on purpose: the window run handles its pending events here, paints
    // included, while the headless run passes an empty function.
    settle();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Guards the figure: a click that loaded nothing would otherwise count as a very fast load.
    if (grid.textMatrix(1, 2) != "S") {
        std::fprintf(stderr, "the folder was not loaded\n");
        std::exit(1);
    }
    // The same cell unloads the folder again, outside the timed span, so that the next run on
    // these files has a load to time.
    program.dispatch([&] { grid.playerMouseCell(1, 1); });
    settle();
    return seconds;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; an even
// count gives the upper middle value, so 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path work = fs::absolute(argc > 1 ? argv[1] : "qt-load-bench");
    // atoi gives 0 for text that is no number, and the clamp turns that into 1, which also keeps
    // the lists given to median from being empty.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int files = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20000;
    // The run ends by deleting this whole folder, so one that already exists is refused.
    if (fs::exists(work)) {
        std::fprintf(stderr, "%s exists; give a new folder\n", work.c_str());
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps a reference to this count, so it must outlive the application; 1 hides the
    // benchmark's own arguments from Qt.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    writeWorld(work, files);
    const std::string eaw = (work / "EAW").string();
    if (::chdir(eaw.c_str()) != 0) {
        return 1;
    }
    const zek::Edition edition(45);
    std::vector<double> headless, window;
    for (int round = 0; round < rounds; ++round) {
        {
            // The block destroys the program and then its desktop before the window run starts on
            // the same folders.
            zek::platform::ScriptedDesktop desktop;
            desktop.setCurrentDirectory(eaw);
            const auto program = zek::selector::makeProgram(edition, desktop);
            program->start();
            headless.push_back(loadAndUnload(*program, [] {}));
        }
        {
            zek::qtview::QtDesktop desktop(zek::qtview::QtDesktop::Options{
                .currentDirectory = eaw, .lockPath = (work / "lock").c_str()});
            const auto program = zek::selector::makeProgram(edition, desktop);
            zek::qtview::QtView view(*program);
            program->start();
            window.push_back(loadAndUnload(*program, [] { QApplication::processEvents(); }));
        }
    }
    fs::remove_all(work);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("load of %d files, median of %d\n", files, rounds);
    std::printf("headless     %8.3f s\n", median(headless));
    std::printf("Qt window    %8.3f s\n", median(window));
    std::printf("window / headless: %.2f (goal 1.30)\n", median(window) / median(headless));
    // Linux gives ru_maxrss in kilobytes, hence the division; it is the peak of the whole process,
    // headless and window rounds together.
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
