#pragma once

#include <QWidget>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/controls/form.h"

namespace zek::qtview {

class ControlView;
class QtView;

/// One form drawn as a top-level window, with one widget per control. It follows the form
/// through the observer hook and hands the player's actions back to the model.
class FormWindow : public QWidget, public platform::FormObserver {
    Q_OBJECT

  public:
    FormWindow(QtView& view, platform::Form& form);
    ~FormWindow() override;

    platform::Form& form() const { return *form_; }
    /// False once the form has unloaded: the window then touches nothing of the model.
    bool attached() const { return attached_; }
    /// The form is unloading: lets go of the model and hides.
    void detach();

    /// The widget that draws the control (null for a timer or an unknown control).
    QWidget* widgetOf(const platform::Control& control) const;
    ControlView* viewOf(const platform::Control& control) const;

    // For the control views.
    /// True while the view may act: the form is loaded and the view's control still exists.
    bool live(const ControlView* view);
    /// Runs a player's action as one event of the application.
    void playerEvent(const std::function<void()>& event);
    /// True while an event of the program runs (a handler waits in a message box).
    bool playerEventRunning() const;
    /// True while the window moves Qt's focus to the control the model gave it.
    bool followingFocus() const { return followingFocus_; }
    /// True when the player could see the control: the form is shown and the control and
    /// every container around it are visible.
    bool canSee(const platform::Control& control) const;
    /// The widget a control's widget sits in: the window, a frame or a tab page.
    QWidget* hostFor(const platform::Control& control) const;
    /// Puts every control's widget at its place among its siblings (after a change of host).
    void restackAll();
    void noteDeferred(ControlView* view);
    /// The view hears of every change of the form's other controls (`neighbourChanged`).
    void followNeighbours(ControlView* view);
    void watch(QObject* part, ControlView* view);
    void unwatchAll(ControlView* view);
    /// The view whose widget holds `widget` (the nearest control around it), or null.
    ControlView* viewAt(QWidget* widget) const;
    /// Deletes the views of controls that went away, once no event of theirs is running.
    void collect();

    // platform::FormObserver
    void controlChanged(platform::Control& control) override;
    void formChanged(platform::Form& form) override;
    void controlAdded(platform::Control& control) override;
    void focusChanged(platform::Form& form) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void build();
    ControlView* addView(platform::Control& control);
    void syncForm();
    void applyFlags();
    /// Moves the window (and, with `mayResize`, shrinks a sizable one) so that its frame
    /// lies on the screen.
    void keepFrameOnScreen(bool mayResize);
    void flushDeferred();
    void checkMembership();
    void materializePending();
    void retire(const platform::Control* control);
    void tellNeighbours(const platform::Control& changed);

    // The window state last taken from the model, so that the player's own moves and sizes
    // are not undone when the model changes something else.
    struct Applied {
        int left = INT_MIN, top = INT_MIN, width = -1, height = -1;
        bool visible = false;
        int state = 0;
        bool fixedSize = false;
    };

    QtView& view_;
    platform::Form* form_;
    bool attached_ = true;
    bool syncingForm_ = false;
    bool building_ = false;
    bool followingFocus_ = false;
    Applied applied_;
    std::unordered_map<const platform::Control*, std::unique_ptr<ControlView>> views_;
    std::unordered_map<const QObject*, ControlView*> watched_;
    std::vector<platform::Control*> pending_;
    std::vector<ControlView*> deferred_;
    std::vector<ControlView*> neighbourFollowers_;
    std::vector<std::unique_ptr<ControlView>> retired_;
};

}  // namespace zek::qtview
