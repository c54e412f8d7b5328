#pragma once

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

#include <fmt/core.h>

#include <string_view>

/// The game's way into the engine's log. Without the build switch `ENABLE_LOGS`, only errors are written; the
/// few notes and warnings that every build is to keep go to `Engine::Log` directly.
namespace Quillane::Log {

#ifdef ENABLE_LOGS
using Engine::Log::Info;
using Engine::Log::Warning;
#else
inline void Info(std::string_view /*message*/, const Engine::Named* /*context*/ = nullptr) {}
inline void Warning(std::string_view /*message*/, const Engine::Named* /*context*/ = nullptr) {}
#endif

using Engine::Log::Error;

/// A position or a scale as the log shows it: "(1.00, 2.50, 0.00)".
inline std::string TextOf(Engine::Vec3 vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

} // namespace Quillane::Log
