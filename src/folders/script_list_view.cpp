/*
 * Switches a file list to another view, testing the folder before either setter so that path and
 * pattern stay a matching pair on failure.
 */
#include "folders/script_list_view.h"

#include "platform/files/file_ops.h"

namespace zek::folders {

bool showListView(core::Program& program, platform::FileListBox& list, const ScriptListView& view) {
    if (!platform::folderExists(view.folder)) {
        program.warn("The folder " + view.folder + " is missing.");
        return false;
    }
    if (list.path() != view.folder) {
        list.setPath(view.folder);
    }
    list.setPattern(view.pattern);
    return true;
}

}  // namespace zek::folders
