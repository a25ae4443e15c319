#pragma once

#include <string_view>

#include "edition/edition.h"

namespace zek::aircraft {

/// True when a file of a skin folder stays in the ZEK folder: it is never copied into the game
/// folder and never deleted from it. The newest list keeps back "SKINPIC", "MYPIC" and every
/// name ending ".JPG", ".ASK", ".PCX", ".BMP", ".GIF" or ".TXT"; the list of ZEKSelect03 keeps
/// back "SKINPIC", "MYPIC", "CONTENTS.TXT" and names ending ".JPG", ".ASK" or ".PCX". Names
/// compare in any letter case. With no list nothing is kept back.
bool skinFileKeptBack(std::string_view name, SkinKeepList list);

}  // namespace zek::aircraft
