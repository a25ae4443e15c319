#pragma once

#include "platform/controls/controls.h"

namespace zek::app {

class Program;

/// The main window: a row of commands and the tab control with the selector's pages.
class ZEKForm : public platform::Form {
  public:
    explicit ZEKForm(Program& program);

  private:
    Program& program_;
};

}  // namespace zek::app
