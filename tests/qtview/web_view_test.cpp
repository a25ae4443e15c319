// The links browser's view: which addresses it loads, what it refuses, and the control's
// busy state, title and DownloadComplete.

#include <gtest/gtest.h>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"
#include "qtview/qt_view.h"
#include "qtview/web_address.h"
#include "support/test_dir.h"

namespace zek::test {
namespace {

namespace p = zek::platform;

// Checks how the links browser gets from an address to a page. The first tests call the free
// functions that turn an address into a URL, look into local files for HTML and decide which URLs
// may be shown. The last one runs the whole path: a form with a WebBrowser control, drawn by
// QtView, navigates to a local file, and the real web engine reports back through the event loop.
// That test therefore waits for results instead of reading them at once.
TEST(WebAddress, addressesBecomeUrls) {
    TestDir dir;
    dir.createFile("ZEK/linkscreen", "<html></html>");
    // The cases cover a scheme in capitals, a Windows path whose case differs from the file on
    // disk, an address without a scheme, which gets http, and an empty address, which becomes the
    // blank page.
    const std::pair<std::string, QString> cases[] = {
        {"http://www.example.com/zek", "http://www.example.com/zek"},
        {"HTTPS://example.com", "https://example.com"},
        {dir.path("ZEK") + "\\LINKSCREEN",
         QUrl::fromLocalFile(QString::fromStdString(dir.path("ZEK/linkscreen"))).toString()},
        {"www.example.com", "http://www.example.com"},
        {"", "about:blank"},
    };
    for (const auto& [address, url] : cases) {
        EXPECT_EQ(qtview::urlFromAddress(address).toString(), url) << address;
    }
}

TEST(WebAddress, aWebPageInAFileWithoutExtensionOrInATextFileIsGivenAsHtml) {
    TestDir dir;
    dir.createFile("linkscreen", "<HTML><title>Links</title></HTML>");
    dir.createFile("helpfile.txt", "<html><body><h1>Help</h1></body></html>");
    // This text contains a tag in the middle of plain words, which must not be enough to make it a
    // web page.
    dir.createFile("readme.TXT", "Plain words about <b> tags");
    dir.createFile("notes", "just words");
    dir.createFile("page.htm", "<html></html>");
    auto url = [&](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString(dir.path(name)));
    };
    EXPECT_EQ(qtview::sniffedWebPage(url("linkscreen")),
              QByteArray("<HTML><title>Links</title></HTML>"));
    EXPECT_EQ(qtview::sniffedWebPage(url("helpfile.txt")),
              QByteArray("<html><body><h1>Help</h1></body></html>"));
    EXPECT_FALSE(qtview::sniffedWebPage(url("readme.TXT"))) << "plain text stays text";
    EXPECT_FALSE(qtview::sniffedWebPage(url("notes")));
    EXPECT_FALSE(qtview::sniffedWebPage(url("page.htm"))) << "the engine knows it by its name";
    // A missing file and a web address both give no content, so the caller is left with the plain
    // URL.
    EXPECT_FALSE(qtview::sniffedWebPage(url("missing")));
    EXPECT_FALSE(qtview::sniffedWebPage(QUrl("http://example.com/linkscreen")));
}

TEST(WebAddress, onlyPagesMayBeShown) {
    // Only http, https, file and about:blank pass here; schemes that would start another program,
    // run a script or fetch by ftp are turned down.
    const std::pair<const char*, bool> cases[] = {
        {"http://a.example", true},        {"https://a.example", true},
        {"file:///tmp/x", true},           {"about:blank", true},
        {"mailto:zek@example.com", false}, {"steam://run/1", false},
        {"javascript:alert(1)", false},    {"ms-settings:", false},
        {"ftp://a.example/f.exe", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(qtview::isAllowedNavigation(QUrl(QString::fromUtf8(url))), allowed) << url;
    }
}

class BrowserForm : public p::Form {
  public:
    // The control is a member with its own initialiser, so it already exists when the body of the
    // constructor places it.
    explicit BrowserForm(p::Application& app) : p::Form(app, "frmBrowser") {
        move(0, 0, 9000, 6000);
        Browser.move(45, 45, 8000, 5000);
    }
    p::WebBrowser Browser{*this, "brwWebBrowser"};
};

TEST(WebBrowserView, aLoadedPageIsADownloadCompleteWithItsTitle) {
    TestDir dir;
    dir.createFile("ZEK/linkscreen",
                   "<html><head><title>ZEK links</title></head><body>"
                   "<a id='mail' href='mailto:zek@example.com'>mail</a></body></html>");
    p::ScriptedDesktop desktop;
    p::Application app(desktop);
    app.registerForm("frmBrowser",
                     [](p::Application& a) { return std::make_unique<BrowserForm>(a); });
    // The view is attached before the form is shown, so that the browser control has a real web
    // view by the time it navigates.
    qtview::QtView view(app);
    app.dispatch([&] { app.form("frmBrowser").show(); });
    auto& form = app.form<BrowserForm>("frmBrowser");
    int completed = 0;
    // Set before navigate is called, so that no completion can be missed.
    form.Browser.onDownloadComplete = [&] { ++completed; };

    app.dispatch([&] { form.Browser.navigate(dir.path("ZEK") + "\\linkscreen"); });
    // Loading needs the event loop, which has not run since the call, so the control must still be
    // busy here.
    EXPECT_TRUE(form.Browser.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed >= 1; }, 30000));
    EXPECT_FALSE(form.Browser.busy());
    EXPECT_EQ(form.Browser.locationName(), "ZEK links");
    // The location comes back as a plain path with forward slashes, neither the backslash form
    // that was passed in nor a file URL.
    EXPECT_EQ(form.Browser.locationUrl(), dir.path("ZEK/linkscreen"));

    // A link that would hand over to another program is refused: the page stays.
    auto* web = qobject_cast<QWebEngineView*>(view.widgetOf(form.Browser));
    ASSERT_NE(web, nullptr);
    // The script only asks for the click; it runs later in the engine's own process.
    web->page()->runJavaScript(QStringLiteral("document.getElementById('mail').click();"));
    // A refused link gives no signal to wait for, so the test allows a fixed time in which a wrong
    // navigation would show.
    QTest::qWait(300);
    EXPECT_EQ(form.Browser.locationUrl(), dir.path("ZEK/linkscreen"));
    // Nor does the engine pass such a link to the desktop on a click of the player.
    EXPECT_EQ(web->settings()->unknownUrlSchemePolicy(),
              QWebEngineSettings::DisallowUnknownUrlSchemes);
}

}  // namespace
}  // namespace zek::test
