#include "app/skin_set_list.h"

namespace zek::app {

namespace {

// A name that can only mean a folder directly inside its parent: no separator, drive colon,
// wildcard or other character Windows refuses, and no blank or dot at its end (Windows drops
// them and reaches another folder).
bool isSkinSetFolderName(std::string_view name) {
    constexpr std::string_view kRefused = "\\/:*?\"<>|";
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 32 || kRefused.find(c) != std::string_view::npos) {
            return false;
        }
    }
    return name.back() != ' ' && name.back() != '.';
}

}  // namespace

SkinSetList readSkinSetList(const std::vector<std::string>& lines,
                            const std::function<bool(const std::string&)>& folderExists) {
    SkinSetList list;
    for (std::size_t i = 0; i < lines.size() && i < kMaxSkinSets; ++i) {
        const std::string& name = lines[i];
        if (!isSkinSetFolderName(name)) {
            continue;
        }
        list.names.push_back(name);
        if (folderExists(name)) {
            list.offered.push_back(name);
        } else {
            list.current = name;
        }
    }
    return list;
}

}  // namespace zek::app
