#include "app/main_pages.h"
#include "core/skin_set_list.h"

namespace zek::app {

void MainPages::ReadSkinSets() {
    core::ReadSkinSets(window);
}

}  // namespace zek::app
