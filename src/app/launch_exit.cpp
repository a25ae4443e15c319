#include "app/zek_form.h"

namespace zek::app {

void ZEKForm::wireCommands() {}

}  // namespace zek::app
