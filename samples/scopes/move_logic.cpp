/*
 * Builds the tweens that carry a target to its right, in a straight line or with an endless bob on
 * top. Both logics share one rightward tween, and the sine logic adds a height tween that it keeps
 * from move to move.
 */
#include "samples/scopes/move_logic.hpp"

#include "engine/content/fields.hpp"
#include "engine/tween/tweens.hpp"

#include <utility>

namespace Olvar::Ruvelt::Vellor::Example {

using Engine::Transform;
using Engine::Tween;

namespace {

constexpr float WaveHeight = 2;
// One rise. The way back takes as long, so a full bob lasts half a second.
constexpr float HalfWaveSeconds = 0.25F;

/// Moves in steps that are added to the position, which leaves the height to another tween.
Tween MoveRight(Transform& target, const MoveLogicModel& model) {
    // The tween reports the whole distance so far, and just the growth since the last report is
    // added: reports of 1 and 1.5 move the target by 1 and 0.5. The direction is copied at the
    // start, so a later turn doesn't bend the path.
    auto step = [&target, right = target.Right(), covered = 0.0F](float distance) mutable {
        target.SetPosition(target.Position() + right * (distance - std::exchange(covered, distance)));
    };
    return Engine::Tweens::Number(target, 0, model.Speed * model.MoveDuration, model.MoveDuration, step)
        .SetEase(Engine::Ease::Linear);
}

float LocalHeight(const Transform& target) {
    return target.LocalPosition().y;
}

void SetLocalHeight(Transform& target, float height) {
    const Engine::Vec3 position = target.LocalPosition();
    target.SetLocalPosition({position.x, height, position.z});
}

} // namespace

void MoveLogicModel::Describe(Engine::Fields& fields) {
    fields("speed", Speed);
    fields("moveDuration", MoveDuration);
    fields("delayResetTime", DelayResetTime);
}

void SineMovementModel::Describe(Engine::Fields& fields) {
    MoveLogicModel::Describe(fields);
    fields("frequency", Frequency);
    fields("intensity", Intensity);
}

Tween LinearMoveLogic::Move(Transform& target) {
    return MoveRight(target, _model);
}

Tween SineWaveMoveLogic::Move(Transform& target) {
    Tween move = MoveRight(target, _model);
    // A later move finds the bob still running and leaves it alone, as two would both set the
    // height.
    if (!_heightTween.IsActive()) {
        const float crest = target.Position().y + WaveHeight;
        _heightTween = Engine::Tweens::To(target, LocalHeight, SetLocalHeight, crest, HalfWaveSeconds)
                           .SetEase(Engine::Ease::InOutSine)
                           .SetLoops(Tween::Endless, Engine::TweenLoopType::Yoyo);
    }
    return move;
}

} // namespace Olvar::Ruvelt::Vellor::Example
