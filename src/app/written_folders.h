#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::app {

/// The subfolders of the ZEK folder that the program writes into, given by name (the ZEK
/// folder's own files aside): "Autoscripts" (and its "GUPS"), "Planesets", "Skinfolder" with
/// its skin folders, the campaign save folders ("C-" names), and the folders that the loaded
/// list or a piece of work cut short names (an unloaded folder gets its career saves back, an
/// installed aircraft its skin list). Every other add-on folder is only read. Letter case is
/// ignored, as the ZEK folder's names are found everywhere else.
class ZekFoldersWrittenInto {
  public:
    /// `named`: the loaded list's lines and the names a left work record holds.
    explicit ZekFoldersWrittenInto(const std::vector<std::string>& named);

    bool operator()(std::string_view name) const;

  private:
    std::vector<std::string> named_;  // upper case, sorted
};

/// The names that the ZEK folder's FoldersLoaded.txt and its record of work cut short (when
/// one is there and can be read) hold: the folders that were being written into when the
/// program last stopped.
std::vector<std::string> namesInUseIn(std::string_view zekDir);

}  // namespace zek::app
