#pragma once

#include "engine/core/log.hpp"

#include <fmt/core.h>

#include <string_view>

/// The game's way into the engine's log. Without the build switch `ENABLE_LOGS`, only errors are written.
namespace Quillane::Log {

#ifdef ENABLE_LOGS
using Engine::Log::Info;
using Engine::Log::Warning;
#else
inline void Info(std::string_view /*message*/, const Engine::Named* /*context*/ = nullptr) {}
inline void Warning(std::string_view /*message*/, const Engine::Named* /*context*/ = nullptr) {}
#endif

using Engine::Log::Error;

} // namespace Quillane::Log
