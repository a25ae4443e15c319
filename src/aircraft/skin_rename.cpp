/*
 * Judges a new skin folder name by its form and then, where asked, against the listed names.
 */
#include "aircraft/skin_rename.h"

#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

SkinRenameCheck checkSkinRename(std::string_view newName, const std::vector<std::string>& listed,
                                std::size_t own, bool checksDuplicates) {
    if (!platform::isPlainName(newName)) {
        return SkinRenameCheck::NotAFolderName;
    }
    if (!checksDuplicates) {
        return SkinRenameCheck::Allowed;
    }
    // With "Spit" listed at `own`, the new name "SPIT" passes and "Spit" is in use; listed at
    // another index, it would clash with both.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const bool clash =
            i == own ? listed[i] == newName : platform::equalsNoCase(listed[i], newName);
        if (clash) {
            return SkinRenameCheck::InUse;
        }
    }
    return SkinRenameCheck::Allowed;
}

}  // namespace zek::aircraft
