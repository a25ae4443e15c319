#pragma once

#include <QStringList>

#include "qtview/control_view.h"

namespace zek::platform {
class ListBox;
}

class QComboBox;
class QListWidget;

namespace zek::qtview {

/// Fills a list widget with `items` when they differ from what it shows.
void showEntries(QListWidget& list, const QStringList& items);
/// Fills a combo box's list with `items` when they differ from what it shows, and shows
/// entry `chosen` (-1: none).
void showEntries(QComboBox& combo, const QStringList& items, int chosen);

/// A list widget showing entries of the model. Choosing an entry (a click, even on the
/// entry already chosen, or a move with the keys) is the control's player selection; a
/// double-click is its DblClick. Kinds differ in their entries and in what choosing does.
class ListWidgetView : public ControlView {
  public:
    /// Whether moving to an entry chooses it (lists) or only opening it does (folder lists).
    enum class ChooseOn { Move, Open };
    ListWidgetView(FormWindow& window, platform::Control& control,
                   ChooseOn chooseOn = ChooseOn::Move);

  protected:
    bool costlyContent() const override { return true; }
    void syncContent() override;
    /// The entries as the model holds them and the chosen row (-1 for none).
    virtual QStringList entries() const = 0;
    virtual int chosenRow() const = 0;
    /// The player chose `row`.
    virtual void choose(int row);
    void mousePressed() override { rowChosenByPress_ = -1; }
    /// A list shows whole entries only: it is as much shorter than the control as the part
    /// of an entry that would not fit, as the desktop's lists are.
    QRect shownGeometry(const QRect& modelGeometry) const override;

    QListWidget* list_;

  private:
    int rowChosenByPress_ = -1;
};

/// A list box. A list with MultiSelect shows every selected entry, and a click toggles one.
class ListBoxView : public ListWidgetView {
  public:
    using ListWidgetView::ListWidgetView;
    /// The model's entries as the widgets show them.
    static QStringList entriesOf(const platform::ListBox& model);

  protected:
    void syncContent() override;
    QStringList entries() const override;
    int chosenRow() const override;
};

/// A combo box with an editable text: picking an entry is the player's selection, typing is
/// the player's new text, and Enter is only the control's key (it adds nothing to the list).
class ComboBoxView : public ControlView {
  public:
    ComboBoxView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;
    bool keyPressed(QObject* watched, QKeyEvent* event) override;

  private:
    QComboBox* combo_;
};

}  // namespace zek::qtview
