/*
 * Works out which music set is playing and which folder renames would switch to another, without
 * touching the disk itself. listMusicIni sorts the listed names by whether their folder exists,
 * and its active name is the kind of value planMusicIniSwitch needs. Both planners ask about
 * folders through the caller's function and return either ordered steps or the first refusal that
 * applies. The steps hold bare folder names and must be carried out in the order given.
 */
#include "core/music_set_rules.h"

#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::core {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + shownName(text) + "\"";
}

}  // namespace

std::string shownName(std::string_view name) {
    constexpr std::size_t kShown = 80;
    if (name.size() <= kShown) {
        return std::string(name);
    }
    return std::string(name.substr(0, kShown)) + "...";
}

MusicIniListing listMusicIni(const std::vector<std::string>& lines,
                             const std::function<bool(const std::string& name)>& folderExists) {
    MusicIniListing listing;
    listing.truncated = lines.size() > kMaxMusicSets;
    for (std::size_t k = 0; k < lines.size() && k < kMaxMusicSets; ++k) {
        const std::string& name = lines[k];
        // Empty and refused lines are kept here too, so an index into names is also the line's
        // index in the file.
        listing.names.push_back(name);
        if (name.empty()) {
            continue;
        }
        if (!platform::isPlainName(name)) {
            listing.refused.push_back(shownName(name));
        } else if (folderExists(name)) {
            listing.inactive.push_back(name);
        } else {
            // A later match replaces an earlier one: for the lines A, B, C where only B has a
            // folder, B is inactive and C ends up active.
            listing.active = name;
        }
    }
    return listing;
}

// Policy: the switch is made only when every rename can succeed as far as can be seen
// beforehand: the chosen set is not the music already playing ("Music" in any letter case),
// both names are plain folder names, the active set is known and its own name is free, and
// both folders exist.
MusicSwitchPlan planMusicIniSwitch(
    const std::string& eawDir, const std::string& chosen, const std::string& active,
    const std::function<bool(const std::string& path)>& folderExists) {
    MusicSwitchPlan plan;
    if (platform::upperAnsi(chosen) == "MUSIC") {
        // The empty plan, with neither steps nor refusal, tells the caller that nothing needs
        // doing.
        return plan;
    }
    const std::string music = platform::joinPath(eawDir, "Music");
    if (!platform::isPlainName(chosen)) {
        plan.refusal = "Music.ini names the music set " + quoted(chosen) +
                       ", which is not the name of a folder in the game folder.";
    } else if (active.empty()) {
        plan.refusal =
            "The music set now in the Music folder is not known: Music.ini must list it under "
            "a name that no other folder of the game folder has.";
    } else if (!platform::isPlainName(active)) {
        plan.refusal = "Music.ini names the music set " + quoted(active) +
                       ", which is not the name of a folder in the game folder.";
    } else if (!folderExists(music)) {
        plan.refusal = "The game folder has no Music folder, so the music set " + quoted(active) +
                       " cannot be put away.";
    } else if (folderExists(platform::joinPath(eawDir, active))) {
        // The first rename gives Music this name, so a folder already holding it would block the
        // switch.
        plan.refusal = "The Music folder cannot be renamed back to " + quoted(active) +
                       ": the game folder already holds a folder of that name.";
    } else if (!folderExists(platform::joinPath(eawDir, chosen))) {
        // Choosing the set that is already active also ends here, since its own folder is away
        // while it plays as Music.
        plan.refusal = "The folder of the music set " + quoted(chosen) + " is missing.";
    } else {
        // Music must give up its name before the chosen folder can take it. With Jazz active and
        // Swing chosen, Music becomes Jazz, then Swing becomes Music.
        plan.steps = {{"Music", active}, {chosen, "Music"}};
    }
    return plan;
}

MusicSwitchPlan planMusicTempSwap(
    const std::string& eawDir, const std::string& chosenPath,
    const std::function<bool(const std::string& path)>& folderExists) {
    MusicSwitchPlan plan;
    if (chosenPath.empty()) {
        return plan;
    }
    const std::string music = platform::joinPath(eawDir, "Music");
    const std::string temp = platform::joinPath(eawDir, "Musictemp");
    // Tested before the other folders because the first step renames the chosen folder to this
    // name.
    if (folderExists(temp)) {
        plan.refusal =
            "The game folder holds a folder named Musictemp, which the switch of "
            "music sets needs for itself. Rename or remove it first.";
    } else if (!folderExists(music)) {
        plan.refusal = "The game folder has no Music folder to switch.";
    } else if (!folderExists(chosenPath)) {
        plan.refusal = "The music set folder " + quoted(chosenPath) + " is missing.";
    } else if (platform::parentFolder(chosenPath) != platform::parentFolder(music) ||
               !platform::isPlainName(platform::fileNamePart(chosenPath))) {
        // The steps carry names without a path, so a folder outside the game folder could not be
        // expressed in them.
        plan.refusal =
            "The music set folder " + quoted(chosenPath) + " is not a folder of the game folder.";
    } else {
        const std::string chosen = platform::fileNamePart(chosenPath);
        // The two folders trade names: with Music#2 chosen, it steps aside as Musictemp, Music
        // becomes Music#2, and Musictemp becomes Music. The same set of names remains, so choosing
        // Music#2 again swaps them back.
        plan.steps = {{chosen, "Musictemp"}, {"Music", chosen}, {"Musictemp", "Music"}};
    }
    return plan;
}

}  // namespace zek::core
