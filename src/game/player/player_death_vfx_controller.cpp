/*
 * Replaces a dead object with a burst of fragments in its colour. `StartDeathEffect` moves this
 * object to the place of death, hides the dead one, throws the fragments and schedules its own
 * removal. Each fragment gets a random size, push and spin, then fades and is destroyed when the
 * fade ends.
 */
#include "game/player/player_death_vfx_controller.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/random.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/player_skin_controller.hpp"
#include "game/player/player_vfx_handler.hpp"

namespace Quillane::Player {

Engine::Color FragmentColorOf(const GameObject& object) {
    const auto* sprite = object.GetComponent<Engine::SpriteRenderer>();
    const auto* skin = object.GetComponent<PlayerSkinController>();
    // White is the neutral factor, so a red sprite without a skin gives red fragments.
    return (sprite ? sprite->GetColor() : Engine::Colors::White) * (skin ? skin->InkColor() : Engine::Colors::White);
}

void PlayerDeathVFXController::Describe(Fields& fields) {
    fields.Required("fragmentPrefab", _fragmentPrefab);
    fields("numberOfFragments", _numberOfFragments);
    fields("explosionForce", _explosionForce);
    fields("torque", _torque);
    fields("minScale", _minScale);
    fields("maxScale", _maxScale);
    fields("fadeDelay", _fadeDelay);
    fields("fadeDuration", _fadeDuration);
}

void PlayerDeathVFXController::StartDeathEffect(Vec3 startPos, const GameObject& playerObject) {
    // Has to come first, since `ThrowFragment` spawns at this object's own position.
    GetTransform().SetPosition(startPos);
    TrySetVisible(playerObject, false);
    const Engine::Color color = FragmentColorOf(playerObject);
    for (int i = 0; i < _numberOfFragments; ++i) {
        ThrowFragment(color);
    }
    // With the defaults the fade ends after 1 + 0.5 seconds and this object goes after 2.5, which
    // leaves the fades a second to finish.
    Object().DestroyAfter(_fadeDelay + _fadeDuration + 1);
}

void PlayerDeathVFXController::ThrowFragment(Engine::Color color) {
    namespace Random = Engine::Random;
    GameObject& fragment = _fragmentPrefab.InstantiateAt(GetTransform().Position(), *this);
    fragment.GetTransform().SetLocalScale(Vec3(Random::Range(_minScale, _maxScale)));
    if (auto* body = fragment.GetComponent<Engine::Rigidbody>()) {
        const Vec2 direction = Engine::Normalized(Random::InsideUnitCircle());
        // The direction has been normalised, so the strength depends on the factor: a force of 5
        // gives impulses from 3.5 to 6.
        body->AddForce(direction * _explosionForce * Random::Range(0.7F, 1.2F), Engine::ForceMode::Impulse);
        body->AddTorque(Random::Range(-_torque, _torque));
    }
    if (auto* sprite = fragment.GetComponent<Engine::SpriteRenderer>()) {
        sprite->SetColor(color);
        Engine::Tweens::Fade(*sprite, 0, _fadeDuration).SetDelay(_fadeDelay).OnComplete([&fragment] {
            fragment.Destroy();
        });
    }
}

} // namespace Quillane::Player
