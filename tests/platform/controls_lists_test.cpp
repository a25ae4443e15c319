/*
 * Checks list boxes and combo boxes: how entries are added, sorted and removed, how the choice
 * follows them, and which changes raise Click or Change. The tests drive the controls on a form
 * over a scripted desktop, through direct calls, named properties and player actions, and count or
 * log the events. The rule running through them is that the choice belongs to an entry and not to
 * a position, so it shifts silently when entries before it come or go. Bad indexes are treated
 * differently by member: some throw, some give empty text, some are clamped, and player picks
 * return false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {
namespace {

using Names = std::vector<std::string>;

struct ListsForm : Form {
    explicit ListsForm(Application& app) : Form(app, "Lists") {}
    ListBox list{*this, "List1"};
    ComboBox combo{*this, "Combo1"};
};

// The form is declared last because it needs the application, which needs the desktop. Tests that
// run several cases build further forms on the same application, so entries and handlers of one
// case do not reach the next.
struct ListsTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    ListsForm form{app};

    static Names entries(const ListBox& list) {
        Names out;
        for (int i = 0; i < list.listCount(); ++i) {
            out.push_back(list.list(i));
        }
        return out;
    }
    // Also called with the combo box, so ComboBox has to remain usable as a ListBox. Entries go
    // through addItem one by one, which lets a sorted list place each of them.
    void fill(ListBox& list, const Names& names) {
        for (const std::string& name : names) {
            list.addItem(name);
        }
    }
};

TEST_F(ListsTest, ListIndexFromCodeClicksWhenItChanges) {
    fill(form.list, {"a", "b", "c"});
    std::vector<int> clicks;  // ListIndex as the handler reads it
    // Logs the index as seen inside the handler, so a Click raised before the new index is stored
    // would show the old value.
    form.list.onClick = [this, &clicks] { clicks.push_back(form.list.listIndex()); };
    form.list.setListIndex(1);
    form.list.setListIndex(1);
    form.list.setListIndex(2);
    // The text "2" converts to the index already chosen and so raises no Click. Dropping the
    // choice with -1 next does count as a change, once.
    form.list.setProperty("LISTINDEX", {}, Value("2"));
    form.list.setListIndex(-1);
    form.list.setListIndex(-1);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, -1}));

    // Three entries allow -1 to 2, so 3 and -2 are the nearest wrong values on each side. A
    // refused index leaves the choice as it was.
    EXPECT_THROW(form.list.setListIndex(3), RuntimeError);
    EXPECT_THROW(form.list.setListIndex(-2), RuntimeError);
    EXPECT_EQ(form.list.listIndex(), -1);
}

TEST_F(ListsTest, SortedListInsertsCaseBlind) {
    form.list.setSorted(true);
    fill(form.list, {"delta", "Bravo", "alpha", "Charlie", "echo", "ALPHA2"});
    // Comparing by character code would put the capitals first, with "ALPHA2" and "Bravo" ahead of
    // "alpha". Case-blind, "alpha" precedes "ALPHA2" because it is the shorter of two equal
    // beginnings.
    EXPECT_EQ(entries(form.list), (Names{"alpha", "ALPHA2", "Bravo", "Charlie", "delta", "echo"}));
}

TEST_F(ListsTest, UnsortedListAppendsOrInsertsAtTheIndexGiven) {
    fill(form.list, {"b", "d"});
    // "b", "d" becomes "a", "b", "d", then index 2 puts "c" before "d". Index 4 equals the count
    // by then and appends. With five entries, 6 is past the append position, so it throws and adds
    // nothing.
    form.list.addItem("a", 0);
    form.list.addItem("c", 2);
    form.list.addItem("e", 4);  // at the end
    EXPECT_EQ(entries(form.list), (Names{"a", "b", "c", "d", "e"}));
    EXPECT_THROW(form.list.addItem("x", 6), RuntimeError);
    EXPECT_EQ(form.list.listCount(), 5);
}

TEST_F(ListsTest, InsertingBeforeTheChoiceKeepsTheSameEntryChosen) {
    fill(form.list, {"a", "b", "c"});
    form.list.setListIndex(1);
    int clicks = 0;
    form.list.onClick = [&clicks] { ++clicks; };
    // "b" moves from index 1 to 2 and the choice moves with it. The number changes but the chosen
    // entry does not, so no Click is raised; an entry appended after it changes neither.
    form.list.addItem("first", 0);
    EXPECT_EQ(form.list.listIndex(), 2);
    EXPECT_EQ(form.list.text(), "b");
    form.list.addItem("last");
    EXPECT_EQ(form.list.listIndex(), 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListsTest, RemoveItemAdjustsListIndex) {
    struct Case {
        int chosen;
        int removed;
        int indexAfter;
        const char* textAfter;
    };
    const Case cases[] = {
        {2, 0, 1, "c"},  // an entry before the choice
        {2, 2, -1, ""},  // the chosen entry
        {2, 3, 2, "c"},  // an entry after it
        {-1, 1, -1, ""},
    };
    for (const Case& c : cases) {
        ListsForm fresh(app);
        fill(fresh.list, {"a", "b", "c", "d"});
        // Done before the handler is installed, so the Click from choosing is not counted and the
        // zero below speaks for removeItem alone. Even removing the chosen entry, which takes the
        // index from 2 to -1, raises no Click, whereas setting -1 from code does.
        fresh.list.setListIndex(c.chosen);
        int clicks = 0;
        fresh.list.onClick = [&clicks] { ++clicks; };
        fresh.list.removeItem(c.removed);
        EXPECT_EQ(fresh.list.listCount(), 3);
        EXPECT_EQ(fresh.list.listIndex(), c.indexAfter)
            << "chosen " << c.chosen << ", removed " << c.removed;
        EXPECT_EQ(fresh.list.text(), c.textAfter);
        EXPECT_EQ(clicks, 0);
    }
    // The cases worked on their own forms, so the fixture's list is still empty and has no entry 0
    // to remove.
    EXPECT_THROW(form.list.removeItem(0), RuntimeError);
}

TEST_F(ListsTest, TopIndexStaysWithinTheEntriesAndStartsOverWithThem) {
    EXPECT_EQ(form.list.topIndex(), 0);
    form.list.setTopIndex(3);  // an empty list cannot scroll
    EXPECT_EQ(form.list.topIndex(), 0);
    fill(form.list, {"a", "b", "c", "d"});
    form.list.setTopIndex(2);
    EXPECT_EQ(form.list.topIndex(), 2);
    // Out-of-range values are clamped here and not refused as for ListIndex: with four entries, 9
    // becomes 3 and -1 becomes 0.
    form.list.setTopIndex(9);
    EXPECT_EQ(form.list.topIndex(), 3);
    form.list.setTopIndex(-1);
    EXPECT_EQ(form.list.topIndex(), 0);
    form.list.setTopIndex(2);
    form.list.clear();
    EXPECT_EQ(form.list.topIndex(), 0);
}

TEST_F(ListsTest, ListOutsideTheEntriesGivesEmptyText) {
    fill(form.list, {"a", "b"});
    for (int i : {-2, -1, 2, 100}) {
        EXPECT_EQ(form.list.list(i), "") << i;
        // The starting text makes sure the property really writes an empty result: a getter that
        // returned true and left the value alone would fail the check.
        Value out("not read");
        ASSERT_TRUE(form.list.getProperty("LIST", {Value(i)}, out));
        EXPECT_EQ(out.toText(), "") << i;
    }
    Value out;
    ASSERT_TRUE(form.list.getProperty("LIST", {Value(1)}, out));
    EXPECT_EQ(out.toText(), "b");
}

TEST_F(ListsTest, ChoosingAComboEntryFillsItsTextWithClickButNoChange) {
    fill(form.combo, {"Spitfire", "Hurricane"});
    std::vector<std::string> events;
    form.combo.onClick = [this, &events] { events.push_back("Click " + form.combo.text()); };
    form.combo.onChange = [this, &events] { events.push_back("Change " + form.combo.text()); };
    form.combo.setListIndex(1);
    // The handler already reads "Hurricane", so the text is filled in before Click is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"Click Hurricane"}));
    Value text;
    ASSERT_TRUE(form.combo.getProperty("TEXT", {}, text));
    EXPECT_EQ(text.toText(), "Hurricane");
}

TEST_F(ListsTest, AComboWithoutChoiceOrEntriesShowsNoText) {
    fill(form.combo, {"Spitfire", "Hurricane"});
    form.combo.setListIndex(0);
    int changes = 0;
    // Installed after the first choice. The three later steps that alter the text, dropping the
    // choice, choosing entry 1 and clearing, must leave the count at zero.
    form.combo.onChange = [&changes] { ++changes; };
    form.combo.setListIndex(-1);
    EXPECT_EQ(form.combo.text(), "");
    form.combo.setListIndex(1);
    form.combo.clear();
    EXPECT_EQ(form.combo.text(), "");
    EXPECT_EQ(form.combo.listIndex(), -1);
    EXPECT_EQ(form.combo.listCount(), 0);
    EXPECT_EQ(changes, 0);  // only typing or setting Text raises Change
}

TEST_F(ListsTest, TypingAComboTextThatIsNoEntryLeavesNoChoice) {
    fill(form.combo, {"Spitfire", "Hurricane"});
    form.combo.setListIndex(0);
    std::vector<std::string> events;
    form.combo.onClick = [&events] { events.push_back("Click"); };
    form.combo.onChange = [this, &events] {
        // Logs the index from inside Change: -1 shows that the old choice is dropped before the
        // event, so a handler never sees the new text beside the old index.
        events.push_back("Change " + std::to_string(form.combo.listIndex()));
    };
    EXPECT_TRUE(form.combo.playerType("Bf 109"));
    EXPECT_EQ(form.combo.listIndex(), -1);
    EXPECT_EQ(form.combo.text(), "Bf 109");
    EXPECT_EQ(events, (std::vector<std::string>{"Change -1"}));
}

// --- Lists of several choices ---------------------------------------------------------------

TEST_F(ListsTest, APickInAMultiSelectListTogglesTheEntryAndClicksEveryTime) {
    // Modes 1 and 2 must behave alike for a plain pick; the trace names the mode when a check
    // fails.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ListsForm f{app};
        f.list.setMultiSelect(mode);
        fill(f.list, {"a", "b", "c"});
        int clicks = 0;
        f.list.onClick = [&clicks] { ++clicks; };
        EXPECT_TRUE(f.list.playerSelect(0));
        EXPECT_TRUE(f.list.playerSelect(2));
        EXPECT_TRUE(f.list.selected(0));
        EXPECT_FALSE(f.list.selected(1));
        EXPECT_TRUE(f.list.selected(2));
        EXPECT_EQ(f.list.selCount(), 2);
        EXPECT_EQ(f.list.listIndex(), 2);
        EXPECT_TRUE(f.list.playerSelect(0));  // a second pick takes the entry out again
        EXPECT_FALSE(f.list.selected(0));
        EXPECT_EQ(f.list.selCount(), 1);
        // ListIndex follows the entry last picked even if that pick took it out of the selection.
        // After picks 0, 2, 0, only entry 2 is selected, yet the index is 0 and the text is "a".
        EXPECT_EQ(f.list.listIndex(), 0);
        EXPECT_EQ(f.list.text(), "a");
        EXPECT_EQ(clicks, 3);
        EXPECT_FALSE(f.list.playerSelect(3));
    }
}

TEST_F(ListsTest, SelectedFromCodeClicksWhenItChangesAndFollowsTheEntries) {
    ListBox& list = form.list;
    list.setMultiSelect(1);
    fill(list, {"a", "b", "c"});
    int clicks = 0;
    list.onClick = [&clicks] { ++clicks; };
    list.setSelected(1, true);
    // Repeating the same state raises no Click, unlike a player's pick, which toggles and clicks
    // each time.
    list.setSelected(1, true);
    EXPECT_EQ(clicks, 1);
    // Entries added or removed before it move the selection with the entry.
    list.addItem("first", 0);
    EXPECT_TRUE(list.selected(2));
    list.removeItem(0);
    EXPECT_TRUE(list.selected(1));
    EXPECT_FALSE(list.selected(0));
    Value v;
    ASSERT_TRUE(list.getProperty("SELECTED", {Value(1)}, v));
    EXPECT_EQ(v.toText(), "True");
    // Adds "c" to the selected "b", hence the count of two. Selecting from code does not toggle,
    // so the entry chosen before stays in.
    ASSERT_TRUE(list.setProperty("SELECTED", {Value(2)}, Value(true)));
    ASSERT_TRUE(list.getProperty("SELCOUNT", {}, v));
    EXPECT_EQ(v.asLong(), 2);
    list.clear();
    EXPECT_EQ(list.selCount(), 0);
    EXPECT_THROW(list.selected(0), RuntimeError);
    EXPECT_THROW(list.setSelected(-1, true), RuntimeError);
}

TEST_F(ListsTest, InAListOfOneChoiceSelectedIsTheListIndex) {
    ListBox& list = form.list;
    fill(list, {"a", "b"});
    list.setSelected(1, true);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_TRUE(list.selected(1));
    EXPECT_FALSE(list.selected(0));
    EXPECT_EQ(list.selCount(), 1);
    // In single-choice mode, clearing an entry matters only if it is the chosen one: entry 0 is
    // not, so index 1 stays, while clearing entry 1 below takes the index to -1.
    list.setSelected(0, false);  // not the chosen one: nothing
    EXPECT_EQ(list.listIndex(), 1);
    list.setSelected(1, false);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.selCount(), 0);
    EXPECT_THROW(list.setMultiSelect(3), RuntimeError);
}

}  // namespace
}  // namespace zek::platform
