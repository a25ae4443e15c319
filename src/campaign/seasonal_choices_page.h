#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::campaign {

/// "Seasonal Choices": saves the AutoScript editor's text as the script of the seasons ticked.
class SeasonalChoicesPage : public core::Page {
  public:
    SeasonalChoicesPage(core::MainWindow& window, core::PagePlace place);

    Frame Frame11{window_, "Frame11"};
    Array<Check> SeasonBox{window_, "SeasonBox"};  // Winter, Spring, Summer, Autumn
    Button Command11{window_, "Command11"};        // "Save as the seasonal settings checked"

    void SaveSeasonScripts();
};

}  // namespace zek::campaign
