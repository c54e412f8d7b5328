/*
 * Loads the tuning of the flight and hands it to the movement component of the object that is to
 * fly.
 */
#include "game/player/strategies/flappy_bird_movement_data_so.hpp"

#include "engine/content/fields.hpp"
#include "game/player/strategies/flappy_bird_movement.hpp"

namespace Quillane::Player::Strategies {

void FlappyBirdMovementDataSO::Describe(Fields& fields) {
    fields("forwardSpeed", ForwardSpeed);
    fields("flapForce", FlapForce);
    fields("gravityScale", GravityScale);
}

Ref<IMovementStrategy> FlappyBirdMovementDataSO::CreateStrategy(GameObject& owner) const {
    auto& movement = owner.GetOrAddComponent<FlappyBirdMovement>();
    // The component refers to this record, and one that was there before is switched over to it.
    movement.Setup(this);
    return &movement;
}

} // namespace Quillane::Player::Strategies
