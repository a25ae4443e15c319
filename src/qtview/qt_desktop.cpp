#include "qtview/qt_desktop.h"

#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

#include "platform/desktop/launch_command.h"
#include "platform/files/paths.h"
#include "qtview/qt_text.h"
#include "qtview/twips.h"

namespace zek::qtview {

namespace {

QMessageBox::Icon qtIcon(platform::MessageIcon icon) {
    switch (icon) {
        case platform::MessageIcon::Critical:
            return QMessageBox::Critical;
        case platform::MessageIcon::Question:
            return QMessageBox::Question;
        case platform::MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case platform::MessageIcon::Information:
            return QMessageBox::Information;
        case platform::MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The font a control with this size and weight draws with.
QFont qtFont(const platform::FontSpec& wanted) {
    QFont font = QApplication::font();
    if (wanted.size > 0) {
        font.setPointSize(wanted.size);
    }
    font.setBold(wanted.bold);
    return font;
}

// The user's name for the lock file: the login name, else the user number.
QString userName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) {
        name = qEnvironmentVariable("USERNAME");
    }
    if (name.isEmpty()) {
        name = QString::number(::getuid());
    }
    name.replace(u'/', u'_');
    return name;
}

}  // namespace

QtDesktop::QtDesktop() : QtDesktop(Options{}) {}

QtDesktop::QtDesktop(Options options) : options_(std::move(options)) {}

QtDesktop::~QtDesktop() = default;

QString QtDesktop::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    }
    return QDir(folder).filePath(QStringLiteral("zekselect-%1.lock").arg(userName()));
}

int QtDesktop::textWidth(const platform::FontSpec& font, const std::string& text) const {
    const QFontMetrics metrics(qtFont(font));
    int widest = 0;
    for (std::string_view line : platform::textLines(text)) {
        widest = std::max(widest, metrics.horizontalAdvance(toQt(line)));
    }
    return twips(widest);
}

int QtDesktop::textHeight(const platform::FontSpec& font, const std::string& text) const {
    const QFontMetrics metrics(qtFont(font));
    return twips(metrics.height() * static_cast<int>(platform::textLines(text).size()));
}

// Policy: a repaint during a handler paints and nothing else. Posted layout requests are
// carried out so that moved and resized widgets paint in their new place; input events,
// timers and queued calls wait for the handler to end, so no other handler runs inside it.
// A handler that asks after every file of a long load is painted at most 25 times a second:
// the caption still shows the progress, and painting does not slow the load down. What the
// last request showed is painted when the handler ends.
void QtDesktop::repaintWindows() {
    constexpr auto kInterval = std::chrono::milliseconds(40);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRepaint_ < kInterval) {
        return;
    }
    lastRepaint_ = now;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->repaint();
        }
    }
}

platform::MessageAnswer QtDesktop::messageBox(platform::MessageIcon icon, const std::string& title,
                                              const std::string& text,
                                              platform::MessageButtons buttons) {
    QMessageBox box(qtIcon(icon), toQt(title), toQtLines(text),
                    buttons == platform::MessageButtons::OkCancel
                        ? QMessageBox::Ok | QMessageBox::Cancel
                        : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    if (buttons == platform::MessageButtons::OkCancel) {
        box.setEscapeButton(QMessageBox::Cancel);
    }
    const int answer = box.exec();
    if (buttons == platform::MessageButtons::Ok) {
        return platform::MessageAnswer::Ok;
    }
    return answer == QMessageBox::Ok ? platform::MessageAnswer::Ok
                                     : platform::MessageAnswer::Cancel;
}

std::string QtDesktop::clipboardText() {
    return fromQt(QGuiApplication::clipboard()->text());
}

void QtDesktop::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

void QtDesktop::clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

platform::Status QtDesktop::startProgram(const std::string& path) {
    const QString native = toQt(platform::resolvePath(path));
    const QFileInfo file(native);
    if (!file.isFile()) {
        return platform::fail(path + " cannot be started: the file does not exist.");
    }
    const std::optional<std::string> wine =
        qEnvironmentVariableIsSet("WINE")
            ? std::optional<std::string>(qEnvironmentVariable("WINE").toStdString())
            : std::nullopt;
    auto findOnPath = [](std::string_view name) -> std::optional<std::string> {
        const QString found =
            QStandardPaths::findExecutable(QString::fromUtf8(name.data(), name.size()));
        if (found.isEmpty()) {
            return std::nullopt;
        }
        return found.toStdString();
    };
    auto command = platform::launchCommand(native.toStdString(), wine, findOnPath);
    if (!command) {
        return platform::fail(fromQt(QString::fromStdString(command.error().message)));
    }
    QStringList arguments;
    for (const std::string& argument : command->arguments) {
        arguments.push_back(QString::fromStdString(argument));
    }
    // The program runs in its own folder, as a game expects, and the selector does not wait.
    if (!QProcess::startDetached(QString::fromStdString(command->program), arguments,
                                 file.absolutePath())) {
        return platform::fail(
            path + " cannot be started: " + fromQt(QString::fromStdString(command->program)) +
            " could not be run.");
    }
    return {};
}

// Policy: one selector per user at a time. The first one holds a lock file for its whole
// life; the lock names the holder's process, so the lock of a selector that crashed is
// taken over by the next one at once (no waiting for the lock to age).
bool QtDesktop::previousInstanceRunning() {
    if (locked_) {
        return false;
    }
    if (!lock_) {
        const QString path = options_.lockPath.isEmpty() ? defaultLockPath() : options_.lockPath;
        lock_ = std::make_unique<QLockFile>(path);
        lock_->setStaleLockTime(0);
    }
    locked_ = lock_->tryLock(0);
    if (locked_) {
        return false;
    }
    // A lock that cannot even be written (an unwritable folder) keeps nobody out.
    return lock_->error() == QLockFile::LockFailedError;
}

int QtDesktop::screenWidthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() * 15 : 1024 * 15;
}

int QtDesktop::screenHeightTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() * 15 : 768 * 15;
}

std::string QtDesktop::currentDirectory() const {
    if (!options_.currentDirectory.empty()) {
        return options_.currentDirectory;
    }
    return fromQt(QDir::currentPath());
}

void QtDesktop::endProcess() {
    endRequested_ = true;
    // Leaves the event loop once the current event has been handled; before the loop runs
    // the caller sees `endRequested` and does not enter it.
    QCoreApplication::exit(0);
}

}  // namespace zek::qtview
