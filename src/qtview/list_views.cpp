#include "qtview/list_views.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "platform/controls/list_box.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

void showEntries(QListWidget& list, const QStringList& items) {
    bool same = list.count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) {
        same = list.item(i)->text() == items[i];
    }
    if (!same) {
        list.clear();
        list.addItems(items);
    }
}

void showEntries(QComboBox& combo, const QStringList& items, int chosen) {
    bool same = combo.count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) {
        same = combo.itemText(i) == items[i];
    }
    if (!same) {
        combo.clear();
        combo.addItems(items);
    }
    if (combo.currentIndex() != chosen) {
        combo.setCurrentIndex(chosen);
    }
}

namespace {

// A list that gets the focus keeps the entry the program chose, or none: it does not move to
// its first entry by itself, which would choose that entry for the player.
class ChoiceList : public QListWidget {
  protected:
    void focusInEvent(QFocusEvent* event) override {
        if (currentIndex().isValid() || selectionModel() == nullptr) {
            QListWidget::focusInEvent(event);
            return;
        }
        const QSignalBlocker quietList(this);
        const QSignalBlocker quietSelection(selectionModel());
        QListWidget::focusInEvent(event);
        if (currentIndex().isValid()) {
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        viewport()->update();
    }
};

// An entry that is a path and too wide for the list is cut at its start, not at its end: the
// folder and file name at the end are what tell one entry from the next.
class PathEndDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.contains(QLatin1Char('\\')) || option->text.contains(QLatin1Char('/'))) {
            option->textElideMode = Qt::ElideLeft;
        }
    }
};

}  // namespace

ListWidgetView::ListWidgetView(FormWindow& window, platform::Control& control, ChooseOn chooseOn)
    : ControlView(window, control), list_(new ChoiceList) {
    backRole_ = QPalette::Base;
    foreRole_ = QPalette::Text;
    fillsBackground_ = false;
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new PathEndDelegate(list_));
    setWidget(list_);
    watch(list_->viewport());
    QObject::connect(list_, &QListWidget::itemDoubleClicked, guard(),
                     [this] { act([](platform::Control& c) { c.playerDblClick(); }); });
    // The list scrolls an entry at a time: the scroll bar's value is the entry at the top,
    // which the model keeps as TopIndex.
    QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, guard(),
                     [this](int top) {
                         act([top](platform::Control& c) {
                             if (auto* list = dynamic_cast<platform::ListBox*>(&c)) {
                                 list->setTopIndex(top);
                             }
                         });
                     });
    if (chooseOn == ChooseOn::Open) {
        QObject::connect(list_, &QListWidget::itemActivated, guard(),
                         [this](QListWidgetItem* item) { choose(list_->row(item)); });
        return;
    }
    // A press that moves the choice is one selection; a click on the entry already chosen is
    // another, which the list widget does not signal as a change.
    QObject::connect(list_, &QListWidget::currentRowChanged, guard(), [this](int row) {
        if (row >= 0) {
            rowChosenByPress_ = row;
            choose(row);
        }
    });
    QObject::connect(list_, &QListWidget::clicked, guard(), [this](const QModelIndex& index) {
        const int pressed = rowChosenByPress_;
        rowChosenByPress_ = -1;
        if (index.isValid() && index.row() != pressed) {
            choose(index.row());
        }
    });
}

QRect ListWidgetView::shownGeometry(const QRect& modelGeometry) const {
    const int frame = 2 * list_->frameWidth();
    const int row =
        list_->count() > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height() + 2;
    if (row <= 0 || modelGeometry.height() <= frame + row) {
        return modelGeometry;
    }
    const int rows = (modelGeometry.height() - frame) / row;
    QRect shown = modelGeometry;
    shown.setHeight(rows * row + frame);
    return shown;
}

void ListWidgetView::choose(int row) {
    act([row](platform::Control& c) { c.playerSelect(row); });
}

void ListWidgetView::syncContent() {
    showEntries(*list_, entries());
    placeWidget();
    const int row = chosenRow();
    if (list_->currentRow() != row) {
        list_->setCurrentRow(row);
    }
    if (row < 0) {
        list_->clearSelection();
    }
}

void ListBoxView::syncContent() {
    const auto& model = static_cast<const platform::ListBox&>(control());
    if (model.multiSelect() == 0) {
        if (list_->selectionMode() != QAbstractItemView::SingleSelection) {
            list_->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        ListWidgetView::syncContent();
        return;
    }
    // The model toggles an entry per click, in both kinds of several choices; the widget
    // only shows what the model selected (its own toggle would come after the model's).
    if (list_->selectionMode() != QAbstractItemView::NoSelection) {
        list_->setSelectionMode(QAbstractItemView::NoSelection);
    }
    showEntries(*list_, entries());
    placeWidget();
    const int row = chosenRow();
    if (list_->currentRow() != row) {
        list_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    }
    // Through the selection model: an item refuses to be selected in a view without
    // selection of its own.
    QItemSelectionModel* selection = list_->selectionModel();
    for (int i = 0; i < list_->count(); ++i) {
        const QModelIndex index = list_->model()->index(i, 0);
        if (selection->isSelected(index) != model.selected(i)) {
            selection->select(index, model.selected(i) ? QItemSelectionModel::Select
                                                       : QItemSelectionModel::Deselect);
        }
    }
}

QStringList ListBoxView::entries() const {
    return entriesOf(static_cast<const platform::ListBox&>(control()));
}

QStringList ListBoxView::entriesOf(const platform::ListBox& model) {
    QStringList items;
    items.reserve(model.listCount());
    for (int i = 0; i < model.listCount(); ++i) {
        items.push_back(toQt(model.list(i)));
    }
    return items;
}

int ListBoxView::chosenRow() const {
    return static_cast<const platform::ListBox&>(control()).listIndex();
}

ComboBoxView::ComboBoxView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), combo_(new QComboBox) {
    backRole_ = QPalette::Base;
    foreRole_ = QPalette::Text;
    fillsBackground_ = false;
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setMaxVisibleItems(20);
    QObject::connect(combo_, &QComboBox::activated, guard(), [this](int index) {
        act([index](platform::Control& c) { c.playerSelect(index); });
    });
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, guard(),
                     [this](const QString& typed) {
                         const std::string text = fromQt(typed);
                         act([text](platform::Control& c) { c.playerType(text); });
                     });
    setWidget(combo_);
    watch(combo_->lineEdit());
}

bool ComboBoxView::keyPressed(QObject* watched, QKeyEvent* event) {
    if (watched != combo_) {
        return false;  // the combo box hands its keys on to its line edit
    }
    ControlView::keyPressed(watched, event);
    // Enter belongs to the program: the combo box must not also pick or add an entry.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void ComboBoxView::syncContent() {
    const auto& model = static_cast<const platform::ComboBox&>(control());
    showEntries(*combo_, ListBoxView::entriesOf(model), model.listIndex());
    const QString text = toQt(model.text());
    if (combo_->currentText() != text) {
        combo_->setEditText(text);
    }
}

}  // namespace zek::qtview
