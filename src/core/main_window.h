#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/hook.h"
#include "core/page.h"
#include "edition/edition.h"
#include "platform/controls/controls.h"

namespace zek::core {

class Program;

/// The main window "ZEKForm": the tab control, the fields every page shares and the pages of
/// the edition. The window builds each page the edition lists from the page factory its
/// subsystem registered, so it holds only the controls of its own pages. A page that reads
/// another subsystem's control does so by name (`control<platform::ListBox>("List6")`), and
/// calls another page's public routine through the window's hooks.
class MainWindow : public platform::Form {
  public:
    explicit MainWindow(Program& program);
    ~MainWindow() override;

    Program& program() const { return program_; }

    platform::TabControl SSTab1{*this, "SSTab1"};

    // --- Fields the pages share ------------------------------------------------------------
    /// False while the window starts up or sets options from code: option clicks then do not
    /// rebuild eaw.ini.
    bool FormReady = false;
    std::array<std::string, 256> CategoryLetters{};
    std::array<std::string, 11> MusicNames{};
    std::array<std::string, 51> SkinSetNames{};
    int SkinSetCount = 0;
    std::string CopySource;
    std::string CopyTarget;

    // --- Public routines, set by the page that owns each ----------------------------------
    Hook<> inisave;
    Hook<> CleanUp;
    Hook<> MoveIn;
    Hook<> MoveOut;
    Hook<> Udel;
    Hook<> WriteFoldersLoaded;
    Hook<> SkinRefresh;
    /// Shows (true) or hides the alternative-aircraft frame and its labels.
    Hook<bool> SeeFrames;
    Hook<> GridSet;
    Hook<> G1DC;
    Hook<> Skinkill;
    Hook<> autofart;

    // --- Pages -------------------------------------------------------------------------------
    /// The kinds of the pages built, in the order they were built.
    std::vector<PageKind> pageKinds() const;
    /// The page of type `T`; null when the edition has none.
    template <typename T>
    T* page() const {
        for (const auto& entry : pages_) {
            if (auto* found = dynamic_cast<T*>(entry.page.get())) {
                return found;
            }
        }
        for (const auto& part : parts_) {
            if (auto* found = dynamic_cast<T*>(part.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// The control `name` when it is of kind `T`; null when the window has no such control.
    template <typename T>
    T* control(std::string_view name) const {
        return dynamic_cast<T*>(findControl(name));
    }
    /// Adds a part that spans several pages (a subsystem's behaviour over its pages).
    void attach(std::unique_ptr<Page> part);

  private:
    struct Entry {
        PageKind kind;
        std::unique_ptr<Page> page;
    };
    void buildTabs();
    void buildPages();

    Program& program_;
    std::vector<Entry> pages_;
    std::vector<std::unique_ptr<Page>> parts_;
};

}  // namespace zek::core
