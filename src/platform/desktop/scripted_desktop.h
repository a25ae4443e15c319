#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"

namespace zek::platform {

/// A desktop without a screen: message boxes are recorded and answered from a queue,
/// started programs are recorded, the clipboard is a string, texts are measured with the
/// fixed width table (`fixedTextWidth`) and repaints are counted.
class ScriptedDesktop : public Desktop {
  public:
    struct ShownMessage {
        MessageIcon icon;
        std::string title;
        std::string text;
        MessageButtons buttons;
    };

    MessageAnswer messageBox(MessageIcon icon, const std::string& title, const std::string& text,
                             MessageButtons buttons) override;
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    void clearClipboard() override { clipboard_.clear(); }
    Status startProgram(const std::string& path) override;
    bool previousInstanceRunning() override { return otherInstance_; }
    void setApplicationTitle(const std::string& title) override { title_ = title; }
    std::string applicationTitle() const override { return title_; }
    int screenWidthTwips() const override { return screenWidth_; }
    int screenHeightTwips() const override { return screenHeight_; }
    std::string currentDirectory() const override { return currentDirectory_; }
    void endProcess() override { ended_ = true; }
    int textWidth(const FontSpec& font, const std::string& text) const override {
        return fixedTextWidth(font, text);
    }
    int textHeight(const FontSpec& font, const std::string& text) const override {
        return fixedTextHeight(font, text);
    }
    void repaintWindows() override;

    // What a script sets up.
    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void setOtherInstance(bool running) { otherInstance_ = running; }
    void setCurrentDirectory(std::string dir) { currentDirectory_ = std::move(dir); }
    void setScreenSizeTwips(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    /// Makes the next program starts fail with this message (empty: they succeed).
    void setStartFailure(std::string message) { startFailure_ = std::move(message); }
    /// A new process of the program begins: the records of the last one (message boxes
    /// shown, programs started, its end, its title) are cleared. What the world holds for
    /// it stays: the clipboard, the answers queued, another instance, the folder.
    void beginProcess();

    // What a script checks.
    const std::vector<ShownMessage>& messages() const { return messages_; }
    const std::vector<std::string>& startedPrograms() const { return started_; }
    bool processEnded() const { return ended_; }
    /// How often the program asked for its windows to be drawn during a handler.
    int repaints() const { return repaints_; }
    /// Runs at every repaint, for a test that looks at what the player would see then.
    std::function<void()> onRepaint;

  private:
    std::deque<MessageAnswer> answers_;
    std::vector<ShownMessage> messages_;
    std::vector<std::string> started_;
    std::string clipboard_;
    std::string title_;
    std::string currentDirectory_;
    std::string startFailure_;
    int screenWidth_ = 1024 * 15;
    int screenHeight_ = 768 * 15;
    bool otherInstance_ = false;
    bool ended_ = false;
    int repaints_ = 0;
};

}  // namespace zek::platform
