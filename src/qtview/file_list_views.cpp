/*
 * Shows the folder list and drive list models in Qt widgets and hands the player's choice back as
 * a model index. The folder model counts in two directions, subfolders from 0 upwards and open
 * folders from -1 downwards, while widget rows start at 0, so openRows() is the offset between the
 * two. It is counted anew from the model at each use, which keeps it right after Path has moved.
 * Drive rows and model indexes are the same number.
 */
#include "qtview/file_list_views.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStyle>

#include "platform/controls/file_controls.h"
#include "platform/files/paths.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

namespace {

const platform::DirListBox& dirList(const platform::Control& control) {
    return static_cast<const platform::DirListBox&>(control);
}

// A folder's own name, or the whole path for a root ("/", "C:\").
QString folderName(const std::string& path) {
    const std::string name = platform::fileNamePart(path);
    return toQt(name.empty() ? path : name);
}

}  // namespace

DirListView::DirListView(FormWindow& window, platform::Control& control)
    : ListWidgetView(window, control, ChooseOn::Open) {}

int DirListView::openRows() const {
    int count = 0;
    // The open folders have no count of their own: an empty entry ends the run. With a root and
    // two folders below it open, list(-1) to list(-3) hold text, list(-4) is empty and the result
    // is 3.
    while (!dirList(control()).list(-(count + 1)).empty()) {
        ++count;
    }
    return count;
}

QStringList DirListView::entries() const {
    const auto& model = dirList(control());
    const int open = openRows();
    QStringList items;
    // The open folders from the root (List(-open)) down to Path (List(-1)).
    for (int depth = 0; depth < open; ++depth) {
        items.push_back(QString(depth * 2, u' ') + folderName(model.list(depth - open)));
    }
    for (int i = 0; i < model.listCount(); ++i) {
        items.push_back(QString(open * 2, u' ') + folderName(model.list(i)));
    }
    return items;
}

int DirListView::chosenRow() const {
    const int index = dirList(control()).listIndex();
    // With three open folders, index -1 (Path) is row 2 and subfolder 0 is row 3.
    return openRows() + index;
}

void DirListView::syncContent() {
    ListWidgetView::syncContent();
    const int open = openRows();
    QStyle* style = QApplication::style();
    const QIcon opened = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style->standardIcon(QStyle::SP_DirIcon);
    // Small folder pictures, as high as a line of the list's text.
    const int side = std::max(list_->fontMetrics().height(), 12);
    if (list_->iconSize() != QSize(side, side)) {
        list_->setIconSize(QSize(side, side));
    }
    for (int row = 0; row < list_->count(); ++row) {
        list_->item(row)->setIcon(row < open ? opened : closed);
    }
    // The pictures set the height of a row: the list shows whole rows of that height.
    placeWidget();
}

void DirListView::choose(int row) {
    // The reverse of chosenRow(): with three open folders, row 0 becomes -3, the root, and row 4
    // becomes subfolder 1.
    const int index = row - openRows();
    act([index](platform::Control& c) { c.playerSelect(index); });
}

DriveListView::DriveListView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), combo_(new QComboBox) {
    backRole_ = QPalette::Base;
    foreRole_ = QPalette::Text;
    fillsBackground_ = false;
    // Qt sends activated for a choice by the user, not for an index set by code, so filling the
    // box in syncContent() does not select a drive.
    QObject::connect(combo_, &QComboBox::activated, guard(), [this](int index) {
        act([index](platform::Control& c) { c.playerSelect(index); });
    });
    setWidget(combo_);
}

void DriveListView::syncContent() {
    const auto& model = static_cast<const platform::DriveListBox&>(control());
    QStringList drives;
    for (int i = 0; i < model.listCount(); ++i) {
        drives.push_back(toQt(model.list(i)));
    }
    showEntries(*combo_, drives, model.listIndex());
}

}  // namespace zek::qtview
