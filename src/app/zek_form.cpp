/*
 * Builds the main window in its constructor: frame, size and colour first, then the layout of the
 * controls, then the handlers, one group at a time.
 */
#include "app/zek_form.h"

#include "core/program.h"

namespace zek::app {

ZEKForm::ZEKForm(Program& program) : platform::Form(program, "ZEKForm"), program_(program) {
    setCaption(program.edition().caption());
    setFrame({.closeBox = false,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = false,
              .showInTaskbar = true});
    move(0, 0, 12225, 8310);
    setBackColor(platform::rgb(0, 128, 128));
    // Control arrays get their members here, Option13 its 0 to 29, so the wiring afterwards finds
    // them in place.
    buildLayout();
    wireStartup();
    wireSettings();
    wireKeyControls();
    wireCommands();
    wireGameData();
}

ZEKForm::~ZEKForm() = default;

}  // namespace zek::app
