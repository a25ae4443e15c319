#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "edition/edition.h"

namespace zek::folders {

// The code letter of an add-on folder is the first character of its name, compared exactly
// ("m" and "M" are different letters). It decides what a click on the folder's row does.

/// The code-letter rules of one edition; each field is fed by the `Edition` predicate named.
struct CodeLetterOptions {
    MultiSelectLetters multiSelect = MultiSelectLetters::GXYZNK;  ///< multiSelectLetters()
    /// The letter with the exclusive rule ('C' for exclusiveLetterC(), 'Q' for
    /// exclusiveLetterQ()), none where neither holds.
    std::optional<char> exclusiveLetter = 'C';
    bool lowerMToSavedata = true;     ///< routesLowerMToSavedata()
    bool eUnloadRestoresExe = true;   ///< eUnloadRestoresExe()
    bool unloadRebuildsIni = false;   ///< unloadRebuildsIni()
    bool qSaveFolderRenames = false;  ///< saveFolderRenameRule()
    bool qCampaignFolders = false;    ///< campaignFolderRule()
    /// A campaign folder brings alternative aircraft of its own (campaignFolderRule() and
    /// hasPfold(): the one edition whose folder-grid click calls `Pfold`).
    bool qCampaignAircraft = false;
    bool mSaveCompanions = false;  ///< mFolderSaveCompanions()

    static CodeLetterOptions of(const Edition& edition);
};

/// One row of the folder grid, as the rules see it.
struct FolderRow {
    std::string name;
    bool loaded = false;
};

/// What a click on a row does, in the order the caller carries it out:
/// unload `replaced` first (when set), then load or unload the clicked row, then write the
/// loaded state (always) and rebuild eaw.ini (when `rebuildIni`).
struct ToggleDecision {
    enum class Action { Load, Unload };
    Action action = Action::Load;
    /// The loaded row of the same letter unloaded before the load (an index into the rows).
    std::optional<std::size_t> replaced;
    /// The clicked folder's files go into Savedata, and are looked for there when it or the
    /// replaced folder (same letter) is unloaded.
    bool toSavedata = false;
    /// eaw.ini is rebuilt after the action (only while the window is ready).
    bool rebuildIni = false;
    /// After an unload the pristine eaw.exe is copied back (an E folder).
    bool restorePristineExe = false;
    /// A flight-model folder (F): its frame is hidden before a replaced one goes, its aircraft
    /// grid is built after a load and emptied after an unload.
    bool flightModels = false;
    /// A campaign folder whose save folders are swapped by renaming (Q, where the edition
    /// does so); the caller renames around the move.
    bool swapsSaveFolders = false;
    /// A Q row of the editions that give Q folders a rule of their own: nothing else applies.
    bool campaignFolder = false;
    /// A campaign folder with aircraft of its own: after a load the aircraft grid is built
    /// from its "P-" subfolders (or left with one column and its frame hidden when it has
    /// none), after an unload it is emptied and its frame hidden; eaw.ini is rebuilt either way.
    bool campaignAircraft = false;
    /// An M folder whose game saves live in a companion "C" folder of the ZEK folder.
    bool saveCompanion = false;
};

/// The code letter of a row: its name's first character, or none for an empty name.
std::optional<char> codeLetter(const std::string& name);

/// True when folders of the letter can be loaded several at once.
bool isMultiSelect(char letter, const CodeLetterOptions& options);

/// Decides a click on `rows[clicked]`.
///
/// Policy: a loaded row is unloaded. An unloaded row is loaded, and unless its letter is a
/// multi-select one, the loaded row of its letter is unloaded first: the topmost for the
/// exclusive letter, the lowest for every other letter. Files of a lower-case m folder go into
/// Savedata. eaw.ini is rebuilt after every load except of the exclusive letter, and after an
/// unload only of the exclusive letter or of F (after every unload where the edition says so).
ToggleDecision decideToggle(const std::vector<FolderRow>& rows, std::size_t clicked,
                            const CodeLetterOptions& options);

}  // namespace zek::folders
