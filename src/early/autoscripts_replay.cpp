// The replay of an AutoScript on the selection screen: each item selects the controls whose
// captions it names, and their own handlers load what they name.

#include "early/autoscripts_replay.h"

#include "core/program.h"
#include "early/category_pages.h"
#include "early/graphics_page.h"
#include "early/loaded_list.h"
#include "early/planes_page.h"
#include "early/selection_screen.h"
#include "early/skin_slots.h"
#include "folders/script_items.h"
#include "platform/files/paths.h"

namespace zek::early {

namespace {

// The option page of a code letter; none for G (boxes), A, P and every other character.
std::optional<CategoryPage> optionPageOf(char key) {
    for (const CategoryPageInfo& info : kCategoryPages) {
        if (info.letter == key && info.page != CategoryPage::Graphics) {
            return info.page;
        }
    }
    return std::nullopt;
}

// Deselects and selects the option, so that its Click runs also when it was selected.
void clickAgain(platform::OptionButton& option) {
    option.setValue(false);
    option.setValue(true);
}

// Every option 0 to PageCount of the page whose caption is `name`, in ascending order.
void selectOnPage(SelectionScreen& screen, CategoryPage page, const std::string& name) {
    auto* options = screen.PageOptions[static_cast<int>(page)];
    if (options == nullptr) {
        return;
    }
    const int last = screen.pageState(page).PageCount;
    for (int i = 0; i <= last; ++i) {
        if (options->has(i) && (*options)[i].caption() == name) {
            clickAgain((*options)[i]);
        }
    }
}

// The second edition reloads the flight-model set from scratch: its "Default EAW" first.
void selectFmDefault(SelectionScreen& screen) {
    auto* options = screen.PageOptions[static_cast<int>(CategoryPage::Fm)];
    const PageState& state = screen.pageState(CategoryPage::Fm);
    if (options != nullptr && state.PageHasFolders && options->has(state.PageCount)) {
        clickAgain((*options)[state.PageCount]);
    }
}

void tickGraphics(SelectionScreen& screen, const std::string& name) {
    auto* graphics = screen.page<GraphicsPage>();
    if (graphics == nullptr) {
        return;
    }
    const int last = screen.pageState(CategoryPage::Graphics).PageCount;
    for (int i = 0; i <= last; ++i) {
        if (graphics->Check6.has(i) && graphics->Check6[i].caption() == name) {
            graphics->Check6[i].setValue(0);
            graphics->Check6[i].setValue(1);
        }
    }
}

void selectSlotSkin(SelectionScreen& screen, const std::string& name) {
    auto* slots = screen.page<SkinSlotsPage>();
    if (slots == nullptr) {
        return;
    }
    for (int slot = 0; slot < SkinSlotChoice::kSlotCount; ++slot) {
        auto& options = slots->Slot(slot);
        const int last = options.ubound();
        for (int i = options.lbound(); i <= last; ++i) {
            if (options.has(i) && options[i].caption() == name) {
                clickAgain(options[i]);
            }
        }
    }
}

// A P item: its line in the loaded list's aircraft at once, then every cell whose path it is.
void installPlane(SelectionScreen& screen, const std::string& item) {
    if (auto* list = screen.page<LoadedList>(); list != nullptr && list->Label15 != nullptr) {
        list->Label15->setCaption(list->Label15->caption() + item + "\r\n");
    }
    if (auto* planes = screen.page<PlanesPage>()) {
        planes->InstallListedPlane(item);
    }
}

}  // namespace

ReplayForm replayFormOf(const Edition& edition) {
    return edition.autoScriptRunner() == AutoScriptRunner::SingleClickReplay01
               ? ReplayForm::WholeItems01
               : ReplayForm::LastPathParts02;
}

std::optional<ReplayItem> replayItemOf(std::string_view item, ReplayForm form) {
    std::string name =
        form == ReplayForm::WholeItems01 ? std::string(item) : folders::scriptEntry(item);
    if (name.empty() || !platform::isPlainName(name)) {
        return std::nullopt;
    }
    const char key = name.front();
    return ReplayItem{key, std::move(name)};
}

void replayAutoScriptItems(SelectionScreen& screen, const std::vector<std::string>& items,
                           ReplayForm form) {
    const bool second = form == ReplayForm::LastPathParts02;
    for (const std::string& item : items) {
        const auto what = replayItemOf(item, form);
        if (!what) {
            continue;
        }
        if (const auto page = optionPageOf(what->key)) {
            if (second && *page == CategoryPage::Fm) {
                selectFmDefault(screen);
            }
            selectOnPage(screen, *page, what->name);
        } else if (what->key == 'G') {
            tickGraphics(screen, what->name);
        } else if (what->key == 'A') {
            selectSlotSkin(screen, what->name);
        } else if (what->key == 'P' && second) {
            installPlane(screen, item);
        }
    }
}

}  // namespace zek::early
