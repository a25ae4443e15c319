/*
 * Sets up the selector's windows and its shared file helpers. The constructor registers a factory
 * for each window under a name, and form2, zekForm and start find windows by the same names, so
 * the strings must agree. Airgrid and SRForm are registered only for editions that have them. The
 * factories capture this, so each window they make is given this one Program and, through it, the
 * shared state.
 */
#include "app/program.h"

#include "app/form2.h"
#include "app/frm_browser.h"
#include "app/zek_form.h"
#include "gamedata/airgrid.h"
#include "gamedata/pmnuform.h"
#include "gamedata/pnameform.h"
#include "gamedata/srform.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"

namespace zek::app {

Program::Program(Edition edition, platform::Desktop& desktop)
    : platform::Application(desktop), edition_(edition) {
    registerForm("Form2",
                 [this](platform::Application&) { return std::make_unique<Form2>(*this); });
    registerForm("ZEKForm",
                 [this](platform::Application&) { return std::make_unique<ZEKForm>(*this); });
    if (edition_.hasAircraftTableEditor()) {
        registerForm("Airgrid", [this](platform::Application&) {
            return std::make_unique<gamedata::Airgrid>(*this);
        });
    }
    registerForm("Pnameform", [this](platform::Application&) {
        return std::make_unique<gamedata::Pnameform>(*this);
    });
    registerForm("Pmnuform", [this](platform::Application&) {
        return std::make_unique<gamedata::Pmnuform>(*this);
    });
    if (edition_.hasSrForm()) {
        registerForm("SRForm", [this](platform::Application&) {
            return std::make_unique<gamedata::SRForm>(*this);
        });
    }
    registerForm("frmBrowser",
                 [this](platform::Application&) { return std::make_unique<frmBrowser>(*this); });
}

Program::~Program() = default;

Form2& Program::form2() {
    return form<Form2>("Form2");
}
ZEKForm& Program::zekForm() {
    return form<ZEKForm>("ZEKForm");
}

void Program::start() {
    dispatch([this] {
        Form2& locator = form2();
        // Making the locator can already end the program or unload Form2, so the reference is not
        // used until both are ruled out.
        if (ended() || !isLoaded("Form2")) {
            return;
        }
        // The locator shows itself unless it has already handed over to the main window.
        platform::Form* main = loadedForm("ZEKForm");
        if (main == nullptr || !main->visible()) {
            locator.show();
        }
    });
}

bool Program::CheckFolderExists(const std::string& path) {
    // Each call overwrites the previous answer, so the shared value belongs to the path asked
    // about last.
    state_.FolderExistsResult = platform::folderExists(path);
    return state_.FolderExistsResult;
}

bool Program::CheckFileExists(const std::string& path) {
    state_.FileExistsResult = platform::fileExists(path);
    return state_.FileExistsResult;
}

bool Program::DeleteFileIfExists(const std::string& path) {
    if (!platform::fileExists(path)) {
        return false;
    }
    // A failed delete is reported and still ends in true, so a caller that needs the file gone
    // cannot rely on the result alone.
    if (auto status = platform::deleteFile(path); !status) {
        reportFileError("delete " + path, status.error().message);
    }
    return true;
}

// The first argument continues the words "Could not", so it has to start with a plain verb, as in
// "delete " followed by the path.
void Program::reportFileError(const std::string& what, const std::string& reason) {
    desktop().messageBox(platform::MessageIcon::Exclamation, "ZEKSelect",
                         "Could not " + what + ":\r\n" + reason, platform::MessageButtons::Ok);
}

}  // namespace zek::app
