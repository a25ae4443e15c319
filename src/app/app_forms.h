#pragma once

#include "core/program.h"

namespace zek::app {

class Form2;
class MainPages;

/// Registers the windows of start-up and settings: the locator "Form2" and the links browser
/// "frmBrowser".
void registerForms(core::Program& program);

/// Offers the main window's command row, "General Settings" and invisibles, and attaches the
/// selector's part (`MainPages`) to each main window that has them.
void registerPages(core::Program& program);

/// The locator, loaded first when needed.
Form2& locator(core::Program& program);

}  // namespace zek::app
