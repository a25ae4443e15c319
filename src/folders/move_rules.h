#pragma once

#include <string>
#include <string_view>

#include "edition/edition.h"

namespace zek::folders {

/// What the file mover does in one edition. Each field is fed by the `Edition` predicate named
/// beside it; the defaults are the newest edition's.
struct MoveOptions {
    MoveInSkipList skipList = MoveInSkipList::Newest;  ///< moveInSkipList()
    bool skipsBatTab = true;                           ///< skipsBatTab()
    bool skipsLoadoutOffsets = true;                   ///< routesSveToSavedata()
    bool routesMsnToSavedata = true;                   ///< routesMsnToSavedata()
    bool routesSveToSavedata = true;                   ///< routesSveToSavedata()
    bool routesBgmToMusic = true;                      ///< routesBgmToMusic()
    bool appliesLdr = true;                            ///< moveInAppliesLdr()
    bool undoesLdr = true;                             ///< moveOutUndoesLdr()
    bool returnsCareerSavesToQ = true;                 ///< routesSveToSavedata()

    /// The options of the given edition.
    static MoveOptions of(const Edition& edition);
};

/// Where the file mover puts a file of an add-on folder.
enum class Destination {
    GameFolder,  ///< the EAW folder itself
    Savedata,    ///< EAW folder\Savedata
    Music,       ///< EAW folder\Music
};

/// True for a name that loading never copies (compared upper-cased): in every edition names
/// beginning "ECA"; then "MYPIC", "CONTENTS.TXT" and pictures (".JPG", ".PCX", ".BMP", ".GIF");
/// in the newest list also patch files (".LDR"), ".BAT" and ".TAB" files and "LOADOUTOFFSETS",
/// as far as the options say. Unloading never deletes these names either.
bool neverCopied(std::string_view name, const MoveOptions& options);

/// True for a patch file of the game program: a name ending ".LDR" in any letter case.
bool isLdrName(std::string_view name);

/// Where a copied file goes, by its name's last four characters upper-cased: ".MSN" and ".SVE"
/// into Savedata, everything into Savedata while `toSavedata` is set (a lower-case m folder),
/// and ".BGM" into Music, which wins over Savedata; else the game folder itself. Unloading
/// looks for the file in the same place.
Destination destinationOf(std::string_view name, const MoveOptions& options, bool toSavedata);

/// The full path of a destination folder inside the game folder.
std::string destinationFolder(std::string_view eawDir, Destination destination);

/// True for a campaign folder that takes back the game's career saves when it is unloaded: its
/// name begins "Q " or "Q-" (capital Q).
bool keepsCareerSaves(std::string_view folderName);

}  // namespace zek::folders
