#pragma once

#include "core/program.h"

namespace zek::app {

class Form2;
class ZEKForm;

/// Registers the windows of start-up and settings: the locator "Form2", the main window
/// "ZEKForm" and the links browser "frmBrowser".
void registerForms(core::Program& program);

/// The locator, loaded first when needed.
Form2& locator(core::Program& program);
/// The main window, loaded (and so started up) first when needed.
ZEKForm& mainWindow(core::Program& program);

}  // namespace zek::app
