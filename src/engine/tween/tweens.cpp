/*
 * Builds each kind of tween as a closure that turns progress into a change of its target. Those
 * that head for a value go through `To`, `Number` or a closure of their own, and read the
 * transform's start on the first call, because a delay or an earlier step may come before it.
 * Punches and shakes go through `Swing`, which hands out only differences and so adds to other
 * movement. The closures keep state between calls, and hold transforms by reference.
 */
#include "engine/tween/tweens.hpp"

#include "engine/core/globals.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tween_player.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Tweens {
namespace {

int SwingCount(int vibrato, float seconds) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings. Clamping before the cast keeps the value in
    // range and bounds the number of offsets.
    return static_cast<int>(std::clamp(static_cast<float>(vibrato) * seconds, 2.0F, 1000.0F));
}

/// Swings from zero through `offsets` and back to zero, telling `nudge` how far it has gone since the last time.
Tween Swing(const Tracked& target, float seconds, std::vector<Vec3> offsets, std::function<void(Vec3)> nudge) {
    // The zeros at both ends let the movement start and finish at rest. They also guarantee two
    // entries, so `offsets.size() - 2` below cannot wrap around.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    auto apply = [offsets = std::move(offsets), nudge = std::move(nudge), shown = Vec3(0)](float progress,
                                                                                           int) mutable {
        // Five offsets make four legs: progress 0.6 gives 2.4, which is leg 2 at 0.4 of its
        // length. Progress 1 gives 4, held to leg 3 at its very end.
        const float along = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(offsets.size() - 1);
        const std::size_t leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
        const Vec3 offset =
            glm::mix(offsets[leg], offsets[leg + 1], Evaluate(Ease::OutQuad, along - static_cast<float>(leg)));
        // `shown` is what has been handed out so far: going from an offset of 0.3 to one of 0.5
        // passes on 0.2.
        nudge(offset - std::exchange(shown, offset));
    };
    // The legs are eased one by one, so the whole runs linearly. The mark makes `Kill` jump to the
    // closing zero.
    return TweenPlayer::MarkAsOffset(Tween(target, seconds, std::move(apply)).SetEase(Ease::Linear));
}

/// The point `fraction` of the way along a line through `points`; beyond its ends, its first or last leg goes on.
Vec3 PointAlong(const std::vector<Vec3>& points, float fraction) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
    }
    // For legs of 3 and 1, a fraction of 0.5 leaves 2, which is two thirds along the first leg. A
    // fraction of 1.1 leaves 1.4 for the last leg, and so goes 0.4 past its end.
    float left = total * fraction;
    // At exactly 1 the loop is skipped, so that the last point is returned without rounding.
    for (std::size_t i = 1; i < points.size() && fraction != 1; ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        // Legs without length are passed over, as they would divide by zero.
        if (length > 0 && (left <= length || i + 1 == points.size())) {
            return glm::mix(points[i - 1], points[i], left / length);
        }
        left -= length;
    }
    return points.back();
}

} // namespace

Tween Number(const Tracked& target, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    return {target, seconds, [from, to, onUpdate = std::move(onUpdate)](float progress, int laps) {
                // Finished laps extend the range: from 0 to 10, halfway through the third pass
                // gives 25.
                onUpdate(std::lerp(from, to, progress + static_cast<float>(laps)));
            }};
}

Tween Move(Transform& transform, Vec3 position, float seconds) {
    const auto set = [](Transform& moved, Vec3 value) { moved.SetPosition(value); };
    return To(transform, &Transform::Position, set, position, seconds);
}

Tween LocalMove(Transform& transform, Vec3 position, float seconds) {
    return To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Path(Transform& transform, std::vector<Vec3> points, float seconds) {
    // The place for wherever the transform is when the tween begins.
    points.emplace(points.begin(), 0);
    return {transform, seconds,
            [&transform, points = std::move(points), hasBegun = false](float progress, int laps) mutable {
                if (!std::exchange(hasBegun, true)) {
                    points.front() = transform.Position();
                }
                // Each finished lap shifts the path by the whole way from its first point to its
                // last.
                const Vec3 gained = (points.back() - points.front()) * static_cast<float>(laps);
                transform.SetPosition(PointAlong(points, progress) + gained);
            }};
}

Tween Scale(Transform& transform, Vec3 scale, float seconds) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween RotateTo(Transform& transform, Vec3 degrees, float seconds) {
    const auto nearestStart = [degrees](const Transform& turned) {
        const Vec3 way = degrees - turned.EulerAngles();
        // Shifts the start by whole turns so that no axis travels more than 180 degrees. From 350
        // to 10 the way is -340, which becomes 20, so the start is -10.
        return degrees - (way - 360.0F * glm::round(way / 360.0F));
    };
    return To(transform, nearestStart, &Transform::SetEulerAngles, degrees, seconds);
}

Tween RotateBy(Transform& transform, float degrees, float seconds) {
    return Number(transform, 0, degrees, seconds, [&transform, start = std::optional<Quat>()](float turned) mutable {
        start = start.value_or(transform.LocalRotation());
        // Each update turns afresh from the starting rotation, so errors do not add up, and 720
        // degrees makes two full turns.
        transform.SetLocalRotation(*start);
        transform.Rotate(turned);
    });
}

Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        // With four swings the fades are 1, 0.75, 0.5 and 0.25; every second swing goes the other
        // way, scaled by `elasticity`.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch * fade * (i % 2 == 0 ? 1 : -elasticity));
    }
    return Swing(transform, seconds, std::move(offsets),
                 [&transform](Vec3 step) { transform.SetLocalScale(transform.LocalScale() + step); });
}

Tween Shake(const Tracked& target, ShakeOptions options, std::function<void(Vec2)> nudge) {
    const int count = SwingCount(options.Vibrato, options.Seconds);
    std::vector<Vec3> offsets;
    float angle = Random::Range(0, 360);
    for (int i = 0; i < count; ++i) {
        // A strength of 8 over four jolts reaches 8, 6, 4 and 2.
        const float reach = options.Strength * (1 - static_cast<float>(i) / static_cast<float>(count));
        offsets.emplace_back(reach * std::cos(ToRadians(angle)), reach * std::sin(ToRadians(angle)), 0);
        // With a randomness of 90, the next jolt points 90 to 270 degrees away from this one.
        angle += 180 + Random::Range(-options.Randomness, options.Randomness);
    }
    return Swing(target, options.Seconds, std::move(offsets), [nudge = std::move(nudge)](Vec3 step) { nudge(step); });
}

Tween ShakePosition(Transform& transform, ShakeOptions options) {
    return Shake(transform, options,
                 [&transform](Vec2 step) { transform.SetLocalPosition(transform.LocalPosition() + Vec3(step, 0)); });
}

void KillAll(const Tracked& object) {
    Global<TweenPlayer>().KillAll(object.Id());
}

} // namespace Engine::Tweens
