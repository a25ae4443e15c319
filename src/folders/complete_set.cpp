/*
 * Reads a complete set into a description, a list of entries and a picture path. The edition's
 * form chooses between two routes: plain sets take description and picture from files beside them,
 * while other sets carry the description in their own items and find the picture through their
 * entries. Both routes fall back to the same default picture path, which is returned without a
 * check that the file exists.
 */
#include "folders/complete_set.h"

#include <array>

#include "folders/script_items.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kPicturePattern = ".pic;*.jpg;*.bmp;mypic";
constexpr std::array<std::string_view, 8> kPictureLetters = {"B-", "B ", "W-", "W ",
                                                             "Q-", "Q ", "C-", "C "};

// The comparison is exact, so an entry beginning "b-" is passed over.
bool mayHoldPicture(std::string_view entry) {
    for (std::string_view prefix : kPictureLetters) {
        if (entry.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// A plain set's picture: the file beside it of the first extension that exists.
std::string besidePicture(std::string_view folder, std::string_view name, std::string_view zekDir) {
    // Drops the last four characters, so "alpha.set" gives "alpha". The cast keeps the subtraction
    // signed: a shorter name yields a negative count, not a huge one.
    const std::string stem = platform::Left(name, static_cast<long long>(name.size()) - 4);
    // The order is the precedence: with both a ".pic" and a ".jpg" present, the ".pic" is shown.
    for (std::string_view extension : {".pic", ".jpg", ".bmp"}) {
        const std::string path = platform::joinPath(folder, stem + std::string(extension));
        if (platform::fileExists(path)) {
            return path;
        }
    }
    return noSetPicture(zekDir);
}

std::string besideDescription(std::string_view folder, std::string_view name) {
    const std::string stem = platform::Left(name, static_cast<long long>(name.size()) - 4);
    auto lines = platform::readLines(platform::joinPath(folder, stem + ".txt"));
    return lines ? platform::joinLinesCrLf(*lines) : std::string();
}

}  // namespace

ScriptListView completeSetListView(std::string_view zekDir, CompleteSetsForm form) {
    const std::string folder = autoscriptsFolder(zekDir);
    if (form == CompleteSetsForm::GupList23) {
        return {folder, "W*.gup;Q*.gup"};
    }
    return {folder, "*.set"};
}

CompleteSet parseSetFile(std::string_view bytes) {
    CompleteSet set;
    bool markerSeen = false;
    for (const std::string& item : readScriptItems(bytes)) {
        // Tested before the description grows, so the marker itself stays out of it. The items
        // "Malta", "*****", "B-Malta" give the description "Malta" plus CR LF, and three entries.
        // In a file without a marker, every item goes into the description.
        if (item.starts_with("*****")) {
            markerSeen = true;
        }
        if (!markerSeen) {
            set.description += item;
            set.description += kCrLf;
        }
        set.entries.push_back(scriptEntry(item));
    }
    return set;
}

std::string noSetPicture(std::string_view zekDir) {
    return platform::joinPath(zekDir, "newpic");
}

std::string setPicture(const std::vector<std::string>& entries, std::string_view zekDir) {
    for (const std::string& entry : entries) {
        // Entries come from the file's text and are joined to a path below, so one that is not a
        // plain name must be dropped before the lookup.
        if (!mayHoldPicture(entry) || !platform::isPlainName(entry)) {
            continue;
        }
        const std::string folder = platform::joinPath(zekDir, entry);
        const std::vector<std::string> pictures = platform::listFiles(folder, kPicturePattern);
        // A folder without a matching file does not end the search; the next suitable entry gets
        // its turn.
        if (!pictures.empty()) {
            return platform::joinPath(folder, pictures.front());
        }
    }
    return noSetPicture(zekDir);
}

platform::Result<CompleteSet> readCompleteSet(std::string_view folder, std::string_view name,
                                              std::string_view zekDir, CompleteSetsForm form) {
    if (!platform::isPlainName(name)) {
        return platform::fail("\"" + std::string(name) + "\" is not the name of a set.");
    }
    auto bytes = platform::readFile(platform::joinPath(folder, name), platform::kTextFileLimit);
    if (!bytes) {
        return bytes.error();
    }
    // These forms have no marker to look for, so the items are read straight into entries.
    if (form == CompleteSetsForm::GupList23 || form == CompleteSetsForm::SetFilesPlain) {
        CompleteSet set;
        set.entries = readScriptEntries(*bytes);
        set.description = besideDescription(folder, name);
        set.picture = besidePicture(folder, name, zekDir);
        return set;
    }
    CompleteSet set = parseSetFile(*bytes);
    // Must follow the parse, which leaves the picture empty and supplies the entries searched
    // here.
    set.picture = setPicture(set.entries, zekDir);
    return set;
}

}  // namespace zek::folders
