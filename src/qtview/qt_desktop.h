#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/desktop.h"

namespace zek::qtview {

/// The desktop services on a real screen, through Qt: message boxes, the clipboard,
/// starting programs (Windows programs through Wine on Linux), the one-selector-per-user
/// guard, the screen's size, the current directory, text measures in the font the widgets
/// draw with, and repainting the windows in the middle of a handler.
class QtDesktop : public platform::Desktop {
  public:
    struct Options {
        /// The folder the program takes as its current directory (ANSI); empty: the
        /// process's own.
        std::string currentDirectory;
        /// The lock file that keeps a second selector out; empty: one per user in the
        /// runtime or temporary folder.
        QString lockPath;
    };

    QtDesktop();
    explicit QtDesktop(Options options);
    ~QtDesktop() override;

    platform::MessageAnswer messageBox(platform::MessageIcon icon, const std::string& title,
                                       const std::string& text,
                                       platform::MessageButtons buttons) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void clearClipboard() override;
    platform::Status startProgram(const std::string& path) override;
    bool previousInstanceRunning() override;
    void setApplicationTitle(const std::string& title) override { title_ = title; }
    std::string applicationTitle() const override { return title_; }
    int screenWidthTwips() const override;
    int screenHeightTwips() const override;
    std::string currentDirectory() const override;
    int textWidth(const platform::FontSpec& font, const std::string& text) const override;
    int textHeight(const platform::FontSpec& font, const std::string& text) const override;
    void repaintWindows() override;
    void endProcess() override;

    /// True once the program asked to end.
    bool endRequested() const { return endRequested_; }

    /// The per-user lock file the guard uses when no other is given.
    static QString defaultLockPath();

  private:
    Options options_;
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
    std::string title_;
    bool endRequested_ = false;
    std::chrono::steady_clock::time_point lastRepaint_{};
};

}  // namespace zek::qtview
