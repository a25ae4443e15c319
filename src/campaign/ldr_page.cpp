/*
 * Builds the LDR page's controls for the edition's form and turns clicks into calls of the file
 * functions that change eaw.exe and the applied list. Label41 holds the current file's path, which
 * ApplyLdrPatch and UnloadLdrPatch act on, so the toggles set it before calling them. File6
 * supplies the folder listing and the grid is a copy of it. The applied list is the shared state:
 * after a change List7 is refilled from it. StartLdrPage fills the list, File6 and the grid, in
 * that order.
 */
#include "campaign/ldr_page.h"

#include <string>

#include "campaign/ldr_page_record.h"
#include "core/page_layout.h"
#include "folders/ldr_file.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::campaign {

namespace {

using core::layout::place;
using core::layout::placeOnPage;

constexpr std::int64_t kCyan = platform::rgb(0, 255, 255);
constexpr std::int64_t kWhite = platform::rgb(255, 255, 255);
constexpr std::int64_t kListColour = platform::rgb(0xC0, 0xC0, 0xFF);
constexpr std::int64_t kFileListColour = platform::rgb(0xC0, 0xFF, 0xC0);
constexpr std::int64_t kDescriptionColour = platform::rgb(0xFF, 0xE0, 0xC0);
constexpr std::int64_t kYellow = platform::rgb(255, 255, 0);
constexpr std::int64_t kBlue = platform::rgb(0, 0, 255);
// The height FilterLdrRows gives a row it shows; a row it hides gets 0.
constexpr int kShownRow = 240;

// The page's share of the frame: the LDR files at the left, the target panel at the right.
constexpr int kFrameHeight = 7020;
constexpr int kListsWidth = 5280;
constexpr int kPanelLeft = 5520;

}  // namespace

// The controls of every form are created and placed whatever the edition, and visibility alone
// tells the forms apart. The handlers are wired last, when the controls and the optional panel
// exist.
LdrPage::LdrPage(core::MainWindow& window, core::PagePlace where)
    : core::Page(window), options_(ldrPageOptions(program().edition())) {
    const Edition& edition = program().edition();
    const LdrPageForm form = edition.ldrPageForm();
    const bool grid = form == LdrPageForm::Grid;
    using namespace core::layout;

    placeOnPage(ModPage, SSTab1, where.tab, kPageLeft, kPageTop, kPageWidth, kFrameHeight);
    ModPage.setCaption("Eaw.exe modification page");

    place(Label43, &ModPage, 120, 240, kListsWidth, 1200);
    Label43.setBorderStyle(1);
    Label43.setWordWrap(true);
    Label43.setBackColor(kYellow);
    Label43.setForeColor(kBlue);

    place(LdrHint, &ModPage, 120, 1500, 2700, 240);
    LdrHint.setCaption("Click to load/unload");
    place(File6, &ModPage, 120, 1800, 2700, 3300);
    File6.setBackColor(kFileListColour);
    // Takes the same rectangle as File6, so just one of the two may be visible. File6 is filled
    // even while hidden, because the grid gets its names from it.
    place(LDRG, &ModPage, 120, 1800, 2700, 3300);
    LDRG.setCols(1);
    LDRG.setFixedCols(0);
    LDRG.setRows(0);
    LDRG.setColWidth(0, 2700);
    Option6.addRange(0, 1);
    place(Option6[0], &ModPage, 120, 5220, 1200, 255);
    Option6[0].setCaption("All");
    Option6[0].setValue(true);
    place(Option6[1], &ModPage, 1440, 5220, 1380, 255);
    Option6[1].setCaption("Selected");

    place(List7, &ModPage, 3000, 1800, 2400, 1500);
    List7.setBackColor(kListColour);
    place(DescText, &ModPage, 3000, 3360, 2400, 1740);
    DescText.setBackColor(kDescriptionColour);
    DescText.setWordWrap(true);
    Label* readouts[] = {&Label1a, &Label2a, &Label3a, &Label4a};
    // The four readouts start at 3000, 3600, 4200 and 4800; the last ends at 5370, inside the
    // right edge of the lists at 5400.
    for (int i = 0; i < 4; ++i) {
        place(*readouts[i], &ModPage, 3000 + 600 * i, 5220, 570, 255);
        readouts[i]->setBorderStyle(1);
    }
    place(Label41, &ModPage, 120, 5580, kListsWidth, 255);

    place(Command14, &ModPage, 120, 5940, 1320, 375);
    Command14.setCaption("OK- modify!");
    place(LDRUnload, &ModPage, 1560, 5940, 1000, 375);
    LDRUnload.setCaption("Unload");
    place(Command16, &ModPage, 2680, 5940, 2600, 375);
    Command16.setCaption("Clear (New exe loaded)");
    place(Command24, &ModPage, 120, 6420, 1320, 375);
    Command24.setCaption("Refresh");

    // The editions' forms of the page: the file list with its buttons first, the grid later.
    File6.setVisible(!grid);
    LDRG.setVisible(grid);
    LdrHint.setVisible(grid);
    Option6[0].setVisible(grid);
    Option6[1].setVisible(grid);
    // The other forms hide the buttons and Label41, but the caption of Label41 still carries the
    // current path for the handlers.
    const bool buttons = form == LdrPageForm::V1011 || form == LdrPageForm::V1215 ||
                         form == LdrPageForm::V1617 || form == LdrPageForm::V18;
    Command14.setVisible(buttons);
    Label41.setVisible(buttons);
    LDRUnload.setVisible(form == LdrPageForm::V18);

    if (edition.hasTargetAreaPanel()) {
        targets = std::make_unique<TargetPanel>(window, ModPage, kPanelLeft, 240);
        // TAMod is tested because a panel may come without it. It goes to the right of Refresh,
        // which ends at 1440.
        if (targets->TAMod) {
            place(*targets->TAMod, &ModPage, 1560, 6420, 3720, 375);
            targets->TAMod->setCaption("Show Target Area modification panel");
        }
    }
    wire();
    wireHooks();
}

LdrPage::~LdrPage() = default;

void LdrPage::wire() {
    const LdrPageForm form = program().edition().ldrPageForm();
    Command14.onClick = [this] { ApplyLdrPatch(); };
    // Unload does nothing unless the current file is listed, since UnloadLdrPatch does not check
    // that itself.
    LDRUnload.onClick = [this] {
        const std::string name = currentName();
        if (!name.empty() && applied_.contains(name)) {
            UnloadLdrPatch();
        }
    };
    Command16.onClick = [this] { ClearLdrList(); };
    Command24.onClick = [this] { RefreshLdrFiles(); };
    File6.onClick = [this] { ShowLdrDescription(File6.listIndex()); };
    // In the V1011 form a double-click has no handler, and a file is applied through Command14
    // alone.
    if (form != LdrPageForm::V1011) {
        File6.onDblClick = [this] { ToggleLdrFile(); };
    }
    LDRG.onClick = [this] { ToggleLdrPatch(LDRG.mouseRow()); };
    // A grid row number is used here as an index into File6. The two agree because rebuildGrid
    // copies the entries in File6's order, so the grid must not be sorted or thinned out on its
    // own.
    LDRG.onMouseMove = [this] { ShowLdrDescription(LDRG.mouseRow()); };
    Option6.onClick = [this](int index) { FilterLdrRows(index); };
}

// The hooks hold this page's address, so they may be called only while the page exists.
void LdrPage::wireHooks() {
    window_.LdrFilesApplied.set(
        [this](const std::vector<std::string>& paths) { filesApplied(paths); });
    window_.LdrFilesRemoved.set(
        [this](const std::vector<std::string>& paths) { filesRemoved(paths); });
    window_.ForgetAppliedLdrs.set([this] { forgetAll(); });
}

LdrPageFolders LdrPage::folders() const {
    const core::ModuleState& state = program().state();
    return {state.EAWDir, state.ZEKDir};
}

void LdrPage::report(const platform::Error& error) {
    program().warn(error.describe());
}

void LdrPage::StartLdrPage() {
    // An apply or take-off a crash cut short is finished before the list is read.
    if (std::string recovered = recoverLdrPageWork(folders(), options_); !recovered.empty()) {
        program().warn(recovered);
    }
    auto list = startLdrPage(folders(), options_);
    if (list) {
        applied_ = std::move(*list);
    } else {
        // A failed start leaves an empty list, and the page still goes on to list the files, with
        // no row marked.
        applied_.clear();
        program().warn("The list of applied LDR files cannot be read." + std::string("\r\n") +
                       list.error().describe());
    }
    showList();
    File6.setPattern(std::string(kLdrPattern));
    // The first editions do not make the folder: without it the page lists no file.
    if (program().CheckFolderExists(folders().hexDumpFolder())) {
        File6.setPath(folders().hexDumpFolder());
    }
    Label43.setCaption(ldrWarningText());
    rebuildGrid();
}

void LdrPage::showList() {
    List7.clear();
    for (const std::string& entry : applied_.entries()) {
        List7.addItem(entry);
    }
}

// Copies File6 as it stands, so File6 must have its path and pattern, or be refreshed, before this
// runs. The new rows are then coloured by RefLDR.
void LdrPage::rebuildGrid() {
    LDRG.setRows(0);
    for (int i = 0; i < File6.listCount(); ++i) {
        LDRG.addItem(File6.list(i));
    }
    RefLDR();
}

// appliedMarks returns one mark for each name in the same order, so mark r belongs to row r. The
// colour is more than decoration: FilterLdrRows reads it to tell which rows are applied.
void LdrPage::RefLDR() {
    std::vector<std::string> names;
    for (int r = 0; r < LDRG.rows(); ++r) {
        names.push_back(LDRG.textMatrix(r, 0));
    }
    const std::vector<bool> marks = appliedMarks(applied_, names);
    for (int r = 0; r < LDRG.rows(); ++r) {
        LDRG.setCellBackColor(r, 0, marks[static_cast<std::size_t>(r)] ? kCyan : kWhite);
    }
}

// The bare file name is the entry under which the page lists a file, while Label41 holds the full
// path. Without a current file the result is empty.
std::string LdrPage::currentName() const {
    const std::string& current = Label41.caption();
    return current.empty() ? std::string() : platform::fileNamePart(current);
}

// The readouts show the start and end of the last record and the file's size. The size in Label4a
// appears even when the file does not parse; the other three need at least one record, as back()
// on an empty list is undefined. A file that cannot be read leaves them as they were, without a
// warning.
void LdrPage::showProgress(const std::string& ldrPath) {
    auto bytes = platform::readFile(ldrPath);
    if (!bytes) {
        return;
    }
    Label4a.setCaption(std::to_string(bytes->size()));
    auto ldr = folders::parseLdr(*bytes);
    if (ldr && !ldr->records.empty()) {
        Label1a.setCaption(std::to_string(ldr->records.back().start()));
        Label2a.setCaption(std::to_string(ldr->records.back().end()));
        Label3a.setCaption(std::to_string(bytes->size()));
    }
}

void LdrPage::ApplyLdrPatch() {
    const std::string path = Label41.caption();
    const std::string name = currentName();
    if (path.empty()) {
        return;
    }
    const platform::Status applied = applyLdrFile(folders(), path, name, applied_, options_);
    if (!applied) {
        program().warn(name + " was not applied to eaw.exe." + std::string("\r\n") +
                       applied.error().describe());
    } else {
        showProgress(path);
    }
    // Repainted after a failure too: applyLdrFile can return the error of its last step when
    // eaw.exe and the list have already changed.
    showList();
    RefLDR();
}

// Does not ask whether the file is listed; the Unload button and both toggles do so before calling
// it.
void LdrPage::UnloadLdrPatch() {
    const std::string path = Label41.caption();
    const std::string name = currentName();
    if (path.empty()) {
        return;
    }
    const platform::Status taken = takeOffLdrFile(folders(), path, name, applied_, options_);
    if (!taken) {
        program().warn(name + " was not taken off eaw.exe." + std::string("\r\n") +
                       taken.error().describe());
    } else {
        showProgress(path);
    }
    showList();
    RefLDR();
}

// options_.canTakeOff is not consulted, because ldrPageOptions sets it for the Grid form, the one
// that shows this grid.
void LdrPage::ToggleLdrPatch(int row) {
    if (row < 0 || row >= LDRG.rows()) {
        return;
    }
    const std::string name = LDRG.textMatrix(row, 0);
    Label41.setCaption(platform::joinPath(File6.path(), name));
    if (applied_.contains(name)) {
        UnloadLdrPatch();
    } else {
        ApplyLdrPatch();
    }
}

void LdrPage::ToggleLdrFile() {
    const int index = File6.listIndex();
    if (index < 0) {
        return;
    }
    Label41.setCaption(platform::joinPath(File6.path(), File6.list(index)));
    // Where the edition cannot take files off, a double-click on a listed file applies it again.
    // The entry is then listed twice unless noDuplicates is set.
    if (options_.canTakeOff && applied_.contains(File6.list(index))) {
        UnloadLdrPatch();
    } else {
        ApplyLdrPatch();
    }
}

// Also makes the entry the current file, so moving the mouse over a grid row is enough to change
// what Label41 names. A description that is missing or cannot be read leaves lines without a
// value, which gives the "no description" text.
void LdrPage::ShowLdrDescription(int index) {
    if (index < 0 || index >= File6.listCount()) {
        return;
    }
    const std::string path = platform::joinPath(File6.path(), File6.list(index));
    Label41.setCaption(path);
    const std::string description = descriptionPath(path);
    std::optional<std::vector<std::string>> lines;
    if (program().CheckFileExists(description)) {
        if (auto read = platform::readLines(description)) {
            lines = std::move(*read);
        }
    }
    DescText.setCaption(descriptionText(lines));
}

void LdrPage::FilterLdrRows(int index) {
    for (int r = 0; r < LDRG.rows(); ++r) {
        // The cyan cell is the test, not the applied list, so RefLDR must have painted the rows
        // before.
        const bool shown = index == 0 || LDRG.cellBackColor(r, 0) == kCyan;
        LDRG.setRowHeight(r, shown ? kShownRow : 0);
    }
}

void LdrPage::ClearLdrList() {
    applied_.clear();
    // A failed save is reported, but the list in memory stays cleared.
    if (auto saved = saveAppliedList(folders(), applied_, options_); !saved) {
        report(saved.error());
    }
    showList();
    RefLDR();
}

void LdrPage::RefreshLdrFiles() {
    // The listing is read again first, since rebuildGrid copies whatever File6 holds.
    File6.refresh();
    rebuildGrid();
}

// Records files that were applied elsewhere and does not patch eaw.exe itself. The entries are
// full paths, which match no bare name in the grid, so the rows need no repainting.
void LdrPage::filesApplied(const std::vector<std::string>& paths) {
    if (!program().edition().moveInRecordsLdr() || paths.empty()) {
        return;
    }
    for (const std::string& path : paths) {
        applied_.add(path, options_.noDuplicates);
    }
    if (auto saved = saveAppliedList(folders(), applied_, options_); !saved) {
        report(saved.error());
    }
    showList();
}

void LdrPage::filesRemoved(const std::vector<std::string>& paths) {
    if (!program().edition().moveOutUnrecordsLdr() || paths.empty()) {
        return;
    }
    for (const std::string& path : paths) {
        // One occurrence goes for each path given: a path listed twice and passed once stays
        // listed once. A path that is not listed is passed over.
        applied_.removeFirst(path);
    }
    if (auto saved = saveAppliedList(folders(), applied_, options_); !saved) {
        report(saved.error());
    }
    showList();
}

// There are three outcomes: an error, success with some entries kept and explained, and plain
// success, which shows no message. The lists are repainted in each case, because the list can have
// changed even when an error comes back.
void LdrPage::forgetAll() {
    auto forgotten = forgetAllApplied(folders(), applied_, options_);
    if (!forgotten) {
        program().warn(
            "The applied LDR files were not forgotten: eaw.exe could not be put "
            "back from its pristine copy." +
            std::string("\r\n") + forgotten.error().describe());
    } else if (!forgotten->empty()) {
        std::string text = "These LDR files stay applied and listed:";
        for (const std::string& problem : *forgotten) {
            text += "\r\n" + problem;
        }
        program().warn(text);
    }
    showList();
    RefLDR();
}

}  // namespace zek::campaign
