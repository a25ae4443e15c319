#include "qtview/toolbar_view.h"

#include <QApplication>
#include <QStyle>
#include <QToolBar>

#include "platform/controls/web_controls.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

namespace {

// The pictures of the browser's buttons, by key; other keys show their caption alone.
QIcon iconFor(const std::string& key) {
    QStyle* style = QApplication::style();
    if (key == "Back") {
        return style->standardIcon(QStyle::SP_ArrowBack);
    }
    if (key == "Forward") {
        return style->standardIcon(QStyle::SP_ArrowForward);
    }
    if (key == "Stop") {
        return style->standardIcon(QStyle::SP_BrowserStop);
    }
    if (key == "Refresh") {
        return style->standardIcon(QStyle::SP_BrowserReload);
    }
    if (key == "Home") {
        return style->standardIcon(QStyle::SP_DirHomeIcon);
    }
    if (key == "Search") {
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    }
    return {};
}

}  // namespace

ToolbarView::ToolbarView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), bar_(new QToolBar) {
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar_->setIconSize(QSize(16, 16));  // small pictures, so the captions fit under them
    // The buttons keep no room above and below beyond their picture and caption: the bar is
    // only as high as the window's design gives it.
    bar_->setContentsMargins(0, 0, 0, 0);
    bar_->setStyleSheet(
        QStringLiteral("QToolBar { padding: 0px; spacing: 2px; border: none; }"
                       " QToolButton { padding: 0px 2px; margin: 0px; }"));
    setWidget(bar_);
}

void ToolbarView::syncContent() {
    const auto& model = static_cast<const platform::Toolbar&>(control());
    std::vector<std::string> keys;
    for (const auto& button : model.buttons()) {
        keys.push_back(button.key + '\n' + button.caption + '\n' + button.toolTipText);
    }
    if (keys == shownKeys_) {
        return;
    }
    shownKeys_ = keys;
    bar_->clear();
    int number = 1;
    for (const auto& button : model.buttons()) {
        const QString caption = toQt(button.caption.empty() ? button.key : button.caption);
        QAction* action = bar_->addAction(iconFor(button.key), caption);
        action->setToolTip(toQt(button.toolTipText));
        action->setObjectName(toQt(button.key));
        QObject::connect(action, &QAction::triggered, guard(), [this, number] {
            act([number](platform::Control& c) { c.playerSelect(number); });
        });
        ++number;
    }
}

}  // namespace zek::qtview
