/*
 * Reads clips and works out what they show at a given time. At turns seconds into progress from 0
 * to 1, from which the sprite and the pose are chosen independently, so their numbers need not
 * match.
 */
#include "engine/graphics/animation_clip.hpp"

#include "engine/content/ranged_fields.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// With holds of 1 and 3, progress 0.5 leaves 2 of 4 shares: the first frame takes 1, the second
// brings it below zero and is shown. At progress 1 nothing falls below zero, so the last frame is
// the answer.
const Sprite* SpriteAt(const std::vector<AnimationClip::Frame>& frames, float progress) {
    float total = 0;
    for (const AnimationClip::Frame& frame : frames) {
        total += frame.Hold;
    }
    float left = progress * total;
    for (const AnimationClip::Frame& frame : frames) {
        left -= frame.Hold;
        if (left < 0) {
            return frame.Picture.get();
        }
    }
    return frames.empty() ? nullptr : frames.back().Picture.get();
}

Pose PoseAt(const std::vector<Pose>& poses, float progress, bool loops) {
    if (poses.empty()) {
        return {};
    }
    // Three poses have two gaps, or three when looping, where the last flows into the first.
    // Progress 0.75 gives place 1.5, halfway from pose 1 to pose 2, or 2.25 in a loop, from pose 2
    // towards pose 0.
    const float place = progress * static_cast<float>(loops ? poses.size() : poses.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Pose& from = poses[index % poses.size()];
    const Pose& to = poses[(index + 1) % poses.size()];
    const float weight = glm::smoothstep(0.0F, 1.0F, glm::fract(place));
    const auto between = [weight](auto first, auto second) { return first + (second - first) * weight; };
    return {between(from.Scale, to.Scale), between(from.Offset, to.Offset), between(from.Tilt, to.Tilt), from.Pivot};
}

} // namespace

void AnimationClip::Describe(Fields& fields) {
    Vec2 pivot = Pose().Pivot;
    ReadPositive(fields, "duration", Duration);
    fields("loop", Loops);
    fields("sprites", Frames);
    fields("poses", Poses);
    fields("pivot", pivot);
    // The clip has one pivot, which has to be set after the poses are read; PoseAt therefore takes
    // it from either pose unblended.
    for (Pose& pose : Poses) {
        pose.Pivot = pivot;
    }
}

AnimationFrame AnimationClip::At(double seconds) const {
    // With a duration of 2, second 5 gives 2.5, which becomes 0.5 in a loop and 1 otherwise. The
    // duration must not be zero.
    const auto progress =
        static_cast<float>(Loops ? std::fmod(seconds / Duration, 1) : std::min(seconds / Duration, 1.0));
    return {SpriteAt(Frames, progress), PoseAt(Poses, progress, Loops)};
}

void Read(const Field& field, AnimationClip::Frame& frame) {
    if (!field.Value().IsMap()) {
        Read(field, frame.Picture);
        return;
    }
    Fields fields(field);
    fields.Required("sprite", frame.Picture);
    ReadPositive(fields, "hold", frame.Hold);
    fields.RejectUnknown();
}

void Read(const Field& field, Pose& pose) {
    Fields fields(field);
    fields("scale", pose.Scale);
    fields("offset", pose.Offset);
    fields("tilt", pose.Tilt);
    fields.RejectUnknown();
}

} // namespace Engine
