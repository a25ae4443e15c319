/*
 * Builds pages on request through the registered factories; looking up an unregistered kind adds
 * no entry.
 */
#include "core/page_registry.h"

namespace zek::core {

std::unique_ptr<Page> PageRegistry::make(PageKind kind, MainWindow& window, PagePlace place) const {
    const auto found = factories_.find(kind);
    return found == factories_.end() ? nullptr : found->second(window, place);
}

}  // namespace zek::core
