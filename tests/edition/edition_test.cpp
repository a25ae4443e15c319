/*
 * Checks what the edition descriptor answers for each edition number against tables written out by
 * hand. The matrix tests feed two helpers, one for yes-or-no predicates and one for properties
 * with several forms, and both run over the same list of built editions. Editions between the
 * built ones are covered by a separate table of single statements, which fixes where a range
 * starts or stops. Further tests compare names, dates, captions and refused input. The last group
 * searches the source tree with regular expressions, so that code elsewhere asks a named predicate
 * instead of comparing the number.
 */
#include "edition/edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zek {
namespace {

// The expected values below are listed per deliverable, independently of the ranges in
// edition.cpp: a mistyped range shows as a deliverable on the wrong side.

using Numbers = std::vector<int>;

// The 22 built editions in ascending order. Both matrix helpers loop over this list, and the
// deliverables test compares it element by element with the descriptor's own, so the order counts
// too. Adding an edition here makes every form table fail until the new number is listed in it.
const Numbers kAll = {1,  2,  3,  7,  8,  9,  11, 17, 23, 27, 28,
                      29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45};

// A linear search, so the order of a table does not matter and a number written twice in one list
// goes unnoticed.
bool contains(const Numbers& numbers, int n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// One yes-or-no property with the editions that have it. The callable takes a pointer to a const
// member function as well as a lambda, which lets a row turn a text property into a yes or no.
struct FlagRow {
    const char* name;
    std::function<bool(const Edition&)> holds;
    // Numbers outside kAll are not looked at here, because the loop runs over kAll. A statement
    // about an edition such as 4 or 35 belongs in the boundary table further down.
    Numbers trueIn;  // deliverables where it holds; false in all others
};

// Tests both directions: an edition in the list must answer true and the others must answer false.
// A predicate that starts one edition too early therefore fails just as one that starts too late.
// The checks are EXPECTs, so one run reports all wrong pairs of row and edition.
void expectFlags(const std::vector<FlagRow>& rows) {
    for (const FlagRow& row : rows) {
        for (int n : kAll) {
            EXPECT_EQ(row.holds(Edition(n)), contains(row.trueIn, n))
                << row.name << " in ZEKSelect" << n;
        }
    }
}

// One row per form; every deliverable must be listed under exactly one form.
template <typename Value>
void expectForms(const char* name, Value (Edition::*get)() const,
                 const std::vector<std::pair<Value, Numbers>>& forms) {
    for (int n : kAll) {
        const Edition edition(n);
        // Counts in how many lists the edition stands. This checks the table itself, not the
        // descriptor: an edition left out of every list would otherwise be passed over without a
        // comparison.
        int listed = 0;
        for (const auto& [value, numbers] : forms) {
            if (!contains(numbers, n)) {
                continue;
            }
            ++listed;
            // The comparison is made for each list that holds the edition. If a number stands
            // under two different values, at least one of these fails, and the count below fails
            // as well.
            EXPECT_EQ((edition.*get)(), value) << name << " in ZEKSelect" << n;
        }
        // A count of 0 means that the edition was forgotten, 2 that it stands in two lists. The
        // message prints the count, which tells a slip in the table from a wrong answer of the
        // descriptor.
        EXPECT_EQ(listed, 1) << "table of " << name << " lists ZEKSelect" << n << " " << listed
                             << " times";
    }
}

// tabbedSelectionScreen and hasFolderGrid split the built editions between them: 1 and 2 have the
// first, the other twenty the second. createsLdrsLoadedFile and createsHexDumpFolder have equal
// lists here although their ranges differ; only the boundary rows for 13, 15 and 35 tell them
// apart. Edition 45 creates the plane-set files without having the plane-set tab, so the one must
// not be derived from the other.
TEST(EditionMatrix, ShellAndStartUp) {
    expectFlags({
        {"tabbedSelectionScreen", &Edition::tabbedSelectionScreen, {1, 2}},
        {"hasFolderGrid", &Edition::hasFolderGrid, {3,  7,  8,  9,  11, 17, 23, 27, 28, 29,
                                                    34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"locatorRemembersZekDir",
         &Edition::locatorRemembersZekDir,
         {2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"locatorCreatesPlanesLoaded", &Edition::locatorCreatesPlanesLoaded, {2, 3}},
        {"createsLdrsLoadedFile",
         &Edition::createsLdrsLoadedFile,
         {17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"locatorReloadsMainWindow", &Edition::locatorReloadsMainWindow, {1, 2}},
        {"changeZekFolderResetsNothing", &Edition::changeZekFolderResetsNothing, {1}},
        {"keepsPristineExe",
         &Edition::keepsPristineExe,
         {2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"replayCopiesOnZekChange", &Edition::replayCopiesOnZekChange, {2}},
        {"createsSeasonScripts",
         &Edition::createsSeasonScripts,
         {7, 8, 9, 11, 17, 23, 27, 28, 29, 34}},
        {"hasSlotFilter", &Edition::hasSlotFilter, {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
        {"hasPlaneSetTab", &Edition::hasPlaneSetTab, {40, 42, 43, 44}},
        {"createsPlaneSetFiles", &Edition::createsPlaneSetFiles, {40, 42, 43, 44, 45}},
        {"hasSaveDataFolders", &Edition::hasSaveDataFolders, {9, 11, 17, 23, 27, 28, 29, 34, 36}},
        {"hasCampaignFolders", &Edition::hasCampaignFolders, {7, 8}},
        {"hasCareerPanel", &Edition::hasCareerPanel, {7, 8, 9, 11, 17, 23, 27, 28, 29, 34}},
        {"hasFrontlineList", &Edition::hasFrontlineList, {29, 34}},
        {"hasLdrPage", &Edition::hasLdrPage, {11, 17, 23, 27, 28, 29, 34}},
        {"createsHexDumpFolder",
         &Edition::createsHexDumpFolder,
         {17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasTargetAreaPanel", &Edition::hasTargetAreaPanel, {11, 17, 23, 27, 28, 29, 34}},
        {"targetAreaHasNumberBoxes", &Edition::targetAreaHasNumberBoxes, {17, 23, 27, 28, 29, 34}},
        {"gupPanelShowsLoadedList", &Edition::gupPanelShowsLoadedList, {23}},
        {"gupPackagesInOwnFolder",
         &Edition::gupPackagesInOwnFolder,
         {27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasSkinSets", &Edition::hasSkinSets, {38, 39, 40, 42, 43, 44, 45}},
        {"hasMusicIni", &Edition::hasMusicIni, {29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasKcFile", &Edition::hasKcFile, {2,  3,  7,  8,  9,  11, 17, 23, 27, 28, 29,
                                            34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"startupRestoreStopsAtFirstFailure", &Edition::startupRestoreStopsAtFirstFailure, {1}},
    });
    // The clean-up at start-up changes form at 2, 3 and 8. Editions 3 and 7 share a removal of
    // their own, and from 8 on there is one common form.
    expectForms<StartupCleanup>(
        "startupCleanupForm", &Edition::startupCleanupForm,
        {{StartupCleanup::None, {1}},
         {StartupCleanup::EarlyScreenPattern, {2}},
         {StartupCleanup::OwnLooseFileRemoval, {3, 7}},
         {StartupCleanup::CleanUp,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// The night box and the time-of-day rule go together: the editions without the box, 1, 2, 3, 7 and
// 8, are exactly those with TimeOfDayRule::None below. restoreIniAlsoRestoresExe ends after 29,
// and the boundary row for 30 confirms that it is already off there.
TEST(EditionMatrix, IniAndKeys) {
    expectFlags({
        {"hasNightBox",
         &Edition::hasNightBox,
         {9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasPcResolution", &Edition::hasPcResolution, {45}},
        {"iniSaveMakesIniReadOnly", &Edition::iniSaveMakesIniReadOnly, {2}},
        {"keyControlCaptionsWithoutBlank", &Edition::keyControlCaptionsWithoutBlank, {2}},
        {"restoreIniAlsoRestoresExe",
         &Edition::restoreIniAlsoRestoresExe,
         {2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29}},
        {"hasKcCode",
         &Edition::hasKcCode,
         {9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasKcDoubleClickReset", &Edition::hasKcDoubleClickReset, {38}},
        {"hasV1ChecksumButton", &Edition::hasV1ChecksumButton, {2, 3}},
    });
    expectForms<SyncOptions>(
        "syncOptionForm", &Edition::syncOptionForm,
        {{SyncOptions::TemplateOr56KOrCable, {1, 2, 3, 7}},
         {SyncOptions::FixedRates,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // NoLine holds for a single built edition, 36, between KeepTemplateLineToo up to 34 and
    // Replace from 37. The boundary row for 35 expects NoLine as well, so the form covers 35 and
    // 36.
    expectForms<TimeOfDayRule>(
        "timeOfDayRule", &Edition::timeOfDayRule,
        {{TimeOfDayRule::None, {1, 2, 3, 7, 8}},
         {TimeOfDayRule::KeepTemplateLineToo, {9, 11, 17, 23, 27, 28, 29, 34}},
         {TimeOfDayRule::NoLine, {36}},
         {TimeOfDayRule::Replace, {37, 38, 39, 40, 42, 43, 44, 45}}});
    expectForms<KeyControlForm>(
        "keyControlForm", &Edition::keyControlForm,
        {{KeyControlForm::EightBoxes, {1}},
         {KeyControlForm::KcList,
          {2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // Editions 1 and 2 read the ini file in a form of their own, and the grid editions from 3 on
    // share the common one.
    expectForms<IniReadForm>("iniReadForm", &Edition::iniReadForm,
                             {{IniReadForm::FirstEdition, {1}},
                              {IniReadForm::SelectionScreen, {2}},
                              {IniReadForm::Common, {3,  7,  8,  9,  11, 17, 23, 27, 28, 29,
                                                     34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// exitButtonIsOrderlyAtOnce and hasExitQuickly exclude each other: 1, 2, 3 and 7 have the first,
// those from 8 on the second. Edition 23 has the interface level but does not keep it; among the
// built editions it is kept from 27 on.
TEST(EditionMatrix, LaunchExitAndTabs) {
    expectFlags({
        {"hasCompanionButtons", &Edition::hasCompanionButtons, {39}},
        {"hasCompanionLaunchRoutines", &Edition::hasCompanionLaunchRoutines, {40, 42, 43, 44, 45}},
        {"exitCopiesSaveDataToCampaign", &Edition::exitCopiesSaveDataToCampaign, {7, 8}},
        {"exitButtonIsOrderlyAtOnce", &Edition::exitButtonIsOrderlyAtOnce, {1, 2, 3, 7}},
        {"hasExitQuickly",
         &Edition::hasExitQuickly,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasMinimiseButton",
         &Edition::hasMinimiseButton,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasDelMsnButton",
         &Edition::hasDelMsnButton,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasInterfaceLevel",
         &Edition::hasInterfaceLevel,
         {23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"interfaceLevelPersists",
         &Edition::interfaceLevelPersists,
         {27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
    });
    expectForms<LaunchForm>("launchForm", &Edition::launchForm,
                            {{LaunchForm::LaunchEaw, {1, 2, 3, 7, 8, 9, 11, 17, 23, 27, 28}},
                             {LaunchForm::FlyMinimiseFirst, {29, 34, 36, 37, 38}},
                             {LaunchForm::Fly, {39, 40, 42, 43, 44, 45}}});
    // The editions listed under FromTab2ToLast must be the ones with an expert tab in the next
    // table. The enum's other form, FirstTabOnly, occurs in no built edition and is checked in the
    // boundary row for 21.
    expectForms<InterfaceLevelForm>("interfaceLevelForm", &Edition::interfaceLevelForm,
                                    {{InterfaceLevelForm::None, {1, 2, 3, 7, 8, 9, 11, 17}},
                                     {InterfaceLevelForm::FromTab2ToLast,
                                      {23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // An empty optional stands for an edition without expert tabs, which is not the same as tab 0.
    // The plain 2 in the second row turns into an optional holding 2.
    expectForms<std::optional<int>>(
        "firstExpertTab", &Edition::firstExpertTab,
        {{std::nullopt, {1, 2, 3, 7, 8, 9, 11, 17}},
         {2, {23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // Editions in one tab set need not have the same captions: 1 and 2 share EarlyScreen14 but
    // name tab 10 differently, as the caption test below shows. Code that needs a caption has to
    // ask for it and not infer it from the set.
    expectForms<TabSet>("tabSet", &Edition::tabSet,
                        {{TabSet::EarlyScreen14, {1, 2}},
                         {TabSet::Grid03, {3}},
                         {TabSet::Four0408, {7, 8}},
                         {TabSet::Four09, {9}},
                         {TabSet::Five1022, {11, 17}},
                         {TabSet::Six2328, {23, 27, 28}},
                         {TabSet::Seven2934, {29, 34}},
                         {TabSet::Five3537, {36, 37}},
                         {TabSet::Five3839, {38, 39}},
                         {TabSet::Six40, {40}},
                         {TabSet::Five4145, {42, 43, 44, 45}}});
}

// Applying, undoing and recording LDR files are separate predicates because they start and stop at
// different editions. Edition 17 applies and records them on the way in but does not undo them on
// the way out; 23 to 34 do all of it; from 36 on they are applied and undone without being
// recorded. The exclusive letter is Q in 34 and C from 36, so no built edition has both.
TEST(EditionMatrix, FolderGridAndMover) {
    expectFlags({
        {"moveInTestsFormReady",
         &Edition::moveInTestsFormReady,
         {2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasCopyCaptionName", &Edition::hasCopyCaptionName, {1, 2, 3, 7, 8}},
        {"routesMsnToSavedata",
         &Edition::routesMsnToSavedata,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"routesLowerMToSavedata",
         &Edition::routesLowerMToSavedata,
         {37, 38, 39, 40, 42, 43, 44, 45}},
        {"moveInAppliesLdr",
         &Edition::moveInAppliesLdr,
         {17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"moveOutUndoesLdr",
         &Edition::moveOutUndoesLdr,
         {23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"moveInRecordsLdr", &Edition::moveInRecordsLdr, {17, 23, 27, 28, 29, 34}},
        {"moveOutUnrecordsLdr", &Edition::moveOutUnrecordsLdr, {23, 27, 28, 29, 34}},
        {"routesBgmToMusic",
         &Edition::routesBgmToMusic,
         {29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"skipsBatTab", &Edition::skipsBatTab, {34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"routesSveToSavedata", &Edition::routesSveToSavedata, {37, 38, 39, 40, 42, 43, 44, 45}},
        {"unloadRebuildsIni", &Edition::unloadRebuildsIni, {3}},
        {"mFolderSaveCompanions", &Edition::mFolderSaveCompanions, {3}},
        {"campaignFolderRule", &Edition::campaignFolderRule, {7, 8}},
        {"saveFolderRenameRule",
         &Edition::saveFolderRenameRule,
         {9, 11, 17, 23, 27, 28, 29, 34, 36}},
        {"exclusiveLetterQ", &Edition::exclusiveLetterQ, {34}},
        {"exclusiveLetterC", &Edition::exclusiveLetterC, {36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"eUnloadForgetsLdr", &Edition::eUnloadForgetsLdr, {11, 17, 23, 27, 28, 29, 34}},
        {"eUnloadRestoresExe",
         &Edition::eUnloadRestoresExe,
         {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasPfold", &Edition::hasPfold, {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
        {"fFolderNeedsPSubfolder",
         &Edition::fFolderNeedsPSubfolder,
         {1, 2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44}},
    });
    // The skip list has one more step than the form of MoveOut below. Edition 1 stands alone with
    // EcaOnly, while for moving out it shares Early with 2, 3 and 7. Both reach their newest form
    // at 8.
    expectForms<MoveInSkipList>(
        "moveInSkipList", &Edition::moveInSkipList,
        {{MoveInSkipList::EcaOnly, {1}},
         {MoveInSkipList::Early, {2, 3, 7}},
         {MoveInSkipList::Newest,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    expectForms<MoveOutForm>(
        "moveOutForm", &Edition::moveOutForm,
        {{MoveOutForm::Early, {1, 2, 3, 7}},
         {MoveOutForm::Newest,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // The set of letters grows by edition: none in 1 and 2, G in 3, X, Y, Z and N added in 7, and
    // K from 8 on.
    expectForms<MultiSelectLetters>(
        "multiSelectLetters", &Edition::multiSelectLetters,
        {{MultiSelectLetters::None, {1, 2}},
         {MultiSelectLetters::G, {3}},
         {MultiSelectLetters::GXYZN, {7}},
         {MultiSelectLetters::GXYZNK,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// resetRestoresExe is not one range: it holds for 2 to 9, not for 11 to 34, and again from 36. The
// editions in that gap are exactly those where exeRestoreForgetsLdr holds.
// resetEmptiesCareerLabels has a gap too, with 7 and 8 on one side and 34 on the other. A single
// from-to comparison would be wrong for either. In 45 the reset empties the plane-set file but has
// no grid to clear.
TEST(EditionMatrix, LoadedStateAndResets) {
    expectFlags({
        {"loadedFileHasMagicNumber",
         &Edition::loadedFileHasMagicNumber,
         {11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"writerSelectsFFolderInList",
         &Edition::writerSelectsFFolderInList,
         {37, 38, 39, 40, 42, 43, 44, 45}},
        {"writerFillsGupPanel", &Edition::writerFillsGupPanel, {23}},
        {"resetUsesOwnPattern", &Edition::resetUsesOwnPattern, {7}},
        {"resetCopiesSaveDataToCampaign", &Edition::resetCopiesSaveDataToCampaign, {7, 8}},
        {"resetRenamesSaveFolders",
         &Edition::resetRenamesSaveFolders,
         {9, 11, 17, 23, 27, 28, 29, 34, 36}},
        {"resetForgetsLdr", &Edition::resetForgetsLdr, {17, 23, 27, 28, 29, 34}},
        {"hasRefLdr", &Edition::hasRefLdr, {34}},
        {"resetRestoresExe",
         &Edition::resetRestoresExe,
         {2, 3, 7, 8, 9, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"exeRestoreForgetsLdr", &Edition::exeRestoreForgetsLdr, {11, 17, 23, 27, 28, 29, 34}},
        {"resetReturnsCareerSavesToC",
         &Edition::resetReturnsCareerSavesToC,
         {37, 38, 39, 40, 42, 43, 44, 45}},
        {"resetEmptiesPlaneSetFile", &Edition::resetEmptiesPlaneSetFile, {40, 42, 43, 44, 45}},
        {"resetClearsPlaneSetGrid", &Edition::resetClearsPlaneSetGrid, {40, 42, 43, 44}},
        {"resetRunsSlotFilter",
         &Edition::resetRunsSlotFilter,
         {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
        {"resetHidesFmFrame", &Edition::resetHidesFmFrame, {45}},
        {"resetEmptiesCareerLabels", &Edition::resetEmptiesCareerLabels, {7, 8, 34}},
    });
    // The Newest format begins at 11, the same edition at which the loaded file gets its magic
    // number in the flags above. Editions 1 and 2 each have a format to themselves, matching the
    // two restore routines tested under tests/early.
    expectForms<LoadedFileFormat>(
        "loadedFileFormat", &Edition::loadedFileFormat,
        {{LoadedFileFormat::BareNames01, {1}},
         {LoadedFileFormat::FullPaths02, {2}},
         {LoadedFileFormat::Names, {3, 7, 8, 9}},
         {LoadedFileFormat::Newest,
          {11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    expectForms<WriterForm>(
        "writerForm", &Edition::writerForm,
        {{WriterForm::EarlyScreen, {1, 2}},
         {WriterForm::Early, {3, 7}},
         {WriterForm::Newest,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // The form of the reset changes at 3, 7 and 9. Edition 8 still belongs with 7 here, though its
    // writer in the table above is already the Newest one, so the two properties cannot share a
    // range.
    expectForms<ResetForm>("resetForm", &Edition::resetForm,
                           {{ResetForm::EarlyScreen, {1, 2}},
                            {ResetForm::Toggles03, {3}},
                            {ResetForm::MarksAndPattern, {7, 8}},
                            {ResetForm::ResetAll,
                             {9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// Edition 7 answers true to both hasDeleteAutoScriptEarly and hasDeleteAutoScript, so the early
// form has to be asked for first where the two are told apart. The seasonal choices last until 34,
// but a click on a career replays the season only up to 29.
TEST(EditionMatrix, ScriptsAndSets) {
    expectFlags({
        {"hasDeleteAutoScriptEarly", &Edition::hasDeleteAutoScriptEarly, {7}},
        {"hasDeleteAutoScript",
         &Edition::hasDeleteAutoScript,
         {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"autoScriptFramesEarly", &Edition::autoScriptFramesEarly, {3, 7}},
        {"hasSeasonOptions",
         &Edition::hasSeasonOptions,
         {11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasGupCode",
         &Edition::hasGupCode,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"gupCombinationQuiet", &Edition::gupCombinationQuiet, {8}},
        {"autoScriptKeepsAiAndKc", &Edition::autoScriptKeepsAiAndKc, {38}},
        {"hasSeasonalChoices", &Edition::hasSeasonalChoices, {7, 8, 9, 11, 17, 23, 27, 28, 29, 34}},
        {"careerClickReplaysSeason",
         &Edition::careerClickReplaysSeason,
         {7, 8, 9, 11, 17, 23, 27, 28, 29}},
    });
    // Five of the six runners belong to one built edition each, namely 1, 2, 3, 7 and 8. Only from
    // 9 on is the runner shared, so a change to the Newest one reaches seventeen built editions.
    expectForms<AutoScriptRunner>(
        "autoScriptRunner", &Edition::autoScriptRunner,
        {{AutoScriptRunner::SingleClickReplay01, {1}},
         {AutoScriptRunner::Replay02, {2}},
         {AutoScriptRunner::Toggle03, {3}},
         {AutoScriptRunner::LoadUnloaded0407, {7}},
         {AutoScriptRunner::CaseBlind08, {8}},
         {AutoScriptRunner::Newest,
          {9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    expectForms<SaveAutoScriptForm>(
        "saveAutoScriptForm", &Edition::saveAutoScriptForm,
        {{SaveAutoScriptForm::Early, {1, 2, 3, 7}},
         {SaveAutoScriptForm::Newest,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // Differs from the table for saving in edition 1, which can save an autoscript but has no
    // preview.
    expectForms<PreviewAutoScriptForm>(
        "previewAutoScriptForm", &Edition::previewAutoScriptForm,
        {{PreviewAutoScriptForm::None, {1}},
         {PreviewAutoScriptForm::Early, {2, 3, 7}},
         {PreviewAutoScriptForm::Newest,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // Edition 23 has a form of its own between None and Newest. SetFilesPlain is missing from this
    // table because no built edition uses it; the boundary row for 24 expects it.
    expectForms<CompleteSetsForm>(
        "completeSetsForm", &Edition::completeSetsForm,
        {{CompleteSetsForm::None, {1, 2, 3, 7, 8, 9, 11, 17}},
         {CompleteSetsForm::GupList23, {23}},
         {CompleteSetsForm::Newest, {27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// The read button of the magic log covers just a part of the editions with the log: 9 to 29 need
// it, while 34 and later have the log without it. Edition 8 has the paste but no log yet.
// hasMagicNumberPaste ends with 9, where the automatic set-up reads the clipboard itself.
TEST(EditionMatrix, OnlineCodes) {
    expectFlags({
        {"magicNumberKeeps15", &Edition::magicNumberKeeps15, {36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasMagicNumberPaste", &Edition::hasMagicNumberPaste, {8, 9}},
        {"autoSetUpReadsClipboardItself", &Edition::autoSetUpReadsClipboardItself, {9}},
        {"hasMagicLog",
         &Edition::hasMagicLog,
         {9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"magicLogNeedsReadButton", &Edition::magicLogNeedsReadButton, {9, 11, 17, 23, 27, 28, 29}},
        {"hasMissionMaker",
         &Edition::hasMissionMaker,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasUpdatePlaneListButton", &Edition::hasUpdatePlaneListButton, {8}},
        {"planeListBareNames", &Edition::planeListBareNames, {8}},
        {"hasConvoys", &Edition::hasConvoys, {38, 39, 40, 42, 43, 44, 45}},
    });
    // WithSeason starts at 11, the edition from which hasSeasonOptions holds in the table of
    // scripts and sets. If one of the two ranges is moved, the other needs a look.
    expectForms<MagicNumberForm>(
        "magicNumberForm", &Edition::magicNumberForm,
        {{MagicNumberForm::None, {1, 2, 3, 7}},
         {MagicNumberForm::V08, {8}},
         {MagicNumberForm::V09, {9}},
         {MagicNumberForm::WithSeason,
          {11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// hasSrForm is wider than the writer of that name below: edition 2 has the form, yet writes its
// name table as WholeFile02. Having the form therefore does not tell which writer is in use.
TEST(EditionMatrix, GameData) {
    expectFlags({
        {"hasAircraftTableEditor",
         &Edition::hasAircraftTableEditor,
         {2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"editorHasYearOptions",
         &Edition::editorHasYearOptions,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasSrForm", &Edition::hasSrForm, {2, 3, 7}},
    });
    expectForms<NameTableWriter>(
        "nameTableWriter", &Edition::nameTableWriter,
        {{NameTableWriter::FixedFields, {1}},
         {NameTableWriter::WholeFile02, {2}},
         {NameTableWriter::SrForm, {3, 7}},
         {NameTableWriter::Pnameform,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // The built editions that write no menu are 1 and 2. Editions 3 and 7 use built-in layouts,
    // and from 8 on the menu is read, changed and written back.
    expectForms<MenuWriter>(
        "menuWriter", &Edition::menuWriter,
        {{MenuWriter::None, {1, 2}},
         {MenuWriter::BuiltInLayouts, {3, 7}},
         {MenuWriter::ReadModifyWrite,
          {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// In 38 and 39 hovering over a flight model takes the place of the install on a single click,
// which ends with 37. installHasLinkedSkinsStep goes on one edition longer than the live linked
// skins: 40 still has the step, although the skin tests list its linked skins as hidden.
TEST(EditionMatrix, FlightModels) {
    expectFlags({
        {"installOnSingleClick",
         &Edition::installOnSingleClick,
         {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
        {"fmHoverShowsSlotAndFiltersSkins", &Edition::fmHoverShowsSlotAndFiltersSkins, {38, 39}},
        {"seeFramesEnablesPlaneSetOk", &Edition::seeFramesEnablesPlaneSetOk, {40, 42, 43, 44}},
        {"installTestsFormReady",
         &Edition::installTestsFormReady,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"installSelectsSlotFilter",
         &Edition::installSelectsSlotFilter,
         {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
        {"installWritesTargetSlotByte",
         &Edition::installWritesTargetSlotByte,
         {38, 39, 40, 42, 43, 44, 45}},
        {"installHasLinkedSkinsStep", &Edition::installHasLinkedSkinsStep, {38, 39, 40}},
    });
    expectForms<AircraftCodeTable>(
        "aircraftCodeTable", &Edition::aircraftCodeTable,
        {{AircraftCodeTable::Early, {1, 2}},
         {AircraftCodeTable::Standard,
          {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    expectForms<PlanesGridForm>(
        "planesGridForm", &Edition::planesGridForm,
        {{PlanesGridForm::SlotByAlternative, {1, 2}},
         {PlanesGridForm::ListGrid,
          {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    expectForms<FmFrameCaption>(
        "fmFrameCaption", &Edition::fmFrameCaption,
        {{FmFrameCaption::None, {1, 2}},
         {FmFrameCaption::AlternativePlanes, {3, 7, 8, 9, 11, 17, 23, 27, 28, 29}},
         {FmFrameCaption::AlternativeFmDms, {34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // Edition 45 has the seven columns of 38 to 44 but takes the code from the file instead of the
    // slot, so a test for the column count alone would treat it wrongly.
    expectForms<FmGridLayout>(
        "fmGridLayout", &Edition::fmGridLayout,
        {{FmGridLayout::None, {1, 2}},
         {FmGridLayout::FiveColumns, {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
         {FmGridLayout::SevenColumnsSlotCode, {38, 39, 40, 42, 43, 44}},
         {FmGridLayout::SevenColumnsFileCode, {45}}});
    expectForms<FmSortLabel>("fmSortLabel", &Edition::fmSortLabel,
                             {{FmSortLabel::None, {1, 2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29}},
                              {FmSortLabel::ToggleOnly, {34, 36, 37}},
                              {FmSortLabel::Newest, {38, 39, 40, 42, 43, 44, 45}}});
    expectForms<FmHoverForm>("fmHoverForm", &Edition::fmHoverForm,
                             {{FmHoverForm::None, {1, 2, 3}},
                              {FmHoverForm::Label4, {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
                              {FmHoverForm::Newest, {38, 39, 40, 42, 43, 44, 45}}});
    // These groups have to agree with two predicates of the plane-set tests: SlotSwitch with
    // hasSlotSwitch in 38 and 39, PlaneSetLabels with hasPlaneSetTab in 40, 42, 43 and 44. Edition
    // 45 has neither and uses only the slot of its own.
    expectForms<TargetSlotSource>(
        "targetSlotSource", &Edition::targetSlotSource,
        {{TargetSlotSource::None, {1, 2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
         {TargetSlotSource::SlotSwitch, {38, 39}},
         {TargetSlotSource::PlaneSetLabels, {40, 42, 43, 44}},
         {TargetSlotSource::OwnSlotOnly, {45}}});
    expectForms<FuelModel>(
        "fuelModel", &Edition::fuelModel,
        {{FuelModel::FuelGrid, {1, 2, 3}},
         {FuelModel::OptionsAfterInstall, {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39}},
         {FuelModel::ScaleAtInstall, {40, 42, 43, 44, 45}}});
    // The number does not simply grow. It is 0 up to 3, then 4 in 7 to 9, 6 in 11 to 37, and 4
    // again from 38. The last 4 spans two fuel models, as 38 and 39 set the fuel after the install
    // and 40 onwards scale it during the install.
    expectForms<int>("fuelOptionCount", &Edition::fuelOptionCount,
                     {{0, {1, 2, 3}},
                      {6, {11, 17, 23, 27, 28, 29, 34, 36, 37}},
                      {4, {7, 8, 9, 38, 39, 40, 42, 43, 44, 45}}});
    // The start table comes in two forms that differ in the stamp. Edition 37 is the one built
    // edition with the unstamped form, so 37 and 38 cannot be treated alike here.
    expectForms<LoadoutForm>("loadoutForm", &Edition::loadoutForm,
                             {{LoadoutForm::None, {1, 2}},
                              {LoadoutForm::LoxOnly, {3, 7, 8, 9, 11, 17, 23}},
                              {LoadoutForm::Lo12Positioned, {27, 28, 29, 34, 36}},
                              {LoadoutForm::StartTableUnstamped, {37}},
                              {LoadoutForm::StartTableStamped, {38, 39, 40, 42, 43, 44, 45}}});
    expectForms<FlightFileName>(
        "flightFileName", &Edition::flightFileName,
        {{FlightFileName::OwnName, {1, 2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
         {FlightFileName::CodeOrSwitchTarget, {38, 39}},
         {FlightFileName::PcLabelOrCode, {40, 42, 43, 44, 45}}});
    expectForms<Installer>("installer", &Edition::installer,
                           {{Installer::FirstEdition, {1}},
                            {Installer::Planes02, {2}},
                            {Installer::Newest, {3,  7,  8,  9,  11, 17, 23, 27, 28, 29,
                                                 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// skinPreviewHasCodeLabels has a gap: it holds for 38, 39, 40 and 45, but not for 42 to 44.
// hasSkinRename and skinRenameChecksDuplicates have equal lists, and the boundary row for 5 is
// what keeps them apart. linkedSkinsLive and linkedSkinsHidden exclude each other, and editions
// before 38 have neither.
TEST(EditionMatrix, Skins) {
    expectFlags({
        {"hasSlotSkinkill", &Edition::hasSlotSkinkill, {2}},
        {"pushedOutSkinYellow", &Edition::pushedOutSkinYellow, {42, 43, 44, 45}},
        {"skinGridYellowBackground", &Edition::skinGridYellowBackground, {40, 42, 43, 44, 45}},
        {"writesSkinsLoadedFile", &Edition::writesSkinsLoadedFile, {3}},
        {"skinClickArmsPictureSelection",
         &Edition::skinClickArmsPictureSelection,
         {38, 39, 40, 42, 43, 44, 45}},
        {"pictureSelectionCaptionInFrame5", &Edition::pictureSelectionCaptionInFrame5, {38, 39}},
        {"skinPreviewHasCodeLabels", &Edition::skinPreviewHasCodeLabels, {38, 39, 40, 45}},
        {"skinGridEnterAndHover",
         &Edition::skinGridEnterAndHover,
         {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40}},
        {"hasSkinRename",
         &Edition::hasSkinRename,
         {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"skinRenameChecksDuplicates",
         &Edition::skinRenameChecksDuplicates,
         {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"hasClearAllSkins",
         &Edition::hasClearAllSkins,
         {8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
        {"clearAllSkinsClearsPlaneSet", &Edition::clearAllSkinsClearsPlaneSet, {40, 42, 43, 44}},
        {"linkedSkinsLive", &Edition::linkedSkinsLive, {38, 39}},
        {"linkedSkinsHidden", &Edition::linkedSkinsHidden, {40, 42, 43, 44, 45}},
    });
    expectForms<SkinUi>(
        "skinUi", &Edition::skinUi,
        {{SkinUi::ThirtySlots, {1, 2}}, {SkinUi::Grid, {3,  7,  8,  9,  11, 17, 23, 27, 28, 29,
                                                        34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    expectForms<SkinGridForm>(
        "skinGridForm", &Edition::skinGridForm,
        {{SkinGridForm::None, {1, 2}},
         {SkinGridForm::TwoColumnsOnce, {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
         {SkinGridForm::Newest, {38, 39, 40, 42, 43, 44, 45}}});
    // Skinsets, the third wording of the header, falls between the two ranges of this table. It is
    // expected for 32 and 33 in the boundary rows.
    expectForms<SkinGridHeader>(
        "skinGridHeader", &Edition::skinGridHeader,
        {{SkinGridHeader::None, {1, 2}},
         {SkinGridHeader::Empty, {3, 7, 8, 9, 11, 17, 23, 27, 28, 29}},
         {SkinGridHeader::AvailableSkins, {34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
    // The change at 38 from slot digits to the model code falls together with the change of the
    // grid's form above. An installed skin is thus matched by another key from the edition in
    // which the grid gets its newer form.
    expectForms<SkinExclusion>(
        "skinExclusion", &Edition::skinExclusion,
        {{SkinExclusion::None, {1, 2}},
         {SkinExclusion::SlotDigits, {3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
         {SkinExclusion::ModelCode, {38, 39, 40, 42, 43, 44, 45}}});
    expectForms<SkinKeepList>(
        "skinKeepList", &Edition::skinKeepList,
        {{SkinKeepList::ThirtySlots, {1, 2}},
         {SkinKeepList::Early03, {3}},
         {SkinKeepList::Newest,
          {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// hasSlotFilter and hasPlaneSetTab are checked here and in ShellAndStartUp. A changed range must
// be entered in both tables, or one of the tests fails.
TEST(EditionMatrix, PlaneSets) {
    expectFlags({
        {"hasSlotFilter", &Edition::hasSlotFilter, {7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37}},
        {"slotFilterHasAllLabel", &Edition::slotFilterHasAllLabel, {34, 36, 37}},
        {"slotFilterCaption",
         [](const Edition& e) { return !e.slotFilterCaption().empty(); },
         {36, 37}},
        {"slotFilterKeepsFmGridVisible", &Edition::slotFilterKeepsFmGridVisible, {7}},
        {"hasPlaneSetTab", &Edition::hasPlaneSetTab, {40, 42, 43, 44}},
        {"planeSetFuelRuleStrict", &Edition::planeSetFuelRuleStrict, {40, 42}},
        {"hasSkinSelector", &Edition::hasSkinSelector, {42, 43, 44}},
        {"hasSlotSwitch", &Edition::hasSlotSwitch, {38, 39}},
    });
    // Hovering gains steps from a jpg preview in 3 to selecting and targeting in 40, and is gone
    // from 42 on. The editions not listed under None are the ones for which skinGridEnterAndHover
    // holds in the skin tests.
    expectForms<SkinHover>("skinHover", &Edition::skinHover,
                           {{SkinHover::None, {1, 2, 42, 43, 44, 45}},
                            {SkinHover::PreviewJpg, {3}},
                            {SkinHover::Preview, {7, 8, 9, 11, 17, 23, 27, 28, 29}},
                            {SkinHover::PreviewChecked, {34, 36, 37}},
                            {SkinHover::Selects, {38, 39}},
                            {SkinHover::SelectsAndTargets, {40}}});
    expectForms<PlaneSetForm>(
        "planeSetForm", &Edition::planeSetForm,
        {{PlaneSetForm::None, {1, 2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 45}},
         {PlaneSetForm::V40, {40}},
         {PlaneSetForm::V4142, {42}},
         {PlaneSetForm::V4344, {43, 44}}});
    // The window changes between 42 and 43, at the same place as the form of the plane set and the
    // strict fuel rule. Editions 43 and 44 stay together in all three.
    expectForms<PlaneSetPictureWindow>(
        "planeSetPictureWindow", &Edition::planeSetPictureWindow,
        {{PlaneSetPictureWindow::None,
          {1, 2, 3, 7, 8, 9, 11, 17, 23, 27, 28, 29, 34, 36, 37, 38, 39, 45}},
         {PlaneSetPictureWindow::BorderedWithDetails, {40, 42}},
         {PlaneSetPictureWindow::Borderless, {43, 44}}});
}

// Campaign folders belong to 7 and 8, save-data folders to 9 up to 36, so no built edition has
// both. The panel gets a tab of its own in 29 and 34, the two editions with the frontline list.
TEST(EditionMatrix, Campaigns) {
    expectFlags({
        {"missionPageCompanions", &Edition::missionPageCompanions, {1, 2}},
        {"earlyExePage", &Edition::earlyExePage, {1, 2}},
        {"hasCampaignFolders", &Edition::hasCampaignFolders, {7, 8}},
        {"hasSaveDataFolders", &Edition::hasSaveDataFolders, {9, 11, 17, 23, 27, 28, 29, 34, 36}},
        {"hasFileExistsFlag", &Edition::hasFileExistsFlag, {11, 17, 23, 27, 28, 29, 34, 36, 37}},
        {"hasCareerPanel", &Edition::hasCareerPanel, {7, 8, 9, 11, 17, 23, 27, 28, 29, 34}},
        {"careerPanelOnOwnTab", &Edition::careerPanelOnOwnTab, {29, 34}},
        {"hasFrontlineList", &Edition::hasFrontlineList, {29, 34}},
    });
    // The editions under None are those without the career panel, here and in the next table. The
    // two tables split the rest at different places: the date form changes at 28, the click at 34,
    // so 28 and 29 read the date from the end but still replay the season.
    expectForms<CareerDateForm>(
        "careerDateForm", &Edition::careerDateForm,
        {{CareerDateForm::None, {1, 2, 3, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
         {CareerDateForm::FixedOffsets, {7, 8, 9, 11, 17, 23, 27}},
         {CareerDateForm::FromEnd, {28, 29, 34}}});
    expectForms<CareerClickForm>(
        "careerClickForm", &Edition::careerClickForm,
        {{CareerClickForm::None, {1, 2, 3, 36, 37, 38, 39, 40, 42, 43, 44, 45}},
         {CareerClickForm::ReplaySeason, {7, 8, 9, 11, 17, 23, 27, 28, 29}},
         {CareerClickForm::LoadCareer, {34}}});
}

TEST(EditionMatrix, ExePatches) {
    // Shared by the None rows of the three form tables below, which works because the built
    // editions with the LDR page and those with the target-area panel are the same seven. It does
    // not hold for the editions in between: 10 has the page without the panel, as its boundary
    // rows state.
    const Numbers withoutLdrPage = {1, 2, 3, 7, 8, 9, 36, 37, 38, 39, 40, 42, 43, 44, 45};
    expectFlags({
        {"hasLdrPage", &Edition::hasLdrPage, {11, 17, 23, 27, 28, 29, 34}},
        {"ldrListNoDuplicates", &Edition::ldrListNoDuplicates, {17, 23, 27, 28, 29, 34}},
        {"hasTargetAreaPanel", &Edition::hasTargetAreaPanel, {11, 17, 23, 27, 28, 29, 34}},
        {"hasNightSwitch", &Edition::hasNightSwitch, {3, 7, 8, 9}},
        {"nightSwitchButton",
         [](const Edition& e) { return !e.nightSwitchButton().empty(); },
         {3, 7, 8, 9}},
    });
    expectForms<LdrTabCaption>("ldrTabCaption", &Edition::ldrTabCaption,
                               {{LdrTabCaption::None, withoutLdrPage},
                                {LdrTabCaption::HexDumpModding, {11, 17}},
                                {LdrTabCaption::LdrFiles, {23, 27, 28, 29, 34}}});
    // Three of the built editions' neighbours have page forms that do not show here: V1215, V18
    // and V19 are checked in the boundary rows. Grid is reached at 20, three editions before the
    // first built one that has it.
    expectForms<LdrPageForm>("ldrPageForm", &Edition::ldrPageForm,
                             {{LdrPageForm::None, withoutLdrPage},
                              {LdrPageForm::V1011, {11}},
                              {LdrPageForm::V1617, {17}},
                              {LdrPageForm::Grid, {23, 27, 28, 29, 34}}});
    expectForms<TargetAreaForm>("targetAreaForm", &Edition::targetAreaForm,
                                {{TargetAreaForm::None, withoutLdrPage},
                                 {TargetAreaForm::V11, {11}},
                                 {TargetAreaForm::V1620, {17}},
                                 {TargetAreaForm::V2129, {23, 27, 28, 29}},
                                 {TargetAreaForm::V3034, {34}}});
}

// These are mostly features of the earliest editions. hasEnsureFolder lasts one built edition
// longer than the early exit and help label, up to 8 instead of 7.
TEST(EditionMatrix, MusicAndTools) {
    expectFlags({
        {"hasBeginnersGupPanel", &Edition::hasBeginnersGupPanel, {23}},
        {"hasEnsureFolder", &Edition::hasEnsureFolder, {1, 2, 3, 7, 8}},
        {"hasEarlyExitAndHelpLabel", &Edition::hasEarlyExitAndHelpLabel, {1, 2, 3, 7}},
        {"hasFrame9NoOpHover", &Edition::hasFrame9NoOpHover, {3}},
        {"resetSkipsFileNotFound", &Edition::resetSkipsFileNotFound, {3}},
        {"backgroundOnFirstImageOnly", &Edition::backgroundOnFirstImageOnly, {1}},
    });
    // MusicIni has to cover the same editions as hasMusicIni in ShellAndStartUp, from 29 on.
    expectForms<MusicSetForm>(
        "musicSetForm", &Edition::musicSetForm,
        {{MusicSetForm::None, {1}},
         {MusicSetForm::OptionButtons, {2, 3}},
         {MusicSetForm::MusicTxtList, {7, 8, 9, 11, 17, 23, 27, 28}},
         {MusicSetForm::MusicIni, {29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45}}});
}

// Intermediate editions mark where a behaviour starts or stops; each row names one edition and
// a statement that must hold for it.
struct BoundaryRow {
    // May be any number the Edition constructor takes; a number outside the range would throw and
    // end the test.
    int n;
    // Printed when the row fails, since a row often joins several predicates and the result alone
    // does not tell which of them was false.
    const char* statement;
    std::function<bool(const Edition&)> holds;
};

// The matrix tables cannot see between two built editions: a range starting anywhere from 4 to 7
// would pass when 3 is false and 7 true. These rows close such gaps by asking the editions in
// between. To pin a start, an edition where the property is still off is as useful as the first
// one where it is on.
TEST(EditionMatrix, RangesStartAndEndAtTheIntermediateEditions) {
    const std::vector<BoundaryRow> rows = {
        {4, "season scripts, slot filter and career panel start",
         [](const Edition& e) {
             // The doubled r of the caption is expected for 4 as for 7; the text test further down
             // expects the usual spelling from 8. The comparison is exact, so correcting the word
             // in the descriptor would fail here.
             return e.createsSeasonScripts() && e.hasSlotFilter() && e.hasCareerPanel() &&
                    e.tabSet() == TabSet::Four0408 && e.careerPanelCaption() == "Carreer selection";
         }},
        {4, "no skin rename yet", [](const Edition& e) { return !e.hasSkinRename(); }},
        {5, "rename without the duplicate check",
         [](const Edition& e) { return e.hasSkinRename() && !e.skinRenameChecksDuplicates(); }},
        {6, "rename checks duplicates", &Edition::skinRenameChecksDuplicates},
        {10, "LDR page V1011 and six fuel options",
         [](const Edition& e) {
             return e.hasLdrPage() && e.ldrPageForm() == LdrPageForm::V1011 &&
                    e.fuelOptionCount() == 6 && e.loadedFileHasMagicNumber() &&
                    e.exeRestoreForgetsLdr() && e.tabSet() == TabSet::Five1022;
         }},
        {10, "no target-area panel yet", [](const Edition& e) { return !e.hasTargetAreaPanel(); }},
        {12, "number boxes, LDR page V1215",
         [](const Edition& e) {
             return e.targetAreaHasNumberBoxes() && e.ldrPageForm() == LdrPageForm::V1215 &&
                    e.targetAreaForm() == TargetAreaForm::V1215;
         }},
        {12, "no hex dumps and no LDR from folders",
         [](const Edition& e) { return !e.createsHexDumpFolder() && !e.moveInAppliesLdr(); }},
        {13, "hex dumps and LDR from folders",
         [](const Edition& e) { return e.createsHexDumpFolder() && e.moveInAppliesLdr(); }},
        {15, "applied LDR list not saved yet",
         [](const Edition& e) {
             // The negations pin the start of five properties at 16: they must still be off here,
             // and the next row expects them on. Without this row a start at 13, 14 or 15 would go
             // unnoticed, as 11 and 17 are the nearest built editions.
             return !e.createsLdrsLoadedFile() && !e.moveInRecordsLdr() && !e.resetForgetsLdr() &&
                    !e.ldrListNoDuplicates() && e.ldrPageForm() == LdrPageForm::V1215 &&
                    e.targetAreaForm() == TargetAreaForm::V1215;
         }},
        {16, "applied LDR list saved",
         [](const Edition& e) {
             return e.createsLdrsLoadedFile() && e.moveInRecordsLdr() && e.resetForgetsLdr() &&
                    e.ldrListNoDuplicates() && e.ldrPageForm() == LdrPageForm::V1617 &&
                    e.targetAreaForm() == TargetAreaForm::V1620;
         }},
        {18, "double-click toggles, MoveOut leaves LDR bytes",
         [](const Edition& e) {
             // Read together with the next row: MoveOut leaves the LDR bytes and their record
             // alone in 18 and deals with both in 19. The built editions show no more than a
             // change between 17 and 23.
             return e.ldrPageForm() == LdrPageForm::V18 && !e.moveOutUndoesLdr() &&
                    !e.moveOutUnrecordsLdr();
         }},
        {19, "MoveOut undoes LDR",
         [](const Edition& e) {
             return e.ldrPageForm() == LdrPageForm::V19 && e.moveOutUndoesLdr() &&
                    e.moveOutUnrecordsLdr();
         }},
        {20, "LDR grid, no interface level",
         [](const Edition& e) {
             return e.ldrPageForm() == LdrPageForm::Grid && !e.hasInterfaceLevel() &&
                    e.targetAreaForm() == TargetAreaForm::V1620;
         }},
        {21, "interface level shows only the first tab",
         [](const Edition& e) {
             // The one row in which the expert tabs begin at 1. In 23 they begin at 2, so the
             // first expert tab cannot be a fixed number wherever an interface level exists.
             return e.interfaceLevelForm() == InterfaceLevelForm::FirstTabOnly &&
                    e.firstExpertTab() == 1 && !e.hasBeginnersGupPanel() &&
                    e.targetAreaForm() == TargetAreaForm::V2129;
         }},
        {22, "beginner's GUP panel, still five tabs",
         [](const Edition& e) {
             // The panel is here one edition before the sixth tab and the GUP list of 23, so it
             // must not be tied to either of them.
             return e.hasBeginnersGupPanel() && e.tabSet() == TabSet::Five1022 &&
                    e.ldrTabCaption() == LdrTabCaption::HexDumpModding &&
                    e.completeSetsForm() == CompleteSetsForm::None;
         }},
        {24, "plain set files, GUP packages still in Autoscripts",
         [](const Edition& e) {
             // Edition 24 lies between two forms of the complete sets: GupList23 before it and
             // Newest from 25. Its GUP packages move to their own folder at 25 too, which the next
             // row checks.
             return e.completeSetsForm() == CompleteSetsForm::SetFilesPlain &&
                    !e.gupPackagesInOwnFolder() && e.buildDay() == 24 && !e.hasBeginnersGupPanel();
         }},
        {25, "newest complete sets, GUP packages in their own folder",
         [](const Edition& e) {
             return e.completeSetsForm() == CompleteSetsForm::Newest && e.gupPackagesInOwnFolder();
         }},
        {26, "only lox patches, interface level not saved",
         [](const Edition& e) {
             // Both properties change at 27, where the matrix expects Lo12Positioned and a saved
             // interface level.
             return e.loadoutForm() == LoadoutForm::LoxOnly && !e.interfaceLevelPersists();
         }},
        {30, "ini restore leaves eaw.exe, Q is the exclusive letter",
         [](const Edition& e) {
             // Many ranges change between 29 and 34, and this row places those changes at 30.
             // Skipping BAT and TAB is the exception: it is still off here and on in the next row.
             return !e.restoreIniAlsoRestoresExe() && e.exclusiveLetterQ() && e.hasRefLdr() &&
                    e.careerClickForm() == CareerClickForm::LoadCareer &&
                    e.targetAreaForm() == TargetAreaForm::V3034 && !e.skipsBatTab() &&
                    !e.careerClickReplaysSeason() && e.resetEmptiesCareerLabels() &&
                    !e.magicLogNeedsReadButton();
         }},
        {31, "BAT and TAB skipped, no sort label",
         [](const Edition& e) {
             return e.skipsBatTab() && e.fmSortLabel() == FmSortLabel::None &&
                    e.skinGridHeader() == SkinGridHeader::Empty;
         }},
        {32, "sort label by folder name, Skinsets header",
         [](const Edition& e) {
             // ToggleOnly is also the form of 34, but the caption there is "Sort by EAW slot".
             // Form and text change at different editions, so they are checked separately.
             return e.fmSortLabel() == FmSortLabel::ToggleOnly &&
                    e.fmSortLabelSecondCaption() == "Sort by folder name" &&
                    e.slotFilterHasAllLabel() && e.skinGridHeader() == SkinGridHeader::Skinsets &&
                    e.fmFrameCaption() == FmFrameCaption::AlternativePlanes;
         }},
        {33, "FM/DMs caption, still Skinsets and plain preview",
         [](const Edition& e) {
             return e.fmFrameCaption() == FmFrameCaption::AlternativeFmDms &&
                    e.skinGridHeader() == SkinGridHeader::Skinsets &&
                    e.skinHover() == SkinHover::Preview;
         }},
        {35, "the May 2006 edition between the LDR page and the newest form",
         [](const Edition& e) {
             // Some ranges have a hole of exactly this edition: createsLdrsLoadedFile is true for
             // 34 and 36 but false here. The hex dump folder has no such hole, and the reset
             // already restores the exe as in 36. Neither neighbour can therefore stand in for 35.
             return !e.createsLdrsLoadedFile() && !e.hasLdrPage() &&
                    e.timeOfDayRule() == TimeOfDayRule::NoLine && e.tabSet() == TabSet::Five3537 &&
                    e.exclusiveLetterC() && !e.exclusiveLetterQ() && e.magicNumberKeeps15() &&
                    e.resetRestoresExe() && e.saveFolderRenameRule() &&
                    !e.slotFilterCaption().empty() && !e.hasCareerPanel() &&
                    !e.exeRestoreForgetsLdr() && e.createsHexDumpFolder();
         }},
        {41, "first edition with the skin selector",
         [](const Edition& e) {
             // Edition 41 takes the tab set and the yellow mark of 42 onwards, and with 42 it
             // still shares the strict fuel rule and the bordered picture window, which end before
             // 43.
             return e.tabSet() == TabSet::Five4145 && e.planeSetForm() == PlaneSetForm::V4142 &&
                    e.hasSkinSelector() && e.pushedOutSkinYellow() &&
                    e.skinHover() == SkinHover::None && !e.skinPreviewHasCodeLabels() &&
                    e.planeSetFuelRuleStrict() &&
                    e.planeSetPictureWindow() == PlaneSetPictureWindow::BorderedWithDetails &&
                    !e.skinGridEnterAndHover() && !e.installHasLinkedSkinsStep();
         }},
    };
    for (const BoundaryRow& row : rows) {
        EXPECT_TRUE(row.holds(Edition(row.n))) << "ZEKSelect" << row.n << ": " << row.statement;
    }
}

// Compares the two editions with each other and not with fixed values, so a change made to one of
// them alone fails here. The last check demands the opposite: equal captions would leave a user
// unable to tell which of the two is running.
TEST(EditionMatrix, FortyThreeAndFortyFourDifferOnlyInTheCaption) {
    const Edition a(43);
    const Edition b(44);
    EXPECT_EQ(a.tabSet(), b.tabSet());
    EXPECT_EQ(a.planeSetForm(), b.planeSetForm());
    EXPECT_EQ(a.planeSetPictureWindow(), b.planeSetPictureWindow());
    EXPECT_EQ(a.skinHover(), b.skinHover());
    EXPECT_EQ(a.buildYear(), b.buildYear());
    EXPECT_EQ(a.buildMonth(), b.buildMonth());
    EXPECT_NE(a.caption(), b.caption());
}

// --- Names, captions and dates -------------------------------------------------------------------

TEST(EditionIdentity, CaptionNamesEditionAndBuildMonth) {
    // The caption is made of the name, the month and the year, with an addition for 44. The texts
    // are written out in full so that a wrong month or separator shows at once.
    const std::vector<std::pair<int, std::string>> captions = {
        {1, "ZEKSelect01 - November 2003"},
        {2, "ZEKSelect02 - May 2004"},
        {3, "ZEKSelect03 - June 2004"},
        {7, "ZEKSelect07 - September 2004"},
        {8, "ZEKSelect08 - May 2005"},
        {9, "ZEKSelect09 - July 2005"},
        {11, "ZEKSelect11 - August 2005"},
        {17, "ZEKSelect17 - October 2005"},
        {23, "ZEKSelect23 - October 2005"},
        {27, "ZEKSelect27 - November 2005"},
        {28, "ZEKSelect28 - November 2005"},
        {29, "ZEKSelect29 - December 2005"},
        {34, "ZEKSelect34 - May 2006"},
        {36, "ZEKSelect36 - May 2006"},
        {37, "ZEKSelect37 - June 2006"},
        {38, "ZEKSelect38 - July 2006"},
        {39, "ZEKSelect39 - August 2006"},
        {40, "ZEKSelect40 - January 2007"},
        {42, "ZEKSelect42 - January 2007"},
        {43, "ZEKSelect43 - January 2007"},
        {44, "ZEKSelect44 - January 2007 special edition"},
        {45, "ZEKSelect45 - June 2007"},
    };
    // The loop below visits just the entries of this list, so a built edition left out would go
    // untested. Comparing the sizes first catches that.
    ASSERT_EQ(captions.size(), kAll.size());
    for (const auto& [n, caption] : captions) {
        EXPECT_EQ(Edition(n).caption(), caption);
    }
    // An edition outside the built ones still has a complete caption.
    EXPECT_EQ(Edition(30).caption(), "ZEKSelect30 - April 2006");
}

TEST(EditionIdentity, BuildDayKnownOnlyForTheTwoOctoberEditions) {
    EXPECT_EQ(Edition(23).buildDay(), 23);
    EXPECT_EQ(Edition(24).buildDay(), 24);
    EXPECT_EQ(Edition(24).buildMonth(), 10);
    EXPECT_EQ(Edition(24).buildYear(), 2005);
    // Runs over the whole range with both ends included. A day of 0 means that the day is not
    // known, so code that shows a date has to test for it first.
    for (int n = Edition::kFirst; n <= Edition::kLast; ++n) {
        if (n != 23 && n != 24) {
            EXPECT_EQ(Edition(n).buildDay(), 0) << n;
        }
    }
}

TEST(EditionIdentity, BuildDatesNeverGoBackwards) {
    for (int n = Edition::kFirst + 1; n <= Edition::kLast; ++n) {
        const Edition before(n - 1);
        const Edition now(n);
        // Year and month are joined into one number that sorts by date: December 2005 gives 200512
        // and April 2006 gives 200604, so the later date is the larger. Equal values pass, as
        // neighbours such as 43 and 44 share a month. The loop starts at the second edition
        // because it looks one back.
        EXPECT_LE(before.buildYear() * 100 + before.buildMonth(),
                  now.buildYear() * 100 + now.buildMonth())
            << n;
        // A month outside 1 to 12 would upset the joined number: month 13 of 2005 gives 200513 and
        // would still sort before 2006.
        EXPECT_GE(now.buildMonth(), 1);
        EXPECT_LE(now.buildMonth(), 12);
    }
}

TEST(EditionIdentity, NamesHaveTwoDigitsAndReadBackCaseBlind) {
    EXPECT_EQ(Edition(7).name(), "ZEKSelect07");
    EXPECT_EQ(Edition(45).name(), "ZEKSelect45");
    for (int n = Edition::kFirst; n <= Edition::kLast; ++n) {
        // Name and number have to convert both ways for the whole range, the editions that were
        // not built included.
        EXPECT_EQ(Edition::fromName(Edition(n).name()), Edition(n)) << n;
    }
    EXPECT_EQ(Edition::fromName("zekselect45"), Edition(45));
    EXPECT_EQ(Edition::fromName("ZEKSELECT01"), Edition(1));
    EXPECT_EQ(Edition::fromName("ZekSelect05"), Edition(5));
}

TEST(EditionIdentity, FromNameRefusesWhatNamesNoEdition) {
    // The refused names fall into groups: no number or one of the wrong length, two digits outside
    // 1 to 45, signs, blanks or letters in place of digits, a wrong first word, and blanks around
    // a good name. A lenient number parser would read " 7", "-7" or the 4 of "4a", so both places
    // must be checked to be digits.
    const std::vector<std::string> refused = {"",
                                              "ZEKSelect",
                                              "ZEKSelect7",
                                              "ZEKSelect007",
                                              "ZEKSelect00",
                                              "ZEKSelect46",
                                              "ZEKSelect99",
                                              "ZEKSelectAB",
                                              "ZEKSelect 7",
                                              "ZEKSelect-7",
                                              "XEKSelect07",
                                              "ZEKSelect07 ",
                                              " ZEKSelect07",
                                              "ZEKSelect4a"};
    for (const std::string& name : refused) {
        // An unknown name gives an empty optional. For 00, 46 and 99 the range has to be tested
        // before an Edition is built, because the constructor throws for such numbers.
        EXPECT_EQ(Edition::fromName(name), std::nullopt) << '"' << name << '"';
    }
}

TEST(EditionIdentity, NumbersOutsideTheRangeAreRefused) {
    EXPECT_THROW(Edition(0), std::out_of_range);
    EXPECT_THROW(Edition(46), std::out_of_range);
    EXPECT_THROW(Edition(-1), std::out_of_range);
    // Checked while compiling: it holds as long as the constructor and number() can be evaluated
    // in a constant expression. If either loses that, the build breaks here before a test runs.
    static_assert(Edition(45).number() == 45);
}

TEST(EditionIdentity, DeliverablesAreTheTwentyTwoBuiltEditions) {
    const std::span<const int> built = Edition::deliverables();
    // Compares order and length as well as content, so the descriptor's list has to be ascending
    // like kAll.
    EXPECT_EQ(Numbers(built.begin(), built.end()), kAll);
    for (int n = Edition::kFirst; n <= Edition::kLast; ++n) {
        // Asks the whole range, so an edition that is wrongly counted as built is found as well as
        // one that is left out.
        EXPECT_EQ(Edition(n).isDeliverable(), contains(kAll, n)) << n;
    }
}

// --- Texts per edition ---------------------------------------------------------------------------

TEST(EditionTexts, TabCaptionsFollowTheTabSet) {
    using Captions = std::vector<std::string_view>;
    // Copies the captions into a vector so that they compare with a written list. Just the views
    // are copied, not the characters, so the texts must outlive the Edition object, which is gone
    // before the vector is used.
    auto captions = [](int n) {
        const auto tabs = Edition(n).tabCaptions();
        return Captions(tabs.begin(), tabs.end());
    };
    EXPECT_EQ(captions(1).size(), 14u);
    // Indices count from 0, so this is the eleventh of fourteen tabs. The next line expects
    // another text at the same place for edition 2, although both editions have the same tab set.
    EXPECT_EQ(captions(1)[10], "Not Used");
    EXPECT_EQ(captions(2)[10], "What's loaded");
    EXPECT_EQ(captions(2)[13], "AutoScripts");
    // No tab of the first grid edition is left without a caption.
    EXPECT_EQ(captions(3), (Captions{"General", "World settings", "Planes and Single Skins",
                                     "Nightswitch", "Autoscripts", "Fuel"}));
    EXPECT_EQ(captions(7), (Captions{"General Settings", "World settings and complete sets",
                                     "Planes and Single Skins", "Autoscripts + what's loaded"}));
    EXPECT_EQ(captions(9)[1], "World settings");
    EXPECT_EQ(captions(11).back(), "Hex Dump Modding");
    EXPECT_EQ(captions(23),
              (Captions{"General Settings", "Complete Sets", "World Settings",
                        "Autoscripts + what's loaded", "Planes and Skins", "LDR files"}));
    EXPECT_EQ(captions(29).size(), 7u);
    EXPECT_EQ(captions(29).back(), "Frontline Career");
    EXPECT_EQ(captions(36).back(), "Planes and Skins");
    EXPECT_EQ(captions(38)[3], "Autoscripts and Convoys");
    EXPECT_EQ(captions(40).back(), "Slot set-up");
    EXPECT_EQ(captions(45), (Captions{"General Settings", "Complete Sets", "World Settings",
                                      "Autoscripts and Convoys", "Skin selection"}));
}

TEST(EditionTexts, EveryEditionWithTheInterfaceLevelHasExpertTabs) {
    for (int n = Edition::kFirst; n <= Edition::kLast; ++n) {
        const Edition e(n);
        // Both directions matter: a level without expert tabs would have nothing to hide, and
        // expert tabs without a level could not be reached by a choice of the user.
        EXPECT_EQ(e.firstExpertTab().has_value(), e.hasInterfaceLevel()) << n;
        if (e.firstExpertTab()) {
            // The tab is an index from 0 and has to be smaller than the number of captions. In
            // edition 23, tab 2 of six passes; an index of 6 would point past the last one. The
            // cast avoids comparing a signed with an unsigned number.
            EXPECT_LT(static_cast<std::size_t>(*e.firstExpertTab()), e.tabCaptions().size()) << n;
        }
    }
}

TEST(EditionTexts, CaptionsOfFramesLabelsAndButtons) {
    // An edition without the element returns an empty text, not an error. The flag rows for the
    // slot filter caption and the night switch button rely on this when they test for empty().
    EXPECT_EQ(Edition(2).fmFrameCaptionText(), "");
    EXPECT_EQ(Edition(29).fmFrameCaptionText(), "Alternative Planes:");
    EXPECT_EQ(Edition(34).fmFrameCaptionText(), "Alternative FM/DMs:");
    EXPECT_EQ(Edition(29).skinGridHeaderText(), "");
    EXPECT_EQ(Edition(34).skinGridHeaderText(), "Available skins");
    EXPECT_EQ(Edition(29).fmSortLabelSecondCaption(), "");
    EXPECT_EQ(Edition(34).fmSortLabelSecondCaption(), "Sort by EAW slot");
    EXPECT_EQ(Edition(45).fmSortLabelSecondCaption(), "Sort by EAW slot");
    EXPECT_EQ(Edition(3).careerPanelCaption(), "");
    EXPECT_EQ(Edition(7).careerPanelCaption(), "Carreer selection");
    EXPECT_EQ(Edition(8).careerPanelCaption(), "Career selection");
    // The blank at the front belongs to the caption, and the comparison would fail without it.
    EXPECT_EQ(Edition(36).slotFilterCaption(), " Aircraft Slots:");
    EXPECT_EQ(Edition(3).nightSwitchButton(), "Show the nightswitch");
    EXPECT_EQ(Edition(7).nightSwitchButton(), "Nightswitch");
    EXPECT_EQ(Edition(8).nightSwitchButton(), "Nightswitch");
    EXPECT_EQ(Edition(9).nightSwitchButton(), "Night switch");
    EXPECT_EQ(Edition(28).launchButtonCaption(), "Launch EAW");
    // The caption changes at 29, together with the launch form, which is FlyMinimiseFirst from
    // that edition.
    EXPECT_EQ(Edition(29).launchButtonCaption(), "FLY");
}

// --- The edition number is compared only by the descriptor ---------------------------------------

// Comparisons of `number()` in either order, and a switch over it. Only files that mention
// editions at all are examined, so another type's own `number()` does not count.
bool comparesEditionNumber(const std::string& text) {
    // The lookaheads let a single < or > count but not << or >>, so writing the number to a stream
    // is no comparison. The blanks after number() may include a line break, which finds an
    // operator that starts the next line. The expressions are static so that they are compiled
    // once and not for each file.
    static const std::regex numberThenOperator(R"(number\(\)\s*(<=>|==|!=|<=|>=|<(?!<)|>(?!>)))");
    // The character before the operator must not be -, <, >, = or !, which keeps the arrow in
    // edition->number() and the second < of << from counting as an operator. A single = is not in
    // the list, so an assignment passes. The part after the operator follows a chain of calls: in
    // "45 == app->edition().number()" it runs from app through the arrow to number().
    static const std::regex operatorThenNumber(
        R"((^|[^-<>=!])(==|!=|<=|>=|<|>)\s*[A-Za-z_][A-Za-z0-9_.()]*(->[A-Za-z0-9_.()]*)*number\(\))");
    static const std::regex switchOverNumber(R"(switch\s*\([^)]*number\(\)\s*\))");
    // One hit anywhere in the text is enough, so the result tells that a file compares the number
    // but not where.
    return std::regex_search(text, numberThenOperator) ||
           std::regex_search(text, operatorThenNumber) || std::regex_search(text, switchOverNumber);
}

TEST(EditionNumberUse, TheScannerRecognisesComparisons) {
    // The false cases matter as much as the true ones. Stream output, assignment and an arrow
    // inside a call all place <, = or > near number(), and a pattern that took them for
    // comparisons would report harmless files in the scan below.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"if (edition.number() >= 38) {", true},
        {"return edition_.number() == 44;", true},
        {"if (e.number()<3)", true},
        {"if (40 <= edition.number())", true},
        {"if (45 == app->edition().number())", true},
        {"bool b = x != edition.number();", true},
        {"switch (edition.number()) {", true},
        {"if (edition.number()\n        > 20)", true},
        {"log << edition.number() << '\\n';", false},
        {"std::cout << e.number();", false},
        {"const int n = edition.number();", false},
        {"name = std::to_string(edition->number());", false},
        {"if (edition.hasFolderGrid()) {", false},
    };
    for (const auto& [text, compares] : cases) {
        EXPECT_EQ(comparesEditionNumber(text), compares) << text;
    }
}

TEST(EditionNumberUse, NoSourceOutsideTheDescriptorComparesTheNumber) {
    namespace fs = std::filesystem;
    // The build has to define this macro as the path of the source tree; without it the file does
    // not compile.
    const fs::path root = ZEK_SOURCE_ROOT;
    const fs::path sources = root / "src";
    // Stops the test here when the folder is absent, as the recursive iterator below would throw
    // an exception with a less helpful message.
    ASSERT_TRUE(fs::is_directory(sources)) << sources;
    const fs::path descriptor = sources / "edition";

    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path& path = entry.path();
        const std::string ext = path.extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".hpp" && ext != ".cpp")) {
            continue;
        }
        const std::string stem = path.stem().string();
        // Exempts just the files named edition directly in src/edition, whatever their extension
        // among the three. Another file in that folder is scanned like the rest, and so is a file
        // named edition elsewhere.
        if (path.parent_path() == descriptor && stem == "edition") {
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        // The lower-case copy serves the search for the word "edition" alone, which then finds
        // Edition and edition_ alike. The expressions below get the unchanged text, as C++ names
        // depend on letter case.
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Counted before the test for the word, so the number tells how many source files were
        // read, not how many mention editions.
        ++scanned;
        if (lower.find("edition") == std::string::npos) {
            continue;
        }
        // An EXPECT, so the scan goes on and one run names all files concerned. The path is given
        // relative to the source root to keep the message the same on different machines.
        EXPECT_FALSE(comparesEditionNumber(text))
            << fs::relative(path, root).string()
            << " compares the edition number; ask a named predicate of Edition instead";
    }
    // Without this check a wrong folder or changed extensions would let the test pass after
    // reading nothing.
    EXPECT_GT(scanned, 0);
}

}  // namespace
}  // namespace zek
