#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"

namespace zek::platform {

class Application;
class Form;

/// What the desktop front end hears from a form model.
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(Control& control) = 0;
    /// Caption, visibility, position, size or window state of the form changed.
    virtual void formChanged(Form& form) = 0;
    /// A control was added to the form after it was first drawn (a control array grew).
    virtual void controlAdded(Control& control) = 0;
    /// The keyboard focus moved to another control of the form (`Form::activeControl`).
    virtual void focusChanged(Form& /*form*/) {}
};

/// The model of one window. A form is created with its design values (the constructor of
/// the derived class), then loaded (Load runs), shown, hidden and finally unloaded, which
/// loses all its state: the next load starts from the design values again.
class Form {
  public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    bool visible() const { return visible_; }
    /// Shows the window (Basic's Show; the form is already loaded when this runs).
    void show();
    void hide();
    void setVisible(bool v);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    /// The inner size in twips, which the front end keeps up to date.
    int scaleWidth() const { return scaleWidth_; }
    int scaleHeight() const { return scaleHeight_; }
    /// The front end reports a new inner size: Resize runs.
    void resizedByPlayer(int scaleWidth, int scaleHeight);

    /// 0 normal, 1 minimised, 2 maximised.
    int windowState() const { return windowState_; }
    void setWindowState(int v);

    std::int64_t backColor() const { return backColor_; }
    void setBackColor(std::int64_t v);

    /// Window decoration, fixed at design.
    struct Frame {
        bool closeBox = true;  // a system menu with a close box
        bool minButton = true;
        bool maxButton = true;
        bool resizable = true;
        bool toolWindow = false;
        bool showInTaskbar = true;
        /// The window system chooses where the window first opens; the design position is
        /// only used once code moves the window.
        bool systemPlaced = false;
        /// No border and no caption at all (Basic's BorderStyle 0): the window shows only
        /// its controls, and the player can neither move, size nor close it.
        bool borderless = false;
    };
    const Frame& frame() const { return frame_; }
    void setFrame(Frame f) { frame_ = f; }

    /// The control that holds the keyboard focus, or null.
    Control* activeControl() const { return active_; }
    /// Draws the program's windows now, in the middle of a handler (Basic's Refresh).
    void refresh();

    std::function<void()> onLoad;
    std::function<void()> onResize;
    std::function<void()> onUnload;

    /// The control named "Command1" or "Option13(4)" (letter case ignored), or null.
    Control* findControl(std::string_view reference) const;
    const std::vector<Control*>& controls() const { return controls_; }

    void setObserver(FormObserver* observer) { observer_ = observer; }
    FormObserver* observer() const { return observer_; }

    /// Form properties by name (upper-cased): Caption, Visible, Left, Top, Width, Height,
    /// WindowState, BackColor, ScaleWidth, ScaleHeight.
    bool getProperty(std::string_view name, const Args& args, Value& out) const;
    bool setProperty(std::string_view name, const Args& args, const Value& value);

  private:
    friend class Control;
    void registerControl(Control& control);
    void unregisterControl(Control& control);
    void controlChanged(Control& control);
    void changed();
    /// Moves the focus: LostFocus of the control that had it, then GotFocus of `to`.
    void moveFocus(Control* to);

    Application& app_;
    std::string name_;
    std::string caption_;
    bool visible_ = false;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    int scaleWidth_ = 4680, scaleHeight_ = 3195;
    int windowState_ = 0;
    std::int64_t backColor_ = SystemColour::ButtonFace;
    Frame frame_;
    std::vector<Control*> controls_;
    Control* active_ = nullptr;
    FormObserver* observer_ = nullptr;
};

}  // namespace zek::platform
