// The "Single Skins" tab of the selection screen: thirty skin slots built from the folders of
// `Skinfolder`, the slot list and the hover preview.

#include "early/skin_slots.h"

#include <cstdio>
#include <vector>

#include "core/form_ready_pause.h"
#include "core/page_layout.h"
#include "core/page_registry.h"
#include "core/program.h"
#include "early/selection_screen.h"
#include "early/slot_skin_loader.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::early {

using namespace core::layout;

namespace {

constexpr std::int64_t kSlotBackground = platform::rgb(255, 255, 192);  // light yellow
constexpr std::int64_t kTabBackground = platform::rgb(255, 224, 192);   // light orange

constexpr int kFrameWidth = 10935;
constexpr int kFrameHeight = 6765;
constexpr int kOptionLeft = 100;
constexpr int kOptionTop = 360;
constexpr int kOptionHeight = 195;
// Three columns start at 100, 2550 and 5000. Each option is 2400 wide, so the step leaves a gap of
// 50, and the last column ends at 7400, within the slot frame's width of 8335.
constexpr int kColumnStep = 2450;
constexpr int kRowStep = 300;

// The slot list's own short codes; they differ from the aircraft codes at slots 6, 7, 8 and 10.
constexpr std::array<std::string_view, SkinSlotChoice::kSlotCount> kSlotListEntries{
    "00:p38h", "01:p38j", "02:p47c", "03:p47d", "04:p51b", "05:p51d", "06:b17f", "07:b24d",
    "08:b26f", "09:hurr", "10:sp1a", "11:sp09", "12:sp14", "13:typh", "14:temp", "15:mosq",
    "16:109e", "17:109g", "18:109k", "19:110c", "20:110g", "21:m410", "22:190a", "23:190d",
    "24:262a", "25:j88a", "26:j88c", "27:ju87", "28:h111", "29:v1v1"};

// The buffer holds two digits and the terminator, which is enough for slots 0 to 29: slot 7 gives
// "07". The result forms both the option array names and the folder prefixes, so the leading zero
// matters to both.
std::string twoDigits(int slot) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", slot);
    return digits;
}

}  // namespace

// A slot outside 0 to 29 throws `std::out_of_range` instead of reading past the table.
std::string_view slotListEntry(int slot) {
    return kSlotListEntries.at(static_cast<std::size_t>(slot));
}

// The constructor only lays the tab out: every slot gets its frame, its count label and a single
// captionless option. The skins come later, when `SlotLoad` runs, and the click handlers come from
// `SlotSkinLoader`.
SkinSlotsPage::SkinSlotsPage(core::MainWindow& window, int tab) : core::Page(window) {
    placeOnPage(Frame9, SSTab1, tab, 90, kEarlyPageTop, kFrameWidth, kFrameHeight);
    Frame9.setBorderStyle(0);
    Frame9.setBackColor(kTabBackground);
    Frame9.onMouseMove = [this] {
        // The bare tab: the preview's picture goes, its description stays.
        File11.setPattern("nowaymate");
        File11.refresh();
        blankPicture();
    };

    place(List1, &Frame9, 8580, 540, 2325, 1620);
    List1.onClick = [this] { ShowSlotFrame(); };
    place(Label7, &Frame9, 8610, 60, 2265, 345);
    Label7.setBorderStyle(1);
    Label7.setAlignment(2);
    Label7.setBackColor(platform::rgb(0, 128, 128));
    Label7.setCaption("");
    place(Image2, &Frame9, 8550, 2220, 2355, 1725);
    Image2.setStretch(true);
    Image2.setBorderStyle(1);
    place(Label4, &Frame9, 8520, 4020, 2385, 2655);
    Label4.setBorderStyle(1);
    Label4.setWordWrap(true);
    Label4.setBackColor(platform::rgb(192, 255, 192));
    Label4.setForeColor(platform::rgb(0, 0, 192));
    Label4.setCaption("");
    // These two lists are never shown; they serve as file finders. `File11` looks up the preview
    // files of the hovered skin, and the loader points `File12` at the folder of the skin it is
    // about to copy.
    for (FileList* list : {&File11, &File12}) {
        place(*list, &Frame9, 8580, 540, 1200, 600);
        list->setVisible(false);
    }

    Frame6.addRange(0, kSlotCount - 1);
    SlotCount.addRange(0, kSlotCount - 1);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // All thirty frames lie on the same spot, so at most one may be visible at a time;
        // `showSlotFrame` keeps to this by hiding them all first.
        place(Frame6[slot], &Frame9, 120, 30, kFrameWidth - 2600, kFrameHeight - 50);
        Frame6[slot].setVisible(false);
        place(SlotCount[slot], &Frame9, 8580, 60, 600, 240);
        SlotCount[slot].setVisible(false);
        auto options = std::make_unique<Array<Option>>(window_, "Slot" + twoDigits(slot));
        // Option 0 is the slot's model: `SlotLoad` reads its position to place the others and
        // never removes it, so `Slot(n)[0]` can be used even for a slot without skins.
        Option& first = options->add(0);
        place(first, &Frame6[slot], kOptionLeft, kOptionTop, kOptionWidth, kOptionHeight);
        first.setBackColor(kSlotBackground);
        first.setCaption("");
        // The handler belongs to the array and gets the option's index; `SlotLoad` sets none on
        // the options it adds. `slot` is captured by value because the loop variable is gone when
        // the mouse moves.
        options->onMouseMove = [this, slot](int index) { PreviewSlotSkin(slot, index); };
        slots_[static_cast<std::size_t>(slot)] = std::move(options);
    }
    // Over a slot's frame, outside its options, the preview empties.
    Frame6.onMouseMove = [this](int) { clearPreview(); };
}

SkinSlotsPage::~SkinSlotsPage() = default;

std::string SkinSlotsPage::SlotLoadedSkin(int slot) const {
    return Frame6[slot].caption();
}

void SkinSlotsPage::setSlotLoadedSkin(int slot, std::string name) {
    Frame6[slot].setCaption(std::move(name));
}

std::string SkinSlotsPage::skinFolder(std::string_view name) const {
    // Callers take the empty result as "no such folder": the preview and the loader both test for
    // it before they touch the disk.
    if (!platform::isPlainName(name)) {
        return {};
    }
    return platform::joinPath(platform::joinPath(program().state().ZEKDir, "Skinfolder"), name);
}

// Policy: a collection without `Skinfolder` shows thirty empty slots (the folder is not made
// here); a slot with more than a hundred skin folders offers the first hundred and says so.
void SkinSlotsPage::SlotLoad() {
    const std::int64_t background = Slot(0)[0].backColor();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotCount[slot].setVisible(false);
        Frame6[slot].setBackColor(background);
        Frame6[slot].setVisible(false);
        // The caption is the only record of the slot's loaded skin, so a build forgets what was
        // loaded. Marks restored by `markLoaded` must therefore come after `SlotLoad`.
        Frame6[slot].setCaption("");
    }
    Slot(0)[0].setVisible(false);
    Slot(0)[0].setWidth(kOptionWidth);

    // One listing serves the thirty slots.
    const std::vector<std::string> folders =
        platform::listFolders(platform::joinPath(program().state().ZEKDir, "Skinfolder"));
    std::vector<std::string> tooMany;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Array<Option>& options = Slot(slot);
        Option& first = options[0];
        first.setLeft(kOptionLeft);
        first.setTop(kOptionTop);
        first.setVisible(false);
        first.setBackColor(background);
        // Slot 7 looks for names that begin "A-07". The comparison is case-sensitive and looks at
        // the beginning only, so whatever follows the digits is free.
        const std::string prefix = "A-" + twoDigits(slot);
        int j = 0;
        for (const std::string& name : folders) {
            if (name.size() < prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
                continue;
            }
            // Only a 101st match gets here: exactly a hundred skins give no warning, and with more
            // the count stays at 100.
            if (j == kMaxSkinsPerSlot) {
                tooMany.push_back(prefix);
                break;
            }
            if (j > 0) {
                // A repeated build reuses the options that exist and loads only those that are
                // lacking.
                Option& option = options.has(j) ? options[j] : options.load(j);
                option.setVisible(false);
                option.setValue(false);
                // Options fill the grid row by row, counted from option 0. For j = 4 the column is
                // 1 and the row is 1, so the option stands at left 100 + 2450 = 2550 and top 360 +
                // 300 = 660.
                option.setLeft(first.left() + kColumnStep * (j % 3));
                option.setTop(first.top() + kRowStep * (j / 3));
            }
            Option& option = options[j];
            option.setWidth(kOptionWidth);
            option.setCaption(name);
            option.setBackColor(background);
            option.setVisible(true);
            ++j;
        }
        // Options of a former build beyond the skins found now go.
        for (int k = options.ubound(); k >= std::max(j, 1); --k) {
            if (options.has(k)) {
                // If a slot had five skins and now has two, options 4, 3 and 2 are removed. The
                // lower bound of 1 spares option 0 when no skin is left.
                options.remove(k);
            }
        }
        // `SlotSkinCount` reads this text back, so it has to be written before the slot list is
        // filled below.
        SlotCount[slot].setCaption(std::to_string(j));
    }

    List1.clear();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (SlotSkinCount(slot) > 0) {
            List1.addItem(std::string(slotListEntry(slot)));
        }
    }
    if (!tooMany.empty()) {
        std::string slots;
        for (const std::string& prefix : tooMany) {
            slots += (slots.empty() ? "" : ", ") + prefix;
        }
        program().warn("Skinfolder holds more than " + std::to_string(kMaxSkinsPerSlot) +
                       " skins for " + slots + ": only the first " +
                       std::to_string(kMaxSkinsPerSlot) + " of each are offered.");
    }
}

void SkinSlotsPage::ShowSlotFrame() {
    if (List1.listIndex() < 0) {
        return;
    }
    // Slots without skins are left out of the list, so a row's index is not its slot number. The
    // number is read from the entry's leading digits: "07:b24d" gives 7, as `Val` stops at the
    // colon.
    const int slot = static_cast<int>(platform::Val(List1.list(List1.listIndex())));
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    showSlotFrame(slot);
}

void SkinSlotsPage::hideSlotFrames() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Frame6[slot].setVisible(false);
    }
}

void SkinSlotsPage::showInstalledName(const std::string& name) {
    Label7.setCaption(name);
    Label7.setVisible(!name.empty());
}

void SkinSlotsPage::showSlotFrame(int slot) {
    hideSlotFrames();
    // The size follows `Frame9`: at 10935 by 6765 the slot frame becomes 8335 by 6715. It then
    // ends at 8455, left of the list and the preview, which begin at 8520.
    Frame6[slot].move(120, 30, Frame9.width() - 2600, Frame9.height() - 50);
    Frame6[slot].setVisible(true);
}

// Policy: a skin folder gone since the start leaves the preview as it was.
void SkinSlotsPage::PreviewSlotSkin(int slot, int index) {
    const std::string folder = skinFolder(Slot(slot)[index].caption());
    if (folder.empty() || !platform::folderExists(folder)) {
        return;
    }
    File11.setPath(folder);
    skinmouse();
}

// `File11` must already point to the skin's folder. It is filtered twice, for the picture and then
// for the description, and each is used only if exactly one file matches; otherwise what was shown
// before stays.
void SkinSlotsPage::skinmouse() {
    File11.setPattern("skinpic");
    File11.refresh();
    if (File11.listCount() == 1) {
        Image2.setPicture(platform::joinPath(File11.path(), File11.list(0)));
    }
    File11.setPattern("contents.txt");
    File11.refresh();
    if (File11.listCount() != 1) {
        return;
    }
    auto lines = platform::readLines(platform::joinPath(File11.path(), File11.list(0)));
    if (!lines) {
        return;  // an unreadable description leaves the one shown
    }
    std::string text;
    for (const std::string& line : *lines) {
        text += line + "\r\n";
    }
    Label4.setCaption(std::move(text));
}

void SkinSlotsPage::clearPreview() {
    Label4.setCaption("");
    blankPicture();
}

void SkinSlotsPage::blankPicture() {
    Image2.setPicture("");
}

int SkinSlotsPage::SlotSkinCount(int slot) const {
    return static_cast<int>(platform::Val(SlotCount[slot].caption()));
}

std::string SkinSlotsPage::selectedSkin(int slot) const {
    const Array<Option>& options = Slot(slot);
    std::string selected;
    // The bound is the count of the last build, so the hidden option 0 of a slot without skins is
    // not considered.
    for (int i = 0; i < SlotSkinCount(slot) && i < kMaxSkinsPerSlot; ++i) {
        if (options.has(i) && options[i].value()) {
            selected = options[i].caption();
        }
    }
    return selected;
}

bool SkinSlotsPage::markLoaded(std::string_view name) {
    // While `FormReady` is off, `skincopy` returns at once, so selecting an option here cannot
    // start a copy. The pause has to be in place before the first `setValue`.
    core::FormReadyPause pause(window_.FormReady, core::FormReadyPause::After::AsBefore);
    bool found = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Slot(slot).forEach([&](int, Option& option) {
            if (option.caption() == name) {
                option.setValue(true);
                setSlotLoadedSkin(slot, std::string(name));
                found = true;
            }
        });
    }
    return found;
}

// The loader learns which files to take out from the names forgotten here. A skin whose files
// should leave the game folder must be unloaded before this call.
void SkinSlotsPage::clearAll() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Slot(slot).forEach([](int, Option& option) { option.setValue(false); });
        setSlotLoadedSkin(slot, "");
        Frame6[slot].setVisible(false);
    }
}

// The loader calls this after a refused or failed change: the click has already moved the
// selection, and this puts it back on the skin that is really loaded. An empty `name` matches
// nothing and so deselects the whole slot.
void SkinSlotsPage::markOnly(int slot, std::string_view name) {
    core::FormReadyPause pause(window_.FormReady, core::FormReadyPause::After::AsBefore);
    Array<Option>& options = Slot(slot);
    bool found = false;
    options.forEach([&](int, Option& option) {
        if (!found && !name.empty() && option.caption() == name) {
            option.setValue(true);
            found = true;
        }
    });
    if (!found) {
        options.forEach([](int, Option& option) { option.setValue(false); });
    }
}

void registerSkinSlots(core::Program& program) {
    program.pages().add(PageKind::SkinSlots, [](core::MainWindow& window, core::PagePlace where) {
        auto page = std::make_unique<SkinSlotsPage>(window, where.tab);
        // The page is offered under its three interfaces, so the loaded list, the resets and the
        // Planes tab can use it without knowing this class.
        window.ports().provide<SkinSlotChoice>(*page);
        window.ports().provide<SkinSlotMarks>(*page);
        window.ports().provide<PlaneSlotFrames>(*page);
        return page;
    });
    program.pages().addBehaviour([](core::MainWindow& window) {
        // The loader needs the page it works on, so it is attached only where the window has one,
        // and the second test keeps a window from getting two loaders. Its constructor also enters
        // `SlotLoad` in the start-up.
        if (auto* page = window.page<SkinSlotsPage>();
            page != nullptr && window.page<SlotSkinLoader>() == nullptr) {
            window.attach(std::make_unique<SlotSkinLoader>(window, *page));
        }
    });
}

}  // namespace zek::early
