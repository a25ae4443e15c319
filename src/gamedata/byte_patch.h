#pragma once

#include <cstddef>
#include <string>

#include "platform/result.h"

namespace zek::gamedata {

/// Bytes to be written into a file in place, at a position counted from 0. A window that
/// changes one field writes only these bytes, so changes that others made to the rest of the
/// file survive.
struct BytePatch {
    std::size_t offset = 0;
    std::string bytes;

    friend bool operator==(const BytePatch&, const BytePatch&) = default;
};

/// Writes the patch into a file's bytes. A patch that would reach past the end is refused
/// and nothing is changed: patching in place never grows a file.
platform::Status applyPatch(std::string& fileBytes, const BytePatch& patch);

}  // namespace zek::gamedata
