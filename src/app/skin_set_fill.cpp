#include "app/main_pages.h"
#include "app/skin_set_list.h"
#include "core/program.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::app {

void MainPages::ReadSkinSets() {
    const std::string& zekDir = program_.state().ZEKDir;
    // A missing Skins.ini lists no sets; the start-up creates it.
    const auto lines = platform::readLines(platform::joinPath(zekDir, "Skins.ini"));
    const SkinSetList sets = readSkinSetList(lines.valueOr({}), [&](const std::string& name) {
        return program_.CheckFolderExists(platform::joinPath(zekDir, name));
    });

    window.SkinSetNames.fill(std::string());
    window.SkinSetCount = static_cast<int>(sets.names.size());
    for (std::size_t i = 0; i < sets.names.size() && i < window.SkinSetNames.size(); ++i) {
        window.SkinSetNames[i] = sets.names[i];
    }
    if (List8 == nullptr || Label48 == nullptr) {
        return;  // no skin-set list in this window
    }
    List8->clear();
    for (const std::string& name : sets.offered) {
        List8->addItem(name);
    }
    if (sets.current) {
        Label48->setCaption(*sets.current);
    }
}

}  // namespace zek::app
