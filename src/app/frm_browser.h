#pragma once

#include <string>
#include <vector>

#include "platform/controls/controls.h"

namespace zek::core {
class Program;
}

namespace zek::app {

using core::Program;

/// The links browser: a toolbar, the address list with the collection's help page and links,
/// and the browser area. It opens on the collection's start page `linkscreen`. Like the
/// browser control it holds, the window reports nothing: a page that cannot be shown is the
/// browser's own matter.
class frmBrowser : public platform::Form {
  public:
    explicit frmBrowser(Program& program);

    platform::Toolbar tbToolBar{*this, "tbToolBar"};
    platform::Image picAddress{*this, "picAddress"};
    platform::Label lblAddress{*this, "lblAddress"};
    platform::ComboBox cboAddress{*this, "cboAddress"};
    platform::WebBrowser brwWebBrowser{*this, "brwWebBrowser"};
    platform::Timer timTimer{*this, "timTimer"};

    /// The address of each entry of `cboAddress`, at the entry's index: the help page first,
    /// then the links of `links.txt`. An empty address leads nowhere.
    std::vector<std::string> LinkTable;

    /// Load: builds the address list from `links.txt` and opens the start page.
    void InitBrowser();
    /// Sends the browser to the chosen entry's address; without a choice, nowhere.
    void NavigateToLink();
    /// A toolbar button, by its key.
    void ToolbarClick(const std::string& key);
    /// The busy indicator: "Working..." while a page loads, then the page's title.
    void TimerTick();
    /// Fits the browser area into the window.
    void ResizeBrowser();
    /// The caption becomes the page's title.
    void ShowPageTitle();

  private:
    Program& program_;
};

}  // namespace zek::app
