#pragma once

#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace zek::platform {

/// A tab control whose tabs can be made available one by one. Controls sit on its pages
/// (`Control::placeIn(tabs, page)`). Changing the current tab, from code or by the player,
/// raises Click; `previousTab()` tells which tab was in front before.
class TabControl : public Control {
  public:
    TabControl(Form& form, std::string name, int index = -1);

    int tabs() const { return static_cast<int>(pages_.size()); }
    void setTabs(int n);
    int tab() const { return tab_; }
    void setTab(int i);
    int previousTab() const { return previousTab_; }
    const std::string& tabCaption(int i) const;
    void setTabCaption(int i, std::string caption);
    bool tabEnabled(int i) const;
    void setTabEnabled(int i, bool enabled);
    bool tabVisible(int i) const;
    void setTabVisible(int i, bool visible);

    /// The player brings tab `index` to the front; refused while the tab is unavailable.
    bool playerSelect(int index) override;
    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  private:
    struct Page {
        std::string caption;
        bool enabled = true;
        bool visible = true;
    };
    void checkTab(int i, std::string_view what) const;
    std::vector<Page> pages_;
    int tab_ = 0;
    int previousTab_ = 0;
};

}  // namespace zek::platform
