#pragma once

#include <cstddef>

namespace Bench {

/// How often this thread has asked the heap for memory so far, the libraries included.
std::size_t AllocationCount();

} // namespace Bench
