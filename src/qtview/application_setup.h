#pragma once

class QApplication;

namespace zek::qtview {

/// What Qt needs to know before the application object exists (the embedded browser
/// shares its drawing context with the widgets).
void prepareQtApplication();

/// The look the windows are drawn with: one style on every desktop, a narrow sans-serif font
/// that fits the program's layouts, and no quitting when a window closes (the program
/// decides when it ends).
void configureQtApplication(QApplication& app);

}  // namespace zek::qtview
