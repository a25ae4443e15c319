/*
 * Sorts the lines of Skins.ini into sets and shows them in the window's skin-set list. The sorting
 * gets its folder test as a function and touches no disk or control itself; `ReadSkinSets`
 * supplies that test and fills the controls.
 */
#include "core/skin_set_list.h"

#include "core/main_window.h"
#include "core/program.h"
#include "core/skin_set_choice.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::core {

SkinSetList readSkinSetList(const std::vector<std::string>& lines,
                            const std::function<bool(const std::string&)>& folderExists) {
    SkinSetList list;
    // The limit counts lines, not accepted names, so an empty or refused line uses up one of the
    // 51 places.
    for (std::size_t i = 0; i < lines.size() && i < kMaxSkinSets; ++i) {
        const std::string& name = lines[i];
        if (!platform::isPlainName(name)) {
            if (!name.empty()) {
                list.refused.push_back(name);
            }
            continue;
        }
        list.names.push_back(name);
        if (folderExists(name)) {
            list.offered.push_back(name);
        } else {
            // A later line overwrites an earlier one: with A, B and C listed and only B on disk, B
            // is offered and C ends as current.
            list.current = name;
        }
    }
    return list;
}

std::vector<std::string> ReadSkinSets(MainWindow& window) {
    Program& program = window.program();
    const std::string& zekDir = program.state().ZEKDir;
    // A missing Skins.ini lists no sets; the start-up creates it.
    const auto lines = platform::readLines(platform::joinPath(zekDir, "Skins.ini"));
    const SkinSetList sets = readSkinSetList(lines.valueOr({}), [&](const std::string& name) {
        return program.CheckFolderExists(platform::joinPath(zekDir, name));
    });

    SkinSetChoice* choice = window.port<SkinSetChoice>();
    if (choice == nullptr) {
        return sets.refused;  // no skin-set list in this window
    }
    // Clearing first keeps a repeated read from listing the sets twice.
    choice->offered().clear();
    for (const std::string& name : sets.offered) {
        choice->offered().addItem(name);
    }
    if (sets.current) {
        choice->current().setCaption(*sets.current);
    }
    return sets.refused;
}

}  // namespace zek::core
