#include "folders/clean_up.h"

#include <array>

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/work_record.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

// Loose files are what add-on folders bring into the game folder beside the game's own
// program and settings: flight files, skins, terrains, sounds, menus, tables, pictures and
// texts. The kept names are game files that no add-on replaces: the icon, the extra sprite
// table, the chat log and the hall of fame.
constexpr std::array<std::string_view, 4> kKeptNames = {"DSG.ICO", "EXTRA.SPT", "CHATLINE.TXT",
                                                        "HOF.DAT"};
constexpr LooseFileRule kLooseFiles{
    "*.bat;*.bgm;*.smk;*.fnt;*.wsd;*.fsp;*.pal;*.bak;*.tco;*.pco;*.bco;*.hm;*.jpg;*.pcx;*.txt;"
    "mypic;planepic;skinpic;*.mnu;*.dat;*.mpc;*.wsp;*.pic;*.spt;*.str;*.ter;*.tm;*.tpc;*.flt;"
    "*.3dz;*.snd;*.bil;*.bin;*.cpt",
    kKeptNames};

constexpr std::array<std::string_view, 2> kEarlyKeptNames = {"EXTRA.SPT", "CHATLINE.TXT"};
constexpr LooseFileRule kEarlyLooseFiles{
    "*.hm;*.jpg;*.pcx;*.txt;mypic;planepic;skinpic;*.mnu;*.dat;*.mpc;*.wsp;*.pic;*.spt;*.str;"
    "*.ter;*.tm;*.tpc;*.flt;*.3dz;*.snd;*.bil;*.bin;*.cpt",
    kEarlyKeptNames};

// At most this many names are shown in one message; the rest are counted.
constexpr std::size_t kNamesShown = 12;

}  // namespace

const LooseFileRule& looseFileRule() {
    return kLooseFiles;
}

const LooseFileRule& earlyLooseFileRule() {
    return kEarlyLooseFiles;
}

std::vector<std::string> selectLooseFiles(const std::vector<std::string>& names,
                                          const LooseFileRule& rule) {
    std::vector<std::string> selected;
    for (const std::string& name : names) {
        if (!platform::matchesPattern(name, rule.patterns)) {
            continue;
        }
        const std::string upper = platform::upperAnsi(name);
        bool kept = false;
        for (std::string_view keptName : rule.keptNames) {
            kept = kept || upper == keptName;
        }
        if (!kept) {
            selected.push_back(name);
        }
    }
    return selected;
}

std::vector<CleanUpFailure> CleanUp(const std::string& eawDir, const LooseFileRule& rule) {
    std::vector<CleanUpFailure> failures;
    const std::vector<std::string> names =
        selectLooseFiles(platform::listFiles(eawDir, rule.patterns), rule);
    for (const std::string& name : names) {
        if (auto status = platform::deleteFile(platform::joinPath(eawDir, name)); !status) {
            failures.push_back({name, status.error().describe()});
        } else {
            platform::workStepBoundary();  // a step of Reset All's record
        }
    }
    return failures;
}

std::string describeCleanUpFailures(const std::vector<CleanUpFailure>& failures) {
    std::string text = "Some loose files could not be deleted from the game folder:";
    for (std::size_t i = 0; i < failures.size() && i < kNamesShown; ++i) {
        text += "\r\n" + failures[i].reason;
    }
    if (failures.size() > kNamesShown) {
        text += "\r\n... and " + std::to_string(failures.size() - kNamesShown) + " more.";
    }
    return text;
}

}  // namespace zek::folders
