#include "qtview/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <unordered_set>

#include "qtview/colours.h"
#include "qtview/control_view.h"
#include "qtview/qt_text.h"
#include "qtview/qt_view.h"
#include "qtview/twips.h"
#include "qtview/view_factory.h"

namespace zek::qtview {

namespace {

// Policy: windowless controls (labels and pictures) lie under every windowed control of the
// same container, and frames and tab controls under the other windowed ones, as on the
// desktop the program was made for; within each layer the later control lies on top.
// Pictures lie lowest, so that captions written over them stay readable; then labels; then
// frames and other containers; then the controls a player works with.
// How long the window manager may take to frame a window that was just shown.
constexpr int kFramingDelayMs = 150;

int layerOf(const ControlView& view) {
    const auto kind = view.control().kind();
    if (kind == platform::ControlKind::Image) {
        return 0;
    }
    if (kind == platform::ControlKind::Label) {
        return 1;
    }
    return view.isContainer() ? 2 : 3;
}

}  // namespace

FormWindow::FormWindow(QtView& view, platform::Form& form)
    : QWidget(nullptr), view_(view), form_(&form) {
    setObjectName(QString::fromStdString(form.name()));
    applyFlags();
    build();
    if (form.frame().systemPlaced) {
        applied_.left = form.left();
        applied_.top = form.top();
    }
    syncForm();
    form.setObserver(this);
}

FormWindow::~FormWindow() {
    attached_ = false;
    neighbourFollowers_.clear();
    watched_.clear();
    deferred_.clear();
    pending_.clear();
    views_.clear();
    retired_.clear();
}

void FormWindow::applyFlags() {
    const platform::Form::Frame& frame = form_->frame();
    // A window kept out of the task bar is, on the desktops this runs on, one that belongs
    // to the application rather than standing alone: a tool window keeps its small caption,
    // any other becomes a dialog-type window with a caption of the ordinary kind.
    Qt::WindowFlags flags = frame.toolWindow       ? Qt::Tool
                            : !frame.showInTaskbar ? Qt::Dialog
                                                   : Qt::Window;
    if (frame.borderless) {
        setWindowFlags(flags | Qt::FramelessWindowHint);
        return;
    }
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.closeBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (frame.minButton) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (frame.maxButton) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
}

void FormWindow::build() {
    building_ = true;
    for (platform::Control* control : form_->controls()) {
        auto view = makeView(*this, *control);
        views_[control] = std::move(view);
    }
    // Every widget exists before any is placed, so a control finds its container's widget
    // whatever the order the form declares them in.
    for (platform::Control* control : form_->controls()) {
        views_[control]->sync();
    }
    building_ = false;
    restackAll();
    // Every control stands at its place now: the views that fit themselves round their
    // neighbours look once at all of them.
    for (ControlView* follower : neighbourFollowers_) {
        follower->neighbourChanged(follower->control());
    }
}

ControlView* FormWindow::addView(platform::Control& control) {
    auto view = makeView(*this, control);
    ControlView* added = view.get();
    views_[&control] = std::move(view);
    added->sync();
    restackAll();
    return added;
}

void FormWindow::restackAll() {
    if (building_) {
        return;  // one pass orders them all once every widget is placed
    }
    std::vector<ControlView*> ordered;
    for (platform::Control* control : form_->controls()) {
        auto it = views_.find(control);
        if (it != views_.end() && it->second->widget() && !it->second->retired()) {
            ordered.push_back(it->second.get());
        }
    }
    for (int layer = 0; layer <= 3; ++layer) {
        for (ControlView* v : ordered) {
            if (layerOf(*v) == layer) {
                v->widget()->raise();
            }
        }
    }
}

QWidget* FormWindow::widgetOf(const platform::Control& control) const {
    ControlView* view = viewOf(control);
    return view ? view->widget() : nullptr;
}

ControlView* FormWindow::viewOf(const platform::Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second.get();
}

void FormWindow::detach() {
    if (!attached_) {
        return;
    }
    for (auto& [control, view] : views_) {
        view->release();
    }
    attached_ = false;
    hide();
    form_->setObserver(nullptr);
}

bool FormWindow::live(const ControlView* view) {
    if (!attached_ || view->retired()) {
        return false;
    }
    checkMembership();
    materializePending();
    return !view->retired();
}

void FormWindow::playerEvent(const std::function<void()>& event) {
    view_.playerEvent(event);
}

bool FormWindow::playerEventRunning() const {
    return view_.playerEventRunning();
}

void FormWindow::focusChanged(platform::Form&) {
    if (!attached_) {
        return;
    }
    platform::Control* active = form_->activeControl();
    QWidget* target = active ? widgetOf(*active) : nullptr;
    if (target == nullptr || target->hasFocus()) {
        return;
    }
    followingFocus_ = true;
    target->setFocus(Qt::OtherFocusReason);
    followingFocus_ = false;
}

bool FormWindow::canSee(const platform::Control& control) const {
    if (!form_->visible()) {
        return false;
    }
    for (const platform::Control* c = &control; c != nullptr; c = c->container()) {
        if (!c->visible()) {
            return false;
        }
    }
    return true;
}

QWidget* FormWindow::hostFor(const platform::Control& control) const {
    platform::Control* container = control.container();
    if (container == nullptr) {
        return const_cast<FormWindow*>(this);
    }
    ControlView* holder = viewOf(*container);
    QWidget* host = holder ? holder->childHost(control.containerPage()) : nullptr;
    return host ? host : const_cast<FormWindow*>(this);
}

void FormWindow::followNeighbours(ControlView* view) {
    neighbourFollowers_.push_back(view);
}

void FormWindow::tellNeighbours(const platform::Control& changed) {
    if (building_) {
        return;
    }
    for (ControlView* follower : neighbourFollowers_) {
        if (&follower->control() != &changed && !follower->retired()) {
            follower->neighbourChanged(changed);
        }
    }
}

void FormWindow::noteDeferred(ControlView* view) {
    deferred_.push_back(view);
}

void FormWindow::flushDeferred() {
    if (deferred_.empty()) {
        return;
    }
    std::vector<ControlView*> waiting;
    waiting.swap(deferred_);
    for (ControlView* view : waiting) {
        if (!view->retired() && view->deferred()) {
            view->syncDeferred();
            if (view->deferred()) {
                deferred_.push_back(view);
            }
        }
    }
}

void FormWindow::watch(QObject* part, ControlView* view) {
    part->installEventFilter(this);
    watched_[part] = view;
}

void FormWindow::unwatchAll(ControlView* view) {
    for (auto it = watched_.begin(); it != watched_.end();) {
        if (it->second == view) {
            it = watched_.erase(it);
        } else {
            ++it;
        }
    }
}

ControlView* FormWindow::viewAt(QWidget* widget) const {
    for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
        auto it = watched_.find(w);
        if (it != watched_.end()) {
            return it->second;
        }
    }
    return nullptr;
}

// Policy: the form's list of controls is the truth. A control that left it (a member of a
// control array that was unloaded) loses its view before anything of it is touched, and a
// control that joined it gets its view once it is fully built: the hook that announces it
// runs while the control is still being constructed.
void FormWindow::checkMembership() {
    const auto& controls = form_->controls();
    if (controls.size() == views_.size() + pending_.size()) {
        return;
    }
    const std::unordered_set<const platform::Control*> present(controls.begin(), controls.end());
    std::vector<const platform::Control*> gone;
    for (const auto& [control, view] : views_) {
        if (present.count(control) == 0) {
            gone.push_back(control);
        }
    }
    for (const platform::Control* control : gone) {
        retire(control);
    }
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](platform::Control* c) { return present.count(c) == 0; }),
                   pending_.end());
}

void FormWindow::materializePending() {
    if (pending_.empty()) {
        return;
    }
    checkMembership();
    std::vector<platform::Control*> waiting;
    waiting.swap(pending_);
    for (platform::Control* control : waiting) {
        if (views_.count(control) == 0) {
            addView(*control);
        }
    }
}

void FormWindow::retire(const platform::Control* control) {
    auto it = views_.find(control);
    if (it == views_.end()) {
        return;
    }
    std::unique_ptr<ControlView> view = std::move(it->second);
    views_.erase(it);
    deferred_.erase(std::remove(deferred_.begin(), deferred_.end(), view.get()), deferred_.end());
    neighbourFollowers_.erase(
        std::remove(neighbourFollowers_.begin(), neighbourFollowers_.end(), view.get()),
        neighbourFollowers_.end());
    view->retire();
    retired_.push_back(std::move(view));
    view_.collectSoon();
}

void FormWindow::collect() {
    retired_.clear();
}

void FormWindow::controlChanged(platform::Control& control) {
    if (!attached_) {
        return;
    }
    checkMembership();
    // A control that joined the form is drawn once it is complete, not from the middle of
    // its construction.
    if (ControlView* view = viewOf(control)) {
        view->sync();
        flushDeferred();
        tellNeighbours(control);
    }
}

void FormWindow::controlAdded(platform::Control& control) {
    if (!attached_) {
        return;
    }
    // The address of a control that went away may come back with a new one.
    if (views_.count(&control) != 0) {
        retire(&control);
    }
    pending_.push_back(&control);
    QTimer::singleShot(0, this, [this] {
        if (attached_) {
            materializePending();
        }
    });
}

void FormWindow::formChanged(platform::Form&) {
    if (!attached_) {
        return;
    }
    syncForm();
}

void FormWindow::syncForm() {
    const bool outer = !syncingForm_;
    syncingForm_ = true;
    const platform::Form& form = *form_;

    const QString title = toQt(form.caption());
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, qtColour(form.backColor(), QApplication::palette()));
    if (palette != this->palette()) {
        setPalette(palette);
    }
    setAutoFillBackground(true);

    bool placed = false;
    if (form.left() != applied_.left || form.top() != applied_.top) {
        applied_.left = form.left();
        applied_.top = form.top();
        move(pixels(form.left()), pixels(form.top()));
        placed = true;
    }
    const int width = std::max(pixels(form.scaleWidth()), 1);
    const int height = std::max(pixels(form.scaleHeight()), 1);
    const bool fixed = !form.frame().resizable;
    if (width != applied_.width || height != applied_.height || fixed != applied_.fixedSize) {
        applied_.width = width;
        applied_.height = height;
        applied_.fixedSize = fixed;
        placed = true;
        if (fixed) {
            setFixedSize(width, height);
        } else {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(width, height);
        }
    }

    if (form.visible() != applied_.visible || form.windowState() != applied_.state) {
        applied_.visible = form.visible();
        applied_.state = form.windowState();
        if (!form.visible()) {
            hide();
        } else {
            placed = true;
            // What waited for the window to be seen is filled before it shows.
            flushDeferred();
            if (form.windowState() == 1) {
                showMinimized();
            } else if (form.windowState() == 2) {
                showMaximized();
            } else {
                showNormal();
                raise();
                activateWindow();
            }
        }
    }
    if (placed && form.visible() && form.windowState() == 0) {
        keepFrameOnScreen(false);
        // The window manager adds the frame a moment after the window shows; a size that
        // must shrink is the model's news, told outside this update as a resize.
        for (const int delay : {kFramingDelayMs, 4 * kFramingDelayMs}) {
            QTimer::singleShot(delay, this, [this] {
                if (attached_ && form_->visible() && form_->windowState() == 0) {
                    keepFrameOnScreen(true);
                }
            });
        }
    }
    if (form.visible()) {
        flushDeferred();
    }
    if (outer) {
        syncingForm_ = false;
    }
}

// Policy: a window the program places or sizes keeps its whole frame on the screen, title
// bar and close box included. A window placed at the screen's corner with the screen's size
// (the browser) then fills the screen frame and all, as on the desktop the program was made
// for, where its size and place were those of the frame. The player may still drag it off.
void FormWindow::keepFrameOnScreen(bool mayResize) {
    QWindow* handle = windowHandle();
    QScreen* screen = this->screen();
    if (handle == nullptr || screen == nullptr || !isVisible()) {
        return;
    }
    // The window system's own answer: the widget's idea of its frame may lag behind it.
    const QRect available = screen->availableGeometry();
    const QMargins margins = handle->frameMargins();
    QSize inner = handle->geometry().size();
    const QPoint frameCorner = handle->geometry().topLeft() - QPoint(margins.left(), margins.top());
    if (mayResize && form_->frame().resizable) {
        inner = inner.boundedTo(QSize(available.width() - margins.left() - margins.right(),
                                      available.height() - margins.top() - margins.bottom()));
    }
    const QSize outer(inner.width() + margins.left() + margins.right(),
                      inner.height() + margins.top() + margins.bottom());
    QPoint corner = frameCorner;
    corner.setX(
        std::max(std::min(corner.x(), available.right() + 1 - outer.width()), available.left()));
    corner.setY(
        std::max(std::min(corner.y(), available.bottom() + 1 - outer.height()), available.top()));
    if (inner != size()) {
        resize(inner);  // the resize event tells the model, as for the player's resize
    }
    if (corner != frameCorner) {
        // Placed by its inner corner, which every window system takes as given.
        handle->setPosition(corner + QPoint(margins.left(), margins.top()));
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (attached_) {
        auto it = watched_.find(watched);
        if (it != watched_.end()) {
            return it->second->filterEvent(watched, event);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: a window without a close box cannot be closed by the window
    // manager, and one with a close box is unloaded as the program would unload it.
    event->ignore();
    if (!attached_ || !form_->frame().closeBox) {
        return;
    }
    platform::Application& app = form_->app();
    const std::string name = form_->name();
    playerEvent([&app, name] { app.unload(name); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (syncingForm_ || !attached_ || !isVisible()) {
        return;
    }
    if (width() == pixels(form_->scaleWidth()) && height() == pixels(form_->scaleHeight())) {
        return;
    }
    applied_.width = width();
    applied_.height = height();
    const int w = twips(width());
    const int h = twips(height());
    platform::Form* form = form_;
    playerEvent([form, w, h] { form->resizedByPlayer(w, h); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (syncingForm_ || !attached_ || !isVisible() || isMinimized()) {
        return;
    }
    const int left = twips(pos().x());
    const int top = twips(pos().y());
    if (pixels(form_->left()) == pos().x() && pixels(form_->top()) == pos().y()) {
        return;
    }
    applied_.left = left;
    applied_.top = top;
    form_->move(left, top, form_->width(), form_->height());
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || syncingForm_ || !attached_) {
        return;
    }
    const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    if (state != form_->windowState()) {
        applied_.state = state;
        form_->setWindowState(state);
    }
}

}  // namespace zek::qtview
