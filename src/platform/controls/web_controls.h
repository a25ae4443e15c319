#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace zek::platform {

/// What really shows pages: the front end's embedded browser. Without one (scripts and
/// unit tests) the browser control only records where it was sent.
class WebBrowserBackend {
  public:
    virtual ~WebBrowserBackend() = default;
    virtual void navigate(const std::string& address) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void goHome() = 0;
    virtual void goSearch() = 0;
    virtual void refresh() = 0;
    virtual void stop() = 0;
    virtual bool busy() const = 0;
    virtual std::string locationName() const = 0;
    virtual std::string locationUrl() const = 0;
};

/// The web browser control. Its front end reports finished downloads through
/// `downloadCompleted()`, which raises DownloadComplete.
class WebBrowser : public Control {
  public:
    WebBrowser(Form& form, std::string name, int index = -1);

    void setBackend(WebBrowserBackend* backend) { backend_ = backend; }
    void navigate(const std::string& address);
    void goBack();
    void goForward();
    void goHome();
    void goSearch();
    void refresh();
    void stop();
    bool busy() const;
    /// The page's title (without a front end: the title of a local HTML file, else the
    /// address).
    std::string locationName() const;
    std::string locationUrl() const;

    std::function<void()> onDownloadComplete;
    void downloadCompleted() { raise(onDownloadComplete); }

    bool getProperty(std::string_view name, const Args& args, Value& out) const override;

  private:
    WebBrowserBackend* backend_ = nullptr;
    std::vector<std::string> history_;
    std::size_t historyAt_ = 0;
};

/// A toolbar of keyed buttons. Pressing one raises ButtonClick with the button's key.
class Toolbar : public Control {
  public:
    struct Button {
        std::string key;
        std::string caption;
        std::string toolTipText;
    };
    Toolbar(Form& form, std::string name, int index = -1);
    void addButton(Button button);
    const std::vector<Button>& buttons() const { return buttons_; }

    std::function<void(const std::string& key)> onButtonClick;
    /// The player presses button `index` (counted from 1, as the toolbar numbers them).
    bool playerSelect(int index) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;

  private:
    std::vector<Button> buttons_;
};

}  // namespace zek::platform
