/*
 * Builds the main window for the edition in use and keeps its pages and behaviours until the
 * window ends. The constructor sets up the form, then the tabs, then the pages: those outside the
 * tabs first, then each tab's in order. The registered behaviour functions run last, when the
 * pages they may look up exist. Pages and behaviours hold a reference to the window and reach the
 * program through it, so neither may outlive it.
 */
#include "core/main_window.h"

#include <algorithm>

#include "core/page_layout.h"
#include "core/page_registry.h"
#include "core/program.h"

namespace zek::core {

Page::Page(MainWindow& window) : window_(window), SSTab1(window.SSTab1) {}

Page::~Page() = default;

Program& Page::program() const {
    return window_.program();
}

Behaviour::Behaviour(MainWindow& window) : window_(window) {}

Behaviour::~Behaviour() = default;

Program& Behaviour::program() const {
    return window_.program();
}

MainWindow::MainWindow(Program& program) : platform::Form(program, "ZEKForm"), program_(program) {
    setCaption(program.edition().caption());
    setFrame({.closeBox = false,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = false,
              .showInTaskbar = true});
    move(0, 0, 12225, 8310);
    setBackColor(platform::rgb(0, 128, 128));
    buildTabs();
    buildPages();
}

MainWindow::~MainWindow() {
    // The parts refer to the pages; the pages' controls to the window.
    parts_.clear();
    pages_.clear();
}

void MainWindow::buildTabs() {
    const auto captions = program_.edition().tabCaptions();
    // An edition without tab captions still gets one tab.
    SSTab1.setTabs(std::max<int>(1, static_cast<int>(captions.size())));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        SSTab1.setTabCaption(static_cast<int>(i), std::string(captions[i]));
    }
    layout::place(SSTab1, nullptr, layout::kTabLeft, layout::kTabTop, layout::kTabWidth,
                  layout::kTabHeight);
    // A smaller font keeps the captions clear of the command row.
    SSTab1.setFontSize(7);
}

void MainWindow::buildPages() {
    const Edition& edition = program_.edition();
    const PageRegistry& registry = program_.pages();
    const auto build = [&](PageKind kind, PagePlace place) {
        // A kind for which the registry returns null is skipped, so pageKinds() lists only pages
        // that exist.
        if (auto page = registry.make(kind, *this, place)) {
            pages_.push_back({kind, std::move(page)});
        }
    };
    for (PageKind kind : edition.windowPages()) {
        build(kind, {});
    }
    const std::vector<TabPages> tabs = edition.tabPages();
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        const auto& kinds = tabs[tab].kinds;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // With three kinds on the first tab, the second gets tab 0, index 1, count 3. The
            // count is of the kinds listed, so one without a page still takes up its share.
            build(kinds[i],
                  {static_cast<int>(tab), static_cast<int>(i), static_cast<int>(kinds.size())});
        }
    }
    for (const auto& behaviour : registry.behaviours()) {
        behaviour(*this);
    }
}

std::vector<PageKind> MainWindow::pageKinds() const {
    std::vector<PageKind> kinds;
    for (const auto& entry : pages_) {
        kinds.push_back(entry.kind);
    }
    return kinds;
}

void MainWindow::attach(std::unique_ptr<Behaviour> part) {
    parts_.push_back(std::move(part));
}

}  // namespace zek::core
