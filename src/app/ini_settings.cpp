#include "app/zek_form.h"

namespace zek::app {

void ZEKForm::wireSettings() {}
void ZEKForm::inisave() {}
void ZEKForm::RestoreOriginalIni() {}
void ZEKForm::ShowIniEditor() {}
void ZEKForm::SaveIniText() {}
void ZEKForm::HideIniEditor() {}

}  // namespace zek::app
