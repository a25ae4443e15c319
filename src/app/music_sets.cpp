/*
 * Shows the music sets of the game folder and switches to the one the player picks. ListMusicSets
 * fills either the option buttons or the window's music list, the latter from Music.ini or from
 * the folders' music.txt files as the edition asks. The constructor ties a choice in that list to
 * the matching switch method, which has a plan made and gives it to carryOut. Once the plan's
 * steps have run, carryOut calls ListMusicSets again, so the list follows the folders on disk. In
 * the music.txt form, hidden.List5 holds the folder path for the list entry of the same index.
 */
#include "app/music_sets.h"

#include "core/music_set_rules.h"

#include <optional>
#include <string>
#include <vector>

#include "core/music_folder_names.h"
#include "core/music_set_list.h"
#include "core/program.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_swap.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::app {

using core::kMaxMusicSets;
using core::kMusicSwitch;
using core::listMusicIni;
using core::MusicIniListing;
using core::MusicSwitchPlan;
using core::planMusicIniSwitch;
using core::planMusicTempSwap;

namespace {

constexpr const char* kCrLf = "\r\n";

// The first line of the folder's music.txt, the set's display name; the folder's own name
// when the file is empty; nothing when it has no music.txt.
std::optional<std::string> displayName(const std::string& folder) {
    const std::string musicTxt = platform::joinPath(folder, "music.txt");
    if (!platform::fileExists(musicTxt)) {
        return std::nullopt;
    }
    auto lines = platform::readLines(musicTxt);
    // An unreadable file or a blank first line also falls back to the folder's name, so only a
    // missing music.txt keeps a set out of the list.
    if (!lines || lines->empty() || lines->front().empty()) {
        return platform::fileNamePart(folder);
    }
    return lines->front();
}

void listMusicIniSets(MusicSets& form, core::MusicSetList& list, bool& reported) {
    core::Program& program = form.program();
    const std::string& eawDir = program.state().EAWDir;
    const std::string musicIni = platform::joinPath(eawDir, "Music.ini");
    // Cleared before the file is looked for, so a game folder without Music.ini does not go on
    // showing the entries of an earlier listing.
    list.clear();
    if (!platform::fileExists(musicIni)) {
        return;
    }
    auto lines = platform::readLines(musicIni);
    if (!lines) {
        program.warn("The music sets cannot be listed:" + std::string(kCrLf) +
                     lines.error().describe());
        return;
    }
    const MusicIniListing listing = listMusicIni(*lines, [&](const std::string& name) {
        return program.CheckFolderExists(platform::joinPath(eawDir, name));
    });
    for (const std::string& name : listing.inactive) {
        list.add(name);
    }
    // The active set is shown as the current one and is not added from here as an entry to choose.
    if (listing.active) {
        list.showCurrent(*listing.active);
    }
    // The flag belongs to the MusicSets object and outlives this call. The listing runs again
    // after a switch, and without the flag the same warning would come back each time. A listing
    // without problems leaves it unset, so a problem that turns up later is still told once.
    if (reported || (listing.refused.empty() && !listing.truncated)) {
        return;
    }
    reported = true;
    std::vector<std::string> problems;
    for (const std::string& name : listing.refused) {
        problems.push_back("Music.ini names the music set \"" + name +
                           "\", which is not the name of a folder in the game folder. It is "
                           "left out.");
    }
    if (listing.truncated) {
        problems.push_back("Music.ini lists more than " + std::to_string(kMaxMusicSets) +
                           " music sets; only the first " + std::to_string(kMaxMusicSets) +
                           " lines are read.");
    }
    std::string text;
    for (const std::string& problem : problems) {
        text += (text.empty() ? "" : kCrLf) + problem;
    }
    program.warn(text);
}

void listMusicFolderSets(MusicSets& form, core::MusicSetList& list) {
    const std::string& eawDir = form.program().state().EAWDir;
    list.clear();
    // Emptied together with the visible list, because the two are matched by index.
    form.hidden.List5.clear();
    for (const std::string& name : platform::listFolders(eawDir)) {
        if (!core::isMusicSetFolderName(name)) {
            continue;
        }
        const std::string folder = platform::joinPath(eawDir, name);
        // A folder without music.txt is left out of both lists, which keeps their indexes equal.
        // If the second of three set folders has none, the third becomes entry 1 in both.
        if (auto shown = displayName(folder)) {
            list.add(*shown);
            form.hidden.List5.addItem(folder);
        }
    }
    const std::string music = platform::joinPath(eawDir, "Music");
    if (platform::folderExists(music)) {
        if (auto shown = displayName(music)) {
            list.showCurrent(*shown);
        }
    }
}

// Carries out a switch; a refused or failed switch leaves every folder with its name and the
// player is told why. The lists are rebuilt from the folders afterwards either way.
void carryOut(MusicSets& form, const MusicSwitchPlan& plan) {
    // A refusal or a plan without steps returns before any folder is touched, and the lists stay
    // as they are.
    if (!plan.refusal.empty()) {
        form.program().warn(plan.refusal);
        return;
    }
    if (plan.steps.empty()) {
        return;
    }
    const platform::Status switched =
        platform::swapFolders(form.program().state().EAWDir, kMusicSwitch, plan.steps);
    // A failure does not return here: the listing below still runs, so the player sees the sets as
    // the folders now stand.
    if (!switched) {
        form.program().warn("The music set could not be switched." + std::string(kCrLf) +
                            switched.error().describe());
    }
    form.ListMusicSets();
}

bool folderExists(const std::string& path) {
    return platform::folderExists(path);
}

// The option-button form: each MUSIC# folder of the game, in listing order, gets the next
// of the seven buttons, captioned with its name; the buttons left over stay hidden.
void listMusicSetButtons(GeneralSettingsPage::MusicSetButtons& panel, const std::string& eawDir) {
    auto& buttons = panel.Option12;
    // All buttons are hidden first, so one that showed a set in an earlier listing does not linger
    // when there are fewer sets now.
    buttons.forEach([](int, platform::OptionButton& button) { button.setVisible(false); });
    int next = 0;
    for (const std::string& name : platform::listFolders(eawDir)) {
        // The index moves on only for a music set, so other folders in between leave no gap in the
        // buttons. When the buttons run out, the remaining sets are not shown.
        if (!buttons.has(next)) {
            break;
        }
        if (core::isMusicSetFolderName(name)) {
            buttons[next].setCaption(name);
            buttons[next].setVisible(true);
            ++next;
        }
    }
}

}  // namespace

MusicSets::MusicSets(core::MainWindow& window, GeneralSettingsPage& general, InvisiblesPage& hidden)
    : core::Behaviour(window), general(general), hidden(hidden) {
    auto* list = window.port<core::MusicSetList>();
    // The list is looked up once here, so the window must already provide it when this object is
    // made. Without a list the form counts as None and no handler is set.
    switch (list == nullptr ? MusicSetForm::None : program().edition().musicSetForm()) {
        case MusicSetForm::MusicIni:
            list->onChoose([this] { SwitchMusicFolder(); });
            break;
        case MusicSetForm::MusicTxtList:
            list->onChoose([this] { SwitchMusicSet(); });
            break;
        case MusicSetForm::None:
        case MusicSetForm::OptionButtons:
            break;
    }
}

void MusicSets::ListMusicSets() {
    // Where the page has the option buttons they are filled and the list is not touched, whatever
    // form the edition names.
    if (general.musicSets) {
        listMusicSetButtons(*general.musicSets, program().state().EAWDir);
        return;
    }
    auto* list = window_.port<core::MusicSetList>();
    if (list == nullptr) {
        return;  // no music list in this window
    }
    switch (program().edition().musicSetForm()) {
        case MusicSetForm::MusicIni:
            listMusicIniSets(*this, *list, musicIniReported_);
            break;
        case MusicSetForm::MusicTxtList:
            listMusicFolderSets(*this, *list);
            break;
        case MusicSetForm::None:
        case MusicSetForm::OptionButtons:
            break;
    }
}

void MusicSets::SwitchMusicFolder() {
    auto* list = window_.port<core::MusicSetList>();
    if (list == nullptr) {
        return;  // no music list in this window
    }
    const int index = list->chosen();
    if (index < 0) {
        return;
    }
    // In this form the entries are the names from Music.ini themselves, so the entry's text can go
    // straight into the plan.
    carryOut(*this, planMusicIniSwitch(program().state().EAWDir, list->entry(index),
                                       list->current(), folderExists));
}

void MusicSets::SwitchMusicSet() {
    auto* list = window_.port<core::MusicSetList>();
    if (list == nullptr) {
        return;  // no music list in this window
    }
    const int index = list->chosen();
    // The index comes from the visible list but is used on List5, so it is checked against List5's
    // own length too.
    if (index < 0 || index >= hidden.List5.listCount()) {
        return;
    }
    // The visible entry is a display name and may differ from the folder's: a set shown as "Jazz"
    // can lie in MUSIC2. The plan therefore takes the path from List5.
    carryOut(*this,
             planMusicTempSwap(program().state().EAWDir, hidden.List5.list(index), folderExists));
}

}  // namespace zek::app
