/*
 * Lets the player choose the collection folder and the game folder, stores both in the program's
 * state and opens the main window. On load, StartLocator turns away a duplicate instance, takes
 * the current directory as the game folder and, in editions that remember the last collection,
 * launches at once if it still is one. Otherwise the drive box moves the folder list, the folder
 * list fills the label selected by the option buttons, and LaunchSelector reads both labels. The
 * labels are the hand-over between picking and launching, so a folder must be in its label before
 * LaunchSelector runs.
 */
#include "app/form2.h"

#include <optional>
#include <string>

#include "app/app_forms.h"
#include "app/collection_marker.h"
#include "app/main_pages.h"
#include "core/program.h"
#include "platform/desktop/desktop.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::app {

namespace {

constexpr const char* kCrLf = "\r\n";

// The drive whose root holds the folder: the longest drive path it starts with.
std::string driveOf(const std::string& folder, const platform::DriveListBox& drives) {
    std::string best;
    for (int i = 0; i < drives.listCount(); ++i) {
        const std::string drive = drives.list(i);
        // With drives "/" and "/media/disk", the folder "/media/disk/zek" starts with both, and
        // the longer one wins whatever the list's order. Without a match the result stays empty.
        if (folder.compare(0, drive.size(), drive) == 0 && drive.size() > best.size()) {
            best = drive;
        }
    }
    return best;
}

// The first line of a text file, or nothing when it cannot be read or is empty.
std::optional<std::string> firstLine(const std::string& path) {
    auto lines = platform::readLines(path);
    if (!lines || lines->empty()) {
        return std::nullopt;
    }
    return lines->front();
}

// What keeps OK from going on when a folder label is empty or names no folder, one line for
// each folder in that state; empty when both name folders.
std::string folderProblems(const std::string& zekDir, const std::string& eawDir) {
    const bool zekMissing = !platform::folderExists(zekDir);
    const bool eawMissing = !platform::folderExists(eawDir);
    std::string text;
    auto tellGone = [&text](const char* name, const std::string& path, bool missing) {
        // An empty path has no name to show, so it gets no line here, but the closing sentence
        // still asks for that folder. With an empty ZEK label and a deleted EAW folder, the text
        // has one line about EAW and then asks for both.
        if (missing && !path.empty()) {
            text += std::string("The ") + name + " folder " + path + " does not exist." + kCrLf;
        }
    };
    tellGone("ZEK", zekDir, zekMissing);
    tellGone("EAW", eawDir, eawMissing);
    if (zekMissing && eawMissing) {
        return text + "Please locate both the EAW folder and the ZEK folder.";
    }
    if (zekMissing || eawMissing) {
        return text + "Please locate the " + (zekMissing ? "ZEK" : "EAW") + " folder.";
    }
    // Neither folder is missing here, so no line was added and the text is empty, which the caller
    // takes as leave to go on.
    return text;
}

}  // namespace

Form2::Form2(Program& program) : platform::Form(program, "Form2"), program_(program) {
    setCaption("ZEK/EAW Directory Locator");
    setFrame({.closeBox = true,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = true,
              .showInTaskbar = false,
              .systemPlaced = true});
    move(0, 0, 5595, 7500);

    Label2.move(120, 120, 5235, 855);
    Label2.setAlignment(2);
    Label2.setBackColor(platform::rgb(192, 255, 192));
    Label2.setCaption(
        "Locate the EAW and ZEK Folders that you want to use, then click the OK Launch the "
        "selector button.");
    Label2.setWordWrap(true);

    Option1.add(0).setCaption("ZEK Folder");
    Option1[0].setBackColor(platform::rgb(255, 192, 192));
    Option1[0].move(120, 1080, 2535, 375);
    Option1.add(1).setCaption("EAW Folder");
    Option1[1].setBackColor(platform::rgb(192, 192, 255));
    Option1[1].move(2820, 1080, 2535, 375);

    Label1.move(120, 1560, 5235, 495);
    Label1.setBorderStyle(1);
    Label1.setBackColor(platform::rgb(255, 192, 192));
    Label3.move(120, 2160, 5235, 495);
    Label3.setBorderStyle(1);
    Label3.setBackColor(platform::rgb(192, 192, 255));

    Drive1.move(120, 2760, 5235, 315);
    Dir1.move(120, 3180, 5235, 3015);
    Command1.move(120, 6360, 5235, 615);
    Command1.setCaption("OK Launch the selector!");
    // StartLocator enables OK in the first edition; in the others PickLocatorFolder does so once a
    // collection is picked.
    Command1.setEnabled(false);
    File1.setVisible(false);

    // The lists start where the program was started, as they do on the platform.
    const std::string here = program.desktop().currentDirectory();
    if (platform::folderExists(here)) {
        Dir1.setPath(here);
        const std::string drive = driveOf(here, Drive1);
        if (!drive.empty()) {
            Drive1.setDrive(drive);
        }
    }

    // The handlers are attached last, so the setPath and setDrive calls above cannot run them
    // while the form is still being set up.
    onLoad = [this] { StartLocator(); };
    Command1.onClick = [this] { LaunchSelector(); };
    Dir1.onChange = [this] { PickLocatorFolder(); };
    Drive1.onChange = [this] { PickLocatorDrive(); };
}

// The hidden File1 serves as the search tool: with the file name as its pattern, one listed entry
// means the file is there. Each call leaves File1 on the new folder and pattern.
bool Form2::folderLists(const std::string& folder, const std::string& fileName) {
    if (!platform::folderExists(folder)) {
        return false;
    }
    File1.setPath(folder);
    File1.setPattern(fileName);
    return File1.listCount() == 1;
}

void Form2::StartLocator() {
    platform::Desktop& desktop = program_.desktop();
    core::ModuleState& state = program_.state();
    if (desktop.previousInstanceRunning()) {
        desktop.setApplicationTitle("... duplicate instance.");
        const std::string text =
            std::string("We know you would love our software, but you really ") + kCrLf +
            "don't have to run it more than once." + kCrLf + kCrLf +
            "You have probably minimised a version already running," + kCrLf +
            "and it has been waiting patiently for you " + kCrLf + "at the bottom of your screen!";
        desktop.messageBox(platform::MessageIcon::Exclamation, "Hang On...........", text,
                           platform::MessageButtons::Ok);
        // The return after these calls keeps the folder set-up and the automatic launch below from
        // running for the duplicate.
        program_.unload("ZEKForm");
        program_.unload("frmBrowser");
        program_.end();
        return;
    }

    const Edition& edition = program_.edition();
    const std::string here = desktop.currentDirectory();
    state.EAWDir = here;
    if (edition.locatorRemembersZekDir()) {
        // LaunchSelector copies this label back into EAWDir, so the automatic launch depends on it
        // being filled here.
        Label3.setCaption(state.EAWDir);
    } else {
        // The first edition starts with an empty game-folder label and OK available.
        Command1.setEnabled(true);
    }
    if (platform::folderExists(here)) {
        Dir1.setPath(here);
    }
    // Picking starts in ZEK mode, so the first folder the player chooses goes to Label1.
    Option1[0].setValue(true);

    if (!edition.locatorRemembersZekDir() || !folderLists(state.EAWDir, "LastZEKDir")) {
        return;  // wait for the player
    }
    const std::string lastZekDir =
        firstLine(platform::joinPath(state.EAWDir, "LastZEKDir")).value_or(std::string());
    // A file left by an unfinished start ("None"), an empty one, or one that names anything
    // but a collection (moved or deleted, or any other folder) leaves the choice to the
    // player, as the OK button would.
    if (!isCollectionFolder(lastZekDir)) {
        return;
    }
    state.PrevZEKDir = lastZekDir;
    state.ZEKDir = lastZekDir;
    // LaunchSelector overwrites ZEKDir with this caption, so setting the state alone would not be
    // enough.
    Label1.setCaption(lastZekDir);
    LaunchSelector();
}

// Runs from the OK button and from StartLocator's automatic launch. The first edition takes the
// short path, which checks the labels before it stores them and creates no state files; the others
// go on to prepare the files before the main window is built.
void Form2::LaunchSelector() {
    core::ModuleState& state = program_.state();
    const Edition& edition = program_.edition();

    if (!edition.locatorRemembersZekDir()) {
        // The first edition only takes the two folders and shows the main window, once both
        // name a folder: an empty label would put the state files in the current folder.
        if (const std::string problems = folderProblems(Label1.caption(), Label3.caption());
            !problems.empty()) {
            program_.desktop().messageBox(platform::MessageIcon::Exclamation,
                                          "ZEK/EAW Directory Locator", problems,
                                          platform::MessageButtons::Ok);
            return;
        }
        state.ZEKDir = Label1.caption();
        state.EAWDir = Label3.caption();
        MainPages& main = mainPages(program_);
        main.window.show();
        hide();
        return;
    }

    // An earlier main window is unloaded before the folders in the state change, so it does not
    // stay loaded with folders it was not built for.
    program_.unload("ZEKForm");
    state.ZEKDir = Label1.caption();
    state.EAWDir = Label3.caption();
    if (!platform::folderExists(state.ZEKDir) || !platform::folderExists(state.EAWDir)) {
        program_.desktop().messageBox(
            platform::MessageIcon::Exclamation, "ZEK/EAW Directory Locator",
            "Please locate both the EAW folder and the ZEK folder.", platform::MessageButtons::Ok);
        return;
    }

    // True means the file is there, whether found or just made. False means the player has already
    // been told of the failure, so the callers simply return.
    auto createEmpty = [this](const std::string& folder, const std::string& name,
                              const std::string& content) {
        // A hidden file is not listed but is never replaced by an empty one.
        const std::string path = platform::joinPath(folder, name);
        if (folderLists(folder, name) || platform::fileExists(path)) {
            return true;
        }
        if (auto status = platform::writeFileAtomically(path, content); !status) {
            program_.reportFileError("create " + path, status.error().message);
            return false;
        }
        return true;
    };

    // A failure in this sequence stops the launch, but files made by the earlier steps remain and
    // are found at the next attempt.
    if (!createEmpty(state.ZEKDir, "FoldersLoaded.txt", "")) {
        return;
    }
    if (edition.locatorCreatesPlanesLoaded() &&
        !createEmpty(state.ZEKDir, "PlanesLoaded.txt", "")) {
        return;
    }
    // A new LastZEKDir gets the line "None", so the read below yields "None" as the previous
    // folder. An existing file is left alone and yields its own first line, the folder remembered
    // from before. The newly chosen folder is not written to it here.
    if (!createEmpty(state.EAWDir, "LastZEKDir", std::string("None") + kCrLf)) {
        return;
    }
    state.PrevZEKDir =
        firstLine(platform::joinPath(state.EAWDir, "LastZEKDir")).value_or(std::string("None"));
    if (edition.createsLdrsLoadedFile() && !createEmpty(state.EAWDir, "LDRsLoaded.txt", "")) {
        return;
    }

    MainPages& main = mainPages(program_);
    // Building the main pages may end the program or unload the form, so both are checked before
    // the window is shown and the locator hidden.
    if (program_.ended() || !program_.isLoaded("ZEKForm")) {
        return;
    }
    main.window.show();
    hide();
}

void Form2::PickLocatorFolder() {
    const std::string folder = Dir1.path();
    if (zekFolderMode()) {
        if (program_.edition().locatorRemembersZekDir()) {
            // OK is switched off before the new folder is tested, so an earlier valid pick cannot
            // leave it enabled for a folder that is no collection. In the first edition OK stays
            // as it is, and LaunchSelector does the checking.
            Command1.setEnabled(false);
        }
        Label1.setCaption(folder);
        if (program_.edition().locatorRemembersZekDir() && isCollectionFolder(folder)) {
            Command1.setEnabled(true);
        }
    } else {
        // A game folder is taken without a test and leaves OK unchanged; LaunchSelector checks
        // that it exists.
        Label3.setCaption(folder);
    }
}

void Form2::PickLocatorDrive() {
    const std::string drive = Drive1.drive();
    if (!platform::folderExists(drive)) {
        program_.desktop().messageBox(
            platform::MessageIcon::Exclamation, "ZEK/EAW Directory Locator",
            "The drive " + drive + " cannot be read.", platform::MessageButtons::Ok);
        // The folder list stays where it was, so neither label changes for a drive that cannot be
        // opened.
        return;
    }
    Dir1.setPath(drive);
}

}  // namespace zek::app
