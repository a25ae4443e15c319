#include "edition/edition.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zek {

namespace {

constexpr std::array<int, 22> kDeliverables = {1,  2,  3,  7,  8,  9,  11, 17, 23, 27, 28,
                                               29, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45};

struct BuildDate {
    int year;
    int month;
    int day;  // 0: not known
};

// Build dates by edition number (index 0 unused). Only two days are known: 23 and 24 October
// 2005. An edition built between two known months takes the month of the edition before it.
constexpr std::array<BuildDate, 46> kBuildDates = {{
    {0, 0, 0},       //
    {2003, 11, 0},   // 01
    {2004, 5, 0},    // 02
    {2004, 6, 0},    // 03
    {2004, 7, 0},    // 04
    {2004, 7, 0},    // 05
    {2004, 7, 0},    // 06
    {2004, 9, 0},    // 07
    {2005, 5, 0},    // 08
    {2005, 7, 0},    // 09
    {2005, 8, 0},    // 10
    {2005, 8, 0},    // 11
    {2005, 8, 0},    // 12
    {2005, 8, 0},    // 13
    {2005, 8, 0},    // 14
    {2005, 8, 0},    // 15
    {2005, 10, 0},   // 16
    {2005, 10, 0},   // 17
    {2005, 10, 0},   // 18
    {2005, 10, 0},   // 19
    {2005, 10, 0},   // 20
    {2005, 10, 0},   // 21
    {2005, 10, 0},   // 22
    {2005, 10, 23},  // 23
    {2005, 10, 24},  // 24, "the edition of 24 October 2005"
    {2005, 10, 0},   // 25
    {2005, 10, 0},   // 26
    {2005, 11, 0},   // 27
    {2005, 11, 0},   // 28
    {2005, 12, 0},   // 29
    {2006, 4, 0},    // 30
    {2006, 5, 0},    // 31
    {2006, 5, 0},    // 32
    {2006, 5, 0},    // 33
    {2006, 5, 0},    // 34
    {2006, 5, 0},    // 35
    {2006, 5, 0},    // 36
    {2006, 6, 0},    // 37
    {2006, 7, 0},    // 38
    {2006, 8, 0},    // 39
    {2007, 1, 0},    // 40
    {2007, 1, 0},    // 41
    {2007, 1, 0},    // 42
    {2007, 1, 0},    // 43
    {2007, 1, 0},    // 44, the special edition
    {2007, 6, 0},    // 45
}};

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

using Tabs = std::string_view;

constexpr std::array<Tabs, 14> kTabsFirstEdition = {
    "General", "FM/DMs", "Missions", "Skin Sets", "Terrains", "Graphics",     "eaw.exe",
    "Sky",     "Sounds", "Gunsight", "Not Used",  "Planes",   "Single Skins", "AutoScripts"};
constexpr std::array<Tabs, 14> kTabsEarlyScreen = {
    "General", "FM/DMs", "Missions", "Skin Sets",     "Terrains", "Graphics",     "eaw.exe",
    "Sky",     "Sounds", "Gunsight", "What's loaded", "Planes",   "Single Skins", "AutoScripts"};
// Tabs 1 to 3 of the first grid edition bear the captions the next editions give the same
// pages.
constexpr std::array<Tabs, 6> kTabsGrid03 = {
    "General", "World settings", "Planes and Single Skins", "Nightswitch", "Autoscripts", "Fuel"};
constexpr std::array<Tabs, 4> kTabsFour0408 = {
    "General Settings", "World settings and complete sets", "Planes and Single Skins",
    "Autoscripts + what's loaded"};
constexpr std::array<Tabs, 4> kTabsFour09 = {
    "General Settings", "World settings", "Planes and Single Skins", "Autoscripts + what's loaded"};
constexpr std::array<Tabs, 5> kTabsFive1022 = {"General Settings", "World settings",
                                               "Planes and Single Skins",
                                               "Autoscripts + what's loaded", "Hex Dump Modding"};
constexpr std::array<Tabs, 6> kTabsSix2328 = {"General Settings", "Complete Sets",
                                              "World Settings",   "Autoscripts + what's loaded",
                                              "Planes and Skins", "LDR files"};
constexpr std::array<Tabs, 7> kTabsSeven2934 = {
    "General Settings", "Complete Sets", "World Settings",  "Autoscripts + what's loaded",
    "Planes and Skins", "LDR files",     "Frontline Career"};
constexpr std::array<Tabs, 5> kTabsFive3537 = {"General Settings", "Complete Sets",
                                               "World Settings", "Autoscripts + what's loaded",
                                               "Planes and Skins"};
constexpr std::array<Tabs, 5> kTabsFive3839 = {"General Settings", "Complete Sets",
                                               "World Settings", "Autoscripts and Convoys",
                                               "Planes and Skins"};
constexpr std::array<Tabs, 6> kTabsSix40 = {"General Settings", "Complete Sets",
                                            "World Settings",   "Autoscripts and Convoys",
                                            "Planes and Skins", "Slot set-up"};
constexpr std::array<Tabs, 5> kTabsFive4145 = {"General Settings", "Complete Sets",
                                               "World Settings", "Autoscripts and Convoys",
                                               "Skin selection"};

std::string twoDigits(int n) {
    std::string text = std::to_string(n);
    return n < 10 ? "0" + text : text;
}

}  // namespace

// --- Identity ------------------------------------------------------------------------------------

std::optional<Edition> Edition::fromName(std::string_view name) {
    constexpr std::string_view kPrefix = "zekselect";
    if (name.size() != kPrefix.size() + 2) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != kPrefix[i]) {
            return std::nullopt;
        }
    }
    const char tens = name[kPrefix.size()];
    const char units = name[kPrefix.size() + 1];
    if (!std::isdigit(static_cast<unsigned char>(tens)) ||
        !std::isdigit(static_cast<unsigned char>(units))) {
        return std::nullopt;
    }
    const int number = (tens - '0') * 10 + (units - '0');
    if (number < kFirst || number > kLast) {
        return std::nullopt;
    }
    return Edition(number);
}

std::span<const int> Edition::deliverables() {
    return kDeliverables;
}

std::string Edition::name() const {
    return "ZEKSelect" + twoDigits(n_);
}

bool Edition::isDeliverable() const {
    return std::find(kDeliverables.begin(), kDeliverables.end(), n_) != kDeliverables.end();
}

int Edition::buildYear() const {
    return kBuildDates[n_].year;
}

int Edition::buildMonth() const {
    return kBuildDates[n_].month;
}

int Edition::buildDay() const {
    return kBuildDates[n_].day;
}

// The caption names the edition and its build month. The special edition of January 2007 says
// so; it behaves exactly like the edition before it.
std::string Edition::caption() const {
    std::string text = name() + " - " + std::string(kMonthNames[buildMonth() - 1]) + " " +
                       std::to_string(buildYear());
    if (is(44)) {
        text += " special edition";
    }
    return text;
}

// --- Shell, folder locator and start-up ----------------------------------------------------------

bool Edition::tabbedSelectionScreen() const {
    return upTo(2);
}

bool Edition::hasFolderGrid() const {
    return from(3);
}

bool Edition::locatorRemembersZekDir() const {
    return from(2);
}

bool Edition::locatorCreatesPlanesLoaded() const {
    return in(2, 3);
}

// The LDR list file is created from the first edition that saves the applied list on; the one
// edition of May 2006 between the LDR page and the newest form creates none.
bool Edition::createsLdrsLoadedFile() const {
    return from(16) && !is(35);
}

bool Edition::locatorReloadsMainWindow() const {
    return upTo(2);
}

bool Edition::changeZekFolderResetsNothing() const {
    return is(1);
}

StartupCleanup Edition::startupCleanupForm() const {
    if (is(1)) {
        return StartupCleanup::None;
    }
    if (is(2)) {
        return StartupCleanup::EarlyScreenPattern;
    }
    return upTo(7) ? StartupCleanup::OwnLooseFileRemoval : StartupCleanup::CleanUp;
}

bool Edition::keepsPristineExe() const {
    return from(2);
}

bool Edition::replayCopiesOnZekChange() const {
    return is(2);
}

bool Edition::createsSeasonScripts() const {
    return in(4, 34);
}

bool Edition::hasSlotFilter() const {
    return in(4, 37);
}

bool Edition::hasPlaneSetTab() const {
    return in(40, 44);
}

// The plane-set files are created from January 2007 on, also by the newest edition, which has
// no plane-set tab.
bool Edition::createsPlaneSetFiles() const {
    return from(40);
}

bool Edition::hasSaveDataFolders() const {
    return in(9, 36);
}

bool Edition::hasCampaignFolders() const {
    return in(4, 8);
}

bool Edition::hasCareerPanel() const {
    return in(4, 34);
}

bool Edition::hasFrontlineList() const {
    return in(29, 34);
}

bool Edition::hasLdrPage() const {
    return in(10, 34);
}

// The hex-dump folder is created from August 2005 on, in every later edition.
bool Edition::createsHexDumpFolder() const {
    return from(13);
}

bool Edition::hasTargetAreaPanel() const {
    return in(11, 34);
}

bool Edition::targetAreaHasNumberBoxes() const {
    return in(12, 34);
}

bool Edition::gupPanelShowsLoadedList() const {
    return is(23);
}

// GUP packages live in their own folder from the end of October 2005 on: up to and including
// the edition of 24 October 2005 they lie in `Autoscripts` itself.
bool Edition::gupPackagesInOwnFolder() const {
    return from(25);
}

bool Edition::hasSkinSets() const {
    return from(38);
}

bool Edition::hasMusicIni() const {
    return from(29);
}

bool Edition::hasKcFile() const {
    return from(2);
}

bool Edition::startupRestoreStopsAtFirstFailure() const {
    return is(1);
}

// --- eaw.ini, settings and key controls ----------------------------------------------------------

SyncOptions Edition::syncOptionForm() const {
    return upTo(7) ? SyncOptions::TemplateOr56KOrCable : SyncOptions::FixedRates;
}

bool Edition::hasNightBox() const {
    return from(9);
}

TimeOfDayRule Edition::timeOfDayRule() const {
    if (upTo(8)) {
        return TimeOfDayRule::None;
    }
    if (upTo(34)) {
        return TimeOfDayRule::KeepTemplateLineToo;
    }
    return upTo(36) ? TimeOfDayRule::NoLine : TimeOfDayRule::Replace;
}

bool Edition::hasPcResolution() const {
    return is(45);
}

bool Edition::iniSaveMakesIniReadOnly() const {
    return is(2);
}

IniReadForm Edition::iniReadForm() const {
    if (is(1)) {
        return IniReadForm::FirstEdition;
    }
    return is(2) ? IniReadForm::SelectionScreen : IniReadForm::Common;
}

bool Edition::keyControlCaptionsWithoutBlank() const {
    return is(2);
}

// Restoring eaw.ini brings the pristine game program back too, up to December 2005.
bool Edition::restoreIniAlsoRestoresExe() const {
    return in(2, 29);
}

KeyControlForm Edition::keyControlForm() const {
    return is(1) ? KeyControlForm::EightBoxes : KeyControlForm::KcList;
}

bool Edition::hasKcCode() const {
    return from(9);
}

bool Edition::hasKcDoubleClickReset() const {
    return is(38);
}

bool Edition::hasV1ChecksumButton() const {
    return in(2, 3);
}

// --- Launch, exit, interface level, tabs ---------------------------------------------------------

LaunchForm Edition::launchForm() const {
    if (upTo(28)) {
        return LaunchForm::LaunchEaw;
    }
    return upTo(38) ? LaunchForm::FlyMinimiseFirst : LaunchForm::Fly;
}

std::string_view Edition::launchButtonCaption() const {
    return launchForm() == LaunchForm::LaunchEaw ? "Launch EAW" : "FLY";
}

bool Edition::hasCompanionButtons() const {
    return is(39);
}

bool Edition::hasCompanionLaunchRoutines() const {
    return from(40);
}

// Only the campaign-folder editions copy the saves back on exit: from 09 on the save folders
// are swapped by renaming, and a copy would leave a stale second set of saves.
bool Edition::exitCopiesSaveDataToCampaign() const {
    return in(4, 8);
}

bool Edition::exitButtonIsOrderlyAtOnce() const {
    return upTo(7);
}

// "Exit quickly", "Minimise" and "Del MSN" form the top button row from May 2005 on.
bool Edition::hasExitQuickly() const {
    return from(8);
}

bool Edition::hasMinimiseButton() const {
    return from(8);
}

bool Edition::hasDelMsnButton() const {
    return from(8);
}

bool Edition::hasInterfaceLevel() const {
    return from(21);
}

// The first two editions with the interface level show only the first tab in the Basic
// Interface. From 23 on the Experts' Interface governs every tab from index 2 to the last one,
// however many tabs the edition has.
InterfaceLevelForm Edition::interfaceLevelForm() const {
    if (upTo(20)) {
        return InterfaceLevelForm::None;
    }
    return upTo(22) ? InterfaceLevelForm::FirstTabOnly : InterfaceLevelForm::FromTab2ToLast;
}

std::optional<int> Edition::firstExpertTab() const {
    switch (interfaceLevelForm()) {
        case InterfaceLevelForm::None:
            return std::nullopt;
        case InterfaceLevelForm::FirstTabOnly:
            return 1;
        case InterfaceLevelForm::FromTab2ToLast:
            return 2;
    }
    return std::nullopt;
}

bool Edition::interfaceLevelPersists() const {
    return from(27);
}

TabSet Edition::tabSet() const {
    if (upTo(2)) {
        return TabSet::EarlyScreen14;
    }
    if (is(3)) {
        return TabSet::Grid03;
    }
    if (upTo(8)) {
        return TabSet::Four0408;
    }
    if (is(9)) {
        return TabSet::Four09;
    }
    if (upTo(22)) {
        return TabSet::Five1022;
    }
    if (upTo(28)) {
        return TabSet::Six2328;
    }
    if (upTo(34)) {
        return TabSet::Seven2934;
    }
    if (upTo(37)) {
        return TabSet::Five3537;
    }
    if (upTo(39)) {
        return TabSet::Five3839;
    }
    return is(40) ? TabSet::Six40 : TabSet::Five4145;
}

std::span<const std::string_view> Edition::tabCaptions() const {
    switch (tabSet()) {
        case TabSet::EarlyScreen14:
            // The first edition's tab 10 is unused; the second lists what is loaded on it.
            return is(1) ? std::span<const Tabs>(kTabsFirstEdition) : kTabsEarlyScreen;
        case TabSet::Grid03:
            return kTabsGrid03;
        case TabSet::Four0408:
            return kTabsFour0408;
        case TabSet::Four09:
            return kTabsFour09;
        case TabSet::Five1022:
            return kTabsFive1022;
        case TabSet::Six2328:
            return kTabsSix2328;
        case TabSet::Seven2934:
            return kTabsSeven2934;
        case TabSet::Five3537:
            return kTabsFive3537;
        case TabSet::Five3839:
            return kTabsFive3839;
        case TabSet::Six40:
            return kTabsSix40;
        case TabSet::Five4145:
            return kTabsFive4145;
    }
    return {};
}

// --- Folder grid, code letters and file mover ----------------------------------------------------

// The first edition skips only "ECA*" and leaves attributes alone.
MoveInSkipList Edition::moveInSkipList() const {
    if (is(1)) {
        return MoveInSkipList::EcaOnly;
    }
    return upTo(7) ? MoveInSkipList::Early : MoveInSkipList::Newest;
}

bool Edition::moveInTestsFormReady() const {
    return from(2);
}

bool Edition::hasCopyCaptionName() const {
    return upTo(8);
}

bool Edition::routesMsnToSavedata() const {
    return from(8);
}

// Mission saves (.MSN) go to `Savedata` from May 2005 on, but whole lower-case m folders and
// career saves (.SVE) only from June 2006 on.
bool Edition::routesLowerMToSavedata() const {
    return from(37);
}

bool Edition::moveInAppliesLdr() const {
    return from(13);
}

bool Edition::moveOutUndoesLdr() const {
    return from(19);
}

bool Edition::moveInRecordsLdr() const {
    return in(16, 34);
}

bool Edition::moveOutUnrecordsLdr() const {
    return in(19, 34);
}

bool Edition::routesBgmToMusic() const {
    return from(29);
}

bool Edition::skipsBatTab() const {
    return from(31);
}

bool Edition::routesSveToSavedata() const {
    return from(37);
}

MoveOutForm Edition::moveOutForm() const {
    return upTo(7) ? MoveOutForm::Early : MoveOutForm::Newest;
}

// K can be loaded several at once from May 2005 on.
MultiSelectLetters Edition::multiSelectLetters() const {
    if (upTo(2)) {
        return MultiSelectLetters::None;
    }
    if (is(3)) {
        return MultiSelectLetters::G;
    }
    return upTo(7) ? MultiSelectLetters::GXYZN : MultiSelectLetters::GXYZNK;
}

bool Edition::unloadRebuildsIni() const {
    return is(3);
}

bool Edition::mFolderSaveCompanions() const {
    return is(3);
}

bool Edition::campaignFolderRule() const {
    return in(4, 8);
}

// Campaign save folders keep the letter Q up to 36; the exclusive-letter rule belongs to Q only
// in 30..34 and to C from 35 on.
bool Edition::saveFolderRenameRule() const {
    return in(9, 36);
}

bool Edition::exclusiveLetterQ() const {
    return in(30, 34);
}

bool Edition::exclusiveLetterC() const {
    return from(35);
}

bool Edition::eUnloadForgetsLdr() const {
    return in(10, 34);
}

// Unloading a changed game program always brings the pristine one back, in every edition that
// keeps a pristine copy and has the folder grid.
bool Edition::eUnloadRestoresExe() const {
    return from(3);
}

bool Edition::hasPfold() const {
    return in(8, 37);
}

// Every edition before the newest offers alternative aircraft only through "P-" subfolders.
bool Edition::fFolderNeedsPSubfolder() const {
    return upTo(44);
}

// --- Loaded state and resets ---------------------------------------------------------------------

LoadedFileFormat Edition::loadedFileFormat() const {
    if (is(1)) {
        return LoadedFileFormat::BareNames01;
    }
    if (is(2)) {
        return LoadedFileFormat::FullPaths02;
    }
    return upTo(9) ? LoadedFileFormat::Names : LoadedFileFormat::Newest;
}

bool Edition::loadedFileHasMagicNumber() const {
    return from(10);
}

bool Edition::writerSelectsFFolderInList() const {
    return from(37);
}

bool Edition::writerFillsGupPanel() const {
    return is(23);
}

WriterForm Edition::writerForm() const {
    if (upTo(2)) {
        return WriterForm::EarlyScreen;
    }
    return upTo(7) ? WriterForm::Early : WriterForm::Newest;
}

ResetForm Edition::resetForm() const {
    if (upTo(2)) {
        return ResetForm::EarlyScreen;
    }
    if (is(3)) {
        return ResetForm::Toggles03;
    }
    return upTo(8) ? ResetForm::MarksAndPattern : ResetForm::ResetAll;
}

bool Edition::resetUsesOwnPattern() const {
    return in(4, 7);
}

bool Edition::resetCopiesSaveDataToCampaign() const {
    return in(4, 8);
}

bool Edition::resetRenamesSaveFolders() const {
    return in(9, 36);
}

bool Edition::resetForgetsLdr() const {
    return in(16, 34);
}

bool Edition::hasRefLdr() const {
    return in(30, 34);
}

// The reset itself brings the pristine eaw.exe back up to 09 and again from 35 on; the LDR
// editions in between leave the program's bytes as they are.
bool Edition::resetRestoresExe() const {
    return in(2, 9) || from(35);
}

// Whenever the pristine eaw.exe is copied back in an edition that keeps the applied-LDR list,
// the list is emptied too, so that it never names patches the program no longer carries.
bool Edition::exeRestoreForgetsLdr() const {
    return in(10, 34);
}

bool Edition::resetReturnsCareerSavesToC() const {
    return from(37);
}

bool Edition::resetEmptiesPlaneSetFile() const {
    return from(40);
}

bool Edition::resetClearsPlaneSetGrid() const {
    return in(40, 44);
}

bool Edition::resetRunsSlotFilter() const {
    return in(4, 37);
}

bool Edition::resetHidesFmFrame() const {
    return is(45);
}

bool Edition::resetEmptiesCareerLabels() const {
    return in(4, 8) || in(30, 34);
}

// --- AutoScripts, GUP packages, complete sets ----------------------------------------------------

// From 09 on every edition runs AutoScripts by the newest rules.
AutoScriptRunner Edition::autoScriptRunner() const {
    if (is(1)) {
        return AutoScriptRunner::SingleClickReplay01;
    }
    if (is(2)) {
        return AutoScriptRunner::Replay02;
    }
    if (is(3)) {
        return AutoScriptRunner::Toggle03;
    }
    if (upTo(7)) {
        return AutoScriptRunner::LoadUnloaded0407;
    }
    return is(8) ? AutoScriptRunner::CaseBlind08 : AutoScriptRunner::Newest;
}

SaveAutoScriptForm Edition::saveAutoScriptForm() const {
    return upTo(7) ? SaveAutoScriptForm::Early : SaveAutoScriptForm::Newest;
}

PreviewAutoScriptForm Edition::previewAutoScriptForm() const {
    if (is(1)) {
        return PreviewAutoScriptForm::None;
    }
    return upTo(7) ? PreviewAutoScriptForm::Early : PreviewAutoScriptForm::Newest;
}

bool Edition::hasDeleteAutoScriptEarly() const {
    return in(4, 7);
}

bool Edition::hasDeleteAutoScript() const {
    return from(4);
}

bool Edition::autoScriptFramesEarly() const {
    return in(3, 7);
}

bool Edition::hasSeasonOptions() const {
    return magicNumberForm() == MagicNumberForm::WithSeason;
}

bool Edition::hasGupCode() const {
    return from(8);
}

bool Edition::gupCombinationQuiet() const {
    return is(8);
}

// Only the edition of July 2006 keeps AI and KC lines in AutoScripts.
bool Edition::autoScriptKeepsAiAndKc() const {
    return is(38);
}

// Complete sets began as a list of GUP packages on 23 October 2005, became plain `*.set` files
// the next day and have had their newest form since.
CompleteSetsForm Edition::completeSetsForm() const {
    if (upTo(22)) {
        return CompleteSetsForm::None;
    }
    if (is(23)) {
        return CompleteSetsForm::GupList23;
    }
    return is(24) ? CompleteSetsForm::SetFilesPlain : CompleteSetsForm::Newest;
}

bool Edition::hasSeasonalChoices() const {
    return in(4, 34);
}

bool Edition::careerClickReplaysSeason() const {
    return in(4, 29);
}

// --- Magic Number, online codes, convoys ---------------------------------------------------------

MagicNumberForm Edition::magicNumberForm() const {
    if (upTo(7)) {
        return MagicNumberForm::None;
    }
    if (is(8)) {
        return MagicNumberForm::V08;
    }
    return is(9) ? MagicNumberForm::V09 : MagicNumberForm::WithSeason;
}

bool Edition::magicNumberKeeps15() const {
    return from(35);
}

bool Edition::hasMagicNumberPaste() const {
    return in(8, 9);
}

bool Edition::autoSetUpReadsClipboardItself() const {
    return is(9);
}

bool Edition::hasMagicLog() const {
    return from(9);
}

bool Edition::magicLogNeedsReadButton() const {
    return in(9, 29);
}

bool Edition::hasMissionMaker() const {
    return from(8);
}

bool Edition::hasUpdatePlaneListButton() const {
    return is(8);
}

bool Edition::planeListBareNames() const {
    return is(8);
}

bool Edition::hasConvoys() const {
    return from(38);
}

// --- Game data files and their windows -----------------------------------------------------------

bool Edition::hasAircraftTableEditor() const {
    return from(2);
}

bool Edition::editorHasYearOptions() const {
    return from(8);
}

// The "length minus 8" size field belongs to `Pnameform` only; the string-file window before it
// writes the whole length.
NameTableWriter Edition::nameTableWriter() const {
    if (is(1)) {
        return NameTableWriter::FixedFields;
    }
    if (is(2)) {
        return NameTableWriter::WholeFile02;
    }
    return upTo(7) ? NameTableWriter::SrForm : NameTableWriter::Pnameform;
}

bool Edition::hasSrForm() const {
    return in(2, 7);
}

// The two tabbed-screen editions write no aircraft menus; the built-in layouts are written up
// to September 2004.
MenuWriter Edition::menuWriter() const {
    if (upTo(2)) {
        return MenuWriter::None;
    }
    return upTo(7) ? MenuWriter::BuiltInLayouts : MenuWriter::ReadModifyWrite;
}

// --- Alternative flight models and their installation --------------------------------------------

AircraftCodeTable Edition::aircraftCodeTable() const {
    return upTo(2) ? AircraftCodeTable::Early : AircraftCodeTable::Standard;
}

PlanesGridForm Edition::planesGridForm() const {
    return upTo(2) ? PlanesGridForm::SlotByAlternative : PlanesGridForm::ListGrid;
}

FmFrameCaption Edition::fmFrameCaption() const {
    if (upTo(2)) {
        return FmFrameCaption::None;
    }
    return upTo(32) ? FmFrameCaption::AlternativePlanes : FmFrameCaption::AlternativeFmDms;
}

std::string_view Edition::fmFrameCaptionText() const {
    switch (fmFrameCaption()) {
        case FmFrameCaption::None:
            return "";
        case FmFrameCaption::AlternativePlanes:
            return "Alternative Planes:";
        case FmFrameCaption::AlternativeFmDms:
            return "Alternative FM/DMs:";
    }
    return "";
}

// Where the first grid edition's installation is not known, it works as the edition after it:
// five columns, `*.lox` patches only, the flight file under its own name.
FmGridLayout Edition::fmGridLayout() const {
    if (upTo(2)) {
        return FmGridLayout::None;
    }
    if (upTo(37)) {
        return FmGridLayout::FiveColumns;
    }
    return upTo(44) ? FmGridLayout::SevenColumnsSlotCode : FmGridLayout::SevenColumnsFileCode;
}

bool Edition::installOnSingleClick() const {
    return in(3, 37);
}

// The sort label came with 32; from 38 on it swaps the column widths as the newest edition does.
FmSortLabel Edition::fmSortLabel() const {
    if (upTo(31)) {
        return FmSortLabel::None;
    }
    return upTo(37) ? FmSortLabel::ToggleOnly : FmSortLabel::Newest;
}

std::string_view Edition::fmSortLabelSecondCaption() const {
    if (upTo(31)) {
        return "";
    }
    return upTo(33) ? "Sort by folder name" : "Sort by EAW slot";
}

// Hovering over the flight-model grid shows the description from 04 on; from 38 on in the
// newest form.
FmHoverForm Edition::fmHoverForm() const {
    if (upTo(3)) {
        return FmHoverForm::None;
    }
    return upTo(37) ? FmHoverForm::Label4 : FmHoverForm::Newest;
}

bool Edition::fmHoverShowsSlotAndFiltersSkins() const {
    return in(38, 39);
}

bool Edition::seeFramesEnablesPlaneSetOk() const {
    return in(40, 44);
}

bool Edition::installTestsFormReady() const {
    return from(8);
}

bool Edition::installSelectsSlotFilter() const {
    return in(4, 37);
}

bool Edition::installWritesTargetSlotByte() const {
    return from(38);
}

TargetSlotSource Edition::targetSlotSource() const {
    if (upTo(37)) {
        return TargetSlotSource::None;
    }
    if (upTo(39)) {
        return TargetSlotSource::SlotSwitch;
    }
    return upTo(44) ? TargetSlotSource::PlaneSetLabels : TargetSlotSource::OwnSlotOnly;
}

FuelModel Edition::fuelModel() const {
    if (upTo(3)) {
        return FuelModel::FuelGrid;
    }
    return upTo(39) ? FuelModel::OptionsAfterInstall : FuelModel::ScaleAtInstall;
}

// Four options (100/75/50/25 %); "10%" and "5%" were offered from August 2005 to June 2006.
int Edition::fuelOptionCount() const {
    if (upTo(3)) {
        return 0;
    }
    return in(10, 37) ? 6 : 4;
}

LoadoutForm Edition::loadoutForm() const {
    if (upTo(2)) {
        return LoadoutForm::None;
    }
    if (upTo(26)) {
        return LoadoutForm::LoxOnly;
    }
    if (upTo(36)) {
        return LoadoutForm::Lo12Positioned;
    }
    return is(37) ? LoadoutForm::StartTableUnstamped : LoadoutForm::StartTableStamped;
}

FlightFileName Edition::flightFileName() const {
    if (upTo(37)) {
        return FlightFileName::OwnName;
    }
    return upTo(39) ? FlightFileName::CodeOrSwitchTarget : FlightFileName::PcLabelOrCode;
}

bool Edition::installHasLinkedSkinsStep() const {
    return in(38, 40);
}

Installer Edition::installer() const {
    if (is(1)) {
        return Installer::FirstEdition;
    }
    return is(2) ? Installer::Planes02 : Installer::Newest;
}

// --- Skins ---------------------------------------------------------------------------------------

SkinUi Edition::skinUi() const {
    return upTo(2) ? SkinUi::ThirtySlots : SkinUi::Grid;
}

bool Edition::hasSlotSkinkill() const {
    return is(2);
}

SkinGridForm Edition::skinGridForm() const {
    if (upTo(2)) {
        return SkinGridForm::None;
    }
    return upTo(37) ? SkinGridForm::TwoColumnsOnce : SkinGridForm::Newest;
}

SkinGridHeader Edition::skinGridHeader() const {
    if (upTo(2)) {
        return SkinGridHeader::None;
    }
    if (upTo(31)) {
        return SkinGridHeader::Empty;
    }
    return upTo(33) ? SkinGridHeader::Skinsets : SkinGridHeader::AvailableSkins;
}

std::string_view Edition::skinGridHeaderText() const {
    switch (skinGridHeader()) {
        case SkinGridHeader::None:
        case SkinGridHeader::Empty:
            return "";
        case SkinGridHeader::Skinsets:
            return "Skinsets";
        case SkinGridHeader::AvailableSkins:
            return "Available skins";
    }
    return "";
}

SkinExclusion Edition::skinExclusion() const {
    if (upTo(2)) {
        return SkinExclusion::None;
    }
    return upTo(37) ? SkinExclusion::SlotDigits : SkinExclusion::ModelCode;
}

bool Edition::pushedOutSkinYellow() const {
    return from(41);
}

bool Edition::skinGridYellowBackground() const {
    return from(40);
}

SkinKeepList Edition::skinKeepList() const {
    if (upTo(2)) {
        return SkinKeepList::ThirtySlots;
    }
    return is(3) ? SkinKeepList::Early03 : SkinKeepList::Newest;
}

bool Edition::writesSkinsLoadedFile() const {
    return is(3);
}

bool Edition::skinClickArmsPictureSelection() const {
    return from(38);
}

bool Edition::pictureSelectionCaptionInFrame5() const {
    return in(38, 39);
}

// The click preview's code labels are missing only in the January 2007 editions after the first.
bool Edition::skinPreviewHasCodeLabels() const {
    return in(38, 40) || is(45);
}

bool Edition::skinGridEnterAndHover() const {
    return in(3, 40);
}

bool Edition::hasSkinRename() const {
    return from(5);
}

// The rename refuses duplicate names in every edition after the one that introduced it.
bool Edition::skinRenameChecksDuplicates() const {
    return from(6);
}

bool Edition::hasClearAllSkins() const {
    return from(8);
}

bool Edition::clearAllSkinsClearsPlaneSet() const {
    return in(40, 44);
}

bool Edition::linkedSkinsLive() const {
    return in(38, 39);
}

bool Edition::linkedSkinsHidden() const {
    return from(40);
}

// --- Skin hover, slot filter, plane sets ---------------------------------------------------------

SkinHover Edition::skinHover() const {
    if (upTo(2)) {
        return SkinHover::None;
    }
    if (is(3)) {
        return SkinHover::PreviewJpg;
    }
    if (upTo(33)) {
        return SkinHover::Preview;
    }
    if (upTo(37)) {
        return SkinHover::PreviewChecked;
    }
    if (upTo(39)) {
        return SkinHover::Selects;
    }
    return is(40) ? SkinHover::SelectsAndTargets : SkinHover::None;
}

bool Edition::slotFilterHasAllLabel() const {
    return in(32, 37);
}

std::string_view Edition::slotFilterCaption() const {
    return in(35, 37) ? " Aircraft Slots:" : "";
}

bool Edition::slotFilterKeepsFmGridVisible() const {
    return in(4, 7);
}

// 43 and 44 have the same plane-set tab; they differ only in the caption.
PlaneSetForm Edition::planeSetForm() const {
    if (!hasPlaneSetTab()) {
        return PlaneSetForm::None;
    }
    if (is(40)) {
        return PlaneSetForm::V40;
    }
    return upTo(42) ? PlaneSetForm::V4142 : PlaneSetForm::V4344;
}

bool Edition::planeSetFuelRuleStrict() const {
    return in(40, 42);
}

bool Edition::hasSkinSelector() const {
    return in(41, 44);
}

PlaneSetPictureWindow Edition::planeSetPictureWindow() const {
    if (!hasPlaneSetTab()) {
        return PlaneSetPictureWindow::None;
    }
    return upTo(42) ? PlaneSetPictureWindow::BorderedWithDetails
                    : PlaneSetPictureWindow::Borderless;
}

bool Edition::hasSlotSwitch() const {
    return in(38, 39);
}

// --- Campaigns and save folders ------------------------------------------------------------------

bool Edition::missionPageCompanions() const {
    return upTo(2);
}

bool Edition::earlyExePage() const {
    return upTo(2);
}

bool Edition::hasFileExistsFlag() const {
    return in(10, 37);
}

bool Edition::careerPanelOnOwnTab() const {
    return in(29, 34);
}

std::string_view Edition::careerPanelCaption() const {
    if (!hasCareerPanel()) {
        return "";
    }
    return upTo(7) ? "Carreer selection" : "Career selection";
}

CareerDateForm Edition::careerDateForm() const {
    if (!hasCareerPanel()) {
        return CareerDateForm::None;
    }
    return upTo(27) ? CareerDateForm::FixedOffsets : CareerDateForm::FromEnd;
}

CareerClickForm Edition::careerClickForm() const {
    if (!hasCareerPanel()) {
        return CareerClickForm::None;
    }
    return upTo(29) ? CareerClickForm::ReplaySeason : CareerClickForm::LoadCareer;
}

// --- Executable patches --------------------------------------------------------------------------

LdrTabCaption Edition::ldrTabCaption() const {
    if (!hasLdrPage()) {
        return LdrTabCaption::None;
    }
    return upTo(22) ? LdrTabCaption::HexDumpModding : LdrTabCaption::LdrFiles;
}

LdrPageForm Edition::ldrPageForm() const {
    if (!hasLdrPage()) {
        return LdrPageForm::None;
    }
    if (upTo(11)) {
        return LdrPageForm::V1011;
    }
    if (upTo(15)) {
        return LdrPageForm::V1215;
    }
    if (upTo(17)) {
        return LdrPageForm::V1617;
    }
    if (is(18)) {
        return LdrPageForm::V18;
    }
    return is(19) ? LdrPageForm::V19 : LdrPageForm::Grid;
}

bool Edition::ldrListNoDuplicates() const {
    return in(16, 34);
}

TargetAreaForm Edition::targetAreaForm() const {
    if (!hasTargetAreaPanel()) {
        return TargetAreaForm::None;
    }
    if (is(11)) {
        return TargetAreaForm::V11;
    }
    if (upTo(15)) {
        return TargetAreaForm::V1215;
    }
    if (upTo(20)) {
        return TargetAreaForm::V1620;
    }
    return upTo(29) ? TargetAreaForm::V2129 : TargetAreaForm::V3034;
}

bool Edition::hasNightSwitch() const {
    return in(3, 9);
}

std::string_view Edition::nightSwitchButton() const {
    if (!hasNightSwitch()) {
        return "";
    }
    if (is(3)) {
        return "Show the nightswitch";
    }
    return upTo(8) ? "Nightswitch" : "Night switch";
}

// --- Music sets, beginner's GUP panel, early tools -----------------------------------------------

MusicSetForm Edition::musicSetForm() const {
    if (is(1)) {
        return MusicSetForm::None;
    }
    if (upTo(3)) {
        return MusicSetForm::OptionButtons;
    }
    return upTo(28) ? MusicSetForm::MusicTxtList : MusicSetForm::MusicIni;
}

bool Edition::hasBeginnersGupPanel() const {
    return in(22, 23);
}

bool Edition::hasEnsureFolder() const {
    return upTo(8);
}

bool Edition::hasEarlyExitAndHelpLabel() const {
    return upTo(7);
}

bool Edition::hasFrame9NoOpHover() const {
    return is(3);
}

bool Edition::resetSkipsFileNotFound() const {
    return is(3);
}

bool Edition::backgroundOnFirstImageOnly() const {
    return is(1);
}

// --- Window look --------------------------------------------------------------------------------

std::string_view Edition::keyControlFrameCaption() const {
    if (in(2, 3)) {
        return "Disable Keyboard Control";
    }
    return hasKcDoubleClickReset()
               ? "Key Controls (KC)   Double click in the Current Selection box to clear"
               : "Key Controls (KC)";
}

}  // namespace zek
