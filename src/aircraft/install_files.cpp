/*
 * Installs an aircraft in three stages: its own files and the game's are read into memory, a plan
 * is made from them, and the plan is written to the game folder step by step. The bytes read in
 * the first stage serve twice, as input of the plan and as the originals from which a failed
 * installation is undone. Two safeguards work side by side while writing: a list of finished steps
 * for errors met during the run, and kept copies on disk for a crash. The copies must be recorded
 * before the first write and released only after the last one.
 */
#include "aircraft/install_files.h"

#include "platform/files/kept_copies.h"
#include "platform/files/work_record.h"

#include "aircraft/loadout_patches.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::aircraft {

namespace {

using platform::joinPath;

// The file's bytes, nothing when it does not exist, or the error that kept it unread.
platform::Result<std::optional<std::string>> readIfPresent(const std::string& path) {
    // Absence is an ordinary answer here, so it is tested apart from reading; a file that exists
    // but cannot be read remains an error.
    if (!platform::fileExists(path)) {
        return std::optional<std::string>();
    }
    auto bytes = platform::readFile(path);
    if (!bytes) {
        return bytes.error();
    }
    return std::optional<std::string>(std::move(*bytes));
}

platform::Status readNamed(const std::string& folder, const std::optional<std::string>& name,
                           std::optional<NamedFile>& out) {
    // No name means the folder has no such file, which is allowed, and `out` stays as it was. A
    // name that was chosen but cannot be read is an error.
    if (!name) {
        return {};
    }
    auto bytes = platform::readFile(joinPath(folder, *name));
    if (!bytes) {
        return bytes.error();
    }
    out = NamedFile{*name, std::move(*bytes)};
    return {};
}

}  // namespace

platform::Result<InstallInputs> readInstallInputs(const InstallRequest& request,
                                                  const InstallOptions& options) {
    InstallInputs inputs;
    inputs.ownSlot = request.ownSlot;
    inputs.targetSlot = request.targetSlot;
    inputs.targetCode = request.targetCode;
    inputs.fuel = request.fuel;

    // An aircraft file is required, unlike the game files below; with several in the folder the
    // first one listed is used.
    const auto zekFiles = platform::listFiles(request.aircraftFolder, "*.zek");
    if (zekFiles.empty()) {
        return platform::fail("The aircraft folder " + request.aircraftFolder +
                              " holds no aircraft file (*.zek).");
    }
    auto aircraft = platform::readFile(joinPath(request.aircraftFolder, zekFiles.front()));
    if (!aircraft) {
        return aircraft.error();
    }
    inputs.aircraftFile = NamedFile{zekFiles.front(), std::move(*aircraft)};

    // A missing game file leaves its input empty and reading goes on; writeInstallation later
    // tells from that emptiness that the file was not there before.
    const auto gameFile = [&](std::string_view name, std::optional<std::string>& out) {
        auto bytes = readIfPresent(joinPath(request.eawDir, name));
        if (!bytes) {
            return platform::Status(bytes.error());
        }
        out = std::move(*bytes);
        return platform::Status();
    };
    for (auto [name, out] :
         {std::pair{"planes.dat", &inputs.planesDat}, std::pair{"pnames.str", &inputs.pnamesStr},
          std::pair{"loadout.dat", &inputs.loadoutDat}}) {
        if (auto read = gameFile(name, *out); !read) {
            return read.error();
        }
    }
    // inputs.menus is filled in the order of kMenuWriteOrder, so index i belongs to the nation at
    // i in that list.
    for (std::size_t i = 0; i < gamedata::kMenuWriteOrder.size(); ++i) {
        const auto& layout = gamedata::menuLayout(gamedata::kMenuWriteOrder[i]);
        if (auto read = gameFile(layout.fileName, inputs.menus[i]); !read) {
            return read.error();
        }
    }

    // Only the loadout forms with a start table need the loaded set. For them FoldersLoaded.txt
    // must be readable, while a list that names no set, or a set without LoadoutOffsets, just
    // leaves loadoutOffsets empty.
    if (usesStartTable(options.loadoutForm)) {
        auto loaded = platform::readFile(joinPath(request.zekDir, "FoldersLoaded.txt"));
        if (!loaded) {
            return loaded.error();
        }
        auto set = loadedFlightModelSet(*loaded);
        if (!set) {
            return set.error();
        }
        if (*set) {
            auto offsets =
                readIfPresent(joinPath(joinPath(request.zekDir, **set), "LoadoutOffsets"));
            if (!offsets) {
                return offsets.error();
            }
            inputs.loadoutOffsets = std::move(*offsets);
        }
    }

    const PatchFiles patches =
        choosePatchFiles(platform::listFiles(request.aircraftFolder, "*.*"), options.loadoutForm);
    for (auto [name, out] :
         {std::pair{&patches.lox, &inputs.lox}, std::pair{&patches.lo1, &inputs.lo1},
          std::pair{&patches.lo2, &inputs.lo2}}) {
        if (auto read = readNamed(request.aircraftFolder, *name, *out); !read) {
            return read.error();
        }
    }
    // Only the flight file's name is kept, since writeInstallation copies the file from the
    // aircraft folder instead of writing bytes from memory.
    inputs.flightFile = patches.flight;
    return inputs;
}

platform::Status writeInstallation(const InstallRequest& request, const InstallPlan& plan,
                                   const InstallInputs& before) {
    const auto eaw = [&](std::string_view name) { return joinPath(request.eawDir, name); };
    // What each step changed, with the bytes that were there, to put back on a failure.
    struct Undo {
        std::string name;
        // Points into the caller's InstallInputs, which must stay alive and unchanged until
        // writing ends; an empty optional means the file did not exist before.
        const std::optional<std::string>* original;
        std::optional<gamedata::BytePatch> patch;  // none: the file was replaced whole
    };
    // Holds finished steps only. Each one is added right after its write succeeded, so a step that
    // failed is not undone itself.
    std::vector<Undo> done;
    // Puts one step's file back as it was; a file the installation made is taken away again.
    const auto putBack = [&](const Undo& undo) -> platform::Status {
        const std::string path = eaw(undo.name);
        if (!*undo.original) {
            return platform::deleteFile(path);
        }
        const std::string& old = **undo.original;
        // Only the patched range is restored: a patch of 2 bytes at offset 40 writes the old bytes
        // 40 and 41 back and leaves the rest of the file alone.
        if (undo.patch) {
            return platform::patchFile(path, undo.patch->offset,
                                       old.substr(undo.patch->offset, undo.patch->bytes.size()));
        }
        return platform::writeFileAtomically(path, old);
    };
    // A write step that fails must return through here, as this is where the finished steps are
    // undone and the error gets its closing sentence.
    const auto failed = [&](const platform::Error& error) -> platform::Status {
        std::string left;
        // Goes from the newest step to the oldest and carries on past a file that cannot be put
        // back, so one failure does not keep the others from being restored.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            const auto put = putBack(*it);
            if (!put) {
                left += (left.empty() ? "" : ", ") + it->name;
            }
        }
        // Put back whole: the record's copies are not needed. Else the next start puts back
        // from them what could not be put back now.
        if (left.empty()) {
            platform::endKeptCopies(request.zekDir, request.eawDir);
        }
        // The list is empty only when the very first write, the one to planes.dat, failed.
        if (done.empty()) {
            return error.withConsequence("\r\nNo game file was changed.");
        }
        return error.withConsequence(
            left.empty() ? "\r\nThe game files written before were put back."
                         : "\r\nThese game files could not be put back: " + left + ".");
    };

    // Policy: the files about to change are kept and recorded before the first write, so
    // that the next start can put them back after a crash (kept_copies.h).
    std::vector<std::string> changing = {"planes.dat"};
    // These conditions mirror the write steps further down. A new step that writes another file
    // must add its name here too, or a crash would leave that file without a kept copy.
    if (plan.pnamesPatch || plan.pnames) {
        changing.emplace_back("pnames.str");
    }
    for (const auto& menu : plan.menus) {
        changing.push_back(menu.name);
    }
    if (!plan.loadoutPatches.empty()) {
        changing.emplace_back("loadout.dat");
    }
    // The name in the game folder is recorded, not the source's name in the aircraft folder.
    if (plan.flight) {
        changing.push_back(plan.flight->target);
    }
    // Without a zekDir no copies are kept, and only the list of finished steps covers a failure.
    if (!request.zekDir.empty()) {
        // A failure here returns directly and not through failed(), because no step has been
        // written that would need undoing.
        if (auto recorded = platform::beginKeptCopies(request.zekDir, request.eawDir,
                                                      "the installation of " + plan.name, changing);
            !recorded) {
            return recorded.error().withConsequence("\r\nNo game file was changed.");
        }
    }

    if (auto written =
            platform::patchFile(eaw("planes.dat"), plan.planesPatch.offset, plan.planesPatch.bytes);
        !written) {
        return failed(written.error());
    }
    // The patch is stored with the step so that putBack knows which range to restore.
    done.push_back({"planes.dat", &before.planesDat, plan.planesPatch});
    platform::workStepBoundary();
    if (plan.pnamesPatch) {
        if (auto written = platform::patchFile(eaw("pnames.str"), plan.pnamesPatch->offset,
                                               plan.pnamesPatch->bytes);
            !written) {
            return failed(written.error());
        }
        done.push_back({"pnames.str", &before.pnamesStr, plan.pnamesPatch});
        platform::workStepBoundary();
    }
    // Gathers the files that are written whole, pnames.str before the menus, so that they share
    // one loop with the same check, write and undo entry.
    std::vector<std::pair<FileReplacement, const std::optional<std::string>*>> replacements;
    if (plan.pnames) {
        replacements.emplace_back(*plan.pnames, &before.pnamesStr);
    }
    for (const auto& menu : plan.menus) {
        // The plan knows a menu by its file name and the inputs know it by nation; the layout's
        // file name joins the two to find the original bytes.
        for (const auto nation : gamedata::kMenuWriteOrder) {
            if (gamedata::menuLayout(nation).fileName == menu.name) {
                replacements.emplace_back(menu, &before.menu(nation));
            }
        }
    }
    for (const auto& [file, original] : replacements) {
        // A file is written as it was found: one that vanished since it was read is not made
        // anew, and one that was missing (a menu the plan makes whole) is made only while it
        // still is.
        if (platform::fileExists(eaw(file.name)) != original->has_value()) {
            return failed(platform::fail(
                *original ? "The game folder no longer holds " + file.name + "."
                          : file.name + " appeared in the game folder during the installation."));
        }
        if (auto written = platform::writeFileAtomically(eaw(file.name), file.bytes); !written) {
            return failed(written.error());
        }
        // No patch is stored, so undoing this step rewrites the whole file, or deletes it when
        // there was none before.
        done.push_back({file.name, original, std::nullopt});
        platform::workStepBoundary();
    }
    // Each patch becomes a step of its own, so if the third one fails, the first two are undone
    // singly.
    for (const auto& patch : plan.loadoutPatches) {
        if (auto written = platform::patchFile(eaw("loadout.dat"), patch.offset, patch.bytes);
            !written) {
            return failed(written.error());
        }
        done.push_back({"loadout.dat", &before.loadoutDat, patch});
        platform::workStepBoundary();
    }
    // As the last write it gets no entry in the list: no step after it can lead to failed().
    if (plan.flight) {
        if (auto copied = platform::copyFile(joinPath(request.aircraftFolder, plan.flight->source),
                                             eaw(plan.flight->target));
            !copied) {
            return failed(copied.error());
        }
        platform::workStepBoundary();
    }
    // Reached only when each step has succeeded; ending the record sooner would leave a crash in a
    // later step without copies to restore from.
    platform::endKeptCopies(request.zekDir, request.eawDir);
    return {};
}

platform::Result<InstallPlan> installAircraft(const InstallRequest& request,
                                              const InstallOptions& options) {
    // Reading and planning both come before writeInstallation, so an error from either returns
    // before its first write.
    auto inputs = readInstallInputs(request, options);
    if (!inputs) {
        return inputs.error();
    }
    auto plan = planInstallation(*inputs, options);
    if (!plan) {
        return plan.error();
    }
    // The inputs are handed on once more because they hold the original bytes for undoing.
    if (auto written = writeInstallation(request, *plan, *inputs); !written) {
        return written.error();
    }
    return plan;
}

}  // namespace zek::aircraft
