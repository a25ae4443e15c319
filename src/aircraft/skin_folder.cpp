#include "aircraft/skin_folder.h"

#include <algorithm>
#include <optional>

#include "platform/files/file_ops.h"
#include "platform/files/folder_index.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/files/work_record.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

std::optional<std::string> firstFile(std::string_view folder, std::string_view mask) {
    auto names = platform::listFiles(folder, mask);
    if (names.empty()) {
        return std::nullopt;
    }
    return names.front();
}

std::string codeOf(const std::string& fileName) {
    return platform::Mid(platform::upperAnsi(fileName), 2, 4);
}

bool endsWithAny(const std::string& upper, std::initializer_list<std::string_view> endings) {
    const std::string last = platform::Right(upper, 4);
    for (std::string_view ending : endings) {
        if (last == ending) {
            return true;
        }
    }
    return false;
}

// Every file of the skin folder that moves with the skin, in listing order.
std::vector<std::string> movingFiles(std::string_view folder, SkinKeepList keep) {
    std::vector<std::string> names;
    for (std::string& name : platform::listFiles(folder, "*.*")) {
        if (!isKeptBack(name, keep)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// The model code of a folder holding these files (in listing order).
std::string modelCodeOf(const std::vector<std::string>& files) {
    for (std::string_view mask : {"p*.3dz", "p*.TPC"}) {
        for (const std::string& name : files) {
            if (platform::matchesPattern(name, mask)) {
                return codeOf(name);
            }
        }
    }
    return {};
}

std::string firstLineOf(std::string_view path) {
    auto lines = platform::readLines(path);
    if (!lines || lines->empty()) {
        return {};
    }
    return lines->front();
}

constexpr std::string_view kContents = "contents.txt";

}  // namespace

std::string skinModelCode(std::string_view folder) {
    return modelCodeOf(platform::listFiles(folder, "*.*"));
}

std::string previewModelCode(std::string_view folder, bool* hasShape) {
    auto shape = firstFile(folder, "*.3dz");
    if (hasShape != nullptr) {
        *hasShape = shape.has_value();
    }
    if (shape) {
        return codeOf(*shape);
    }
    if (auto texture = firstFile(folder, "*.tpc")) {
        return codeOf(*texture);
    }
    return {};
}

std::string slotOfModelCode(std::string_view code, const std::array<std::string, 30>& codes) {
    std::string slot;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (platform::upperAnsi(codes[i]) == code) {
            slot = std::to_string(i);
        }
    }
    return slot;
}

bool isKeptBack(std::string_view fileName, SkinKeepList form) {
    const std::string upper = platform::upperAnsi(fileName);
    if (form == SkinKeepList::ThirtySlots) {
        // The letter case of the picture and the description counts here: "SKINPIC" is copied.
        return fileName == "skinpic" || fileName == kContents || endsWithAny(upper, {".ASK"});
    }
    if (upper == "SKINPIC" || upper == "MYPIC") {
        return true;
    }
    if (form == SkinKeepList::Early03) {
        return upper == "CONTENTS.TXT" || endsWithAny(upper, {".JPG", ".ASK", ".PCX"});
    }
    return endsWithAny(upper, {".JPG", ".ASK", ".PCX", ".BMP", ".GIF", ".TXT"});
}

bool isFlightFile(std::string_view fileName) {
    const std::string upper = platform::upperAnsi(fileName);
    return upper == "LOADOUT.DAT" || upper == "PLANES.DAT" || upper == "WEAPONS.DAT" ||
           endsWithAny(upper, {".FLT", ".STR"});
}

int skinSlotNumber(std::string_view folderName) {
    return static_cast<int>(platform::Val(platform::Mid(folderName, 3, 2)));
}

std::string skinShortDescription(std::string_view folder) {
    const std::string path = platform::joinPath(folder, kContents);
    return platform::fileExists(path) ? firstLineOf(path) : std::string();
}

SkinSummary skinSummary(std::string_view folder) {
    const std::vector<std::string> files = platform::listFiles(folder, "*.*");
    SkinSummary summary;
    summary.modelCode = modelCodeOf(files);
    const bool hasContents = std::any_of(files.begin(), files.end(), [](const std::string& name) {
        return platform::equalsNoCase(name, kContents);
    });
    if (hasContents) {
        summary.shortDescription = firstLineOf(platform::joinPath(folder, kContents));
    }
    return summary;
}

std::string skinPicture(std::string_view folder, std::string_view mask) {
    auto picture = firstFile(folder, mask);
    return picture ? platform::joinPath(folder, *picture) : std::string();
}

// The game folder is listed once for the skin, as the folder mover lists it, and every file is
// found in it case-blind from that listing.
platform::Status copySkinIn(std::string_view folder, std::string_view eawDir, SkinKeepList keep) {
    auto game = platform::FolderIndex::open(eawDir);
    if (!game) {
        return game.error();
    }
    std::vector<std::string> copied;
    for (const std::string& name : movingFiles(folder, keep)) {
        if (auto status = game->copyIn(platform::joinPath(folder, name), name); !status) {
            // A skin is in the game folder whole or not at all.
            for (const std::string& done : copied) {
                (void)game->remove(done);
            }
            platform::Error error = status.error();
            if (error.kind == platform::ErrorKind::ReadOnly) {
                error.message = "the file is read-only";  // the skin load's own words
            }
            return error;
        }
        copied.push_back(name);
        platform::workStepBoundary();  // a step of the skin change's record
    }
    return {};
}

platform::Status removeSkinFiles(std::string_view folder, std::string_view eawDir,
                                 SkinKeepList keep, bool includeFlightFiles) {
    auto game = platform::FolderIndex::open(eawDir);
    if (!game) {
        return {};  // no game folder holds none of the skin's files
    }
    platform::Status first;
    for (const std::string& name : movingFiles(folder, keep)) {
        if (!includeFlightFiles && isFlightFile(name)) {
            continue;
        }
        // Only an ordinary file of the name goes; a folder of the name stays.
        if (!game->find(name) || !platform::fileExists(game->pathOf(name))) {
            continue;
        }
        if (auto removed = game->remove(name); !removed) {
            if (first) {
                first = removed.error();
            }
            continue;
        }
        platform::workStepBoundary();  // a step of the skin change's record
    }
    return first;
}

std::string skinsLoadedFileBytes(const std::array<std::string, 30>& lastLoaded) {
    return platform::joinLinesCrLf({lastLoaded.begin(), lastLoaded.end()});
}

}  // namespace zek::aircraft
