// The thirty skin slots of the Single Skins tab: their options created at run time, the loads
// and unloads of each slot's skin, Skinkill, the marks the start-up and the reset set, and a
// skin folder gone since the start.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/form_ready_pause.h"
#include "core/program.h"
#include "early/screen_fixture.h"
#include "early/selection_screen.h"
#include "early/skin_slot_choice.h"
#include "early/skin_slots.h"
#include "early/slot_marks.h"
#include "early/slot_skin_loader.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::early {
namespace {

// The screen of an edition loaded over a game folder and a collection with skins for slots
// 05 and 12.
struct SlotsScreen : test::LoadedScreen {
    // Every file is in place before load() runs, because the options are made from the folders
    // Skinfolder holds at that moment; a folder removed later keeps its option. Each name in
    // moreSkins becomes a skin of one file, x.tpc.
    explicit SlotsScreen(int edition, const std::vector<std::string>& moreSkins = {}) {
        dir.createFile("EAW/eaw.exe", "MZ pristine program");
        dir.createFile("EAW/eaw.ini", "[Settings]\r\n");
        dir.createFile("ZEK/linkscreen", "");
        dir.createFile("ZEK/zek.ini", "Flight models:F\r\n");
        dir.createFile("ZEK/Skinfolder/A-05 Blue/a.tpc", "blue a");
        // Both skins of slot 05 hold a b.tpc with different text, while a.tpc belongs to Blue
        // alone and c.tpc to Red alone. A swap from Blue to Red can therefore be told apart file
        // by file: removed, overwritten or added.
        dir.createFile("ZEK/Skinfolder/A-05 Blue/b.tpc", "blue b");
        dir.createFile("ZEK/Skinfolder/A-05 Blue/skinpic", "pic");
        dir.createFile("ZEK/Skinfolder/A-05 Red/b.tpc", "red b");
        dir.createFile("ZEK/Skinfolder/A-05 Red/c.tpc", "red c");
        dir.createFile("ZEK/Skinfolder/A-12 Spit/sp14.tpc", "spit");
        for (const std::string& skin : moreSkins) {
            dir.createFile("ZEK/Skinfolder/" + skin + "/x.tpc", skin);
        }
        load(edition);
    }
    SkinSlotsPage& slots() const { return *screen().page<SkinSlotsPage>(); }
    SlotSkinLoader& loader() const { return *screen().page<SlotSkinLoader>(); }
    // The player clicks option `index` of slot `slot`.
    void click(int slot, int index) const {
        program->dispatch([&] { slots().Slot(slot)[index].playerClick(); });
    }
    // Without a message this gives an empty text, so a comparison fails plainly instead of reading
    // the back of an empty list.
    std::string lastMessage() const {
        return desktop.messages().empty() ? std::string() : desktop.messages().back().text;
    }
    // Takes away only the collection's folder: the option on the screen and any files already
    // copied into the game folder remain.
    void removeSkin(const std::string& name) const {
        std::filesystem::remove_all(dir.path("ZEK/Skinfolder/" + name));
    }
};

TEST(SkinSlots, OptionsMadeAtRunTimeStandInTheirSlotsFrameAndGroup) {
    // Seven skins fill two rows of three and start a third. Columns stand 2450 apart and rows 300
    // apart, so index 6 falls in column 0 of row 2: left 100, top 360 + 2 * 300 = 960.
    const SlotsScreen s(2, {"A-07 1", "A-07 2", "A-07 3", "A-07 4", "A-07 5", "A-07 6", "A-07 7"});
    ASSERT_NE(s.program->loadedForm("ZEKForm"), nullptr) << s.program->lastUnhandledError();
    SkinSlotsPage& slots = s.slots();
    const struct {
        int left;
        int top;
    } places[] = {{100, 360},  {2550, 360}, {5000, 360}, {100, 660},
                  {2550, 660}, {5000, 660}, {100, 960}};
    ASSERT_EQ(slots.SlotSkinCount(7), 7);
    for (int j = 0; j < 7; ++j) {
        SCOPED_TRACE(j);
        const platform::OptionButton& option = slots.Slot(7)[j];
        EXPECT_EQ(option.caption(), "A-07 " + std::to_string(j + 1));
        EXPECT_EQ(option.container(), &slots.Frame6[7]);
        EXPECT_EQ(option.left(), places[j].left);
        EXPECT_EQ(option.top(), places[j].top);
        EXPECT_EQ(option.width(), SkinSlotsPage::kOptionWidth);
        EXPECT_EQ(option.backColor(), slots.Slot(0)[0].backColor());
    }
    EXPECT_EQ(slots.Frame6[7].backColor(), slots.Slot(0)[0].backColor());

    // One selected option per slot; another slot's selection stands apart.
    {
        // The selections below are meant as marks only, so they are made under a pause of
        // FormReady; with the window ready, a pick would also load the skin's files.
        core::FormReadyPause pause(s.screen().FormReady, core::FormReadyPause::After::AsBefore);
        slots.Slot(7)[6].setValue(true);
        slots.Slot(5)[1].setValue(true);
        slots.Slot(7)[2].setValue(true);
    }
    // Index 2 was set after index 6 in the same slot and took the selection from it, while slot 5,
    // set in between, kept its own.
    EXPECT_FALSE(slots.Slot(7)[6].value());
    EXPECT_TRUE(slots.Slot(7)[2].value());
    EXPECT_TRUE(slots.Slot(5)[1].value());
    // The list has one row for each slot that has skins, here 05, 07 and 12 in slot order, so row
    // 1 is slot 07.
    EXPECT_EQ(slots.List1.listCount(), 3);
    EXPECT_EQ(slots.List1.list(1), "07:b24d");
}

TEST(SkinSlots, WhileTheWindowIsNotReadyAPickOnlyMarksItsOption) {
    const SlotsScreen s(2);
    s.screen().FormReady = false;
    s.click(5, 0);
    EXPECT_TRUE(s.slots().Slot(5)[0].value());
    // The selected option and the loaded skin are separate states: here the first changes while
    // the second stays empty.
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "");
    EXPECT_FALSE(s.dir.exists("EAW/a.tpc"));
}

TEST(SkinSlots, ThePortNamesEachSlotsCountAndSelectedSkin) {
    const SlotsScreen s(1);
    auto* choice = s.screen().port<SkinSlotChoice>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->SlotSkinCount(5), 2);
    EXPECT_EQ(choice->SlotSkinCount(12), 1);
    // The count is of skins, not of controls: slot 0 counts none here, although the first test
    // reads an option Slot(0)[0].
    EXPECT_EQ(choice->SlotSkinCount(0), 0);
    EXPECT_EQ(choice->selectedSkin(5), "");
    s.click(5, 1);
    EXPECT_EQ(choice->selectedSkin(5), "A-05 Red");
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "A-05 Red");
    EXPECT_EQ(s.dir.read("EAW/c.tpc"), "red c");
    EXPECT_EQ(s.loader().ChosenSlot, 5);
}

TEST(SkinSlots, MarksOfTheStartUpAndTheResetMoveNoFile) {
    const SlotsScreen s(2);
    auto* marks = s.screen().port<SkinSlotMarks>();
    ASSERT_NE(marks, nullptr);
    s.screen().FormReady = true;  // marking never loads, whatever the window's state
    EXPECT_TRUE(marks->markLoaded("A-05 Red"));
    // Only the whole folder name matches. The bare slot prefix finds nothing and is answered with
    // false.
    EXPECT_FALSE(marks->markLoaded("A-05"));
    EXPECT_TRUE(s.slots().Slot(5)[1].value());
    // Marking records the skin as loaded although none of its files is copied, which suits a game
    // folder that already holds them.
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "A-05 Red");
    EXPECT_FALSE(s.dir.exists("EAW/c.tpc"));
    EXPECT_TRUE(s.screen().FormReady);

    // The frame is shown first so that the check after clearAll() can see it being hidden.
    s.slots().showSlotFrame(5);
    marks->clearAll();
    EXPECT_FALSE(s.slots().Slot(5)[1].value());
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "");
    EXPECT_FALSE(s.slots().Frame6[5].visible());
}

TEST(SkinSlots, SkinkillTakesEverySlotsSkinOutInTheSecondEditionOnly) {
    const SlotsScreen s(2);
    s.click(5, 0);
    s.click(12, 0);
    // A-05 Blue has a skinpic of its own. This file is created after Blue was loaded, so it
    // survives only if the unload passes over that name instead of deleting everything the skin's
    // folder lists.
    s.dir.createFile("EAW/skinpic", "the game's own");
    ASSERT_TRUE(s.dir.exists("EAW/sp14.tpc"));
    s.program->dispatch([&] { s.screen().Skinkill(); });
    EXPECT_FALSE(s.dir.exists("EAW/a.tpc"));
    EXPECT_FALSE(s.dir.exists("EAW/b.tpc"));
    EXPECT_FALSE(s.dir.exists("EAW/sp14.tpc"));
    EXPECT_TRUE(s.dir.exists("EAW/skinpic"));  // no skin copied it
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "");
    EXPECT_EQ(s.slots().SlotLoadedSkin(12), "");
    EXPECT_FALSE(s.slots().Slot(5)[0].value());
    EXPECT_FALSE(s.slots().Slot(12)[0].value());

    // Not while the window is not ready.
    s.click(5, 1);
    // FormReady drops only after the click, so Red is truly loaded and Skinkill has something it
    // could remove.
    s.screen().FormReady = false;
    s.program->dispatch([&] { s.screen().Skinkill(); });
    EXPECT_TRUE(s.dir.exists("EAW/c.tpc"));
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "A-05 Red");

    const SlotsScreen first(1);
    first.click(5, 0);
    // The first edition leaves this hook unset, and calling it then does nothing: the loaded
    // skin's files stay.
    first.program->dispatch([&] { first.screen().Skinkill(); });
    EXPECT_TRUE(first.dir.exists("EAW/a.tpc"));
    EXPECT_FALSE(first.screen().Skinkill.isSet());
}

TEST(SkinSlots, APickedSkinWhoseFolderIsGoneLeavesTheSlotAsItWas) {
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore);
        const SlotsScreen s(2);
        if (loadedBefore) {
            s.click(5, 0);
        }
        s.removeSkin("A-05 Red");
        s.click(5, 1);
        EXPECT_EQ(s.lastMessage(),
                  "The skin \"A-05 Red\" was not loaded: its folder is no longer in Skinfolder.");
        // The click has already moved the selection to Red when the missing folder is noticed, so
        // a refusal has to put it back: to Blue if that was loaded, otherwise to no option at all.
        EXPECT_FALSE(s.slots().Slot(5)[1].value());
        EXPECT_EQ(s.slots().Slot(5)[0].value(), loadedBefore);
        EXPECT_EQ(s.slots().SlotLoadedSkin(5), loadedBefore ? "A-05 Blue" : "");
        // Blue's files are still there, so the new skin's folder is checked before the old skin is
        // taken out.
        EXPECT_EQ(s.dir.exists("EAW/a.tpc"), loadedBefore);
        EXPECT_EQ(s.slots().selectedSkin(5), loadedBefore ? "A-05 Blue" : "");
    }
}

TEST(SkinSlots, ALoadedSkinWhoseFolderIsGoneIsForgottenAndItsFilesStay) {
    const SlotsScreen s(2);
    s.click(5, 0);
    s.removeSkin("A-05 Blue");
    s.click(5, 1);
    ASSERT_GE(s.desktop.messages().size(), 1u);
    EXPECT_NE(s.lastMessage().find("\"A-05 Blue\" is no longer in Skinfolder"), std::string::npos)
        << s.lastMessage();
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "A-05 Red");
    EXPECT_TRUE(s.slots().Slot(5)[1].value());
    // With Blue's folder gone there is no list of files to remove, so a.tpc stays behind. b.tpc is
    // overwritten because Red has one too, and c.tpc is new.
    EXPECT_EQ(s.dir.read("EAW/a.tpc"), "blue a");
    EXPECT_EQ(s.dir.read("EAW/b.tpc"), "red b");
    EXPECT_EQ(s.dir.read("EAW/c.tpc"), "red c");

    // Skinkill forgets such a skin too, and says so.
    s.removeSkin("A-05 Red");
    s.program->dispatch([&] { s.screen().Skinkill(); });
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "");
    EXPECT_FALSE(s.slots().Slot(5)[1].value());
    EXPECT_NE(s.lastMessage().find("\"A-05 Red\" is no longer in Skinfolder"), std::string::npos);
}

// A slot's loaded skin is a folder name of Skinfolder: a name that would reach outside it
// (here set as the frame's caption) never leads to another folder's files.
TEST(SkinSlots, ASkinNameNeverReachesOutsideSkinfolder) {
    const SlotsScreen s(2);
    s.dir.createFile("ZEK/Outside/eaw.exe", "not a skin");
    // The next pick first unloads the recorded skin. Were this name followed, the unload would
    // find eaw.exe in ZEK/Outside and delete the game's own eaw.exe.
    s.slots().setSlotLoadedSkin(5, "../Outside");
    s.click(5, 0);
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ pristine program");
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "A-05 Blue");

    // A pick takes the skin's name from the option's caption. Were this one followed, the load
    // would copy "not a skin" over the game's eaw.exe; instead the pick is refused and Blue stays
    // loaded and selected.
    s.slots().Slot(5)[1].setCaption("../Outside");
    s.click(5, 1);
    EXPECT_EQ(s.dir.read("EAW/eaw.exe"), "MZ pristine program");
    EXPECT_EQ(s.slots().SlotLoadedSkin(5), "A-05 Blue");
    EXPECT_TRUE(s.slots().Slot(5)[0].value());
    EXPECT_TRUE(s.dir.exists("EAW/a.tpc"));
}

}  // namespace
}  // namespace zek::early

namespace zek::early {
namespace {

TEST(SkinSlots, AHoveredSkinWhoseFolderIsGoneLeavesThePreviewAsItWas) {
    const SlotsScreen s(2);
    // The text is written after the screen has loaded, so the preview must read it at the time of
    // the hover.
    s.dir.createFile("ZEK/Skinfolder/A-05 Blue/contents.txt", "Blue\r\n");
    SkinSlotsPage& slots = s.slots();
    s.program->dispatch([&] { slots.PreviewSlotSkin(5, 0); });
    EXPECT_EQ(slots.Label4.caption(), "Blue\r\n");
    EXPECT_NE(slots.Image2.picture(), "");
    s.removeSkin("A-05 Red");
    s.program->dispatch([&] { slots.PreviewSlotSkin(5, 1); });
    // The missing folder must not end in an unhandled error either; the text and picture of the
    // last good preview simply stay.
    EXPECT_EQ(s.program->lastUnhandledError(), "");
    EXPECT_EQ(slots.Label4.caption(), "Blue\r\n");
    EXPECT_NE(slots.Image2.picture(), "");
}

TEST(SkinSlots, ASlotOffersAtMostAHundredSkinsAndSaysSo) {
    std::vector<std::string> skins;
    for (int i = 0; i < 101; ++i) {
        // Starting at 1000 gives every name four digits, so text order equals number order. The
        // 101 names run from 1000 to 1100; index 99 is 1099, and 1100 is the one left out.
        skins.push_back("A-20 " + std::to_string(1000 + i));
    }
    const SlotsScreen s(1, skins);
    EXPECT_EQ(s.slots().SlotSkinCount(20), 100);
    EXPECT_EQ(s.slots().Slot(20).ubound(), 99);
    EXPECT_EQ(s.slots().Slot(20)[99].caption(), "A-20 1099");
    EXPECT_EQ(s.lastMessage(),
              "Skinfolder holds more than 100 skins for A-20: only the first 100 of each are "
              "offered.");
}

}  // namespace
}  // namespace zek::early

namespace zek::early {
namespace {

// The loaded list is rebuilt after each load the slots make, and only then: not for a mark
// while the window is not ready, not for a pick refused before anything moved, not by
// Skinkill (its caller rebuilds it).
TEST(SkinSlots, TheLoadedListIsRebuiltAfterEveryLoad) {
    const SlotsScreen s(2);
    int rebuilt = 0;
    // The counter takes the place of the real rebuild, so from here on each call adds one and the
    // list itself is not touched.
    s.screen().ShowWhatsLoaded.replace([&] { ++rebuilt; });
    s.click(5, 0);
    EXPECT_EQ(rebuilt, 1);
    s.click(5, 1);
    EXPECT_EQ(rebuilt, 2);
    s.program->dispatch([&] { s.screen().Skinkill(); });
    EXPECT_EQ(rebuilt, 2);
    s.screen().FormReady = false;
    s.click(12, 0);
    EXPECT_EQ(rebuilt, 2);
    s.screen().FormReady = true;
    // Skinkill has emptied slot 5, so this pick has no old skin to unload and is refused before
    // any file moves; the count stays at 2 although the window is ready again.
    s.removeSkin("A-05 Blue");
    s.click(5, 0);
    EXPECT_EQ(rebuilt, 2);
}

}  // namespace
}  // namespace zek::early
