/*
 * Decides which ZEK subfolders are open to the temporary-file sweep at start-up. namesInUseIn
 * collects the names, the constructor prepares them for searching, and the call operator tests one
 * folder name at a time.
 */
#include "app/written_folders.h"

#include <algorithm>

#include "folders/loaded_state.h"
#include "platform/files/text_file.h"
#include "platform/files/work_record.h"
#include "platform/text/basic.h"

namespace zek::app {

ZekFoldersWrittenInto::ZekFoldersWrittenInto(const std::vector<std::string>& named) {
    named_.reserve(named.size());
    for (const std::string& name : named) {
        named_.push_back(platform::upperAnsi(name));
    }
    // binary_search in the call operator gives right answers only on a sorted list.
    std::sort(named_.begin(), named_.end());
}

bool ZekFoldersWrittenInto::operator()(std::string_view name) const {
    const std::string upper = platform::upperAnsi(name);
    // "c-Malta" becomes "C-MALTA" and passes by its prefix, without being named.
    return upper == "AUTOSCRIPTS" || upper == "PLANESETS" || upper == "SKINFOLDER" ||
           upper.starts_with("C-") || std::binary_search(named_.begin(), named_.end(), upper);
}

std::vector<std::string> namesInUseIn(std::string_view zekDir) {
    std::vector<std::string> names;
    if (auto lines = platform::readLines(folders::loadedFilePath(zekDir))) {
        names = std::move(*lines);
    }
    // Two tests are needed: the reading may fail, or succeed and find no record.
    if (auto record = platform::readWork(zekDir); record && *record) {
        names.insert(names.end(), (*record)->values.begin(), (*record)->values.end());
    }
    return names;
}

}  // namespace zek::app
