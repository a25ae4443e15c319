#pragma once

#include <QElapsedTimer>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/controls/control.h"

class QKeyEvent;
class QMouseEvent;

namespace zek::qtview {

class FormWindow;

/// One control of a form drawn as one Qt widget (a timer has none). The model leads: `sync`
/// puts the model's state into the widget without raising any event, and what the player
/// does to the widget reaches the model only as one of its `player*` actions, run inside the
/// application's event dispatch, after which the widget is brought back in step with the
/// model (so a choice the model refuses does not stay on screen).
class ControlView {
  public:
    ControlView(FormWindow& window, platform::Control& control);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    platform::Control& control() const { return *control_; }
    FormWindow& window() const { return window_; }
    QWidget* widget() const { return widget_; }

    /// The widget that holds the controls placed in this one (on `page` of a tab control),
    /// or null for controls that hold none.
    virtual QWidget* childHost(int page);
    /// True for frames and tab controls, which lie under the other controls beside them.
    virtual bool isContainer() const { return false; }
    /// Another control of the form changed (its place, size or visibility may be new), for
    /// views that asked the window to hear of it.
    virtual void neighbourChanged(const platform::Control& neighbour);

    /// Brings the whole widget in step with the model. Content that costs much to fill
    /// (list entries, grid cells) waits while the player cannot see the control.
    void sync();
    /// Fills the content that waited, now that the control can be seen.
    void syncDeferred();
    bool deferred() const { return deferred_; }

    /// Events of the widget and of its inner parts, seen before Qt handles them.
    bool filterEvent(QObject* watched, QEvent* event);

    /// The form is unloading: lets go of everything that points into the model.
    virtual void release() {}
    /// The control is gone: the view stays inert until it is deleted.
    void retire();
    bool retired() const { return retired_; }

  protected:
    /// Takes the widget the view draws with (the view deletes it) and watches its events.
    void setWidget(QWidget* widget);
    /// Watches the events of a part of the widget (a viewport, a line edit) as its own.
    void watch(QObject* part);
    /// The object that every signal connection of the view is made with: deleting it first
    /// when the view goes cuts them all.
    QObject* guard() const { return guard_.get(); }

    /// The kind's own state: caption, value, entries, cells.
    virtual void syncContent() = 0;
    /// Where the widget stands for the control's place and size in pixels; a kind that
    /// draws only whole rows makes itself shorter.
    virtual QRect shownGeometry(const QRect& modelGeometry) const { return modelGeometry; }
    /// Puts the widget at the control's place again (after what decides its height changed).
    void placeWidget();
    /// True for kinds whose content may wait until the control can be seen.
    virtual bool costlyContent() const { return false; }

    /// Runs a player's action on the model as one event of the application.
    void act(const std::function<void(platform::Control&)>& action);

    /// The mouse moved over the widget (the view's own part, not a control inside it).
    virtual void hovered(QObject* watched, QMouseEvent* event);
    /// The mouse event's position in twips inside the control, as the model measures it
    /// (a grid puts it in the model's cell under the pointer).
    virtual QPoint twipsAt(QObject* watched, QMouseEvent* event) const;
    /// The mouse event's button and shift state, and where it happened, as Basic has them.
    platform::MouseArgs mouseArgs(QObject* watched, QMouseEvent* event) const;
    /// The button of the last press on the widget (`platform::MouseButton`).
    int lastPressedButton() const { return lastPressedButton_; }
    /// A mouse button went down on the widget (before the widget itself sees it).
    virtual void mousePressed() {}
    /// A key was pressed in the widget: the control's KeyPress. True keeps the key from the
    /// widget.
    virtual bool keyPressed(QObject* watched, QKeyEvent* event);
    /// The key code the program sees for a key press (Basic's KeyAscii), or 0 for keys it
    /// does not see (arrows, function keys, modifiers alone).
    static int keyAscii(const QKeyEvent& event);
    /// Whether a mouse click or double-click on the widget is the control's Click/DblClick
    /// (labels, pictures and frames, whose widgets raise no click of their own).
    bool clicksFromMouse_ = false;
    /// The palette roles that carry the control's BackColor and ForeColor, and whether the
    /// widget paints its background.
    QPalette::ColorRole backRole_ = QPalette::Window;
    QPalette::ColorRole foreRole_ = QPalette::WindowText;
    bool fillsBackground_ = true;

  private:
    void syncCommon();
    void syncLook();
    void mouseEvent(QObject* watched, QMouseEvent* mouse);
    /// Raises MouseUp once the widget has handled the release (and raised its own Click),
    /// and once no other event of the program is running.
    void mouseUpSoon(platform::MouseArgs args, int delayMs = 0);

    FormWindow& window_;
    platform::Control* control_;
    std::unique_ptr<QObject> guard_;
    QPointer<QWidget> widget_;
    QWidget* host_ = nullptr;
    bool retired_ = false;
    bool syncing_ = false;
    bool deferred_ = false;
    bool pressed_ = false;
    int lastPressedButton_ = 0;
    bool afterDoubleClick_ = false;
    QElapsedTimer lastHover_;
};

}  // namespace zek::qtview
