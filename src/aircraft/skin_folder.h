#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "platform/result.h"

namespace zek::aircraft {

// A skin is a folder of `Skinfolder` in the ZEK folder: its files are copied into the game
// folder to load it and files of the same names deleted there to unload it. Pictures and
// descriptions stay in the collection (the keep list); flight files are copied with the skin
// but deleted only when the player asks for it ("Include flt files").

/// The model code of a skin folder: characters 2 to 5 of the upper-cased name of its first
/// "p*.3dz" file, else of its first "p*.TPC" file, else "". Skins of one code paint the
/// same aircraft model, so only one of them can be loaded.
std::string skinModelCode(std::string_view folder);

/// The code the preview shows: as skinModelCode, but from any first ".3dz" file, else any
/// first ".tpc" file. `hasShape` tells whether the folder holds a ".3dz" file.
std::string previewModelCode(std::string_view folder, bool* hasShape = nullptr);

/// The aircraft slot whose code (upper-cased) is `code`, as decimal text, or "" for none.
std::string slotOfModelCode(std::string_view code, const std::array<std::string, 30>& codes);

/// True for a file of a skin folder that is never copied into the game folder nor deleted
/// from it: the pictures and the descriptions.
bool isKeptBack(std::string_view fileName, SkinKeepList form);

/// True for a flight file (LOADOUT.DAT, PLANES.DAT, WEAPONS.DAT, *.FLT, *.STR): copied on
/// load, deleted on unload only while "Include flt files" is ticked.
bool isFlightFile(std::string_view fileName);

/// The aircraft slot a skin folder's name carries: characters 3 and 4 read as a number
/// ("A-05 Spitfire" gives 5); 0 when they are no number.
int skinSlotNumber(std::string_view folderName);

/// The first line of the folder's contents.txt, "" without one.
std::string skinShortDescription(std::string_view folder);

/// What the skin grid shows of a skin folder beside its name.
struct SkinSummary {
    std::string modelCode;         ///< as skinModelCode
    std::string shortDescription;  ///< as skinShortDescription
};

/// Both from one listing of the folder (the one kept for the event, when there is one):
/// contents.txt is read only when the listing holds it. The grid fills a row per skin with
/// this at every start.
SkinSummary skinSummary(std::string_view folder);

/// The picture a skin shows: the first file matching `mask`, as a full path, or "".
std::string skinPicture(std::string_view folder, std::string_view mask);

/// Copies every file of the skin folder that is not kept back into the game folder,
/// replacing files of the same names. When one cannot be copied, the files this load copied
/// before it are deleted again and the error says which file failed.
platform::Status copySkinIn(std::string_view folder, std::string_view eawDir, SkinKeepList keep);

/// Deletes from the game folder every file the skin folder also holds, except the kept-back
/// files and, unless `includeFlightFiles`, the flight files. Files missing from the game
/// folder are passed over. Every file that can be deleted is; the error names the first one
/// that could not be.
platform::Status removeSkinFiles(std::string_view folder, std::string_view eawDir,
                                 SkinKeepList keep, bool includeFlightFiles);

/// The lines of SkinsLoaded.txt: for slots 0 to 29 the folder loaded last for that slot.
std::string skinsLoadedFileBytes(const std::array<std::string, 30>& lastLoaded);

}  // namespace zek::aircraft
