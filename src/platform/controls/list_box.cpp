/*
 * Holds the entries of a list control and the player's choice among them, and extends this to a
 * combo box with a text of its own. Texts, item data and selection flags are parallel lists, so
 * inserting, removing and clearing must treat all three alike. A list index of -1 means no choice;
 * in single selection that index alone is the selection, while multiple selection uses the flags.
 * The listIndexChanged hook lets the combo box copy the chosen entry into its text before handlers
 * run.
 */
#include "platform/controls/list_box.h"

#include <algorithm>

#include "platform/text/basic.h"

namespace zek::platform {

ListBox::ListBox(Form& form, std::string name, int index)
    : ListBox(form, ControlKind::ListBox, std::move(name), index) {}

// Takes the kind as a parameter so that ComboBox can share the setup.
ListBox::ListBox(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {
    setBackColor(SystemColour::WindowBackground);
    setForeColor(SystemColour::WindowText);
}

void ListBox::checkIndex(int i, std::string_view what) const {
    if (i < 0 || i >= listCount()) {
        throw RuntimeError(BasicError::InvalidPropertyArrayIndex,
                           reference() + "." + std::string(what) + "(" + std::to_string(i) + ")");
    }
}

// An index out of range gives an empty text instead of an error. The current text with no choice,
// index -1, depends on this.
std::string ListBox::list(int i) const {
    if (i < 0 || i >= listCount()) {
        return {};
    }
    return items_[static_cast<std::size_t>(i)];
}

void ListBox::setList(int i, std::string text) {
    checkIndex(i, "List");
    items_[static_cast<std::size_t>(i)] = std::move(text);
    changed();
}

// Accepts -1 to clear the choice. Setting the same index again raises no Click.
void ListBox::setListIndex(int i) {
    if (i < -1 || i >= listCount()) {
        throw RuntimeError(BasicError::InvalidPropertyValue,
                           reference() + ".ListIndex = " + std::to_string(i));
    }
    if (i == listIndex_) {
        return;
    }
    listIndex_ = i;
    // Must come before Click, so that a combo box already shows the new text when the handler
    // reads it.
    listIndexChanged();
    changed();
    raise(onClick);
}

// An explicit position wins over sorting, and `at` may equal the count to append.
void ListBox::addItem(std::string text, int at) {
    std::size_t position = items_.size();
    if (at >= 0) {
        if (at > listCount()) {
            throw RuntimeError(BasicError::InvalidProcedureCall,
                               reference() + ".AddItem at " + std::to_string(at));
        }
        position = static_cast<std::size_t>(at);
    } else if (sorted_) {
        position = 0;
        // Equal entries are passed over, so a new duplicate lands behind the existing ones. Adding
        // "Fig" to "apple" and "pear" stops at position 1.
        while (position < items_.size() && compareNoCase(items_[position], text) <= 0) {
            ++position;
        }
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), std::move(text));
    data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(position), 0);
    selected_.insert(selected_.begin() + static_cast<std::ptrdiff_t>(position), false);
    // Keeps the same entry chosen: with index 2, inserting at 1 or 2 makes it 3, and inserting at
    // 3 leaves it. An index of -1 is below every position and stays.
    if (listIndex_ >= static_cast<int>(position)) {
        ++listIndex_;
    }
    changed();
}

// The choice follows its entry when an earlier one goes, and is cleared without a Click when the
// chosen entry itself is removed.
void ListBox::removeItem(int i) {
    checkIndex(i, "RemoveItem");
    items_.erase(items_.begin() + i);
    data_.erase(data_.begin() + i);
    selected_.erase(selected_.begin() + i);
    if (listIndex_ == i) {
        listIndex_ = -1;
    } else if (listIndex_ > i) {
        --listIndex_;
    }
    changed();
}

void ListBox::replaceItems(std::vector<std::string> items) {
    // The sizes are read before the entries are moved away, since the argument's size can no
    // longer be relied on afterwards.
    data_.assign(items.size(), 0);
    selected_.assign(items.size(), false);
    items_ = std::move(items);
    listIndex_ = -1;
    topIndex_ = 0;
    changed();
}

void ListBox::setTopIndex(int i) {
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs ordered bounds.
    // With five entries, 9 becomes 4.
    const int top = std::clamp(i, 0, std::max(0, listCount() - 1));
    if (top != topIndex_) {
        topIndex_ = top;
        changed();
    }
}

// The hook also empties a combo box's text; no Click is raised.
void ListBox::clear() {
    items_.clear();
    data_.clear();
    selected_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    listIndexChanged();
    changed();
}

std::int64_t ListBox::itemData(int i) const {
    checkIndex(i, "ItemData");
    return data_[static_cast<std::size_t>(i)];
}

void ListBox::setItemData(int i, std::int64_t data) {
    checkIndex(i, "ItemData");
    data_[static_cast<std::size_t>(i)] = data;
}

std::string ListBox::text() const {
    return list(listIndex_);
}

// Changing the mode drops all selection flags but leaves the list index; setting the same mode
// keeps both.
void ListBox::setMultiSelect(int mode) {
    if (mode < 0 || mode > 2) {
        throw RuntimeError(BasicError::InvalidPropertyValue,
                           reference() + ".MultiSelect = " + std::to_string(mode));
    }
    if (mode != multiSelect_) {
        multiSelect_ = mode;
        selected_.assign(items_.size(), false);
        changed();
    }
}

// With single selection the flags are not consulted, so they need not follow the list index.
bool ListBox::selected(int i) const {
    checkIndex(i, "Selected");
    return multiSelect_ == 0 ? i == listIndex_ : selected_[static_cast<std::size_t>(i)];
}

// With single selection this becomes a change of list index, and deselecting an entry that is not
// chosen does nothing. With multiple selection only the flag changes, not the list index.
void ListBox::setSelected(int i, bool v) {
    checkIndex(i, "Selected");
    if (multiSelect_ == 0) {
        if (v) {
            setListIndex(i);
        } else if (i == listIndex_) {
            setListIndex(-1);
        }
        return;
    }
    if (selected_[static_cast<std::size_t>(i)] == v) {
        return;
    }
    selected_[static_cast<std::size_t>(i)] = v;
    changed();
    raise(onClick);
}

int ListBox::selCount() const {
    if (multiSelect_ == 0) {
        return listIndex_ >= 0 ? 1 : 0;
    }
    int n = 0;
    for (bool s : selected_) {
        n += s ? 1 : 0;
    }
    return n;
}

// With a line height of 200, entry 2 has its middle at 2 * 200 + 100 = 500. The index is not
// checked.
void ListBox::entryPoint(int index, int& x, int& y) const {
    // Entries are one line of the list's font each, from the top.
    const int line = textHeight("");
    x = width() / 2;
    y = index * line + line / 2;
}

bool ListBox::playerSelect(int index) {
    if (index < 0 || index >= listCount()) {
        return false;
    }
    // With multiple selection a click flips the entry's flag and makes it the list index, even
    // when it deselects the entry.
    if (multiSelect_ != 0) {
        const auto at = static_cast<std::size_t>(index);
        selected_[at] = !selected_[at];
        listIndex_ = index;
        listIndexChanged();
        changed();
        raise(onClick);
        return true;
    }
    // setListIndex would return silently here, but a click on the chosen entry still has to raise
    // Click.
    if (index == listIndex_) {
        raise(onClick);
    } else {
        setListIndex(index);
    }
    return true;
}

// LIST returns an empty text for a bad index, whereas ITEMDATA and SELECTED throw.
bool ListBox::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "LIST")
        out = list(argInt(args, 0, "List"));
    else if (name == "LISTCOUNT")
        out = listCount();
    else if (name == "LISTINDEX")
        out = listIndex_;
    else if (name == "ITEMDATA")
        out = itemData(argInt(args, 0, "ItemData"));
    else if (name == "TEXT")
        out = text();
    else if (name == "SORTED")
        out = sorted_;
    else if (name == "MULTISELECT")
        out = multiSelect_;
    else if (name == "SELECTED")
        out = selected(argInt(args, 0, "Selected"));
    else if (name == "SELCOUNT")
        out = selCount();
    else if (name == "TOPINDEX")
        out = topIndex_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

// Names without a branch here, such as LISTCOUNT, go to Control even though they can be read
// above.
bool ListBox::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "LIST")
        setList(argInt(args, 0, "List"), v.asText());
    else if (name == "LISTINDEX")
        setListIndex(static_cast<int>(v.asLong()));
    else if (name == "TOPINDEX")
        setTopIndex(static_cast<int>(v.asLong()));
    else if (name == "ITEMDATA")
        setItemData(argInt(args, 0, "ItemData"), v.asLong());
    else if (name == "SELECTED")
        setSelected(argInt(args, 0, "Selected"), v.asBool());
    else
        return Control::setProperty(name, args, v);
    return true;
}

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ListBox(form, ControlKind::ComboBox, std::move(name), index) {}

// Writes the text directly rather than through setText, so a choice from the list raises no
// Change.
void ComboBox::listIndexChanged() {
    // No choice empties the text box, as on the platform.
    text_ = list(listIndex());
}

// Leaves the list index alone; only playerType matches a text against the entries. An unchanged
// text raises no Change.
void ComboBox::setText(std::string v) {
    if (v == text_) {
        return;
    }
    text_ = std::move(v);
    changed();
    raise(onChange);
}

bool ComboBox::playerType(const std::string& text) {
    // Typed text chooses the entry it names, or none: a typed text that is no entry of
    // the list leaves the list without a choice.
    int match = -1;
    // The comparison respects case, and the first of several equal entries wins.
    for (int i = 0; i < listCount(); ++i) {
        if (list(i) == text) {
            match = i;
            break;
        }
    }
    // Done before setText, so that the choice is settled when the Change handler runs.
    setListIndexQuietly(match);
    setText(text);
    return true;
}

// TEXT must be caught before ListBox, which would return the chosen entry instead of what was
// typed.
bool ComboBox::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "TEXT")
        out = text_;
    else
        return ListBox::getProperty(name, args, out);
    return true;
}

// Text can be assigned here, while the list box has no such branch.
bool ComboBox::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "TEXT")
        setText(v.asText());
    else
        return ListBox::setProperty(name, args, v);
    return true;
}

}  // namespace zek::platform
