#include "qtview/tab_view.h"

#include <QFrame>
#include <QResizeEvent>
#include <QTabBar>

#include "platform/controls/tab_control.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

// The tab control's own widget: it lays its parts out whenever its size changes.
class TabView::Container : public QWidget {
  public:
    explicit Container(TabView& view) : view_(view) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        view_.layoutParts();
    }

  private:
    TabView& view_;
};

TabView::TabView(FormWindow& window, platform::Control& control)
    : ControlView(window, control),
      container_(new Container(*this)),
      bar_(new QTabBar(container_)),
      panel_(new QFrame(container_)) {
    // The strip beside the tabs shows what lies under the control; the panel has its colour.
    fillsBackground_ = false;
    panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel_->setAutoFillBackground(true);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    QObject::connect(bar_, &QTabBar::currentChanged, guard(), [this](int index) {
        if (index >= 0) {
            act([index](platform::Control& c) { c.playerSelect(index); });
        }
    });
    setWidget(container_);
    watch(bar_);
}

QWidget* TabView::childHost(int page) {
    if (page < 0) {
        return container_;
    }
    ensurePages(page + 1);
    return pages_[static_cast<std::size_t>(page)];
}

void TabView::ensurePages(int count) {
    while (static_cast<int>(pages_.size()) < count) {
        auto* page = new QWidget(container_);
        page->setObjectName(QString::fromStdString(control().reference()) + "/page" +
                            QString::number(pages_.size()));
        page->setMouseTracking(true);
        pages_.push_back(page);
    }
    layoutParts();
}

void TabView::layoutParts() {
    const QSize size = container_->size();
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, std::min(bar_->sizeHint().width(), size.width()), barHeight);
    panel_->setGeometry(0, barHeight - 1, size.width(), std::max(size.height() - barHeight + 1, 0));
    for (QWidget* page : pages_) {
        page->setGeometry(0, 0, size.width(), size.height());
    }
    // Pages lie over the panel and under the tabs, so the tabs stay clickable.
    panel_->lower();
    bar_->raise();
}

void TabView::syncContent() {
    const auto& model = static_cast<const platform::TabControl&>(control());
    // Narrow tabs in the control's own font: the window's command row sits right of the tab
    // captions.
    const QString style = QStringLiteral("QTabBar::tab { padding: 2px 3px; font-size: %1pt; }")
                              .arg(model.fontSize() > 0 ? model.fontSize() : 8);
    if (bar_->styleSheet() != style) {
        bar_->setStyleSheet(style);
    }
    while (bar_->count() > model.tabs()) {
        bar_->removeTab(bar_->count() - 1);
    }
    while (bar_->count() < model.tabs()) {
        bar_->addTab(QString());
    }
    for (int i = 0; i < model.tabs(); ++i) {
        const QString caption = toQt(model.tabCaption(i));
        if (bar_->tabText(i) != caption) {
            bar_->setTabText(i, caption);
        }
        if (bar_->isTabEnabled(i) != model.tabEnabled(i)) {
            bar_->setTabEnabled(i, model.tabEnabled(i));
        }
        if (bar_->isTabVisible(i) != model.tabVisible(i)) {
            bar_->setTabVisible(i, model.tabVisible(i));
        }
    }
    if (bar_->currentIndex() != model.tab()) {
        bar_->setCurrentIndex(model.tab());
    }
    ensurePages(model.tabs());
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const bool front = static_cast<int>(i) == model.tab();
        if (pages_[i]->isHidden() == front) {
            pages_[i]->setVisible(front);
        }
    }
}

}  // namespace zek::qtview
