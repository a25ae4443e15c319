#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/mouse.h"
#include "platform/controls/value.h"
#include "platform/desktop/text_metrics.h"
#include "platform/run_time_error.h"

namespace zek::platform {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,
    ListBox,
    ComboBox,
    FileListBox,
    DirListBox,
    DriveListBox,
    Grid,
    Image,
    Timer,
    TabControl,
    WebBrowser,
    Toolbar,
};

std::string_view kindName(ControlKind kind);

/// The model of one control: its properties and events, with the semantics Basic programs
/// rely on. Controls are members of their form and register themselves with it.
///
/// Events are plain callbacks set by the form's code. Setting a property from code raises
/// the events the platform raises for it; setting a value the control already has raises
/// nothing. The player's actions (`player*`) are what the desktop front end and the
/// scenario runner call.
class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    /// Index within its control array, or -1 for a single control.
    int index() const { return index_; }
    /// "Command1" or "Option13(4)".
    std::string reference() const;

    /// The frame, tab control or other container that holds the control (none: the form),
    /// and for a tab control the page it sits on.
    Control* container() const { return container_; }
    int containerPage() const { return containerPage_; }
    void placeIn(Control& container, int page = -1);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Position and size in twips, relative to the container.
    void move(int left, int top, int width, int height);
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string v);
    std::int64_t backColor() const { return backColor_; }
    void setBackColor(std::int64_t v);
    std::int64_t foreColor() const { return foreColor_; }
    void setForeColor(std::int64_t v);
    int fontSize() const { return fontSize_; }
    void setFontSize(int points);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool v);
    FontSpec font() const { return {fontSize_, fontBold_}; }
    /// The width and height in twips of `text` in the control's font, as the desktop
    /// measures it.
    int textWidth(const std::string& text) const;
    int textHeight(const std::string& text) const;
    /// 0 left, 1 right, 2 centre (labels and text boxes).
    int alignment() const { return alignment_; }
    void setAlignment(int v);
    /// 0 none, 1 fixed single (a label's border, a button's graphical style).
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);

    /// True when a player could reach the control now: its form is shown, it and every
    /// container are visible and enabled, and a tab page holding it is in front. When not,
    /// `why` says what stands in the way.
    bool reachable(std::string* why = nullptr) const;

    /// Whether the control can hold the keyboard focus at all (labels, frames, pictures,
    /// timers and toolbars cannot).
    bool takesFocus() const;
    /// Gives the control the keyboard focus (Basic's SetFocus): the control that had it
    /// loses it (LostFocus), then this one gets it (GotFocus). A control that cannot take
    /// the focus now (its window is not shown, it or a container around it is hidden or
    /// disabled, or it is of a kind without focus) is an error, as on the platform.
    void setFocus();
    bool hasFocus() const;

    /// Draws the program's windows now, in the middle of a handler (Basic's Refresh).
    void refresh();

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    MouseEvent<> onMouseDown;
    MouseEvent<> onMouseUp;
    MouseEvent<> onMouseMove;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    /// The player's click itself, as the widget reports it after the mouse events (or as
    /// the keyboard makes it): Click, and whatever a click changes first (a check box's
    /// value, an option's selection).
    virtual void playerClick();
    /// A whole click with the left button in the middle of the control, as a mouse makes
    /// it: the control takes the focus, then MouseDown, the click itself, MouseUp.
    void playerMouseClick();
    /// A mouse button goes down or up, or the mouse moves, at (x, y) twips inside the
    /// control; `button` is the button pressed or released (for a move, the buttons
    /// held) and `shift` the shift state (`MouseButton`, `ShiftState`).
    void playerMouseDown(int button, int shift, int x, int y);
    void playerMouseUp(int button, int shift, int x, int y);
    void playerMouseMove(int button, int shift, int x, int y);
    /// The player moves the focus to the control (by the mouse or the Tab key). Nothing
    /// happens for a control that cannot take the focus.
    void playerFocus();
    /// The player double-clicks the control: DblClick.
    virtual void playerDblClick();
    /// The mouse moves over the control without a button: over its middle, or over the
    /// middle of a cell for grids.
    virtual void playerHover(int row = -1, int col = -1);
    /// The player presses a key in the control.
    virtual void playerKey(int keyAscii);
    /// The player replaces the text (text boxes and combo boxes); others refuse.
    virtual bool playerType(const std::string& text);
    /// The player picks entry `index` (lists, combos, file lists, tabs); others refuse.
    /// For a list that lets the player choose several entries, a pick toggles the entry.
    virtual bool playerSelect(int index);
    /// A whole click with the left button on entry `index`: focus, MouseDown over the
    /// entry, the pick, MouseUp. Returns false, after the mouse events, when the control
    /// refused the pick.
    bool playerMouseSelect(int index);
    /// The player clicks a cell (grids); others refuse.
    virtual bool playerCell(int row, int col);

    /// Property access by name (upper-cased), with the indexes of an indexed property.
    /// Returns false for a property this kind does not have.
    virtual bool getProperty(std::string_view name, const Args& args, Value& out) const;
    virtual bool setProperty(std::string_view name, const Args& args, const Value& value);

    /// Takes over the design of `model`, a control of the same kind (Basic's Load of a
    /// control array member copies the lowest member): container and tab page, position and size,
    /// caption, tool tip, colours, font, alignment, border and Enabled, and what the kind adds. The
    /// control is left hidden; values (a tick, a choice, a text) are not taken over.
    virtual void copyDesignOf(const Control& model);

  protected:
    /// Tells the front end that the control's look changed.
    void changed();
    /// The caption, the font or the border changed (a label that sizes itself measures
    /// again).
    virtual void textLookChanged() {}
    /// The mouse is at (x, y) twips inside the control, before its mouse event is raised
    /// (a grid finds the cell under it).
    virtual void pointerAt(int /*x*/, int /*y*/) {}
    /// Where a click on entry `index` lands, in twips inside the control (the middle of the
    /// control unless the kind knows better).
    virtual void entryPoint(int index, int& x, int& y) const;
    static void raise(const std::function<void()>& event) {
        if (event) {
            event();
        }
    }
    static int argInt(const Args& args, std::size_t i, std::string_view property);

  private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    int containerPage_ = -1;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    std::string toolTip_;
    std::int64_t backColor_ = SystemColour::ButtonFace;
    std::int64_t foreColor_ = SystemColour::ButtonText;
    int fontSize_ = 8;
    bool fontBold_ = false;
    int alignment_ = 0;
    int borderStyle_ = 0;
};

}  // namespace zek::platform
