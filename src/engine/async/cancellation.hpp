#pragma once

#include <stop_token>

namespace Engine {

/// Lets a caller ask for work to be given up; the work tests it where it can. An empty token is never cancelled.
using CancellationToken = std::stop_token;
using CancellationSource = std::stop_source;

} // namespace Engine
