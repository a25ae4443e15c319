#pragma once

#include <memory>
#include <string>

#include "core/main_window.h"
#include "core/page.h"
#include "core/page_registry.h"

namespace zek::early {

class SelectionScreen;

/// The loaded list of the selection screen (`ShowWhatsLoaded`): what the pages, the Graphics
/// boxes and the skin slots have loaded, shown in `Label8` (the first edition on the General
/// tab, the second on "What's loaded" with its installed aircraft in `Label15`), copied into
/// the AutoScripts tab's `Text2` and written to `FoldersLoaded.txt` in the edition's form: the
/// first edition's bare names (only while FormReady), the second's full paths (always).
class LoadedList : public core::Page {
  public:
    LoadedList(core::MainWindow& window, core::PagePlace where);

    Label Label8{window_, "Label8"};
    /// The second edition's installed aircraft; the first has none.
    Label* Label15 = nullptr;

    void ShowWhatsLoaded();

    /// The loaded folders, one line each ended by CR LF, in the edition's form.
    std::string loadedFolders() const;

  private:
    SelectionScreen& screen() const;
    bool fullPaths() const;
    std::unique_ptr<Label> label15_;
};

void registerLoadedList(core::Program& program);

}  // namespace zek::early
