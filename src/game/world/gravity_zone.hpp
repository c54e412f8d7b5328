#pragma once

#include "game/world/player_zone.hpp"

#include <string_view>

namespace Quillane::World {

/// Flips gravity for as long as the player is inside.
class GravityZone : public PlayerZone {
private:
    void OnPlayerEnter(GameObject& /*player*/) override { Toggle("entered"); }
    void OnPlayerExit(GameObject& /*player*/) override { Toggle("exited"); }
    void Toggle(std::string_view verb) const;
};

} // namespace Quillane::World
