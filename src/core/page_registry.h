#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/page.h"
#include "edition/edition.h"

namespace zek::core {

/// Which subsystem builds which page of the main window. Each subsystem registers a factory
/// for the page kinds it owns; the window asks for the kinds its edition lists. A window
/// behaviour runs once every page is built and may attach a part that spans several pages.
class PageRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Page>(MainWindow&, PagePlace)>;
    using Behaviour = std::function<void(MainWindow&)>;

    void add(PageKind kind, Factory factory) { factories_[kind] = std::move(factory); }
    void addBehaviour(Behaviour behaviour) { behaviours_.push_back(std::move(behaviour)); }

    /// The page of `kind`, or null when no subsystem offers it.
    std::unique_ptr<Page> make(PageKind kind, MainWindow& window, PagePlace place) const;
    const std::vector<Behaviour>& behaviours() const { return behaviours_; }

  private:
    std::map<PageKind, Factory> factories_;
    std::vector<Behaviour> behaviours_;
};

}  // namespace zek::core
