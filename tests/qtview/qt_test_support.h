#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/application.h"
#include "platform/desktop/scripted_desktop.h"
#include "qtview/form_window.h"
#include "qtview/qt_desktop.h"
#include "qtview/qt_view.h"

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

/// A test of one form of its own, shown and drawn by the Qt front end. `FormT` names itself
/// with `kName`.
template <typename FormT>
class ShownFormTest : public testing::Test {
  protected:
    void SetUp() override {
        app_.registerForm(FormT::kName,
                          [](platform::Application& a) { return std::make_unique<FormT>(a); });
        view_ = std::make_unique<qtview::QtView>(app_);
        app_.dispatch([this] { app_.form(FormT::kName).show(); });
        form_ = &app_.form<FormT>(FormT::kName);
        window_ = view_->window(FormT::kName);
        ASSERT_NE(window_, nullptr);
    }

    template <typename W>
    W* widget(const platform::Control& control) {
        return qobject_cast<W*>(view_->widgetOf(control));
    }

    platform::ScriptedDesktop desktop_;
    platform::Application app_{desktop_};
    std::unique_ptr<qtview::QtView> view_;
    FormT* form_ = nullptr;
    qtview::FormWindow* window_ = nullptr;
};

}  // namespace zek::test
