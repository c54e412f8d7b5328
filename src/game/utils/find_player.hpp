#pragma once

#include "engine/scene/world.hpp"
#include "game/utils/engine_names.hpp"
#include "game/utils/game_constants.hpp"

namespace Quillane {

/// The first object that is tagged as the player, which a controlled object is too; or null.
inline GameObject* FindPlayer() {
    return Engine::Global<Engine::World>().FindWithTag(GameConstants::Tags::PLAYER);
}

} // namespace Quillane
