#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"

namespace zek::early {

class SelectionScreen;

/// How an AutoScript's item finds its controls: the first edition compares the whole item with
/// the captions, the second its last path part (so that a script of full paths replays in
/// another ZEK folder) and installs the alternative aircraft its P items name.
enum class ReplayForm { WholeItems01, LastPathParts02 };

/// The replay form of an edition's AutoScripts tab.
ReplayForm replayFormOf(const Edition& edition);

/// What an item of an AutoScript asks for: its key, the first character of the name that is
/// compared with the captions, and that name.
struct ReplayItem {
    char key = 0;
    std::string name;
};

/// The item's key and compared name; none for an item that names nothing: an empty name, or
/// one that is no plain folder name ("..", a name with a separator in the first edition), which
/// no caption can equal and which could only point outside the ZEK folder.
std::optional<ReplayItem> replayItemOf(std::string_view item, ReplayForm form);

/// Applies the items of an AutoScript to the screen in file order, as the player's clicks
/// would: every option of the item's page (or slot) whose caption equals its name is
/// deselected and selected again, so that its handler runs also when it was selected; a
/// Graphics box is unticked and ticked again. In the second edition an F item first selects the
/// FM/DMs page's "Default EAW" again, and a P item installs every Planes cell whose path it
/// is. The handlers do the loading; the replay loads nothing itself.
void replayAutoScriptItems(SelectionScreen& screen, const std::vector<std::string>& items,
                           ReplayForm form);

}  // namespace zek::early
