#pragma once

#include <cstdlib>

namespace zek::fuzz {

/// Stops the run when a property every input must keep is broken, so the fuzzer keeps the
/// input that broke it.
inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace zek::fuzz
