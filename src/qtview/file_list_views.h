#pragma once

#include "qtview/list_views.h"

namespace zek::qtview {

/// A folder list: the open folders from the root down to Path, each a step further in,
/// then Path's subfolders. Opening an entry (double-click or Enter) moves Path there.
class DirListView : public ListWidgetView {
  public:
    DirListView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;
    QStringList entries() const override;
    int chosenRow() const override;
    void choose(int row) override;

  private:
    /// How many of the rows are Path and the folders above it.
    int openRows() const;
};

/// A drive list: the places the folders are browsed from.
class DriveListView : public ControlView {
  public:
    DriveListView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;

  private:
    class QComboBox* combo_;
};

}  // namespace zek::qtview
