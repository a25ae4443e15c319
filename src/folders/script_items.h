#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::folders {

// AutoScripts, GUP packages and complete sets are text files read item by item.
//
// Policy: each line (ended by CR LF, a lone CR or a lone LF) is split at commas into items.
// Blanks (spaces) at the start of an item are dropped; nothing else is trimmed. An item whose
// first character after those blanks is a double quote runs to the next double quote, or to
// the end of the line when there is none, and is taken without the quotes, commas included;
// whatever follows its closing quote up to the next comma is dropped. An empty line gives one
// empty item, and a comma at the end of a line gives an empty item after it. An empty file
// has no items.

/// The items of a script's bytes, in file order.
std::vector<std::string> readScriptItems(std::string_view bytes);

/// The entry an item names: the text after its last "\" or "/", so that an entry can only be
/// the name of a row of the grids (C:\Games\F-Set gives F-Set); an item without one is its own
/// entry.
std::string scriptEntry(std::string_view item);

/// The entries of a script's bytes: every item, in file order, made an entry.
std::vector<std::string> readScriptEntries(std::string_view bytes);

}  // namespace zek::folders
