/*
 * Binds four tuning numbers to their content names and copies them into the `PlatformerMovement`
 * that the owner already has; no new strategy is made.
 */
#include "game/player/strategies/platformer_movement_data_so.hpp"

#include "engine/content/fields.hpp"
#include "game/player/strategies/platformer_movement.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Player::Strategies {

void PlatformerMovementDataSO::Describe(Fields& fields) {
    fields("moveSpeed", MoveSpeed);
    fields("jumpForce", JumpForce);
    fields("coyoteTime", CoyoteTime);
    fields("jumpBufferTime", JumpBufferTime);
}

Ref<IMovementStrategy> PlatformerMovementDataSO::CreateStrategy(GameObject& owner) const {
    auto* movement = owner.GetComponent<PlatformerMovement>();
    if (!movement) {
        Log::Error(
            fmt::format("Đối tượng '{}' cần có sẵn component 'PlatformerMovement' để sử dụng PlatformerMovementDataSO.",
                        owner.Name()),
            &owner);
        // Null tells the caller that nothing was retuned.
        return nullptr;
    }
    // The component keeps no hold on this record, and a later record overwrites these numbers.
    movement->ApplyData(this);
    return movement;
}

} // namespace Quillane::Player::Strategies
