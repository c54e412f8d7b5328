/*
 * Scales a target through a list of sizes once activated, and can kill or push a player who bumps
 * into it. Awake notes the resting scale, which Scale puts in front of the listed ones as the
 * path's first point. A cursor then picks the point for each leg and decides whether another
 * follows.
 */
#include "game/world/scale_object.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/utils/game_constants.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <algorithm>

namespace Quillane {

void ScaleObject::Describe(Fields& fields) {
    ActivatableBehaviour::Describe(fields);
    fields("targetToScale", _targetToScale);
    fields("targetScales", _targetScales);
    fields("speed", _speed);
    fields("delayAtTarget", _delayAtTarget);
    fields("loopType", _loopType);
    fields("axesToScale", _axesToScale);
    fields("interactionType", _interactionType);
    fields("pushForce", _pushForce);
}

void ScaleObject::Awake() {
    if (!_targetToScale) {
        _targetToScale = &GetTransform();
    }
    _originalScale = _targetToScale->LocalScale();
}

void ScaleObject::OnActivate() {
    // An activation during a run is ignored, so two routines never write the same scale.
    if (!_scaling.IsRunning() && !_targetScales.empty()) {
        _scaling = Scale();
    }
}

void ScaleObject::OnCollisionEnter(const Engine::Collision& collision) {
    GameObject& other = collision.OtherObject;
    if (!other.HasTag(GameConstants::Tags::PLAYER)) {
        return;
    }
    auto* body = other.GetComponent<Engine::Rigidbody>();
    if (_interactionType == PlayerInteraction::Kill) {
        _signalBus->Fire(PlayerKilledSignal{.KilledObject = &other});
    } else if (_interactionType == PlayerInteraction::Push && body) {
        // Pushes from this object's own position, even if another transform is the one being
        // scaled.
        const Vec2 away = Engine::Normalized(other.GetTransform().Position() - GetTransform().Position());
        body->AddForce(away * _pushForce, Engine::ForceMode::Impulse);
    }
}

Routine ScaleObject::Scale() {
    // A copy, because inserting into the member would add the resting scale again on every run.
    // Two listed scales make a path of three.
    std::vector<Vec3> path = _targetScales;
    path.insert(path.begin(), _originalScale);
    Core::Actions::LoopCursor cursor;
    do {
        const Vec3 start = _targetToScale->LocalScale();
        for (float progress = 0; progress < 1;) {
            // Speed is the share of a leg covered per second, whatever the difference in size: at
            // 2, a leg takes half a second. It has to be above zero, or the leg never ends. The
            // cap at 1 makes the last blend land on the target instead of beyond it.
            progress = std::min(progress + Engine::Time::DeltaTime() * _speed, 1.0F);
            const Vec3 blend = glm::mix(start, path[cursor.Index()], progress);
            _targetToScale->SetLocalScale(ScaledAlong(_axesToScale, _targetToScale->LocalScale(), blend));
            co_await Engine::NextFrame();
        }
        co_await Engine::WaitForSeconds(_delayAtTarget);
    } while (cursor.Advance(_loopType, path.size()));
}

} // namespace Quillane
