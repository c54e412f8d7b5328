#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

namespace Fuzz {

/// Ends the run when `promise` is broken, so that the fuzzer keeps the input.
inline void Require(bool holds, std::string_view promise) {
    if (!holds) {
        fmt::print(stderr, "Broken promise: {}\n", promise);
        std::abort();
    }
}

} // namespace Fuzz
