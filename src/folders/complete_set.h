#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "folders/script_files.h"
#include "platform/result.h"

namespace zek::folders {

// A complete set is a script that describes a whole set-up: a ".set" file of "Autoscripts",
// read item by item like an AutoScript. Its description is the items before the first item
// whose first five characters are "*****"; every item, the description and the marker
// included, is also an entry. Its picture comes from the first entry that names a folder of
// the letters B, W, Q or C (followed by "-" or a blank) holding a picture.
//
// The first complete sets (23 and 24 October 2005) are plain lists of folder names; the
// description and the picture lie beside the file, under its name without its last four
// characters and the extension ".txt", or ".pic", ".jpg" or ".bmp".

/// What the set list shows: the ".set" files of "Autoscripts", or in the edition of
/// 23 October 2005 its "W" and "Q" packages.
ScriptListView completeSetListView(std::string_view zekDir, CompleteSetsForm form);

/// A set as the page shows and loads it.
struct CompleteSet {
    /// Each description item followed by CR LF.
    std::string description;
    std::vector<std::string> entries;
    /// The full path of the picture to show.
    std::string picture;
};

/// The description and entries of a set file's bytes (the picture left empty).
CompleteSet parseSetFile(std::string_view bytes);

/// The full path of the set's picture: the first file, in the listing's order, matching
/// ".pic;*.jpg;*.bmp;mypic" in the folder ZEK folder + "\" + entry of the first entry that
/// begins "B-", "B ", "W-", "W ", "Q-", "Q ", "C-" or "C " and whose folder holds one. Only an
/// entry that is a plain file name is looked up. Without one, the ZEK folder's "newpic".
std::string setPicture(const std::vector<std::string>& entries, std::string_view zekDir);

/// The ZEK folder's "newpic", the picture shown when a set has none.
std::string noSetPicture(std::string_view zekDir);

/// Reads the set `name` of `folder` as the edition's form has it. A name that is not a plain
/// file name, or a file that cannot be read, gives the player's message; a missing or
/// unreadable description file beside a plain set gives no description.
platform::Result<CompleteSet> readCompleteSet(std::string_view folder, std::string_view name,
                                              std::string_view zekDir, CompleteSetsForm form);

}  // namespace zek::folders
