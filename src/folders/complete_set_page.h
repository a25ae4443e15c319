#pragma once

#include "core/page.h"
#include "folders/complete_sets_page.h"

namespace zek::folders {

/// The complete sets: a click on a set shows its description over its picture, a double
/// click or "Load this package" loads it, after "Reset All" while "Re-set before loading" is
/// ticked.
class CompleteSetPart : public core::Behaviour {
  public:
    CompleteSetPart(core::MainWindow& window, CompleteSetsPage& page);

    void ReadSetFile();
    void LoadCompleteSet();

  private:
    // A picture that is there to show, or none.
    static std::string shownPicture(const std::string& path);

    CompleteSetsPage& page_;
};

}  // namespace zek::folders
