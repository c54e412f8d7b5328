#pragma once

#include "game/utils/engine_names.hpp"

namespace Quillane::Player {

/// Takes a player-like object out of the world as one, and puts it back.
class PlayerVFXHandler final : public Component {
public:
    /// Switches its object's sprite, movement, collider and physics, each if there is one.
    void SetVisible(bool isVisible) const;
};

/// `SetVisible` on the handler of `object`. False when it has none.
bool TrySetVisible(const GameObject& object, bool isVisible);

} // namespace Quillane::Player
