#include "app/collection_marker.h"

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"

namespace zek::app {

bool isCollectionFolder(const std::string& folder) {
    for (char c : folder) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return !folder.empty() && platform::folderExists(folder) &&
           platform::listFiles(folder, "linkscreen").size() == 1;
}

}  // namespace zek::app
