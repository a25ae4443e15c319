#pragma once

#include "core/page.h"
#include "core/page_layout.h"

namespace zek::folders {

/// The part of its tab a folder page takes: all of it, or when the folder grid and the set
/// list share one tab, the grid above and the list below.
struct PageShare {
    int top;
    int height;
};

inline PageShare shareOf(core::PagePlace place) {
    using namespace core::layout;
    constexpr int kFullHeight = kPageBottom - kPageTop;
    constexpr int kGridHeight = 5580;
    if (place.count < 2) {
        return {kPageTop, kFullHeight};
    }
    if (place.index == 0) {
        return {kPageTop, kGridHeight};
    }
    return {kPageTop + kGridHeight + 60, kFullHeight - kGridHeight - 60};
}

}  // namespace zek::folders
