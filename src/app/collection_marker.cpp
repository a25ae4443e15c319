/*
 * Decides whether a path is an add-on collection, testing the text first so that an unusable path
 * never reaches the disk.
 */
#include "app/collection_marker.h"

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/text/basic.h"

namespace zek::app {

bool isCollectionFolder(const std::string& folder) {
    return !folder.empty() && !platform::hasControlCharacter(folder) &&
           platform::folderExists(folder) && platform::listFiles(folder, "linkscreen").size() == 1;
}

}  // namespace zek::app
