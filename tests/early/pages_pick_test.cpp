// A pick on a category page moves the folders' files, keeps the page's marks true to the game
// folder when a move cannot be made, and rewrites FoldersLoaded.txt in the edition's form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "early/pages_fixture.h"
#include "early/skin_slot_choice.h"

namespace zek::early {
namespace {

using test::PagesScreen;

// Drives picks on the category pages and checks that three records stay in step: the files in EAW,
// the page's marks with PageCurrent, and ZEK/FoldersLoaded.txt. A test builds a PagesScreen over a
// temporary collection, acts through s.pick or s.tick, and reads the results back from disk and
// from the controls. The failure tests damage the folders between two picks, since a pick first
// unloads the old folder and then loads the new one, and either half can fail. Both skin sets here
// hold a shared.tpc, and "Default EAW" follows them as entry 2.
void skinSetsAndTerrains(const zek::test::TestDir& dir) {
    dir.createFile("ZEK/S-Alpha/shared.tpc", "alpha");
    dir.createFile("ZEK/S-Alpha/alpha.tpc", "a");
    dir.createFile("ZEK/S-Alpha/contents.txt", "about alpha");
    dir.createFile("ZEK/S-Beta/shared.tpc", "beta");
    dir.createFile("ZEK/S-Beta/beta.tpc", "b");
    dir.createFile("ZEK/T-Hills/hills.ter", "h");
}

TEST(PagesPick, APickUnloadsTheOldFolderAndLoadsTheNew) {
    // Both editions must pass the same checks; the screen and its folders are made anew for each,
    // so nothing carries over.
    for (int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        PagesScreen s(edition, skinSetsAndTerrains);
        const PageState& state = s.state(CategoryPage::SkinSets);
        s.pick(CategoryPage::SkinSets, 0);
        EXPECT_EQ(s.dir.read("EAW/shared.tpc"), "alpha");
        EXPECT_TRUE(s.dir.exists("EAW/alpha.tpc"));
        EXPECT_EQ(state.PageCurrent, 0);
        EXPECT_EQ(s.screen().SSTab1.tab(), SelectionScreen::kGeneralTab);

        // Changes the tab between the picks, so that the second check for the General tab tests
        // the second pick and not what the first one left.
        s.screen().SSTab1.setTab(3);
        s.pick(CategoryPage::SkinSets, 1);
        EXPECT_FALSE(s.dir.exists("EAW/alpha.tpc"));
        // The file's presence alone would prove nothing, as both sets hold one; the text "beta"
        // shows that S-Alpha's copy was replaced.
        EXPECT_EQ(s.dir.read("EAW/shared.tpc"), "beta");
        EXPECT_TRUE(s.dir.exists("EAW/beta.tpc"));
        EXPECT_EQ(state.PageCurrent, 1);
        EXPECT_EQ(s.screen().SSTab1.tab(), SelectionScreen::kGeneralTab);

        // "Default EAW" only unloads.
        s.pick(CategoryPage::SkinSets, 2);
        EXPECT_FALSE(s.dir.exists("EAW/beta.tpc"));
        EXPECT_FALSE(s.dir.exists("EAW/shared.tpc"));
        EXPECT_EQ(state.PageCurrent, 2);
        // eaw.exe belongs to no skin set, so unloading must leave it alone.
        EXPECT_TRUE(s.dir.exists("EAW/eaw.exe"));
        EXPECT_EQ(s.messageCount(), 0U);
    }
}

TEST(PagesPick, ThePickedFolderGoneLeavesTheLoadedOneMarked) {
    PagesScreen s(2, skinSetsAndTerrains);
    s.pick(CategoryPage::SkinSets, 0);
    // The folder goes after the page was built, so entry 1 can still be picked with nothing behind
    // it.
    std::filesystem::remove_all(s.dir.path("ZEK/S-Beta"));
    // This pick must not unload S-Alpha and then find nothing to put in its place.
    s.pick(CategoryPage::SkinSets, 1);
    ASSERT_EQ(s.messageCount(), 1U);
    EXPECT_NE(s.desktop.messages()[0].text.find("S-Beta"), std::string::npos);
    // S-Alpha is still in the game folder, and the page says so.
    EXPECT_TRUE(s.dir.exists("EAW/alpha.tpc"));
    EXPECT_EQ(s.state(CategoryPage::SkinSets).PageCurrent, 0);
    // The buttons are checked as well as PageCurrent, because the mark on screen and the number
    // behind it have to name the same entry.
    EXPECT_TRUE(s.options(CategoryPage::SkinSets)[0].value());
    EXPECT_FALSE(s.options(CategoryPage::SkinSets)[1].value());
}

TEST(PagesPick, TheLoadedFolderGoneStaysMarkedWhileItsFilesStay) {
    PagesScreen s(1, skinSetsAndTerrains);
    s.pick(CategoryPage::SkinSets, 0);
    std::filesystem::remove_all(s.dir.path("ZEK/S-Alpha"));
    s.pick(CategoryPage::SkinSets, 1);
    ASSERT_EQ(s.messageCount(), 1U);
    EXPECT_TRUE(s.dir.exists("EAW/alpha.tpc"));
    // S-Beta must stay out while S-Alpha's files remain: the page marks a single entry and could
    // not show a mixture of two sets.
    EXPECT_FALSE(s.dir.exists("EAW/beta.tpc"));
    EXPECT_EQ(s.state(CategoryPage::SkinSets).PageCurrent, 0);
    EXPECT_TRUE(s.options(CategoryPage::SkinSets)[0].value());
    // The first edition writes the bare folder name, one a line, and closes the list with an empty
    // line.
    EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), "S-Alpha\r\n\r\n");
}

TEST(PagesPick, ALoadThatFailsLeavesThePageOnDefaultEaw) {
    PagesScreen s(2, skinSetsAndTerrains);
    s.pick(CategoryPage::SkinSets, 0);
    // A folder in the game folder stands where S-Beta's file would go: its copy fails.
    s.dir.createDir("EAW/beta.tpc");
    // Unloading S-Alpha works and loading S-Beta does not, so neither set is loaded afterwards and
    // entry 2 is the only true mark.
    s.pick(CategoryPage::SkinSets, 1);
    EXPECT_EQ(s.messageCount(), 1U);
    EXPECT_FALSE(s.dir.exists("EAW/alpha.tpc"));
    // Both sets have this file, so its absence shows that S-Alpha's copy went and that no part of
    // the half-loaded S-Beta stayed.
    EXPECT_FALSE(s.dir.exists("EAW/shared.tpc"));
    EXPECT_EQ(s.state(CategoryPage::SkinSets).PageCurrent, 2);
    EXPECT_TRUE(s.options(CategoryPage::SkinSets)[2].value());
    EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), "\r\n");
}

TEST(PagesPick, GraphicsBoxesLoadSeveralAndUnloadGrapicsTakesThemOut) {
    PagesScreen s(2, [](const zek::test::TestDir& dir) {
        dir.createFile("ZEK/G-Fire/fire.spt", "f");
        dir.createFile("ZEK/G-Smoke/smoke.spt", "s");
        dir.createFile("ZEK/G-Water/water.spt", "w");
    });
    // Boxes, unlike the options of the other pages, do not exclude one another: ticking box 2
    // leaves the folder of box 0 loaded.
    s.tick(0);
    s.tick(2);
    EXPECT_TRUE(s.dir.exists("EAW/fire.spt"));
    EXPECT_TRUE(s.dir.exists("EAW/water.spt"));
    EXPECT_FALSE(s.dir.exists("EAW/smoke.spt"));
    const std::string zek = s.dir.path("ZEK");
    // The second edition writes whole paths instead of bare names.
    EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), zek + "/G-Fire\r\n" + zek + "/G-Water\r\n\r\n");
    // One click takes out both loaded folders, clears the box and rewrites the list, which is then
    // just its closing line end.
    s.program->dispatch([&] { s.graphics().Command4.playerClick(); });
    EXPECT_FALSE(s.dir.exists("EAW/fire.spt"));
    EXPECT_FALSE(s.dir.exists("EAW/water.spt"));
    EXPECT_FALSE(s.graphics().Check6[0].ticked());
    EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), "\r\n");

    // A box whose folder has gone goes back unticked, with a message.
    std::filesystem::remove_all(s.dir.path("ZEK/G-Smoke"));
    s.tick(1);
    EXPECT_EQ(s.messageCount(), 1U);
    EXPECT_FALSE(s.graphics().Check6[1].ticked());
    EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), "\r\n");
}

// Stands in for the skin slots: slot 5 and slot 12 hold a chosen skin.
class TwoSlotSkins : public SkinSlotChoice {
  public:
    // The other slots count 0 here and give an empty name below, and must add no line to the list.
    int SlotSkinCount(int slot) const override { return slot == 5 || slot == 12 ? 2 : 0; }
    std::string selectedSkin(int slot) const override {
        return slot == 5 ? "A-05 Red" : slot == 12 ? "A-12 Blue" : "";
    }
};

TEST(PagesPick, FoldersLoadedHoldsTheLoadedListOfEachEdition) {
    auto fill = [](const zek::test::TestDir& dir) {
        // "s beta" has a small letter and a space where the others have a capital and a hyphen,
        // yet it must appear on the SkinSets page.
        for (const char* folder : {"H-Clouds", "O-Ring", "N-Loud", "E-Fast", "s beta", "T-Hills",
                                   "G-Fire", "G-Smoke", "G-Water"}) {
            // The file is named after the folder's first letter: H-Clouds holds xH.dat, while the
            // three G- folders all hold xG.dat.
            dir.createFile(std::string("ZEK/") + folder + "/x" + folder[0] + ".dat", folder);
        }
    };
    for (int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        PagesScreen s(edition, fill);
        TwoSlotSkins slots;
        s.screen().ports().replace<SkinSlotChoice>(slots);
        // Picks in another order than the list's.
        s.pick(CategoryPage::Terrains, s.indexOf(CategoryPage::Terrains, "T-Hills"));
        s.pick(CategoryPage::SkinSets, s.indexOf(CategoryPage::SkinSets, "s beta"));
        s.tick(2);
        s.tick(0);
        s.pick(CategoryPage::Sounds, s.indexOf(CategoryPage::Sounds, "N-Loud"));
        s.pick(CategoryPage::Sky, s.indexOf(CategoryPage::Sky, "H-Clouds"));
        s.pick(CategoryPage::Gunsight, s.indexOf(CategoryPage::Gunsight, "O-Ring"));
        // A page back on its default writes no line.
        s.pick(CategoryPage::Gunsight, s.indexOf(CategoryPage::Gunsight, "Default EAW"));
        // The order is sky, sounds, skin sets, terrains, then graphics by box number, so G-Fire
        // precedes G-Water though it was ticked later. E-Fast and G-Smoke were not picked.
        const std::vector<std::string> names = {"H-Clouds", "N-Loud", "s beta",
                                                "T-Hills",  "G-Fire", "G-Water"};
        std::string expected;
        for (const std::string& name : names) {
            expected += (edition == 1 ? name : s.dir.path("ZEK") + "/" + name) + "\r\n";
        }
        // The chosen skins come last, in slot order; the second edition puts the SkinFolder path
        // before them.
        if (edition == 1) {
            expected += "A-05 Red\r\nA-12 Blue\r\n";
        } else {
            expected += s.dir.path("ZEK") + "/SkinFolder/A-05 Red\r\n" + s.dir.path("ZEK") +
                        "/SkinFolder/A-12 Blue\r\n";
        }
        // The file has one line end more than the label and the text box, which hold the bare
        // list.
        EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), expected + "\r\n");
        const LoadedList& list = *s.screen().page<LoadedList>();
        EXPECT_EQ(list.Label8.caption(), expected);
        EXPECT_EQ(s.screen().page<AutoScriptsPage>()->Text2.text(), expected);
        EXPECT_TRUE(s.dir.exists("EAW/xH.dat"));
        EXPECT_FALSE(s.dir.exists("EAW/xO.dat"));
    }
}

TEST(PagesPick, TheFirstEditionWritesNothingWhileNotReady) {
    PagesScreen s(1, skinSetsAndTerrains);
    s.pick(CategoryPage::SkinSets, 0);
    s.screen().FormReady = false;
    s.program->dispatch([&] { s.screen().ShowWhatsLoaded(); });
    EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), "S-Alpha\r\n\r\n");
    s.program->dispatch([&] {
        // Moves the mark to "Default EAW" so that a write would now give "\r\n". The call before
        // could not show this, as rewriting an unchanged list gives the same text.
        s.options(CategoryPage::SkinSets)[2].setValue(true);
        s.screen().ShowWhatsLoaded();
    });
    EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), "S-Alpha\r\n\r\n");
    // The caption no longer names S-Alpha, so the call did its work on the screen and held back
    // only the file.
    EXPECT_EQ(s.screen().page<LoadedList>()->Label8.caption(), "");
}

}  // namespace
}  // namespace zek::early
