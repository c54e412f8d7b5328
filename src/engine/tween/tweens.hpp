#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

/// Starts tweens: `co_await Tweens::Scale(GetTransform(), Vec3(1), 0.4F).SetEase(Ease::OutBack).SetUnscaled()`.
namespace Engine::Tweens {

/// Tweens any number or vector of `target`, given as its getter and setter (member functions or closures that take the
/// target): `To(panel, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, Vec2(0), 0.5F)`.
template <class Target, class Getter, class Setter, class Value>
Tween To(Target& target, Getter get, Setter set, Value end, float seconds) {
    return Tween(target, seconds,
                 [&target, get, set, end, start = std::optional<Value>()](float progress, int laps) mutable {
                     if (!start) {
                         start = std::invoke(get, target);
                     }
                     const float blend = progress + static_cast<float>(laps);
                     std::invoke(set, target, *start * (1 - blend) + end * blend);
                 });
}

/// Calls `onUpdate` with a number that goes from `from` to `to`.
Tween Number(const Tracked& target, float from, float to, float seconds, std::function<void(float)> onUpdate);

/// Tweens the opacity of anything with `GetColor` and `SetColor`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return To(
        target, [](const Target& faded) { return faded.GetColor().A; },
        [](Target& faded, float value) { faded.SetColor(faded.GetColor().WithAlpha(value)); }, alpha, seconds);
}

/// To a place in the world.
Tween Move(Transform& transform, Vec3 position, float seconds);
Tween LocalMove(Transform& transform, Vec3 position, float seconds);
/// From where it is through each of `points`, in straight lines, with equal time for equal distance.
Tween Path(Transform& transform, std::vector<Vec3> points, float seconds);
Tween Scale(Transform& transform, Vec3 scale, float seconds);
/// To these Euler angles in the world, the shortest way.
Tween RotateTo(Transform& transform, Vec3 degrees, float seconds);
/// About its own z axis, by any angle.
Tween RotateBy(Transform& transform, float degrees, float seconds);

/// Springs out by `punch` and settles back. `vibrato` is swings a second; `elasticity`, from 0 to 1, is how far it
/// swings past its resting scale.
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity);

struct ShakeOptions {
    float Seconds = 0;
    /// The first jolt's reach; the following ones fade to nothing.
    float Strength = 0;
    /// Jolts a second.
    int Vibrato = 10;
    /// How many degrees a jolt may differ from the opposite of the one before.
    float Randomness = 90;
};

/// Hands `nudge` steps that add up to zero in the end, so that shakes can overlap each other and any other movement.
Tween Shake(const Tracked& target, ShakeOptions options, std::function<void(Vec2)> nudge);
Tween ShakePosition(Transform& transform, ShakeOptions options);

/// Kills the tweens that `object` is the target of.
void KillAll(const Tracked& object);

} // namespace Engine::Tweens
