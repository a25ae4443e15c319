#pragma once

#include <string>

#include "platform/controls/control.h"

namespace zek::platform {

/// A label. With AutoSize it sizes itself to its caption whenever the caption, the font or
/// AutoSize changes: to the caption's width and height on one line, or, with WordWrap, to
/// the height of the caption wrapped at blanks within its width. A single "&" marks an
/// access key and takes no room; "&&" is one "&".
class Label : public Control {
  public:
    Label(Form& form, std::string name, int index = -1);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    /// 0 transparent, 1 opaque.
    int backStyle() const { return backStyle_; }
    void setBackStyle(int v);
    void copyDesignOf(const Control& model) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  protected:
    void textLookChanged() override { fitToCaption(); }

  private:
    void fitToCaption();
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
};

class CommandButton : public Control {
  public:
    CommandButton(Form& form, std::string name, int index = -1);
    /// 0 standard, 1 graphical (shows its BackColor).
    int style() const { return style_; }
    void setStyle(int v);
    void copyDesignOf(const Control& model) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    int style_ = 0;
};

/// A check box: Value 0 unticked, 1 ticked, 2 greyed. Every change of Value, from code or
/// from the player, raises Click.
class CheckBox : public Control {
  public:
    CheckBox(Form& form, std::string name, int index = -1);
    int value() const { return value_; }
    void setValue(int v);
    bool ticked() const { return value_ == 1; }
    void playerClick() override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    int value_ = 0;
};

/// An option button. Setting Value to True from code raises its Click at once, nested in
/// the assignment, and clears the other option buttons of the same container without
/// raising their Click. Setting it to False raises nothing.
class OptionButton : public Control {
  public:
    OptionButton(Form& form, std::string name, int index = -1);
    bool value() const { return value_; }
    void setValue(bool v);
    /// The player selects the button; Click runs even when it was selected already.
    void playerClick() override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    void clearSiblings();
    bool value_ = false;
};

/// A text box: setting Text raises Change when the text differs.
class TextBox : public Control {
  public:
    TextBox(Form& form, std::string name, int index = -1);
    const std::string& text() const { return text_; }
    void setText(std::string v);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v);
    bool locked() const { return locked_; }
    void setLocked(bool v);
    void copyDesignOf(const Control& model) override;
    bool playerType(const std::string& text) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    std::string text_;
    bool multiLine_ = false;
    bool locked_ = false;
};

class Frame : public Control {
  public:
    Frame(Form& form, std::string name, int index = -1);
};

/// A picture box or image control. The picture is held as the path it was loaded from;
/// the front end draws it. An empty path shows no picture.
class Image : public Control {
  public:
    Image(Form& form, std::string name, int index = -1);
    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    void copyDesignOf(const Control& model) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    std::string picture_;
    bool stretch_ = false;
};

/// A timer: while enabled with an interval above 0, the front end raises Timer every
/// interval; scripts raise it with `tick`.
class Timer : public Control {
  public:
    Timer(Form& form, std::string name, int index = -1);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    std::function<void()> onTimer;
    /// One Timer event, when enabled.
    void tick();
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    int interval_ = 0;
};

}  // namespace zek::platform
