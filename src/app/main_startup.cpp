#include "app/zek_form.h"

namespace zek::app {

void ZEKForm::wireStartup() {
    onLoad = [this] { InitMainForm(); };
}

void ZEKForm::InitMainForm() {
    FormReady = true;
}

}  // namespace zek::app
