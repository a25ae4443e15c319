/*
 * Adapts the folder page to interfaces that other subsystems can ask the window for, so they need
 * not know the page or its controls. Each adapter is both a behaviour, which the window owns, and
 * a port, which is looked up by its interface type.
 */
#include "folders/folder_ports.h"

#include <memory>
#include <string>
#include <vector>

#include "core/folder_rows.h"
#include "core/loaded_folders.h"
#include "core/music_set_list.h"
#include "folders/world_settings_page.h"

namespace zek::folders {

namespace {

// The names of the loaded folder rows.
class LoadedFolderRows : public core::Behaviour, public core::LoadedFolders {
  public:
    explicit LoadedFolderRows(core::MainWindow& window) : core::Behaviour(window) {}

    std::vector<std::string> loadedFolderNames() const override {
        std::vector<std::string> names;
        // The rows are looked up on each call, since the grid's behaviour that offers them is
        // attached after this object is made. Until then the list is empty.
        if (const auto* rows = window_.port<core::FolderRows>()) {
            for (const int r : rows->loadedRows()) {
                names.push_back(rows->name(r));
            }
        }
        return names;
    }
};

// `List4` and `Label11` of the folder page.
class MusicListPort : public core::Behaviour, public core::MusicSetList {
  public:
    MusicListPort(core::MainWindow& window, WorldSettingsPage::MusicList& list)
        : core::Behaviour(window), list_(list) {}

    void clear() override { list_.List4.clear(); }
    void add(const std::string& name) override { list_.List4.addItem(name); }
    std::string entry(int index) const override { return list_.List4.list(index); }
    int chosen() const override { return list_.List4.listIndex(); }
    std::string current() const override { return list_.Label11.caption(); }
    void showCurrent(const std::string& name) override { list_.Label11.setCaption(name); }
    // Assigning the handler replaces the earlier one, so only the last callback given is run on a
    // click.
    void onChoose(std::function<void()> choose) override {
        list_.List4.onClick = std::move(choose);
    }

  private:
    WorldSettingsPage::MusicList& list_;
};

}  // namespace

void provideFolderPorts(core::MainWindow& window, WorldSettingsPage& page) {
    auto rows = std::make_unique<LoadedFolderRows>(window);
    // The port is registered before the move, because `rows` is null afterwards. The object itself
    // stays where it is on the heap, so the registered reference remains good while the window
    // owns it.
    window.ports().provide<core::LoadedFolders>(*rows);
    window.attach(std::move(rows));
    // Without a music list on the page, no MusicSetList is provided here.
    if (page.music) {
        auto music = std::make_unique<MusicListPort>(window, *page.music);
        window.ports().provide<core::MusicSetList>(*music);
        window.attach(std::move(music));
    }
}

}  // namespace zek::folders
