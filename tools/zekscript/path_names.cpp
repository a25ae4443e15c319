/*
 * Judges a path by its first two characters alone, without asking the file system, and takes both
 * separator styles on any host.
 */
#include "zekscript/path_names.h"

namespace zek::script {

bool isAbsolutePath(std::string_view path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) {
        return true;
    }
    const bool driveLetter =
        path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return driveLetter;
}

}  // namespace zek::script
