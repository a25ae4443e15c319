#pragma once

#include <QUrl>
#include <string>

#include "platform/controls/web_controls.h"
#include "qtview/control_view.h"

class QWebEngineView;

namespace zek::qtview {

/// The web browser control drawn with Qt WebEngine. It is the control's backend: the
/// program's Navigate, Back, Stop and the rest drive the view, Busy is true from a
/// navigation until its page has loaded, LocationName is the page's title, and each finished
/// load is the control's DownloadComplete. Links open only as pages in this view.
class WebBrowserView : public ControlView, private platform::WebBrowserBackend {
  public:
    WebBrowserView(FormWindow& window, platform::Control& control);
    ~WebBrowserView() override;
    void release() override;

  protected:
    void syncContent() override {}

  private:
    // platform::WebBrowserBackend
    void navigate(const std::string& address) override;
    void goBack() override;
    void goForward() override;
    void goHome() override;
    void goSearch() override;
    void refresh() override;
    void stop() override;
    bool busy() const override { return busy_; }
    std::string locationName() const override;
    std::string locationUrl() const override;

    QWebEngineView* view_;
    QUrl shown_;  // the address of the page shown (a page given as content has its file's)
    std::string home_;
    bool busy_ = false;
    bool released_ = false;
};

}  // namespace zek::qtview
