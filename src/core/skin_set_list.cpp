#include "core/skin_set_list.h"

#include "core/main_window.h"
#include "core/program.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::core {

SkinSetList readSkinSetList(const std::vector<std::string>& lines,
                            const std::function<bool(const std::string&)>& folderExists) {
    SkinSetList list;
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

    auto* List8 = window.control<platform::ListBox>("List8");
    auto* Label48 = window.control<platform::Label>("Label48");
    if (List8 == nullptr || Label48 == nullptr) {
        return sets.refused;  // no skin-set list in this window
    }
    List8->clear();
    for (const std::string& name : sets.offered) {
        List8->addItem(name);
    }
    if (sets.current) {
        Label48->setCaption(*sets.current);
    }
    return sets.refused;
}

}  // namespace zek::core
