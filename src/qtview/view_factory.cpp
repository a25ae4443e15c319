/*
 * Chooses the view class for a control by its kind. makeView() passes the window and the control
 * on unchanged and hands the new view to the caller, who owns it.
 */
#include "qtview/view_factory.h"

#include "qtview/button_views.h"
#include "qtview/file_list_views.h"
#include "qtview/frame_view.h"
#include "qtview/grid_view.h"
#include "qtview/image_view.h"
#include "qtview/label_view.h"
#include "qtview/list_views.h"
#include "qtview/tab_view.h"
#include "qtview/text_box_view.h"
#include "qtview/timer_view.h"
#include "qtview/toolbar_view.h"
#include "qtview/web_view.h"

namespace zek::qtview {

std::unique_ptr<ControlView> makeView(FormWindow& window, platform::Control& control) {
    using Kind = platform::ControlKind;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a kind that was added without a view.
    switch (control.kind()) {
        case Kind::Label:
            return std::make_unique<LabelView>(window, control);
        // Both forms of text box come here; TextBoxView picks its editor from the model's
        // multiLine().
        case Kind::TextBox:
            return std::make_unique<TextBoxView>(window, control);
        case Kind::CommandButton:
            return std::make_unique<CommandButtonView>(window, control);
        case Kind::CheckBox:
            return std::make_unique<CheckBoxView>(window, control);
        case Kind::OptionButton:
            return std::make_unique<OptionButtonView>(window, control);
        case Kind::Frame:
            return std::make_unique<FrameView>(window, control);
        case Kind::ListBox:
        case Kind::FileListBox:  // a file list is a list box that reads its folder
            return std::make_unique<ListBoxView>(window, control);
        case Kind::ComboBox:
            return std::make_unique<ComboBoxView>(window, control);
        case Kind::DirListBox:
            return std::make_unique<DirListView>(window, control);
        case Kind::DriveListBox:
            return std::make_unique<DriveListView>(window, control);
        case Kind::Grid:
            return std::make_unique<GridView>(window, control);
        case Kind::Image:
            return std::make_unique<ImageView>(window, control);
        // A timer has nothing to draw but still needs a view, because TimerView holds the QTimer
        // that makes the control tick.
        case Kind::Timer:
            return std::make_unique<TimerView>(window, control);
        case Kind::TabControl:
            return std::make_unique<TabView>(window, control);
        case Kind::WebBrowser:
            return std::make_unique<WebBrowserView>(window, control);
        case Kind::Toolbar:
            return std::make_unique<ToolbarView>(window, control);
    }
    // A kind without a case above is shown as a label, so the caller gets a view and not null.
    return std::make_unique<LabelView>(window, control);
}

}  // namespace zek::qtview
