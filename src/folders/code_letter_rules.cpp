/*
 * Works out what a click on a folder row should do, without moving files or touching the window
 * itself. An edition's answers are first flattened into plain options; the decision then rests on
 * those options, the rows and the clicked index, so the same input gives the same result. The
 * caller receives the plan and has to carry it out.
 */
#include "folders/code_letter_rules.h"

#include <string_view>

namespace zek::folders {

namespace {

std::string_view multiSelectSet(MultiSelectLetters letters) {
    switch (letters) {
        case MultiSelectLetters::None:
            return "";
        case MultiSelectLetters::G:
            return "G";
        case MultiSelectLetters::GXYZN:
            return "GXYZN";
        case MultiSelectLetters::GXYZNK:
            return "GXYZNK";
    }
    // Reached only by a value outside the enumerators; the empty set lets no letter load several
    // at once.
    return "";
}

bool beginsWith(const FolderRow& row, char letter) {
    return !row.name.empty() && row.name.front() == letter;
}

}  // namespace

CodeLetterOptions CodeLetterOptions::of(const Edition& edition) {
    CodeLetterOptions options;
    options.multiSelect = edition.multiSelectLetters();
    // The field starts as 'C', so it must be emptied first, or an edition with neither rule would
    // keep C exclusive. Where both predicates hold, C wins.
    options.exclusiveLetter.reset();
    if (edition.exclusiveLetterC()) {
        options.exclusiveLetter = 'C';
    } else if (edition.exclusiveLetterQ()) {
        options.exclusiveLetter = 'Q';
    }
    options.lowerMToSavedata = edition.routesLowerMToSavedata();
    options.eUnloadRestoresExe = edition.eUnloadRestoresExe();
    options.unloadRebuildsIni = edition.unloadRebuildsIni();
    options.qSaveFolderRenames = edition.saveFolderRenameRule();
    options.qCampaignFolders = edition.campaignFolderRule();
    options.qCampaignAircraft = edition.campaignFolderRule() && edition.hasPfold();
    options.mSaveCompanions = edition.mFolderSaveCompanions();
    return options;
}

std::optional<char> codeLetter(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    return name.front();
}

bool isMultiSelect(char letter, const CodeLetterOptions& options) {
    return multiSelectSet(options.multiSelect).find(letter) != std::string_view::npos;
}

ToggleDecision decideToggle(const std::vector<FolderRow>& rows, std::size_t clicked,
                            const CodeLetterOptions& options) {
    ToggleDecision decision;
    // An index outside the rows throws here, before anything is decided.
    const FolderRow& row = rows.at(clicked);
    const std::optional<char> letter = codeLetter(row.name);
    const char l = letter.value_or('\0');
    // The test of the letter comes first because two empty optionals compare equal: without it, a
    // nameless row would count as exclusive in an edition that has no exclusive letter.
    const bool exclusive = letter && options.exclusiveLetter == letter;

    decision.toSavedata = l == 'm' && options.lowerMToSavedata;
    decision.flightModels = l == 'F';
    decision.swapsSaveFolders = l == 'Q' && options.qSaveFolderRenames;
    decision.campaignFolder = l == 'Q' && options.qCampaignFolders;
    decision.campaignAircraft = decision.campaignFolder && options.qCampaignAircraft;
    decision.saveCompanion = l == 'M' && options.mSaveCompanions;

    if (row.loaded) {
        decision.action = ToggleDecision::Action::Unload;
        decision.rebuildIni =
            exclusive || l == 'F' || decision.campaignAircraft || options.unloadRebuildsIni;
        decision.restorePristineExe = l == 'E' && options.eUnloadRestoresExe;
        return decision;
    }

    decision.action = ToggleDecision::Action::Load;
    decision.rebuildIni = !exclusive;
    // A nameless row has no letter to share, so it loads beside whatever is loaded.
    if (!letter || isMultiSelect(l, options)) {
        return decision;
    }
    // The exclusive letter gives way to its topmost loaded row, every other letter to its
    // lowest one; the two differ only when a grid somehow holds two loaded rows of a letter.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == clicked || !rows[i].loaded || !beginsWith(rows[i], l)) {
            continue;
        }
        // Later matches overwrite earlier ones. With rows 2 and 5 loaded under the clicked letter,
        // the exclusive letter stops at 2 and another letter ends with 5.
        decision.replaced = i;
        if (exclusive) {
            break;
        }
    }
    return decision;
}

}  // namespace zek::folders
