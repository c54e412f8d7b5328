#pragma once

#include <cstdint>

namespace Engine {

/// Tells whoever keeps a list made from the hierarchy that it is out of date: `Global<HierarchyRevision>()`. It counts
/// up when an object is given another place, and when a component that such lists hold comes or goes. Never 0.
struct HierarchyRevision {
    std::uint64_t Number = 1;
};

} // namespace Engine
