/*
 * Bursts the player into fragments at one place and puts it down at another. `StartTeleport` is a
 * coroutine that runs the phases in order: `Spread` fills `_fragments`, `Travel` gathers them
 * again, and `PutDown` restores the player. The tweens run by themselves, and waits of the same
 * lengths keep the phases in step. With the default durations the player is hidden for 0.3 + 0.5 =
 * 0.8 seconds.
 */
#include "game/world/teleport_vfx_controller.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/player_death_vfx_controller.hpp"
#include "game/player/player_movement.hpp"
#include "game/player/player_vfx_handler.hpp"

namespace Quillane {
namespace {

// Clears the move input as well as the velocity, or the old input could set the player moving
// again.
void PutDown(GameObject& player, Vec3 position) {
    Engine::Physics::Teleport(player.GetTransform(), position);
    Player::TrySetVisible(player, true);
    if (auto* body = player.GetComponent<Engine::Rigidbody>()) {
        body->SetVelocity(Vec2(0));
    }
    if (const auto* movement = player.GetComponent<Player::PlayerMovement>();
        movement && movement->GetCurrentStrategy()) {
        movement->GetCurrentStrategy()->SetMoveInput(Vec2(0));
    }
}

} // namespace

void TeleportVFXController::Describe(Fields& fields) {
    fields.Required("fragmentPrefab", _fragmentPrefab);
    fields("numberOfFragments", _numberOfFragments);
    fields("spreadRadius", _spreadRadius);
    fields("spreadDuration", _spreadDuration);
    fields("travelDuration", _travelDuration);
    fields("spreadEase", _spreadEase);
    fields("travelEase", _travelEase);
}

Routine TeleportVFXController::StartTeleport(Vec3 startPos, Vec3 endPos, Ref<GameObject> playerObject) {
    GetTransform().SetPosition(startPos);
    Player::TrySetVisible(*playerObject, false);
    Spread(Player::FragmentColorOf(*playerObject));
    co_await Engine::WaitForSeconds(_spreadDuration);
    Travel(endPos);
    co_await Engine::WaitForSeconds(_travelDuration);
    // The player may be gone after the two waits, so the reference is tested again.
    if (playerObject) {
        PutDown(*playerObject, endPos);
    }
    Object().Destroy();
}

void TeleportVFXController::Spread(Engine::Color color) {
    for (int i = 0; i < _numberOfFragments; ++i) {
        Engine::SpriteRenderer& fragment = _fragmentPrefab.InstantiateUnder(Object());
        fragment.SetColor(color);
        _fragments.emplace_back(&fragment.GetTransform());
        // Local to this object: with the default radius of 2, a fragment stops at most 2 units
        // from its centre.
        const Vec3 point(Engine::Random::InsideUnitCircle() * _spreadRadius, 0);
        Engine::Tweens::LocalMove(fragment.GetTransform(), point, _spreadDuration).SetEase(_spreadEase);
    }
}

void TeleportVFXController::Travel(Vec3 endPos) const {
    // The parent crosses the world while its children close in on its centre, so the fragments
    // meet at `endPos`.
    Engine::Tweens::Move(GetTransform(), endPos, _travelDuration).SetEase(_travelEase);
    for (const Ref<Transform>& fragment : _fragments) {
        Engine::Tweens::LocalMove(*fragment, Vec3(0), _travelDuration).SetEase(_travelEase);
    }
}

} // namespace Quillane
