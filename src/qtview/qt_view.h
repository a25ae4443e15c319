#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/controls/application.h"

class QWidget;

namespace zek::qtview {

class FormWindow;

/// The Qt front end of a running program: every loaded form is drawn as a window, created
/// when the form loads and destroyed when it unloads. Create it after the program and before
/// the program starts; destroy it before the program.
class QtView : public platform::ApplicationObserver {
  public:
    explicit QtView(platform::Application& app);
    ~QtView() override;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    /// The window of a loaded form (name in any letter case), or null.
    FormWindow* window(std::string_view formName) const;
    FormWindow* windowOf(const platform::Form& form) const;
    /// The widget that draws the control, or null.
    QWidget* widgetOf(const platform::Control& control) const;

    /// Runs a player's action (or a timer's tick) as one event of the application. Once
    /// the outermost such event is over and no window of the program is left to see, the
    /// program ends, as it does when its last window goes.
    void playerEvent(const std::function<void()>& event);
    /// True while such an event runs.
    bool playerEventRunning() const { return depth_ > 0; }
    /// Deletes what went away once no event is running (after `delayMs`).
    void collectSoon(int delayMs = 0);

    // platform::ApplicationObserver
    void formLoaded(platform::Form& form) override;
    void formUnloading(platform::Form& form) override;

  private:
    void collect();
    bool anyFormVisible() const;

    platform::Application& app_;
    std::vector<std::unique_ptr<FormWindow>> windows_;
    std::vector<std::unique_ptr<FormWindow>> unloaded_;
    int depth_ = 0;
    bool collectPending_ = false;
    QObject context_;
};

}  // namespace zek::qtview
