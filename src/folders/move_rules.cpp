/*
 * Decides from a file's name and the edition's options whether it is left out of the copying and
 * which folder it goes to. MoveOptions::of turns the edition's predicates into plain flags, and
 * neverCopied and destinationOf work from those flags. Both upper-case the name first, so "a.jpg"
 * and "A.JPG" are treated alike, while keepsCareerSaves compares the exact case. Nothing here
 * touches the disk.
 */
#include "folders/move_rules.h"

#include <array>

#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

// The size test comes first because the subtraction would wrap for a text shorter than the tail.
// The comparison is exact, so callers pass an upper-cased name.
bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

constexpr std::array<std::string_view, 4> kPictureEndings = {".JPG", ".PCX", ".BMP", ".GIF"};

}  // namespace

MoveOptions MoveOptions::of(const Edition& edition) {
    MoveOptions options;
    options.skipList = edition.moveInSkipList();
    options.skipsBatTab = edition.skipsBatTab();
    // routesSveToSavedata feeds three options, this one, the .SVE routing and
    // returnsCareerSavesToQ, so changing it for an edition changes all three.
    options.skipsLoadoutOffsets = edition.routesSveToSavedata();
    options.routesMsnToSavedata = edition.routesMsnToSavedata();
    options.routesSveToSavedata = edition.routesSveToSavedata();
    options.routesBgmToMusic = edition.routesBgmToMusic();
    options.appliesLdr = edition.moveInAppliesLdr();
    options.undoesLdr = edition.moveOutUndoesLdr();
    options.returnsCareerSavesToQ = edition.routesSveToSavedata();
    return options;
}

bool isLdrName(std::string_view name) {
    return endsWith(platform::upperAnsi(name), ".LDR");
}

// Policy: the add-on's own description, pictures and helper files stay in the ZEK folder. The
// first edition skips only the "ECA" files; the list grew with the editions after it.
bool neverCopied(std::string_view name, const MoveOptions& options) {
    const std::string upper = platform::upperAnsi(name);
    if (upper.starts_with("ECA")) {
        return true;
    }
    // The lists build on one another: EcaOnly ends here, Early ends after the pictures, and any
    // other value goes on to the helper files.
    if (options.skipList == MoveInSkipList::EcaOnly) {
        return false;
    }
    // These two must match the whole name; "MYPIC.JPG" is caught by its ending further down.
    if (upper == "MYPIC" || upper == "CONTENTS.TXT") {
        return true;
    }
    for (std::string_view ending : kPictureEndings) {
        if (endsWith(upper, ending)) {
            return true;
        }
    }
    if (options.skipList == MoveInSkipList::Early) {
        return false;
    }
    return endsWith(upper, ".LDR") ||
           (options.skipsBatTab && (endsWith(upper, ".BAT") || endsWith(upper, ".TAB"))) ||
           (options.skipsLoadoutOffsets && upper == "LOADOUTOFFSETS");
}

Destination destinationOf(std::string_view name, const MoveOptions& options, bool toSavedata) {
    const std::string upper = platform::upperAnsi(name);
    Destination destination = Destination::GameFolder;
    if ((options.routesMsnToSavedata && endsWith(upper, ".MSN")) ||
        (options.routesSveToSavedata && endsWith(upper, ".SVE")) || toSavedata) {
        destination = Destination::Savedata;
    }
    // Tested last so that music wins over toSavedata: "theme.bgm" with toSavedata set goes to
    // Music where the edition routes it, and to Savedata where it does not.
    if (options.routesBgmToMusic && endsWith(upper, ".BGM")) {
        destination = Destination::Music;
    }
    return destination;
}

std::string destinationFolder(std::string_view eawDir, Destination destination) {
    switch (destination) {
        case Destination::Savedata:
            return platform::joinPath(eawDir, "Savedata");
        case Destination::Music:
            return platform::joinPath(eawDir, "Music");
        case Destination::GameFolder:
            break;
    }
    return std::string(eawDir);
}

// The character after the "Q" decides: "Q-Saves" matches, "Quick" and "q-saves" do not. A bare
// folder name is expected, since a path in front of it would hide the prefix.
bool keepsCareerSaves(std::string_view folderName) {
    return folderName.starts_with("Q ") || folderName.starts_with("Q-");
}

}  // namespace zek::folders
