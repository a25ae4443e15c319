// The Qt desktop services: message boxes, clipboard, program starts, the one-selector guard.

#include <gtest/gtest.h>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHostInfo>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QTest>

#include "qt_test_support.h"
#include "qtview/qt_desktop.h"
#include "support/test_dir.h"

namespace zek::test {
namespace {

// Exercises QtDesktop against the real surroundings of the test process: a lock file in a
// temporary folder, the application's clipboard and screen, and child processes. The guard tests
// build several desktops on the lock path that lockedAt gives, so what counts is which of them is
// alive and asked first. The message tests block inside messageBox until a timer from
// MessageBoxAnswerer presses a button. The start tests set WINE or PATH before startProgram is
// called, and wait for the child's output because it runs on its own. All of them rely on the
// QApplication that main makes beforehand.
qtview::QtDesktop::Options lockedAt(const TestDir& dir) {
    return {.currentDirectory = {}, .lockPath = QString::fromStdString(dir.path("guard.lock"))};
}

// Three desktops on one lock path act as three selectors. The first to ask holds the lock, and
// asking twice must not make it see its own lock as another selector's.
TEST(QtDesktopGuard, oneSelectorPerLockAndTheNextOneStartsOnceItEnded) {
    TestDir dir;
    // Held by pointer so that the test can end this desktop while the others stay in scope.
    auto first = std::make_unique<qtview::QtDesktop>(lockedAt(dir));
    EXPECT_FALSE(first->previousInstanceRunning());
    EXPECT_FALSE(first->previousInstanceRunning()) << "asking again changes nothing";
    qtview::QtDesktop second(lockedAt(dir));
    EXPECT_TRUE(second.previousInstanceRunning());
    first.reset();
    // The second desktop is still alive here, but it was refused the lock, so it must not stand in
    // the way of the third.
    qtview::QtDesktop third(lockedAt(dir));
    EXPECT_FALSE(third.previousInstanceRunning());
}

TEST(QtDesktopGuard, theLockOfASelectorThatCrashedIsTakenOver) {
    TestDir dir;
    // A process that has ended held the lock and never let go of it.
    QProcess gone;
    // The program "true" exits at once, which yields a process number that was real and is no
    // longer in use.
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished(5000));
    // QProcess reports 0 once the process is no longer running, so the fixed number is the
    // fallback for a process that does not exist.
    const qint64 deadPid = gone.processId() > 0 ? gone.processId() : 999999;
    QFile lock(QString::fromStdString(dir.path("guard.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lines are process number, application name and host name, in the order QLockFile writes
    // them. The host has to be this machine, because a process number can only be looked up on the
    // machine it belongs to.
    lock.write(QByteArray::number(deadPid) + "\nZEKSelect45\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing flushes the text to disk, so the desktop made next reads a complete file.
    lock.close();

    qtview::QtDesktop next(lockedAt(dir));
    EXPECT_FALSE(next.previousInstanceRunning());
}

TEST(QtDesktopGuard, theDefaultLockIsPerUser) {
    const QString path = qtview::QtDesktop::defaultLockPath();
    // Only the fixed parts of the path are compared; the folder and the rest of the name may
    // differ between users and machines.
    EXPECT_TRUE(path.contains(QStringLiteral("zekselect-")));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".lock")));
}

TEST(QtDesktopMessages, boxesShowTitleIconTextAndTheButtonsAsked) {
    qtview::QtDesktop desktop;
    {
        // The answerer has to exist before messageBox is called, since that call returns only once
        // the box is closed; its timer fires in the event loop of the box. The inner block ends
        // the timer before the next box opens.
        MessageBoxAnswerer answer(QMessageBox::Cancel);
        EXPECT_EQ(desktop.messageBox(platform::MessageIcon::Question, "Exit", "Really?\r\nSure?",
                                     platform::MessageButtons::OkCancel),
                  platform::MessageAnswer::Cancel);
        EXPECT_EQ(answer.title, "Exit");
        // The program's CR LF line ends reach the box as plain LF.
        EXPECT_EQ(answer.text, "Really?\nSure?");
        EXPECT_EQ(answer.icon, QMessageBox::Question);
        EXPECT_EQ(answer.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    {
        MessageBoxAnswerer answer(QMessageBox::Ok);
        // Byte E9 is an e with acute accent in Windows-1252, so the box must show the character
        // that UTF-8 writes as C3 A9. The Exclamation icon maps to Qt's Warning.
        EXPECT_EQ(desktop.messageBox(platform::MessageIcon::Exclamation, "Hang On", "Caf\xe9",
                                     platform::MessageButtons::Ok),
                  platform::MessageAnswer::Ok);
        EXPECT_EQ(answer.text, QString::fromUtf8("Caf\xc3\xa9"));
        EXPECT_EQ(answer.icon, QMessageBox::Warning);
        EXPECT_EQ(answer.buttons, QMessageBox::Ok);
    }
}

TEST(QtDesktopClipboard, textGoesRoundAsTheProgramsOwnBytes) {
    qtview::QtDesktop desktop;
    desktop.setClipboardText("12345678S\xe9");
    // Looking at the clipboard through Qt as well catches two wrong conversions that would cancel
    // each other out on the way back.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("12345678S\xc3\xa9"));
    EXPECT_EQ(desktop.clipboardText(), "12345678S\xe9");
    desktop.clearClipboard();
    EXPECT_EQ(desktop.clipboardText(), "");
}

TEST(QtDesktopScreen, screenSizeAndCurrentDirectory) {
    qtview::QtDesktop desktop;
    // The expected values use 15 twips to the pixel, so a screen 800 pixels wide would report
    // 12000.
    const QSize size = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(desktop.screenWidthTwips(), size.width() * 15);
    EXPECT_EQ(desktop.screenHeightTwips(), size.height() * 15);
    EXPECT_EQ(desktop.currentDirectory(), QDir::currentPath().toStdString());
    // A folder given in the options is reported word for word instead of the folder of the
    // process.
    qtview::QtDesktop moved({.currentDirectory = "/games/EAW", .lockPath = {}});
    EXPECT_EQ(moved.currentDirectory(), "/games/EAW");
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
  public:
    // The initialisers save the old state before the body overwrites it. Whether the variable was
    // set is kept apart from its value, because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(QtDesktopStart, aWindowsProgramRunsThroughTheWineOfTheEnvironmentInItsOwnFolder) {
    TestDir dir;
    dir.createFile("EAW/eaw.exe", "MZ");
    // A stand-in for Wine that notes where it ran and what it was given.
    dir.createFile("fakewine", "#!/bin/sh\npwd > \"$1.ran\"\necho \"$1\" >> \"$1.ran\"\n");
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(QString::fromStdString(dir.path("fakewine")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Declared after the folder, so the variable is put back before the folder it points into goes
    // away.
    ScopedEnv wine("WINE", QByteArray::fromStdString(dir.path("fakewine")));
    qtview::QtDesktop desktop;
    // The path has a backslash and capitals while the file on disk is EAW/eaw.exe, so the start
    // must find the real name first.
    const auto status = desktop.startProgram(dir.path("EAW") + "\\EAW.EXE");
    ASSERT_TRUE(status.ok()) << status.error().message;
    // A good status only says that the start worked; the script writes its file some time later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dir.exists("EAW/eaw.exe.ran"); }, 5000));
    // The file exists as soon as the shell opens it, possibly before either line is in it, so the
    // content is polled separately. The first line is the working folder and the second the
    // program path that was handed over.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return dir.read("EAW/eaw.exe.ran") ==
                   dir.path("EAW") + "\n" + dir.path("EAW/eaw.exe") + "\n";
        },
        5000))
        << dir.read("EAW/eaw.exe.ran");
}

TEST(QtDesktopStart, withoutWineAWindowsProgramIsRefusedWithAdvice) {
    TestDir dir;
    dir.createFile("EAW/eaw.exe", "MZ");
    // The folder named here is never created, so a search along PATH finds no program at all.
    ScopedEnv path("PATH", QByteArray::fromStdString(dir.path("empty")));
    qunsetenv("WINE");
    qtview::QtDesktop desktop;
    const auto status = desktop.startProgram(dir.path("EAW/eaw.exe"));
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().message.find("cannot be started: Wine was not found. Install Wine, or "
                                          "set WINE to the program that runs Windows programs."),
              std::string::npos);
}

TEST(QtDesktopStart, aMissingProgramIsRefused) {
    TestDir dir;
    qtview::QtDesktop desktop;
    // The name ends in .exe, yet the answer must be about the missing file whether or not the
    // machine has Wine.
    const auto status = desktop.startProgram(dir.path("VUX.exe"));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().message,
              dir.path("VUX.exe") + " cannot be started: the file does not exist.");
}

}  // namespace
}  // namespace zek::test
