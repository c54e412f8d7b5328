#pragma once

#include "engine/graphics/draw_list.hpp"

namespace Engine {

/// Fills `list` with what the screen shows now: the world through the main camera, and the overlay above it.
void DrawFrame(DrawList& list);

} // namespace Engine
