#include "early/selection_screen.h"

#include "core/page_registry.h"
#include "core/program.h"
#include "early/key_control_boxes.h"
#include "early/screen_startup.h"
#include "early/skin_slots.h"

namespace zek::early {

// The shell builds the edition's fourteen tabs and the pages it lists: the command row, the
// invisibles and the General Settings page on the General tab.
SelectionScreen::SelectionScreen(core::Program& program) : core::MainWindow(program) {
    PageFrame.addRange(0, kCategoryPageCount - 1);
    Label9.addRange(1, kCategoryPageCount);
    forEachPart<ScreenPart>([this](ScreenPart& part) { part.joinScreen(*this); });
}

SelectionScreen::~SelectionScreen() = default;

SelectionScreen& SelectionScreen::of(core::MainWindow& window) {
    return dynamic_cast<SelectionScreen&>(window);
}

namespace {

// A page of the screen whose controls are still to come.
class EmptyPage : public core::Page {
  public:
    using core::Page::Page;
};

void addEmptyPage(core::Program& program, PageKind kind) {
    program.pages().add(kind, [](core::MainWindow& window, core::PagePlace) {
        return std::make_unique<EmptyPage>(window);
    });
}

}  // namespace

void registerPages(core::Program& program) {
    addEmptyPage(program, PageKind::FmPage);
    addEmptyPage(program, PageKind::MissionsPage);
    addEmptyPage(program, PageKind::SkinSetsPage);
    addEmptyPage(program, PageKind::TerrainsPage);
    addEmptyPage(program, PageKind::GraphicsPage);
    addEmptyPage(program, PageKind::ExePage);
    addEmptyPage(program, PageKind::SkyPage);
    addEmptyPage(program, PageKind::SoundsPage);
    addEmptyPage(program, PageKind::GunsightPage);
    addEmptyPage(program, PageKind::LoadedList);
    addEmptyPage(program, PageKind::PlanesPage);
    registerSkinSlots(program);
    addEmptyPage(program, PageKind::EarlyAutoScripts);
    program.pages().addBehaviour([](core::MainWindow& window) {
        const Edition& edition = window.program().edition();
        if (!edition.tabbedSelectionScreen() || window.page<ScreenStartup>() != nullptr) {
            return;
        }
        if (edition.keyControlForm() == KeyControlForm::EightBoxes) {
            attachKeyControlBoxes(window);
        }
        window.attach(std::make_unique<ScreenStartup>(window));
    });
}

}  // namespace zek::early
