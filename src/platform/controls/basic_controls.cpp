/*
 * Gives the simple controls their own state on top of Control. A setter compares the new value
 * with the stored one and, only when they differ, stores it and calls changed(); where the control
 * has an event for it, that is raised last, so a handler already sees the new value. Scripts
 * arrive through getProperty and setProperty, which try the class's own upper-case names and then
 * hand over to Control. Player actions that change a value go through the same setters.
 * copyDesignOf instead writes fields directly, without running their setters.
 */
#include "platform/controls/basic_controls.h"

#include "platform/controls/form.h"
#include "platform/desktop/text_metrics.h"

namespace zek::platform {

Label::Label(Form& form, std::string name, int index)
    : Control(form, ControlKind::Label, std::move(name), index) {}

namespace {

// A caption as it is drawn: a single "&" marks the access key and is not shown.
std::string shownCaption(const std::string& caption) {
    // Skips each "&" that has a character after it and takes that character as it is: "&File"
    // gives "File" and "A && B" gives "A & B". An "&" at the very end has nothing to mark and
    // stays, so "Save&" is unchanged.
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// The room a label's border takes from its inside, in twips.
constexpr int kLabelBorder = 60;

}  // namespace

void Label::setAutoSize(bool v) {
    if (v != autoSize_) {
        autoSize_ = v;
        changed();
        // Must follow the assignment, as fitToCaption reads the flag. When AutoSize is switched
        // off, the call returns at once and the label keeps its last size.
        fitToCaption();
    }
}

void Label::setWordWrap(bool v) {
    if (v != wordWrap_) {
        wordWrap_ = v;
        changed();
        // With AutoSize on, switching WordWrap on takes the present width as the wrapping width;
        // switching it off replaces that width with the caption's own.
        fitToCaption();
    }
}

// Reached from the two setters above and, through textLookChanged, from Control's caption, font
// and border setters. It resizes through setHeight and move, which do not call textLookChanged, so
// fitting cannot start itself again.
void Label::fitToCaption() {
    if (!autoSize_) {
        return;
    }
    const std::string text = shownCaption(caption());
    const int border = borderStyle() == 1 ? kLabelBorder : 0;
    // The height of an empty text stands for the height of one line.
    const int lineHeight = textHeight("");
    if (wordWrap_) {
        // Lines are counted against the width left inside the border, measured with this label's
        // own font. Only the height changes: 3 lines of 240 with a border of 60 give 3 * 240 + 60
        // = 780.
        const int lines = wrappedLineCount(text, width() - border, [this](std::string_view part) {
            return textWidth(std::string(part));
        });
        setHeight(lines * lineHeight + border);
    } else {
        // A single move sets both sizes, so the form hears of one change at most, and of none when
        // the size is already right.
        move(left(), top(), textWidth(text) + border, textHeight(text) + border);
    }
}

// The model must itself be a Label, since the cast is unchecked. No fitting is done here: the size
// comes from the model along with the rest of the design.
void Label::copyDesignOf(const Control& model) {
    Control::copyDesignOf(model);
    const auto& label = static_cast<const Label&>(model);
    autoSize_ = label.autoSize_;
    wordWrap_ = label.wordWrap_;
    backStyle_ = label.backStyle_;
}

void Label::setBackStyle(int v) {
    if (v != backStyle_) {
        backStyle_ = v;
        changed();
    }
}

// Names are compared exactly, so they must arrive in upper case. A name unknown here and in
// Control gives false and leaves the output as it was.
bool Label::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "AUTOSIZE")
        out = autoSize_;
    else if (name == "WORDWRAP")
        out = wordWrap_;
    else if (name == "BACKSTYLE")
        out = backStyle_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool Label::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "AUTOSIZE")
        setAutoSize(v.asBool());
    else if (name == "WORDWRAP")
        setWordWrap(v.asBool());
    else if (name == "BACKSTYLE")
        setBackStyle(static_cast<int>(v.asLong()));
    else
        return Control::setProperty(name, args, v);
    return true;
}

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::copyDesignOf(const Control& model) {
    Control::copyDesignOf(model);
    style_ = static_cast<const CommandButton&>(model).style_;
}

void CommandButton::setStyle(int v) {
    if (v != style_) {
        style_ = v;
        changed();
    }
}

bool CommandButton::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "STYLE")
        out = style_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool CommandButton::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "STYLE")
        setStyle(static_cast<int>(v.asLong()));
    else
        return Control::setProperty(name, args, v);
    return true;
}

CheckBox::CheckBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::setValue(int v) {
    // The range is tested before anything is stored, so a refused value leaves the box as it was
    // and raises nothing.
    if (v < 0 || v > 2) {
        throw RuntimeError(BasicError::InvalidPropertyValue, reference() + ".Value");
    }
    // Besides saving a needless Click, this ends the nesting when a Click handler assigns the
    // value the box already has.
    if (v == value_) {
        return;
    }
    value_ = v;
    changed();
    raise(onClick);
}

void CheckBox::playerClick() {
    // Only a ticked box becomes unticked: 0 goes to 1, 1 to 0, and a greyed 2 to 1. The player can
    // thus never produce the greyed state.
    setValue(value_ == 1 ? 0 : 1);
}

bool CheckBox::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "VALUE")
        out = value_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool CheckBox::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "VALUE")
        setValue(static_cast<int>(v.asLong()));
    else
        return Control::setProperty(name, args, v);
    return true;
}

OptionButton::OptionButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::OptionButton, std::move(name), index) {}

void OptionButton::clearSiblings() {
    for (Control* other : form().controls()) {
        // A group is the option buttons with the same container and the same page: those on page 0
        // and page 1 of one tab control are separate groups, and those without a container form
        // one together.
        if (other == this || other->kind() != ControlKind::OptionButton ||
            other->container() != container() || other->containerPage() != containerPage()) {
            continue;
        }
        auto* sibling = static_cast<OptionButton*>(other);
        // Only a button that was selected is reported as changed. The field is written directly,
        // so no sibling raises an event.
        if (sibling->value_) {
            sibling->value_ = false;
            sibling->changed();
        }
    }
}

void OptionButton::setValue(bool v) {
    if (v == value_) {
        return;
    }
    if (v) {
        // The others are cleared before this button is set and Click is raised, so the handler
        // finds just one button of the group selected. Setting False clears nobody and can leave
        // the group with none selected.
        clearSiblings();
    }
    value_ = v;
    changed();
    if (v) {
        raise(onClick);
    }
}

void OptionButton::playerClick() {
    if (value_) {
        // setValue would return early for a selected button, so Click is raised directly here.
        raise(onClick);
    } else {
        setValue(true);
    }
}

bool OptionButton::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "VALUE")
        out = value_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool OptionButton::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "VALUE")
        setValue(v.asBool());
    else
        return Control::setProperty(name, args, v);
    return true;
}

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {
    // These setters may call changed() while the text box is still being built; the form knows the
    // control by then, because Control's constructor has registered it.
    setBackColor(SystemColour::WindowBackground);
    setForeColor(SystemColour::WindowText);
}

void TextBox::setText(std::string v) {
    if (v == text_) {
        return;
    }
    text_ = std::move(v);
    changed();
    raise(onChange);
}

void TextBox::setMultiLine(bool v) {
    if (v != multiLine_) {
        multiLine_ = v;
        changed();
    }
}

void TextBox::setLocked(bool v) {
    if (v != locked_) {
        locked_ = v;
        changed();
    }
}

// The text is not part of the copied design, so the new box keeps its own.
void TextBox::copyDesignOf(const Control& model) {
    Control::copyDesignOf(model);
    const auto& box = static_cast<const TextBox&>(model);
    multiLine_ = box.multiLine_;
    locked_ = box.locked_;
}

// Replaces the whole text rather than adding to it. Locked stops only the player: setText does not
// look at it, so code can still write to a locked box. True means the input was accepted, even if
// the text was the same and no Change was raised.
bool TextBox::playerType(const std::string& text) {
    if (locked_) {
        return false;
    }
    setText(text);
    return true;
}

bool TextBox::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "TEXT")
        out = text_;
    else if (name == "MULTILINE")
        out = multiLine_;
    else if (name == "LOCKED")
        out = locked_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool TextBox::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "TEXT")
        setText(v.asText());
    else if (name == "MULTILINE")
        setMultiLine(v.asBool());
    else if (name == "LOCKED")
        setLocked(v.asBool());
    else
        return Control::setProperty(name, args, v);
    return true;
}

Frame::Frame(Form& form, std::string name, int index)
    : Control(form, ControlKind::Frame, std::move(name), index) {}

Image::Image(Form& form, std::string name, int index)
    : Control(form, ControlKind::Image, std::move(name), index) {}

void Image::setPicture(std::string path) {
    if (path != picture_) {
        picture_ = std::move(path);
        changed();
    }
}

// Copies how a picture is fitted but not the picture path itself.
void Image::copyDesignOf(const Control& model) {
    Control::copyDesignOf(model);
    stretch_ = static_cast<const Image&>(model).stretch_;
}

void Image::setStretch(bool v) {
    if (v != stretch_) {
        stretch_ = v;
        changed();
    }
}

bool Image::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "PICTURE")
        out = picture_;
    else if (name == "STRETCH")
        out = stretch_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool Image::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "PICTURE")
        setPicture(v.asText());
    else if (name == "STRETCH")
        setStretch(v.asBool());
    else
        return Control::setProperty(name, args, v);
    return true;
}

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, ControlKind::Timer, std::move(name), index) {
    // A timer has nothing to show, so it starts hidden; tick depends on Enabled, not on Visible.
    setVisible(false);
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds != interval_) {
        interval_ = milliseconds;
        changed();
    }
}

// The interval is not looked at here: a tick asked for by a script raises the event even when the
// interval is 0.
void Timer::tick() {
    if (enabled()) {
        raise(onTimer);
    }
}

bool Timer::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "INTERVAL")
        out = interval_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool Timer::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "INTERVAL")
        setInterval(static_cast<int>(v.asLong()));
    else
        return Control::setProperty(name, args, v);
    return true;
}

}  // namespace zek::platform
