#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "qtview/qt_desktop.h"

namespace zek::test {

/// The Qt desktop with its message boxes answered at once and kept for the test to read,
/// so that a test never waits for a player.
class RecordingQtDesktop : public qtview::QtDesktop {
  public:
    using QtDesktop::QtDesktop;
    platform::MessageAnswer messageBox(platform::MessageIcon, const std::string& title,
                                       const std::string& text, platform::MessageButtons) override {
        messages.push_back(title + ": " + text);
        return platform::MessageAnswer::Ok;
    }
    std::vector<std::string> messages;
};

/// Answers the next modal message box that opens with the given button, and keeps its
/// title and text.
class MessageBoxAnswerer {
  public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            timer_.stop();
            box->button(answer_)->click();
        });
        timer_.start(20);
    }
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

  private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

/// Saves a picture of the widget into the build's screenshot folder.
inline bool saveScreenshot(QWidget& widget, const QString& name) {
    QDir().mkpath(QStringLiteral(ZEK_SCREENSHOT_DIR));
    return widget.grab().save(QStringLiteral(ZEK_SCREENSHOT_DIR "/") + name + ".png");
}

}  // namespace zek::test
