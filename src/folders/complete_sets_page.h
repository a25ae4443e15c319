#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::folders {

/// The list of complete sets with the chosen set's description written over its picture.
class CompleteSetsPage : public core::Page {
  public:
    CompleteSetsPage(core::MainWindow& window, core::PagePlace place);

    Frame Frame23{window_, "Frame23"};
    FileList GUPC{window_, "GUPC"};
    Label Label51{window_, "Label51"};
    Image Image4{window_, "Image4"};
    Button LoadQ{window_, "LoadQ"};     // "Load this package"
    Check Check6{window_, "Check6"};    // "Re-set before loading"
    Label Label53{window_, "Label53"};  // "Refresh the list"
    List List9{window_, "List9"};
};

}  // namespace zek::folders
