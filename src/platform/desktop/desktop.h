#pragma once

#include <string>

#include "platform/desktop/text_metrics.h"
#include "platform/result.h"

namespace zek::platform {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

/// The desktop services the program uses beyond its own windows. One implementation draws
/// real dialogs with Qt; the scripted one answers from a script for tests.
class Desktop {
  public:
    virtual ~Desktop() = default;

    /// Shows a modal message box and returns the player's answer. An empty title leaves the
    /// title to the desktop.
    virtual MessageAnswer messageBox(MessageIcon icon, const std::string& title,
                                     const std::string& text, MessageButtons buttons) = 0;

    /// The clipboard's text (empty when it holds no text).
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void clearClipboard() = 0;

    /// Starts a program with a minimised window and does not wait for it. On Linux a
    /// Windows program runs through Wine. Fails with a message the player can act on.
    virtual Status startProgram(const std::string& path) = 0;

    /// True when another selector of the same user is running.
    virtual bool previousInstanceRunning() = 0;
    virtual void setApplicationTitle(const std::string& title) = 0;
    virtual std::string applicationTitle() const = 0;

    /// The screen's size in twips (15 twips to the pixel).
    virtual int screenWidthTwips() const = 0;
    virtual int screenHeightTwips() const = 0;

    virtual std::string currentDirectory() const = 0;

    /// The width and height in twips of a text drawn in `font` (Basic's TextWidth and
    /// TextHeight): the widest of its lines, and the height of all its lines.
    virtual int textWidth(const FontSpec& font, const std::string& text) const = 0;
    virtual int textHeight(const FontSpec& font, const std::string& text) const = 0;

    /// Draws what changed in the program's windows now, in the middle of a handler (Basic's
    /// Refresh), so that a caption such as "Working" shows while a long handler runs. Only
    /// painting happens: the player's input and the timers wait for the handler to end.
    virtual void repaintWindows() = 0;

    /// Ends the process once the current event has been handled.
    virtual void endProcess() = 0;
};

}  // namespace zek::platform
