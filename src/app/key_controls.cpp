#include "app/zek_form.h"

namespace zek::app {

void ZEKForm::wireKeyControls() {}
void ZEKForm::SelectKeyControl(int) {}
void ZEKForm::ShowKeyControl() {}
void ZEKForm::SetKeyControl() {}
void ZEKForm::ToggleCheatcheck() {}
void ZEKForm::ShowKeyControlHint(int) {}
void ZEKForm::ClearKeyControlHint() {}

}  // namespace zek::app
