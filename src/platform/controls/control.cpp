/*
 * Holds what the controls have in common: geometry, look, place in a container, focus, player
 * input and access to properties by name. A setter that finds a real difference stores it and
 * reports it to the form through changed(); those that affect the size of the text also call
 * textLookChanged, where a control can refit itself. The player functions turn input into focus
 * moves and events, and derived controls override those they treat differently. Visibility and
 * focus tests climb the container pointers up to the control that has none. The form must outlive
 * its controls, which call it even from their destructor.
 */
#include "platform/controls/control.h"

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/desktop/desktop.h"

namespace zek::platform {

// The switch has no default, so compilers that check enumerations can point out a kind left out
// here. A value outside the list falls through to "Control". The views refer to string literals
// and stay valid for the whole run.
std::string_view kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "Label";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::CommandButton:
            return "CommandButton";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::OptionButton:
            return "OptionButton";
        case ControlKind::Frame:
            return "Frame";
        case ControlKind::ListBox:
            return "ListBox";
        case ControlKind::ComboBox:
            return "ComboBox";
        case ControlKind::FileListBox:
            return "FileListBox";
        case ControlKind::DirListBox:
            return "DirListBox";
        case ControlKind::DriveListBox:
            return "DriveListBox";
        case ControlKind::Grid:
            return "Grid";
        case ControlKind::Image:
            return "Image";
        case ControlKind::Timer:
            return "Timer";
        case ControlKind::TabControl:
            return "TabControl";
        case ControlKind::WebBrowser:
            return "WebBrowser";
        case ControlKind::Toolbar:
            return "Toolbar";
    }
    return "Control";
}

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // At this point the derived part does not exist yet, so a virtual call made during
    // registration would reach Control's own version.
    form_.registerControl(*this);
}

Control::~Control() {
    // The derived part is already gone here, so unregistering may rely only on what Control itself
    // holds.
    form_.unregisterControl(*this);
}

// An index below 0 means the control is not an array element: "Pick" stays "Pick", while index 3
// gives "Pick(3)".
std::string Control::reference() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

// The container is kept as a plain pointer, so it must stay alive as long as this control may
// follow it. Placing must not form a circle, or the climbs in reachable and setFocus would not be
// sure to end. A negative page means the control belongs to no particular tab. The form is not
// told of the change.
void Control::placeIn(Control& container, int page) {
    container_ = &container;
    containerPage_ = page;
}

void Control::changed() {
    form_.controlChanged(*this);
}

// Left, Top, Width and Height all pass through here, so setting several at once reports one
// change. textLookChanged is not called, which lets a control resize itself from there without
// coming back.
void Control::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setLeft(int v) {
    move(v, top_, width_, height_);
}
void Control::setTop(int v) {
    move(left_, v, width_, height_);
}
void Control::setWidth(int v) {
    move(left_, top_, v, height_);
}
void Control::setHeight(int v) {
    move(left_, top_, width_, v);
}

// Makes the plain setters, for properties that do not alter the room the text needs. A property
// that does must be written out like setCaption, so that textLookChanged follows.
#define ZEK_SETTER(NAME, FIELD, TYPE) \
    void Control::NAME(TYPE v) {      \
        if (FIELD == v) {             \
            return;                   \
        }                             \
        FIELD = std::move(v);         \
        changed();                    \
    }

ZEK_SETTER(setVisible, visible_, bool)
ZEK_SETTER(setEnabled, enabled_, bool)
ZEK_SETTER(setToolTipText, toolTip_, std::string)
ZEK_SETTER(setBackColor, backColor_, std::int64_t)
ZEK_SETTER(setForeColor, foreColor_, std::int64_t)
ZEK_SETTER(setAlignment, alignment_, int)
#undef ZEK_SETTER

void Control::setCaption(std::string v) {
    if (v == caption_) {
        return;
    }
    caption_ = std::move(v);
    changed();
    // Comes after the new caption is stored, since refitting measures it. If the control then
    // changes its size, the form hears a second change, for the move.
    textLookChanged();
}

void Control::setFontSize(int points) {
    if (points == fontSize_) {
        return;
    }
    fontSize_ = points;
    changed();
    textLookChanged();
}

void Control::setBorderStyle(int v) {
    if (v == borderStyle_) {
        return;
    }
    borderStyle_ = v;
    changed();
    // The border counts as part of the text's look because an AutoSize label adds room for it.
    textLookChanged();
}

void Control::setFontBold(bool v) {
    if (v == fontBold_) {
        return;
    }
    fontBold_ = v;
    changed();
    textLookChanged();
}

int Control::textWidth(const std::string& text) const {
    return form_.app().desktop().textWidth(font(), text);
}

int Control::textHeight(const std::string& text) const {
    return form_.app().desktop().textHeight(font(), text);
}

void Control::refresh() {
    form_.refresh();
}

// Takes over the model's place and look but not its name, index or event handlers. The fields are
// written directly, so the form hears of one change here instead of one for each property, and
// nothing is refitted.
void Control::copyDesignOf(const Control& model) {
    container_ = model.container_;
    containerPage_ = model.containerPage_;
    left_ = model.left_;
    top_ = model.top_;
    width_ = model.width_;
    height_ = model.height_;
    // A copy starts hidden whatever the model shows, and appears only once it is made visible.
    visible_ = false;
    enabled_ = model.enabled_;
    caption_ = model.caption_;
    toolTip_ = model.toolTip_;
    backColor_ = model.backColor_;
    foreColor_ = model.foreColor_;
    fontSize_ = model.fontSize_;
    fontBold_ = model.fontBold_;
    alignment_ = model.alignment_;
    borderStyle_ = model.borderStyle_;
    changed();
}

bool Control::reachable(std::string* why) const {
    // Fills in the reason only when the caller asked for one, and returns false so that each
    // failed test can leave in one statement.
    auto say = [why](std::string text) {
        if (why) {
            *why = std::move(text);
        }
        return false;
    };
    if (!form_.visible()) {
        return say("the window " + form_.name() + " is not shown");
    }
    if (!visible_) {
        return say(reference() + " is not visible");
    }
    if (!enabled_) {
        return say(reference() + " is disabled");
    }
    // Each step tests the container of c, so a control deep inside several frames is out of reach
    // as soon as one of them is hidden or disabled.
    for (const Control* c = this; c->container_ != nullptr; c = c->container_) {
        const Control* holder = c->container_;
        if (!holder->visible_ || !holder->enabled_) {
            return say(reference() + " lies in " + holder->reference() +
                       ", which is hidden or disabled");
        }
        // The page belongs to c, not to the control first asked about, so a frame on a rear tab
        // also hides what lies in it. With page 1 and a TAB of 0 the control is out of reach. A
        // container without a TAB property skips the test.
        if (c->containerPage_ >= 0) {
            Value current;
            if (holder->getProperty("TAB", {}, current) && current.asLong() != c->containerPage_) {
                return say(reference() + " lies on tab " + std::to_string(c->containerPage_) +
                           " of " + holder->reference() + ", which is not in front");
            }
        }
    }
    return true;
}

// Kinds not listed take the focus, so a new kind that should not must be added to the first group.
bool Control::takesFocus() const {
    switch (kind_) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::Image:
        case ControlKind::Timer:
        case ControlKind::Toolbar:
            return false;
        default:
            return true;
    }
}

bool Control::hasFocus() const {
    return form_.activeControl() == this;
}

void Control::setFocus() {
    bool shown = form_.visible() && takesFocus();
    // Starts with the control itself and goes outwards, stopping at the first one that is hidden
    // or disabled.
    for (const Control* c = this; shown && c != nullptr; c = c->container_) {
        shown = c->visible_ && c->enabled_;
    }
    if (!shown) {
        throw RuntimeError(BasicError::InvalidProcedureCall,
                           reference() + " cannot take the focus (it is not shown or not enabled)");
    }
    form_.moveFocus(this);
}

// Unlike setFocus it raises no error: clicking a label leaves the focus where it was, and the
// click goes on.
void Control::playerFocus() {
    if (takesFocus()) {
        form_.moveFocus(this);
    }
}

void Control::playerClick() {
    raise(onClick);
}

// Handlers run in a fixed order: focus, mouse down, click, mouse up. The point is the middle of
// the control, 750 for a width of 1500, and is worked out first, so mouse up reports the same
// place even if a handler resizes the control.
void Control::playerMouseClick() {
    const int x = width_ / 2;
    const int y = height_ / 2;
    playerFocus();
    playerMouseDown(MouseButton::Left, ShiftState::None, x, y);
    playerClick();
    playerMouseUp(MouseButton::Left, ShiftState::None, x, y);
}

// The same order as a mouse click, with playerSelect in place of the click and the point taken
// from entryPoint. Mouse up follows even when the entry could not be picked; the result tells
// which it was.
bool Control::playerMouseSelect(int index) {
    int x = 0;
    int y = 0;
    entryPoint(index, x, y);
    playerFocus();
    playerMouseDown(MouseButton::Left, ShiftState::None, x, y);
    const bool picked = playerSelect(index);
    playerMouseUp(MouseButton::Left, ShiftState::None, x, y);
    return picked;
}

// Without entries of its own a control answers with its middle for any index; the unnamed index is
// ignored.
void Control::entryPoint(int, int& x, int& y) const {
    x = width_ / 2;
    y = height_ / 2;
}

void Control::playerMouseDown(int button, int shift, int x, int y) {
    pointerAt(x, y);
    onMouseDown(MouseArgs{button, shift, x, y});
}

void Control::playerMouseUp(int button, int shift, int x, int y) {
    pointerAt(x, y);
    onMouseUp(MouseArgs{button, shift, x, y});
}

void Control::playerMouseMove(int button, int shift, int x, int y) {
    pointerAt(x, y);
    onMouseMove(MouseArgs{button, shift, x, y});
}

void Control::playerDblClick() {
    raise(onDblClick);
}

// The two numbers are ignored here, and the move is reported at the middle with no button held.
void Control::playerHover(int, int) {
    playerMouseMove(MouseButton::None, ShiftState::None, width_ / 2, height_ / 2);
}

void Control::playerKey(int keyAscii) {
    if (onKeyPress) {
        onKeyPress(keyAscii);
    }
}

// This and the next two refuse the input by returning false; a control that accepts typing,
// selecting or cells overrides the one it needs.
bool Control::playerType(const std::string&) {
    return false;
}
bool Control::playerSelect(int) {
    return false;
}
bool Control::playerCell(int, int) {
    return false;
}

// Reads argument i, counted from 0, as a whole number. A missing argument and one that is not a
// number raise different errors, both naming the property.
int Control::argInt(const Args& args, std::size_t i, std::string_view property) {
    if (i >= args.size()) {
        throw RuntimeError(BasicError::ArgumentNotOptional, std::string(property));
    }
    bool ok = false;
    const auto n = args[i].asLong(&ok);
    if (!ok) {
        throw RuntimeError(BasicError::TypeMismatch, "the index of " + std::string(property));
    }
    return static_cast<int>(n);
}

// The last stop for names a derived control did not know. False means no such property, and out is
// then untouched. INDEX reads as -1 for a control made without an index.
bool Control::getProperty(std::string_view name, const Args&, Value& out) const {
    if (name == "NAME")
        out = name_;
    else if (name == "INDEX")
        out = index_;
    else if (name == "LEFT")
        out = left_;
    else if (name == "TOP")
        out = top_;
    else if (name == "WIDTH")
        out = width_;
    else if (name == "HEIGHT")
        out = height_;
    else if (name == "VISIBLE")
        out = visible_;
    else if (name == "ENABLED")
        out = enabled_;
    else if (name == "CAPTION")
        out = caption_;
    else if (name == "TOOLTIPTEXT")
        out = toolTip_;
    else if (name == "BACKCOLOR")
        out = backColor_;
    else if (name == "FORECOLOR")
        out = foreColor_;
    else if (name == "FONTSIZE")
        out = fontSize_;
    else if (name == "FONTBOLD")
        out = fontBold_;
    else if (name == "ALIGNMENT")
        out = alignment_;
    else if (name == "BORDERSTYLE")
        out = borderStyle_;
    else
        return false;
    return true;
}

// Goes through the setters, so a script's assignment is compared, reported and refitted just like
// one from code. NAME and INDEX can be read but are not accepted here, so assigning them returns
// false. True means the name was known, not that the value changed.
bool Control::setProperty(std::string_view name, const Args&, const Value& v) {
    if (name == "LEFT")
        setLeft(static_cast<int>(v.asLong()));
    else if (name == "TOP")
        setTop(static_cast<int>(v.asLong()));
    else if (name == "WIDTH")
        setWidth(static_cast<int>(v.asLong()));
    else if (name == "HEIGHT")
        setHeight(static_cast<int>(v.asLong()));
    else if (name == "VISIBLE")
        setVisible(v.asBool());
    else if (name == "ENABLED")
        setEnabled(v.asBool());
    else if (name == "CAPTION")
        setCaption(v.asText());
    else if (name == "TOOLTIPTEXT")
        setToolTipText(v.asText());
    else if (name == "BACKCOLOR")
        setBackColor(v.asLong());
    else if (name == "FORECOLOR")
        setForeColor(v.asLong());
    else if (name == "FONTSIZE")
        setFontSize(static_cast<int>(v.asLong()));
    else if (name == "FONTBOLD")
        setFontBold(v.asBool());
    else if (name == "ALIGNMENT")
        setAlignment(static_cast<int>(v.asLong()));
    else if (name == "BORDERSTYLE")
        setBorderStyle(static_cast<int>(v.asLong()));
    else
        return false;
    return true;
}

}  // namespace zek::platform
