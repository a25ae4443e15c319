/*
 * Turns the collection's zek.ini into categories and shows them in the controls of the main pages.
 * ReadCategories yields the parsed list, or an empty one after a single message, and the two fill
 * functions take that list and rebuild their controls from it, so they can run again with a new
 * list. The state's ZEKDir must be set first, since both the ini path and the folder listing start
 * from it.
 */
#include "app/category_fill.h"

#include <string>

#include "app/folder_grid_rules.h"
#include "app/main_pages.h"
#include "core/program.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::app {

namespace {

constexpr int kNameColumnWidth = 5000;

}  // namespace

std::vector<Category> ReadCategories(Program& program) {
    const std::string path = platform::joinPath(program.state().ZEKDir, "zek.ini");
    // This test comes before the plain missing case, which would otherwise also catch a folder or
    // pipe named zek.ini and call it absent.
    if (!platform::fileExists(path) &&
        !platform::listNonFiles(program.state().ZEKDir, "zek.ini").empty()) {
        program.warn("\"" + path +
                     "\" is not an ordinary file (a folder, a pipe or a device), so no add-on "
                     "categories and no add-on folders can be listed.");
        return {};
    }
    if (!platform::fileExists(path)) {
        program.warn(
            "The ZEK folder has no zek.ini, so no add-on categories and no add-on folders can "
            "be listed.");
        return {};
    }
    auto lines = platform::readLines(path);
    if (!lines) {
        program.report(
            lines.error().withConsequence("\r\nNo add-on categories and no add-on folders can be "
                                          "listed."));
        return {};
    }
    return parseZekIni(*lines);
}

void FillCategoryList(MainPages& form, const std::vector<Category>& categories) {
    form.window.CategoryLetters.fill(std::string());
    // Categories beyond the size of CategoryLetters are dropped, and the loop that fills List3 has
    // the same bound, so no listed category lacks a letter.
    for (std::size_t k = 0; k < categories.size() && k < form.window.CategoryLetters.size(); ++k) {
        form.window.CategoryLetters[k] = categories[k].letter;
    }
    if (form.List3 == nullptr) {
        return;
    }
    form.List3->clear();
    form.List3->addItem("Show ALL");
    form.List3->addItem("Show Selections");
    for (std::size_t k = 0; k < categories.size() && k < form.window.CategoryLetters.size(); ++k) {
        form.List3->addItem(categories[k].name);
    }
}

void FillFolderGrid(MainPages& form, const std::vector<Category>& categories) {
    Program& program = form.program();
    const std::string& zekDir = program.state().ZEKDir;
    if (form.Unigrid == nullptr) {
        return;
    }
    platform::Grid& grid = *form.Unigrid;

    if (form.List10 != nullptr) {
        form.List10->clear();
    }
    grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(3);
    grid.setFixedCols(0);

    for (const FolderGridEntry& entry :
         folderGridEntries(categories, platform::listFolders(zekDir))) {
        // Cells are set one by one: a folder name may hold a TAB, which would split a row
        // added as tab-separated text.
        const int row = grid.rows();
        // Row 0 stays free for the header, so the first entry lands in row 1.
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, platform::joinPath(zekDir, entry.name));
        grid.setTextMatrix(row, 1, entry.name);
        if (entry.letter == "F" && form.List10 != nullptr) {
            form.List10->addItem(entry.name);
        }
    }

    // The folder listing was taken above, so a Skinfolder created here is not in the listing used
    // for this fill.
    program.EnsureFolder(platform::joinPath(zekDir, "Skinfolder"));

    // Column 0 keeps the full path at zero width: it stays readable in the grid without being
    // seen.
    grid.setColWidth(0, 0);
    grid.setColWidth(1, kNameColumnWidth);
    grid.setFixedRows(1);
    grid.setHeight(folderGridHeight(grid.rowHeight(0), grid.rows()));
    grid.setVisible(true);
}

}  // namespace zek::app
