/*
 * Makes the game folder and the ZEK folder ready for work at start-up. recoverInterruptedWork has
 * to come first, because the later steps create, copy and move files in the folders it repairs.
 * The steps keep no data between them: the two paths come from the program's state or as an
 * argument, and the edition decides which optional files and folders are wanted. A failed write or
 * copy becomes a message to the player and the sequence goes on; moveGupPackages hands its
 * messages back to the caller instead.
 */
#include "app/startup_steps.h"

#include <array>
#include <string_view>

#include "app/collection_marker.h"
#include "app/main_pages.h"
#include "app/written_folders.h"
#include "core/main_window.h"
#include "core/program.h"
#include "gamedata/aircraft_codes.h"
#include "gamedata/key_control_byte.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_swap.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/temp_sweep.h"
#include "platform/files/text_file.h"

namespace zek::app {

namespace {

constexpr std::array<std::string_view, 4> kSeasonScripts = {"SeaWin.txt", "SeaSpr.txt",
                                                            "SeaSum.txt", "SeaAut.txt"};

// An existing file is left as it is, whatever it holds, so content matters only for a new one. A
// failed write ends in a warning, and the caller is not told of it.
void ensureFile(Program& program, const std::string& path, std::string_view content) {
    if (program.CheckFileExists(path)) {
        return;
    }
    if (auto status = platform::writeFileAtomically(path, content); !status) {
        program.warn(status.error().describe());
    }
}

// The target is tested before the source, so a game file that is missing later raises no warning
// once its copy is kept. The copy is also never refreshed: changes made to the game's file after
// the first start do not reach it.
void keepPristineCopy(core::MainWindow& window, std::string_view name, std::string_view what) {
    Program& program = window.program();
    const std::string target = platform::joinPath(program.state().ZEKDir, name);
    // Any file of that name, hidden ones included, is the copy kept at an earlier start.
    if (platform::fileExists(target)) {
        return;
    }
    const std::string source = platform::joinPath(program.state().EAWDir, name);
    if (!platform::fileExists(source)) {
        program.warn("The game folder has no " + std::string(name) + ", so no " +
                     std::string(what) + " could be kept in the ZEK folder.");
        return;
    }
    if (auto status = platform::copyFile(source, target); !status) {
        program.report(status.error().withConsequence("\r\nNo " + std::string(what) +
                                                      " is kept in the ZEK folder."));
    }
}

}  // namespace

void FillAircraftCodes(Program& program) {
    const gamedata::AircraftCodes codes =
        gamedata::FillAircraftCodes(program.edition().aircraftCodeTable());
    for (gamedata::AircraftSlot slot : gamedata::AircraftSlot::all()) {
        // Each code becomes a string of its own in the state, because the local table it is read
        // from ends with this function.
        program.state().AircraftCodes[slot.index()] = std::string(codes.code(slot));
    }
}

void recoverInterruptedWork(Program& program, const std::function<std::string()>& more) {
    const core::ModuleState& state = program.state();
    // Policy: what the start put right is told in one message.
    std::string told;
    // Puts a line break only between messages: "", "A" and "B" in turn give "A\r\nB". Empty
    // messages leave told untouched, so a start with nothing to put right shows no warning at the
    // end.
    const auto add = [&told](const std::string& message) {
        if (!message.empty()) {
            told += (told.empty() ? "" : "\r\n") + message;
        }
    };
    // The two folders are repaired independently: when the game folder is not set or does not
    // exist, the ZEK folder still gets its turn.
    for (const std::string& folder : {state.EAWDir, state.ZEKDir}) {
        if (folder.empty() || !platform::folderExists(folder)) {
            continue;
        }
        add(platform::recoverFolderSwap(folder));
    }
    // Read before the work is finished and its record removed: the folders it names may hold
    // what its writes left.
    const bool hasZekDir = !state.ZEKDir.empty() && platform::folderExists(state.ZEKDir);
    const std::vector<std::string> inUse =
        hasZekDir ? namesInUseIn(state.ZEKDir) : std::vector<std::string>{};
    // The default argument is an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (more) {
        add(more());
    }
    // The sweep reaches every folder the program writes into: the whole game folder (add-on
    // files go anywhere in it), and of the ZEK folder its own files and the subfolders that
    // ZekFoldersWrittenInto names.
    if (!state.EAWDir.empty() && platform::folderExists(state.EAWDir)) {
        platform::sweepTemporaryFiles(state.EAWDir, hasZekDir ? state.ZEKDir : std::string());
    }
    if (hasZekDir) {
        platform::sweepTemporaryFiles(state.ZEKDir, ZekFoldersWrittenInto(inUse));
    }
    if (!told.empty()) {
        program.warn(told);
    }
}

void createGameFolders(Program& program) {
    const std::string& eawDir = program.state().EAWDir;
    program.EnsureFolder(platform::joinPath(eawDir, "Savedata"));
    program.EnsureFolder(platform::joinPath(eawDir, "Music"));
    if (program.edition().createsHexDumpFolder()) {
        program.EnsureFolder(platform::joinPath(eawDir, "ZEKHexDumps"));
    }
}

void createStateFiles(Program& program) {
    const Edition& edition = program.edition();
    const std::string& eawDir = program.state().EAWDir;
    const std::string& zekDir = program.state().ZEKDir;
    if (edition.hasMusicIni()) {
        ensureFile(program, platform::joinPath(eawDir, "Music.ini"), "");
    }
    if (edition.hasSkinSets()) {
        // While no folder has this name, readSkinSetList takes it for the current set and not for
        // one on offer.
        ensureFile(program, platform::joinPath(zekDir, "Skins.ini"), "Original Skins\r\n");
    }
    if (edition.createsPlaneSetFiles()) {
        ensureFile(program, platform::joinPath(zekDir, "Planeset.txt"), "");
    }
}

void createCollectionFolders(Program& program) {
    const Edition& edition = program.edition();
    const std::string& zekDir = program.state().ZEKDir;
    const std::string autoscripts = platform::joinPath(zekDir, "Autoscripts");
    program.EnsureFolder(autoscripts);
    if (edition.createsPlaneSetFiles()) {
        program.EnsureFolder(platform::joinPath(zekDir, "Planesets"));
    }
    // EnsureFolder's outcome is not used here, so the folder is looked for again. Without this
    // test, and the same one below, a missing Autoscripts would bring further messages for GUPS
    // and for each of the four season scripts, all with the same cause.
    if (edition.gupPackagesInOwnFolder() && platform::folderExists(autoscripts)) {
        program.EnsureFolder(platform::joinPath(autoscripts, "GUPS"));
    }
    if (edition.createsSeasonScripts() && platform::folderExists(autoscripts)) {
        for (std::string_view name : kSeasonScripts) {
            ensureFile(program, platform::joinPath(autoscripts, name), "");
        }
    }
}

// Each package is copied first and deleted second, so a failure between the two leaves it in both
// folders and never in neither. If the second of three packages cannot be copied, the first and
// third are still moved and one message comes back. When either folder is missing nothing is
// tried, and the empty result looks the same as full success.
std::vector<std::string> moveGupPackages(const std::string& zekDir) {
    std::vector<std::string> problems;
    const std::string autoscripts = platform::joinPath(zekDir, "Autoscripts");
    const std::string gups = platform::joinPath(autoscripts, "GUPS");
    if (!platform::folderExists(autoscripts) || !platform::folderExists(gups)) {
        return problems;
    }
    for (const std::string& name : platform::listFiles(autoscripts, "M*.gup;P*.gup")) {
        const std::string source = platform::joinPath(autoscripts, name);
        if (auto status = platform::copyFile(source, platform::joinPath(gups, name)); !status) {
            problems.push_back(status.error().describe());
            // Skips the deletion below, which would otherwise remove a package that has not
            // reached GUPS.
            continue;
        }
        if (auto status = platform::deleteFile(source); !status) {
            problems.push_back(status.error().describe());
        }
    }
    return problems;
}

// A failed write is judged by its effect. The file is read back, and the player hears of the
// failure only if the next start would go by something other than the present ZEKDir.
void writeLastZekDir(Program& program) {
    const std::string path = platform::joinPath(program.state().EAWDir, "LastZEKDir");
    auto status = platform::writeLines(path, {program.state().ZEKDir});
    if (status) {
        return;
    }
    // The next start goes by what the file still says.
    const auto lines = platform::readLines(path);
    // A file that cannot be read and one without lines both count as an empty name, which leads to
    // the message that the selector will ask, unless ZEKDir is itself empty.
    const std::string remembered = lines && !lines->empty() ? lines->front() : std::string();
    // The file already names this folder, so the failed write changes nothing for the next start.
    if (remembered == program.state().ZEKDir) {
        return;
    }
    const std::string next =
        isCollectionFolder(remembered)
            ? "At its next start the selector opens the collection LastZEKDir still names:\r\n" +
                  remembered
            : std::string("The selector will ask for the ZEK folder at its next start.");
    program.report(status.error().withConsequence("\r\n" + next));
}

// The failures are gathered into one warning and not returned, so the caller cannot tell whether
// the byte was reset.
void clearKeyControlByte(Program& program) {
    const auto failures = gamedata::writeKeyControlByte(program.state().EAWDir, 0,
                                                        gamedata::KeyControlFiles::FltCdfOnly);
    if (!failures.empty()) {
        program.warn(gamedata::describeFailures(failures) +
                     "\r\nThe key-control byte of flt.cdf was not reset.");
    }
}

void keepPristineCopies(core::MainWindow& window) {
    keepPristineCopy(window, "eaw.ini", "template of eaw.ini");
    if (window.program().edition().keepsPristineExe()) {
        keepPristineCopy(window, "eaw.exe", "pristine copy of eaw.exe");
    }
}

std::string findBackgroundPicture(const std::string& eawDir) {
    const auto names = platform::listFiles(eawDir, "background");
    // The name is taken as listed, not as searched for: with C:\EAW and a file "Background" the
    // result is C:\EAW\Background. If several were listed, the first would be used.
    return names.empty() ? std::string() : eawDir + "\\" + names.front();
}

}  // namespace zek::app
