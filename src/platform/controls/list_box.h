#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace zek::platform {

/// A list box. Setting ListIndex from code raises Click when the index changes; the
/// player's choice raises Click always. A sorted list inserts case-blind in order.
///
/// With MultiSelect (1 simple, 2 extended; set at design) the player chooses several
/// entries: a pick toggles the entry's Selected, makes it the ListIndex and raises Click.
/// Setting Selected(i) from code raises Click when it changes. In a list without
/// MultiSelect, Selected(i) is true for the ListIndex entry alone and setting it moves
/// ListIndex.
class ListBox : public Control {
  public:
    ListBox(Form& form, std::string name, int index = -1);

    int listCount() const { return static_cast<int>(items_.size()); }
    /// Entry i (0-based); an index outside the list gives an empty text, as Basic does.
    std::string list(int i) const;
    void setList(int i, std::string text);
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    /// Adds an entry at the end, at its sorted place, or at `at` when given.
    void addItem(std::string text, int at = -1);
    void removeItem(int i);
    void clear();
    std::int64_t itemData(int i) const;
    void setItemData(int i, std::int64_t data);
    bool sorted() const { return sorted_; }
    void setSorted(bool v) { sorted_ = v; }
    /// 0 one entry at a time, 1 simple, 2 extended (both: a click toggles an entry).
    int multiSelect() const { return multiSelect_; }
    void setMultiSelect(int mode);
    bool selected(int i) const;
    void setSelected(int i, bool v);
    /// How many entries are selected.
    int selCount() const;
    /// The chosen entry's text (empty when none is chosen).
    virtual std::string text() const;
    /// The entry shown at the top of the list (0 until the list is scrolled).
    int topIndex() const { return topIndex_; }
    /// Scrolls the list so that entry i is at its top, as far as the list has entries.
    void setTopIndex(int i);

    bool playerSelect(int index) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  protected:
    ListBox(Form& form, ControlKind kind, std::string name, int index);
    void entryPoint(int index, int& x, int& y) const override;
    void checkIndex(int i, std::string_view what) const;
    virtual void listIndexChanged() {}
    /// Replaces every entry at once (a file list reading its folder); nothing is chosen.
    void replaceItems(std::vector<std::string> items);
    /// Moves the choice without raising Click (the player typed over a combo's text).
    void setListIndexQuietly(int i) { listIndex_ = i; }

  private:
    std::vector<std::string> items_;
    std::vector<std::int64_t> data_;
    std::vector<bool> selected_;  // by entry, in a list with MultiSelect
    int listIndex_ = -1;
    int topIndex_ = 0;
    bool sorted_ = false;
    int multiSelect_ = 0;
};

/// A combo box: a list with an editable text. Choosing an entry puts it into Text (raising
/// Click); typing or setting Text raises Change. Without a choice (ListIndex -1 set from
/// code, or after Clear) the text is empty.
class ComboBox : public ListBox {
  public:
    ComboBox(Form& form, std::string name, int index = -1);
    std::string text() const override { return text_; }
    void setText(std::string v);
    bool playerType(const std::string& text) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  protected:
    void listIndexChanged() override;

  private:
    std::string text_;
};

}  // namespace zek::platform
