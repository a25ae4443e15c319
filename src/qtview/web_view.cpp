#include "qtview/web_view.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "qtview/qt_text.h"
#include "qtview/web_address.h"

namespace zek::qtview {

namespace {

// The search page the Search button opens (the desktop's own search page is not known here).
const char* const kSearchPage = "https://duckduckgo.com/";

// A page that keeps every link inside the view and shows only web pages and files.
class GuardedPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return isAllowedNavigation(url);
    }
    QWebEnginePage* createWindow(WebWindowType) override { return this; }
};

}  // namespace

WebBrowserView::WebBrowserView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), view_(new QWebEngineView) {
    // A private profile: nothing is kept on disk, and several selectors (or tests) never
    // share one. The page goes before its profile, as the engine requires.
    auto* profile = new QWebEngineProfile;
    view_->setPage(new GuardedPage(profile, view_));
    profile->setParent(view_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    // A link of a scheme the engine does not show itself is never handed to the desktop,
    // which could start the program registered for it.
    view_->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    QObject::connect(view_, &QWebEngineView::loadStarted, guard(), [this] { busy_ = true; });
    QObject::connect(view_, &QWebEngineView::urlChanged, guard(), [this](const QUrl& url) {
        if (url.scheme() != u"data") {
            shown_ = url;
        }
    });
    QObject::connect(view_, &QWebEngineView::loadFinished, guard(), [this] {
        busy_ = false;
        act([](platform::Control& c) {
            static_cast<platform::WebBrowser&>(c).downloadCompleted();
        });
    });
    setWidget(view_);
    static_cast<platform::WebBrowser&>(control).setBackend(this);
}

WebBrowserView::~WebBrowserView() = default;

void WebBrowserView::release() {
    if (!released_) {
        released_ = true;
        static_cast<platform::WebBrowser&>(control()).setBackend(nullptr);
        view_->stop();
    }
}

void WebBrowserView::navigate(const std::string& address) {
    if (home_.empty()) {
        home_ = address;  // the first page the program opens is this browser's home
    }
    busy_ = true;
    const QUrl url = urlFromAddress(address);
    if (auto page = sniffedWebPage(url)) {
        shown_ = url;
        view_->page()->setContent(*page, QStringLiteral("text/html"), url);
    } else {
        view_->load(url);
    }
}

void WebBrowserView::goBack() {
    view_->back();
}

void WebBrowserView::goForward() {
    view_->forward();
}

void WebBrowserView::goHome() {
    if (!home_.empty()) {
        navigate(home_);
    }
}

void WebBrowserView::goSearch() {
    navigate(kSearchPage);
}

void WebBrowserView::refresh() {
    busy_ = true;
    view_->reload();
}

void WebBrowserView::stop() {
    view_->stop();
    busy_ = false;
}

std::string WebBrowserView::locationName() const {
    const QString title = view_->title();
    return fromQt(title.isEmpty() ? shown_.toString() : title);
}

std::string WebBrowserView::locationUrl() const {
    return fromQt(shown_.isLocalFile() ? shown_.toLocalFile() : shown_.toString());
}

}  // namespace zek::qtview
