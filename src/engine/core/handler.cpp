#include "engine/core/handler.hpp"

#include <limits>

namespace Engine {

std::array<std::uintptr_t, 2> Detail::NextClosureKey() {
    // The second word of a member function pointer is a small offset, never this.
    static std::uintptr_t count = 0;
    return {++count, std::numeric_limits<std::uintptr_t>::max()};
}

} // namespace Engine
