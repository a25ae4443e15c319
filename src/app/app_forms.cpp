/*
 * Registers factories for two windows by name and fetches one of them; the factories keep a
 * reference to the program, which must outlive them.
 */
#include "app/app_forms.h"

#include "app/form2.h"
#include "app/frm_browser.h"

namespace zek::app {

void registerForms(core::Program& program) {
    program.registerForm(
        "Form2", [&program](platform::Application&) { return std::make_unique<Form2>(program); });
    program.registerForm("frmBrowser", [&program](platform::Application&) {
        return std::make_unique<frmBrowser>(program);
    });
}

Form2& locator(core::Program& program) {
    return program.form<Form2>("Form2");
}

}  // namespace zek::app
