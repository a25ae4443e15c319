/*
 * Shows the collection's start page and its links in a window with a toolbar and an address list.
 * InitBrowser fills cboAddress and LinkTable from the same link list, so the index of a choice
 * finds its address. NavigateToLink and ToolbarClick start the timer and drive the browser, and
 * TimerTick then watches until the browser is idle. The state's ZEKDir must be set before the form
 * loads, because the help page, the links and the start page are sought there.
 */
#include "app/frm_browser.h"

#include <algorithm>

#include "app/links_file.h"
#include "core/program.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::app {

namespace {

constexpr int kEnterKey = 13;
// The browser area keeps this margin to the window's right and bottom edges.
constexpr int kMargin = 100;

}  // namespace

frmBrowser::frmBrowser(Program& program)
    : platform::Form(program, "frmBrowser"), program_(program) {
    setCaption("Links, Support and Downloads");
    setFrame({.closeBox = true,
              .minButton = true,
              .maxButton = true,
              .resizable = true,
              .toolWindow = false,
              .showInTaskbar = false});
    move(0, 0, 9600, 7200);

    tbToolBar.move(0, 0, scaleWidth(), 540);
    for (const char* key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"}) {
        tbToolBar.addButton({.key = key, .caption = key, .toolTipText = key});
    }
    picAddress.move(0, 540, scaleWidth(), 495);
    picAddress.setBorderStyle(0);
    lblAddress.placeIn(picAddress);
    lblAddress.move(45, 90, 735, 255);
    lblAddress.setCaption("&Address:");
    cboAddress.placeIn(picAddress);
    cboAddress.move(795, 45, scaleWidth() - 900, 315);
    brwWebBrowser.move(45, 1035, scaleWidth() - kMargin, scaleHeight() - 1035 - kMargin);
    timTimer.setInterval(5);
    timTimer.setEnabled(false);

    onLoad = [this] { InitBrowser(); };
    onResize = [this] { ResizeBrowser(); };
    cboAddress.onClick = [this] { NavigateToLink(); };
    // Enter opens the entry chosen in the list, not an address typed into the box, because
    // NavigateToLink looks only at the list index.
    cboAddress.onKeyPress = [this](int& key) {
        if (key == kEnterKey) {
            NavigateToLink();
        }
    };
    tbToolBar.onButtonClick = [this](const std::string& key) { ToolbarClick(key); };
    timTimer.onTimer = [this] { TimerTick(); };
    brwWebBrowser.onDownloadComplete = [this] { ShowPageTitle(); };
}

void frmBrowser::InitBrowser() {
    const std::string& zekDir = program_.state().ZEKDir;
    auto lines = platform::readLines(platform::joinPath(zekDir, "links.txt"));
    // An unreadable links.txt counts as one without lines, so the list is still built with the
    // help page.
    const LinkList links =
        buildLinkList(platform::resolvePath(platform::joinPath(zekDir, "helpfile.txt")),
                      lines ? *lines : std::vector<std::string>{});
    LinkTable = links.addresses;
    cboAddress.clear();
    for (const std::string& caption : links.captions) {
        cboAddress.addItem(caption);
    }
    show();
    ResizeBrowser();
    brwWebBrowser.navigate(platform::resolvePath(platform::joinPath(zekDir, "linkscreen")));
    cboAddress.setText("Click on the down arrow to display the links");
    setVisible(true);
}

void frmBrowser::NavigateToLink() {
    const int index = cboAddress.listIndex();
    // A negative index means that nothing is chosen. The upper bound guards LinkTable, which is a
    // separate vector from the box's own entries.
    if (index < 0 || index >= static_cast<int>(LinkTable.size())) {
        return;
    }
    const std::string& address = LinkTable[static_cast<std::size_t>(index)];
    if (address.empty()) {
        return;
    }
    timTimer.setEnabled(true);
    cboAddress.setText(address);
    brwWebBrowser.navigate(cboAddress.text());
}

void frmBrowser::ToolbarClick(const std::string& key) {
    // The timer starts for every key; Stop turns it off again because it sets the caption itself.
    timTimer.setEnabled(true);
    if (key == "Back") {
        brwWebBrowser.goBack();
    } else if (key == "Forward") {
        brwWebBrowser.goForward();
    } else if (key == "Refresh") {
        brwWebBrowser.refresh();
    } else if (key == "Home") {
        brwWebBrowser.goHome();
    } else if (key == "Search") {
        brwWebBrowser.goSearch();
    } else if (key == "Stop") {
        timTimer.setEnabled(false);
        brwWebBrowser.stop();
        setCaption(brwWebBrowser.locationName());
    }
}

// The first tick that finds the browser idle stops the timer, so a page that loads between two
// ticks never shows "Working...".
void frmBrowser::TimerTick() {
    if (brwWebBrowser.busy()) {
        setCaption("Working...");
        return;
    }
    timTimer.setEnabled(false);
    setCaption(brwWebBrowser.locationName());
}

// The toolbar and the address strip span the window's width; the browser area fills the
// rest, down to a margin. A window too small for the margin keeps its layout.
void frmBrowser::ResizeBrowser() {
    if (scaleWidth() < 120) {
        return;
    }
    tbToolBar.setWidth(scaleWidth());
    picAddress.setWidth(scaleWidth());
    brwWebBrowser.setWidth(scaleWidth() - kMargin);
    // With a scale height of 7000 and the strip ending at 540 + 495 = 1035, the browser gets 7000
    // - 1035 - 100 = 5865. Below 1135 the difference is negative and the height becomes 0.
    brwWebBrowser.setHeight(
        std::max(0, scaleHeight() - (picAddress.top() + picAddress.height()) - kMargin));
}

// The timer is left running, so a tick that still finds the browser busy can replace this title
// until the browser is idle.
void frmBrowser::ShowPageTitle() {
    setCaption(brwWebBrowser.locationName());
}

}  // namespace zek::app
