#include "window_shots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/program.h"
#include "demo_collection.h"
#include "platform/controls/basic_controls.h"
#include "platform/controls/file_controls.h"
#include "platform/controls/form.h"
#include "platform/controls/tab_control.h"
#include "qtview/form_window.h"
#include "qtview/qt_desktop.h"
#include "qtview/qt_view.h"
#include "selector/make_program.h"

namespace zek::shots {

namespace {

namespace fs = std::filesystem;

// The desktop with every message box answered at once, and told on the console, so that a
// run never waits for a player.
class UnattendedDesktop : public qtview::QtDesktop {
  public:
    using QtDesktop::QtDesktop;
    platform::MessageAnswer messageBox(platform::MessageIcon, const std::string& title,
                                       const std::string& text, platform::MessageButtons) override {
        std::fprintf(stderr, "  message box \"%s\": %s\n", title.c_str(), text.c_str());
        return platform::MessageAnswer::Ok;
    }
    platform::Status startProgram(const std::string& path) override {
        std::fprintf(stderr, "  would start %s\n", path.c_str());
        return {};
    }
};

// Lets the windows draw and the timers run for a while.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < ms);
}

// What a start finds when the last run left add-ons loaded: a flight-model set with one of its
// aircraft installed, a terrain, an LDR file of an add-on folder and one of the game folder's
// own, so that the lists and grids that only fill then are drawn too.
enum class Start { First, Known, WithAddonsLoaded };

// A fresh demo game folder and collection below `root` in the form `edition` reads; on a first
// start the game folder does not yet name the collection, so the locator waits for the player.
void writeDemo(const fs::path& root, const Edition& edition, Start start) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
    demo::DemoTree tree;
    demo::buildGameFolder(tree, edition);
    demo::buildCollection(tree, edition);
    const fs::path zek = fs::absolute(root / "ZEK").lexically_normal();
    if (start == Start::Known) {
        tree.addText("EAW/LastZEKDir", {zek.string()});
        tree.addBinary("EAW/LDRsLoaded.txt", "");
        tree.addText("ZEK/FoldersLoaded.txt", {""});
    } else if (start == Start::WithAddonsLoaded) {
        tree.addText("EAW/LastZEKDir", {zek.string()});
        tree.addText("EAW/LDRsLoaded.txt",
                     {(zek / "E-Big convoys" / "convoys.LDR").string(), "Night v12.LDR"});
        tree.addText("ZEK/FoldersLoaded.txt", {"F-ZEK Standard FM", "T-Normandy 1944",
                                               "E-Big convoys", "P-05 Mustang III", "EI"});
    }
    tree.writeTo(root);
}

// One run of the edition in the demo folders, drawn by the Qt front end.
class Session {
  public:
    Session(const Edition& edition, const fs::path& root)
        : desktop_(qtview::QtDesktop::Options{
              .currentDirectory = (root / "EAW").string(),
              .lockPath = QString::fromStdString((root / "selector.lock").string())}),
          program_(selector::makeProgram(edition, desktop_)),
          view_(*program_) {
        program_->start();
        settle(200);
    }
    ~Session() { settle(50); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    core::Program& program() { return *program_; }
    qtview::QtView& view() { return view_; }

    // Runs a player's action through the front end, as a click would.
    void act(const std::function<void()>& action, int settleMs = 150) {
        view_.playerEvent(action);
        settle(settleMs);
    }

  private:
    UnattendedDesktop desktop_;
    std::unique_ptr<core::Program> program_;
    qtview::QtView view_;
};

class Renderer {
  public:
    Renderer(const Edition& edition, QString outDir)
        : prefix_(QString::fromStdString(edition.name())), outDir_(std::move(outDir)) {}

    int written() const { return written_; }

    // Saves the window of the form when it is shown.
    bool save(Session& session, const std::string& form, const QString& suffix) {
        qtview::FormWindow* window = session.view().window(form);
        if (window == nullptr || !window->isVisible()) {
            return false;
        }
        const QString file =
            outDir_ + "/" + prefix_ + "-" + QString::fromStdString(form) + suffix + ".png";
        if (!window->grab().save(file)) {
            std::fprintf(stderr, "  cannot write %s\n", file.toLocal8Bit().constData());
            return false;
        }
        ++written_;
        return true;
    }

    // Saves the window once with each tab of each of its tab controls in front.
    void saveEveryTab(Session& session, const std::string& formName, const QString& state) {
        platform::Form* form = session.program().loadedForm(formName);
        if (form == nullptr) {
            return;
        }
        bool anyTabs = false;
        for (platform::Control* control : form->controls()) {
            if (control->kind() != platform::ControlKind::TabControl || !control->visible()) {
                continue;
            }
            auto& tabs = static_cast<platform::TabControl&>(*control);
            const int front = tabs.tab();
            for (int i = 0; i < tabs.tabs(); ++i) {
                if (!tabs.tabVisible(i)) {
                    continue;
                }
                session.act([&tabs, i] { tabs.setTab(i); }, 100);
                anyTabs = save(session, formName, state + "-tab" + QString::number(i)) || anyTabs;
            }
            session.act([&tabs, front] { tabs.setTab(front); }, 50);
        }
        if (!anyTabs) {
            save(session, formName, state);
        }
    }

  private:
    QString prefix_;
    QString outDir_;
    int written_ = 0;
};

platform::Control* visibleControl(platform::Form* form, const char* reference) {
    platform::Control* control = form ? form->findControl(reference) : nullptr;
    return control != nullptr && control->visible() && control->enabled() ? control : nullptr;
}

// The main windows: every shown form but the locator and the browser.
std::vector<std::string> shownMainForms(Session& session) {
    std::vector<std::string> names;
    for (const std::string& registered : session.program().formNames()) {
        platform::Form* form = session.program().loadedForm(registered);
        if (form != nullptr && form->visible() && form->name() != "Form2" &&
            form->name() != "frmBrowser") {
            names.push_back(form->name());
        }
    }
    return names;
}

// In the waiting locator: "ZEK Folder" mode and the collection picked, as a player does.
void pickCollection(Session& session, const fs::path& work) {
    platform::Form* locator = session.program().loadedForm("Form2");
    platform::Control* zekMode = locator ? locator->findControl("Option1(0)") : nullptr;
    auto* dir =
        dynamic_cast<platform::DirListBox*>(locator ? locator->findControl("Dir1") : nullptr);
    if (zekMode == nullptr || dir == nullptr) {
        return;
    }
    const std::string zek = (work / "ZEK").string();
    session.act([zekMode] { zekMode->playerClick(); });
    session.act([dir, zek] { dir->setPath(zek); });
}

// Then the game folder in "EAW Folder" mode, and OK.
void launchFromLocator(Session& session, const fs::path& work) {
    platform::Form* locator = session.program().loadedForm("Form2");
    if (locator == nullptr || !locator->visible()) {
        return;
    }
    platform::Control* eawMode = locator->findControl("Option1(1)");
    platform::Control* ok = locator->findControl("Command1");
    auto* dir = dynamic_cast<platform::DirListBox*>(locator->findControl("Dir1"));
    if (eawMode == nullptr || ok == nullptr || dir == nullptr) {
        return;
    }
    const std::string eaw = (work / "EAW").string();
    session.act([eawMode] { eawMode->playerClick(); });
    session.act([dir, eaw] { dir->setPath(eaw); });
    if (ok->enabled()) {
        session.act([ok] { ok->playerClick(); }, 300);
    }
}

// Through the locator where the edition asks for the folders every time, then the Experts'
// Interface, where the edition has the choice, so that every tab is available.
void openMainWindows(Session& session, const fs::path& work) {
    if (session.program().loadedForm("Form2") != nullptr &&
        session.program().loadedForm("Form2")->visible()) {
        pickCollection(session, work);
        launchFromLocator(session, work);
    }
    for (const std::string& name : shownMainForms(session)) {
        platform::Form* form = session.program().loadedForm(name);
        if (platform::Control* experts = visibleControl(form, "Option10(1)")) {
            session.act([experts] { experts->playerClick(); });
        }
    }
}

}  // namespace

int renderEdition(const Edition& edition, const fs::path& work, const QString& outDir) {
    Renderer renderer(edition, outDir);

    // First start: the locator waits; then a collection folder is picked and OK is ready.
    writeDemo(work, edition, Start::First);
    {
        Session session(edition, work);
        renderer.save(session, "Form2", "-waiting");
        pickCollection(session, work);
        renderer.save(session, "Form2", "-ready");
    }

    // A start with the collection known: straight into the main window.
    writeDemo(work, edition, Start::Known);
    {
        Session session(edition, work);
        openMainWindows(session, work);
        for (const std::string& name : shownMainForms(session)) {
            renderer.saveEveryTab(session, name, QString());
        }
        platform::Form* main = session.program().loadedForm("ZEKForm");
        if (platform::Control* night = visibleControl(main, "Command14")) {
            session.act([night] { night->playerClick(); }, 300);
            renderer.save(session, "niteform", QString());
        }
        if (platform::Control* editor = visibleControl(main, "Command13")) {
            session.act([editor] { editor->playerClick(); }, 300);
            renderer.save(session, "Airgrid", QString());
        }
        if (platform::Control* links = visibleControl(main, "Label3")) {
            session.act([links] { links->playerClick(); }, 1500);
            renderer.save(session, "frmBrowser", QString());
        }
    }

    // A start after a run that left add-ons loaded: the main window again, each tab in front.
    writeDemo(work, edition, Start::WithAddonsLoaded);
    {
        Session session(edition, work);
        openMainWindows(session, work);
        for (const std::string& name : shownMainForms(session)) {
            renderer.saveEveryTab(session, name, "-loaded");
        }
    }
    return renderer.written();
}

}  // namespace zek::shots
