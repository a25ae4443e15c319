#pragma once

// The edition descriptor: which of the 45 editions of the selector this process is, and what
// that edition does wherever editions differ. Every routine whose behaviour depends on the
// edition asks one of the named predicates below; the edition number itself is compared only
// in this file and in edition.cpp.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zek {

// ---------------------------------------------------------------------------------------------
// Exclusive forms of a behaviour. `None` means the edition does not have the behaviour at all.
// ---------------------------------------------------------------------------------------------

/// What start-up does with loose game files after the ZEK folder has changed.
enum class StartupCleanup { None, EarlyScreenPattern, OwnLooseFileRemoval, CleanUp };

/// The sync-rate options of the settings.
enum class SyncOptions { TemplateOr56KOrCable, FixedRates };

/// How `inisave` writes the TimeOfDay line of eaw.ini.
enum class TimeOfDayRule { None, KeepTemplateLineToo, NoLine, Replace };

/// How the key controls are chosen.
enum class KeyControlForm { EightBoxes, KcList };

/// How the options are read back from eaw.ini: at start-up and by "Restore my original eaw.ini".
enum class IniReadForm {
    Common,           ///< the grid windows
    SelectionScreen,  ///< the early screen's start-up reading; the common restore
    FirstEdition,     ///< the early screen's start-up reading; the first edition's restore
};

/// What the launch button does.
enum class LaunchForm { LaunchEaw, FlyMinimiseFirst, Fly };

/// Which tabs the Basic / Experts' Interface choice governs.
enum class InterfaceLevelForm { None, FirstTabOnly, FromTab2ToLast };

/// The tab pages of the main window.
enum class TabSet {
    EarlyScreen14,
    Grid03,
    Four0408,
    Four09,
    Five1022,
    Six2328,
    Seven2934,
    Five3537,
    Five3839,
    Six40,
    Five4145
};

/// A group of the main window's controls that one tab holds, owned by one subsystem.
enum class PageKind {
    CommandRow,
    Invisibles,
    GeneralSettings,
    CompleteSets,
    WorldSettings,
    ScriptsAndConvoys,
    SkinSelection,
    // Campaign saves (campaign)
    SeasonalChoices,
    CareerPanel,
    BeginnerGupPanel,
    // Plane sets (aircraft)
    PlaneSet,
    // Executable patches (campaign)
    LdrPatches,
    NightSwitchButton,
    // The fuel grid of the first grid edition (aircraft)
    FuelGrid,
    // The tabbed selection screen of the first two editions (early): one category page per
    // tab 1 to 9, the loaded list, the Planes tab, the thirty skin slots and the AutoScripts
    FmPage,
    MissionsPage,
    SkinSetsPage,
    TerrainsPage,
    GraphicsPage,
    ExePage,
    SkyPage,
    SoundsPage,
    GunsightPage,
    LoadedList,
    PlanesPage,
    SkinSlots,
    EarlyAutoScripts
};

/// The page kinds of one tab of the main window, top to bottom.
struct TabPages {
    std::string_view caption;
    std::span<const PageKind> kinds;
};

/// Which names `MoveIn` never copies.
enum class MoveInSkipList { EcaOnly, Early, Newest };

/// Which code letters can be loaded several at once.
enum class MultiSelectLetters { None, G, GXYZN, GXYZNK };

/// How `MoveOut` takes a folder's files back.
enum class MoveOutForm { Early, Newest };

/// The layout of `FoldersLoaded.txt`.
enum class LoadedFileFormat { BareNames01, FullPaths02, Names, Newest };

/// The loaded-state writer.
enum class WriterForm { EarlyScreen, Early, Newest };

/// The complete reset of the game folder.
enum class ResetForm { EarlyScreen, Toggles03, MarksAndPattern, ResetAll };

/// How an AutoScript is run.
enum class AutoScriptRunner {
    SingleClickReplay01,
    Replay02,
    Toggle03,
    LoadUnloaded0407,
    CaseBlind08,
    Newest
};

/// "Save current settings" as an AutoScript.
enum class SaveAutoScriptForm { Early, Newest };

/// The preview of an AutoScript's items.
enum class PreviewAutoScriptForm { None, Early, Newest };

/// What the "Complete Sets" list holds.
enum class CompleteSetsForm { None, GupList23, SetFilesPlain, Newest };

/// The digits of the Magic Number.
enum class MagicNumberForm { None, V08, V09, WithSeason };

/// How the aircraft-name table `pnames.str` is written.
enum class NameTableWriter { FixedFields, WholeFile02, SrForm, Pnameform };

/// How the aircraft menus are written.
enum class MenuWriter { None, BuiltInLayouts, ReadModifyWrite };

/// Which slot-code table the edition uses.
enum class AircraftCodeTable { Early, Standard };

/// The grid that offers alternative aircraft.
enum class PlanesGridForm { SlotByAlternative, ListGrid };

/// The caption of the flight-model frame.
enum class FmFrameCaption { None, AlternativePlanes, AlternativeFmDms };

/// The columns of the flight-model grid `G1`.
enum class FmGridLayout { None, FiveColumns, SevenColumnsSlotCode, SevenColumnsFileCode };

/// The sort label of the flight-model frame.
enum class FmSortLabel { None, ToggleOnly, Newest };

/// What hovering over the flight-model grid shows.
enum class FmHoverForm { None, Label4, Newest };

/// Where the installation takes its target slot from (`None`: the aircraft file's own slot,
/// no target slot is ever set).
enum class TargetSlotSource { None, SlotSwitch, PlaneSetLabels, OwnSlotOnly };

/// How the fuel of an installed aircraft is chosen.
enum class FuelModel { FuelGrid, OptionsAfterInstall, ScaleAtInstall };

/// Which loadout patches the installation applies.
enum class LoadoutForm { None, LoxOnly, Lo12Positioned, StartTableUnstamped, StartTableStamped };

/// The name under which the flight file is installed.
enum class FlightFileName { OwnName, CodeOrSwitchTarget, PcLabelOrCode };

/// The aircraft installer.
enum class Installer { FirstEdition, Planes02, Newest };

/// How skins are offered.
enum class SkinUi { ThirtySlots, Grid };

/// The form of the skin grid `SK1`.
enum class SkinGridForm { None, TwoColumnsOnce, Newest };

/// The header cell of the skin grid.
enum class SkinGridHeader { None, Empty, Skinsets, AvailableSkins };

/// Which loaded skins a newly loaded skin pushes out.
enum class SkinExclusion { None, SlotDigits, ModelCode };

/// The skin files that are kept back (never copied nor deleted). The thirty slots of the first
/// two editions keep "skinpic" and "contents.txt" spelt exactly so, and names ending ".ASK".
enum class SkinKeepList { ThirtySlots, Early03, Newest };

/// What hovering over the skin grid does.
enum class SkinHover { None, PreviewJpg, Preview, PreviewChecked, Selects, SelectsAndTargets };

/// The plane-set tab.
enum class PlaneSetForm { None, V40, V4142, V4344 };

/// The picture window of the plane-set tab.
enum class PlaneSetPictureWindow { None, BorderedWithDetails, Borderless };

/// How the date of a career save is read.
enum class CareerDateForm { None, FixedOffsets, FromEnd };

/// What a click on a career save does.
enum class CareerClickForm { None, ReplaySeason, LoadCareer };

/// The caption of the LDR page's tab.
enum class LdrTabCaption { None, HexDumpModding, LdrFiles };

/// The LDR patch page.
enum class LdrPageForm { None, V1011, V1215, V1617, V18, V19, Grid };

/// The target-area table editor.
enum class TargetAreaForm { None, V11, V1215, V1620, V2129, V3034 };

/// How music sets are offered.
enum class MusicSetForm { None, OptionButtons, MusicTxtList, MusicIni };

// ---------------------------------------------------------------------------------------------

/// One edition of the selector, ZEKSelect01 to ZEKSelect45. Only 22 of them are built, but
/// every number is accepted so that a behaviour can be asked about where it starts or stops.
class Edition {
  public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 45;

    /// The edition numbered `number`; throws std::out_of_range outside 1..45.
    constexpr explicit Edition(int number) : n_(number) {
        if (number < kFirst || number > kLast) {
            throw std::out_of_range("edition number outside 1..45");
        }
    }

    /// The edition named "ZEKSelectNN" (two digits, letters in any case), or nothing when the
    /// text names no edition.
    static std::optional<Edition> fromName(std::string_view name);

    /// The numbers of the 22 editions that are built, ascending.
    static std::span<const int> deliverables();

    /// The edition number, for names, captions and logs; never for choosing behaviour.
    constexpr int number() const { return n_; }

    /// "ZEKSelectNN", two digits.
    std::string name() const;

    /// True for the 22 editions that are built.
    bool isDeliverable() const;

    /// Year, month (1..12) and day (0 when not known) of the build.
    int buildYear() const;
    int buildMonth() const;
    int buildDay() const;

    /// The main window's own caption: "ZEKSelectNN - Month YYYY".
    std::string caption() const;

    friend constexpr bool operator==(Edition, Edition) = default;

    // --- Shell, folder locator and start-up ---------------------------------------------------

    /// The main window is the tabbed selection screen (one page per code letter, 30 skin slots).
    bool tabbedSelectionScreen() const;
    /// The main window is the grid form with `Unigrid`, `SK1` and `G1`.
    bool hasFolderGrid() const;
    /// The locator keeps `LastZEKDir` and only accepts a folder holding `linkscreen`.
    bool locatorRemembersZekDir() const;
    /// The locator also creates an empty `PlanesLoaded.txt` in the ZEK folder.
    bool locatorCreatesPlanesLoaded() const;
    /// The locator (and start-up) create an empty `LDRsLoaded.txt` in the EAW folder.
    bool createsLdrsLoadedFile() const;
    /// The locator's OK first unloads the main window so that start-up runs again.
    bool locatorReloadsMainWindow() const;
    /// "New ZEK Directory" only shows the locator; nothing is reset.
    bool changeZekFolderResetsNothing() const;
    /// What start-up does with loose game files after a change of ZEK folder.
    StartupCleanup startupCleanupForm() const;
    /// Start-up keeps a pristine copy of `eaw.exe` in the ZEK folder.
    bool keepsPristineExe() const;
    /// The start-up replay copies the listed folders again when the ZEK folder changed.
    bool replayCopiesOnZekChange() const;
    /// Start-up creates the empty season AutoScripts when missing.
    bool createsSeasonScripts() const;
    /// The slot filter `List1` exists (and start-up selects its entry "Selected").
    bool hasSlotFilter() const;
    /// The plane-set tab exists (`SG`, `Planeset.txt`, `Planesets`).
    bool hasPlaneSetTab() const;
    /// Start-up creates `Planeset.txt` and the `Planesets` folder when missing.
    bool createsPlaneSetFiles() const;
    /// Campaign save data is swapped by renaming SD save folders.
    bool hasSaveDataFolders() const;
    /// Q folders are campaign folders with a ZEK companion "C"+name.
    bool hasCampaignFolders() const;
    /// The career panel exists.
    bool hasCareerPanel() const;
    /// The frontline files of ZEK\`Frontlines` are listed.
    bool hasFrontlineList() const;
    /// The LDR patch page exists.
    bool hasLdrPage() const;
    /// Start-up creates EAW\`ZEKHexDumps` when missing.
    bool createsHexDumpFolder() const;
    /// The target-area table editor and its town list exist.
    bool hasTargetAreaPanel() const;
    /// The target-area panel has the twelve number boxes.
    bool targetAreaHasNumberBoxes() const;
    /// Start-up fills the beginner's GUP panel with the loaded list.
    bool gupPanelShowsLoadedList() const;
    /// GUP packages live in `Autoscripts\GUPS` (start-up moves them there).
    bool gupPackagesInOwnFolder() const;
    /// Skin sets (`Skins.ini`) exist.
    bool hasSkinSets() const;
    /// Music sets are listed in `Music.ini`.
    bool hasMusicIni() const;
    /// Start-up reads the EAW folder's `KC` file.
    bool hasKcFile() const;
    /// Start-up's restore of the loaded state ends at the first failure.
    bool startupRestoreStopsAtFirstFailure() const;

    // --- eaw.ini, settings and key controls ---------------------------------------------------

    /// The sync-rate options offered.
    SyncOptions syncOptionForm() const;
    /// The night box (TimeOfDay) is on the settings tab.
    bool hasNightBox() const;
    /// How the TimeOfDay line is written.
    TimeOfDayRule timeOfDayRule() const;
    /// The resolution option "PC" with its two boxes exists.
    bool hasPcResolution() const;
    /// `inisave` ends by making eaw.ini read-only.
    bool iniSaveMakesIniReadOnly() const;
    /// How the options are read back from eaw.ini.
    IniReadForm iniReadForm() const;
    /// The key-control options are captioned "#1" to "#30" (no blank after "#").
    bool keyControlCaptionsWithoutBlank() const;
    /// "Restore my original eaw.ini" also copies the pristine `eaw.exe` back.
    bool restoreIniAlsoRestoresExe() const;
    /// How the key controls are chosen.
    KeyControlForm keyControlForm() const;
    /// The two-digit KC code exists (part of the Magic Number).
    bool hasKcCode() const;
    /// A double-click on "Current Selection" clears the KC choice.
    bool hasKcDoubleClickReset() const;
    /// The hidden, disabled button "V1cheksum" exists.
    bool hasV1ChecksumButton() const;

    // --- Launch, exit, interface level, tabs ---------------------------------------------------

    /// What the launch button does.
    LaunchForm launchForm() const;
    /// The launch button's caption: "Launch EAW" or "FLY".
    std::string_view launchButtonCaption() const;
    /// The buttons "VUX" and "VUX msn" exist.
    bool hasCompanionButtons() const;
    /// The companion launch routines exist without a button.
    bool hasCompanionLaunchRoutines() const;
    /// The orderly exit copies `Savedata` into the loaded campaign's C folder.
    bool exitCopiesSaveDataToCampaign() const;
    /// "Exit" runs the orderly exit at once.
    bool exitButtonIsOrderlyAtOnce() const;
    /// The box "Exit quickly" exists.
    bool hasExitQuickly() const;
    /// The button "Minimise" exists.
    bool hasMinimiseButton() const;
    /// The button "Del MSN" exists.
    bool hasDelMsnButton() const;
    /// The Basic / Experts' Interface option pair exists.
    bool hasInterfaceLevel() const;
    /// Which tabs the interface level governs.
    InterfaceLevelForm interfaceLevelForm() const;
    /// The first tab index that only the Experts' Interface makes available (every tab from it
    /// to the last one); nothing when there is no interface level.
    std::optional<int> firstExpertTab() const;
    /// The Experts' Interface persists as the line "EI" of `FoldersLoaded.txt`.
    bool interfaceLevelPersists() const;
    /// The tab pages of the main window.
    TabSet tabSet() const;
    /// The captions of the main window's tabs in index order (empty where a caption is unknown).
    std::span<const std::string_view> tabCaptions() const;
    /// For each tab in index order, its caption and the page kinds it holds (none for a tab
    /// whose pages are not built in this window).
    std::vector<TabPages> tabPages() const;
    /// The pages of the main window that stand on no tab (the command row, the invisibles).
    std::span<const PageKind> windowPages() const;
    /// The tab that holds the page kind; nothing when the edition has no such page.
    std::optional<int> pageTab(PageKind kind) const;

    // --- Folder grid, code letters and file mover ----------------------------------------------

    /// Which names `MoveIn` never copies.
    MoveInSkipList moveInSkipList() const;
    /// `MoveIn` does nothing while `FormReady` is false.
    bool moveInTestsFormReady() const;
    /// The progress caption uses `CopyCaptionName`.
    bool hasCopyCaptionName() const;
    /// ".MSN" files go into `Savedata`.
    bool routesMsnToSavedata() const;
    /// Every file of a lower-case m folder goes into `Savedata`.
    bool routesLowerMToSavedata() const;
    /// `MoveIn` applies an add-on folder's `.LDR` files to eaw.exe.
    bool moveInAppliesLdr() const;
    /// `MoveOut` copies the LDR byte ranges back from the pristine eaw.exe.
    bool moveOutUndoesLdr() const;
    /// `MoveIn` records applied add-on LDR files in `List7` and `LDRsLoaded.txt`.
    bool moveInRecordsLdr() const;
    /// `MoveOut` removes its LDR files from `List7` and `LDRsLoaded.txt`.
    bool moveOutUnrecordsLdr() const;
    /// ".BGM" files go into `Music`.
    bool routesBgmToMusic() const;
    /// ".BAT" and ".TAB" files are not copied.
    bool skipsBatTab() const;
    /// ".SVE" files go into `Savedata` and career saves return to their folders.
    bool routesSveToSavedata() const;
    /// How `MoveOut` takes a folder's files back.
    MoveOutForm moveOutForm() const;
    /// Which code letters can be loaded several at once.
    MultiSelectLetters multiSelectLetters() const;
    /// Every unload rebuilds eaw.ini.
    bool unloadRebuildsIni() const;
    /// An M folder keeps the game saves in a companion "C" folder.
    bool mFolderSaveCompanions() const;
    /// A row beginning "Q" runs the campaign-folder rule.
    bool campaignFolderRule() const;
    /// A row beginning "Q" loads and unloads with the SD save-folder renames.
    bool saveFolderRenameRule() const;
    /// Q is the exclusive letter with its own rule.
    bool exclusiveLetterQ() const;
    /// C is the exclusive letter with its own rule.
    bool exclusiveLetterC() const;
    /// Unloading an E folder forgets every applied LDR file.
    bool eUnloadForgetsLdr() const;
    /// Unloading an E folder copies the pristine eaw.exe back.
    bool eUnloadRestoresExe() const;
    /// The public `Pfold` routine exists.
    bool hasPfold() const;
    /// An F folder offers alternative aircraft only through "P-" subfolders.
    bool fFolderNeedsPSubfolder() const;

    // --- Loaded state and resets ---------------------------------------------------------------

    /// The layout of `FoldersLoaded.txt`.
    LoadedFileFormat loadedFileFormat() const;
    /// `FoldersLoaded.txt` holds the Magic Number line.
    bool loadedFileHasMagicNumber() const;
    /// The loaded-state writer also selects the loaded F folder in `List10`.
    bool writerSelectsFFolderInList() const;
    /// The loaded-state writer and Reset All update the beginner's GUP panel.
    bool writerFillsGupPanel() const;
    /// The loaded-state writer.
    WriterForm writerForm() const;
    /// The complete reset.
    ResetForm resetForm() const;
    /// The reset deletes loose files by its own 34-mask pattern.
    bool resetUsesOwnPattern() const;
    /// The reset moves `Savedata` into the loaded Q folder's C companion.
    bool resetCopiesSaveDataToCampaign() const;
    /// The reset renames the save folders back.
    bool resetRenamesSaveFolders() const;
    /// The reset (and New ZEK Directory) forget every applied LDR file.
    bool resetForgetsLdr() const;
    /// The reset repaints the LDR grid through `RefLDR`.
    bool hasRefLdr() const;
    /// The reset puts the pristine eaw.exe back.
    bool resetRestoresExe() const;
    /// Whenever the pristine eaw.exe is copied back, the applied-LDR list (`List7` and
    /// `LDRsLoaded.txt`) is emptied too.
    bool exeRestoreForgetsLdr() const;
    /// The reset moves the career saves into a loaded C folder.
    bool resetReturnsCareerSavesToC() const;
    /// The reset empties `Planeset.txt`.
    bool resetEmptiesPlaneSetFile() const;
    /// The reset empties `SG`, refreshes the plane-set grid and clears `List12`.
    bool resetClearsPlaneSetGrid() const;
    /// The reset selects the slot-filter entry "Selected".
    bool resetRunsSlotFilter() const;
    /// The reset hides the flight-model frame.
    bool resetHidesFmFrame() const;
    /// The reset empties the career labels.
    bool resetEmptiesCareerLabels() const;

    // --- AutoScripts, GUP packages, complete sets ----------------------------------------------

    /// How an AutoScript is run.
    AutoScriptRunner autoScriptRunner() const;
    /// "Save current settings".
    SaveAutoScriptForm saveAutoScriptForm() const;
    /// The AutoScript preview.
    PreviewAutoScriptForm previewAutoScriptForm() const;
    /// "Delete this Autoscript" in its early form (`Command4`).
    bool hasDeleteAutoScriptEarly() const;
    /// A script can be deleted from the script page ("Delete this Autoscript").
    bool hasDeleteAutoScript() const;
    /// The script page is the two early AutoScript frames of the grid editions up to September
    /// 2004: no GUP views or panels, "OK load this one!" always shown.
    bool autoScriptFramesEarly() const;
    /// The season options: on the online-code entry and, mirrored, in "Host Gup Settings".
    bool hasSeasonOptions() const;
    /// GUP packages and the 4-digit GUP code exist.
    bool hasGupCode() const;
    /// "Load this Gup combination" runs without the waiting caption or the Magic Number.
    bool gupCombinationQuiet() const;
    /// AutoScripts can keep "AI" and "KC" lines.
    bool autoScriptKeepsAiAndKc() const;
    /// What the "Complete Sets" list holds.
    CompleteSetsForm completeSetsForm() const;
    /// The "Seasonal Choices" frame exists.
    bool hasSeasonalChoices() const;
    /// A click on a career save replays the season script of its season.
    bool careerClickReplaysSeason() const;

    // --- Magic Number, online codes, convoys ---------------------------------------------------

    /// The digits of the Magic Number.
    MagicNumberForm magicNumberForm() const;
    /// A 15-character Magic Number keeps its GUP code, KC code and season.
    bool magicNumberKeeps15() const;
    /// `Label38` pastes the clipboard text.
    bool hasMagicNumberPaste() const;
    /// "Auto Set-up" reads the clipboard itself.
    bool autoSetUpReadsClipboardItself() const;
    /// The Magic Number log `MN.log` exists.
    bool hasMagicLog() const;
    /// The Magic Number log is loaded by a fourth button "Read".
    bool magicLogNeedsReadButton() const;
    /// The mission-file maker for online play exists.
    bool hasMissionMaker() const;
    /// The button "Update plane list" exists.
    bool hasUpdatePlaneListButton() const;
    /// `LoadPnames` lists bare names (no "NN: ").
    bool planeListBareNames() const;
    /// The convoy-size frame exists.
    bool hasConvoys() const;

    // --- Game data files and their windows -----------------------------------------------------

    /// The aircraft-table editor "Edit Planes.dat" exists.
    bool hasAircraftTableEditor() const;
    /// The editor has the year options and the note `Label1`.
    bool editorHasYearOptions() const;
    /// How `pnames.str` is written.
    NameTableWriter nameTableWriter() const;
    /// The hidden string-file window `SRForm` exists.
    bool hasSrForm() const;
    /// How the aircraft menus are written.
    MenuWriter menuWriter() const;

    // --- Alternative flight models and their installation --------------------------------------

    /// The slot-code table.
    AircraftCodeTable aircraftCodeTable() const;
    /// The grid that offers alternative aircraft.
    PlanesGridForm planesGridForm() const;
    /// The caption of the flight-model frame.
    FmFrameCaption fmFrameCaption() const;
    /// The flight-model frame's caption text (empty without the frame).
    std::string_view fmFrameCaptionText() const;
    /// The columns of `G1`.
    FmGridLayout fmGridLayout() const;
    /// A single click on `G1` installs.
    bool installOnSingleClick() const;
    /// The sort label of the flight-model frame.
    FmSortLabel fmSortLabel() const;
    /// The sort label's second caption (empty without the label).
    std::string_view fmSortLabelSecondCaption() const;
    /// What hovering over `G1` shows.
    FmHoverForm fmHoverForm() const;
    /// The hover also shows slot and code and filters `SK1` by model code.
    bool fmHoverShowsSlotAndFiltersSkins() const;
    /// `SeeFrames` enables the plane-set "OK" label.
    bool seeFramesEnablesPlaneSetOk() const;
    /// `G1DC` does nothing while `FormReady` is false.
    bool installTestsFormReady() const;
    /// The installation selects the slot-filter entry of the slot.
    bool installSelectsSlotFilter() const;
    /// The installation writes the target slot into record byte 0.
    bool installWritesTargetSlotByte() const;
    /// Where the target slot comes from.
    TargetSlotSource targetSlotSource() const;
    /// How fuel is chosen.
    FuelModel fuelModel() const;
    /// The number of fuel option buttons (0 where fuel is set in a grid).
    int fuelOptionCount() const;
    /// Which loadout patches are applied.
    LoadoutForm loadoutForm() const;
    /// The name of the installed flight file.
    FlightFileName flightFileName() const;
    /// The installation has the linked-skins step.
    bool installHasLinkedSkinsStep() const;
    /// The aircraft installer.
    Installer installer() const;

    // --- Skins ---------------------------------------------------------------------------------

    /// How skins are offered.
    SkinUi skinUi() const;
    /// `Skinkill` unloads the skins of all 30 slots.
    bool hasSlotSkinkill() const;
    /// The form of `SK1`.
    SkinGridForm skinGridForm() const;
    /// The header cell of `SK1`.
    SkinGridHeader skinGridHeader() const;
    /// The header text of `SK1`.
    std::string_view skinGridHeaderText() const;
    /// Which loaded skins a newly loaded skin pushes out.
    SkinExclusion skinExclusion() const;
    /// Pushed-out skin rows turn light yellow.
    bool pushedOutSkinYellow() const;
    /// The skin grid's background is light yellow.
    bool skinGridYellowBackground() const;
    /// The kept-back skin files.
    SkinKeepList skinKeepList() const;
    /// Each skin load rewrites `SkinsLoaded.txt`.
    bool writesSkinsLoadedFile() const;
    /// A click on a skin arms selection by picture.
    bool skinClickArmsPictureSelection() const;
    /// "Selection by picture is Active!" goes into the caption of `Frame5`.
    bool pictureSelectionCaptionInFrame5() const;
    /// The click preview shows model-code and slot labels.
    bool skinPreviewHasCodeLabels() const;
    /// Enter on `SK1` toggles and moving the mouse over it previews.
    bool skinGridEnterAndHover() const;
    /// "Re-Name" a skin folder.
    bool hasSkinRename() const;
    /// The rename refuses a name already in `SK1`.
    bool skinRenameChecksDuplicates() const;
    /// "Include flt files" and "Clear all skins" exist.
    bool hasClearAllSkins() const;
    /// "Clear all skins" also clears the plane-set table.
    bool clearAllSkinsClearsPlaneSet() const;
    /// The linked-skins panel is shown and usable.
    bool linkedSkinsLive() const;
    /// The linked-skins controls are carried but hidden.
    bool linkedSkinsHidden() const;

    // --- Skin hover, slot filter, plane sets ---------------------------------------------------

    /// What hovering over `SK1` does.
    SkinHover skinHover() const;
    /// The label "ALL" on the flight-model frame selects slot-filter entry 0.
    bool slotFilterHasAllLabel() const;
    /// The caption over the slot filter (empty when it has none).
    std::string_view slotFilterCaption() const;
    /// `G1` stays visible while the slot filter walks it.
    bool slotFilterKeepsFmGridVisible() const;
    /// The plane-set tab's form.
    PlaneSetForm planeSetForm() const;
    /// The plane-set fuel cell takes 25 % only for a value above 0.
    bool planeSetFuelRuleStrict() const;
    /// A right click on `SG` opens the "Skin Selector".
    bool hasSkinSelector() const;
    /// The plane-set picture window.
    PlaneSetPictureWindow planeSetPictureWindow() const;
    /// The slot switch (Off / On / Skin) exists.
    bool hasSlotSwitch() const;

    // --- Campaigns and save folders ------------------------------------------------------------

    /// Every M folder has a ZEK companion "C-"+name on the missions page.
    bool missionPageCompanions() const;
    /// The eaw.exe page of the tabbed selection screen exists.
    bool earlyExePage() const;
    /// `FileExistsFlag` / `FileFoundFlag` exist.
    bool hasFileExistsFlag() const;
    /// The career panel fills its own tab "Frontline Career".
    bool careerPanelOnOwnTab() const;
    /// The career panel's caption (empty without the panel).
    std::string_view careerPanelCaption() const;
    /// How a career save's date is read.
    CareerDateForm careerDateForm() const;
    /// What a click on a career save does.
    CareerClickForm careerClickForm() const;

    // --- Executable patches --------------------------------------------------------------------

    /// The LDR page's tab caption.
    LdrTabCaption ldrTabCaption() const;
    /// The LDR patch page.
    LdrPageForm ldrPageForm() const;
    /// The applied-LDR list never holds an entry twice.
    bool ldrListNoDuplicates() const;
    /// The target-area table editor.
    TargetAreaForm targetAreaForm() const;
    /// The night switch window `niteform` exists.
    bool hasNightSwitch() const;
    /// The caption of the button that opens the night switch (empty without it).
    std::string_view nightSwitchButton() const;

    // --- Music sets, beginner's GUP panel, early tools -----------------------------------------

    /// How music sets are offered.
    MusicSetForm musicSetForm() const;
    /// The beginner's GUP panel `Frame22` exists.
    bool hasBeginnersGupPanel() const;
    /// The `EnsureFolder` routine exists.
    bool hasEnsureFolder() const;
    /// "Exit" runs the orderly exit at once and the help label `Label5` hides on click.
    bool hasEarlyExitAndHelpLabel() const;
    /// `Frame9` has a mouse-move handler that does nothing.
    bool hasFrame9NoOpHover() const;
    /// The reset skips the file-not-found error.
    bool resetSkipsFileNotFound() const;
    /// The background picture is shown on `Image1(0)` only.
    bool backgroundOnFirstImageOnly() const;

    // --- Window look (the screens as each edition shows them) -----------------------------------

    /// The caption of the key-control frame `Frame13`.
    std::string_view keyControlFrameCaption() const;

  private:
    constexpr bool is(int n) const { return n_ == n; }
    constexpr bool from(int lo) const { return n_ >= lo; }
    constexpr bool upTo(int hi) const { return n_ <= hi; }
    constexpr bool in(int lo, int hi) const { return lo <= n_ && n_ <= hi; }

    int n_;
};

}  // namespace zek
