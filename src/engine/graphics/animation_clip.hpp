#pragma once

#include "engine/graphics/i_animated_picture.hpp"

#include <vector>

namespace Engine {

class Field;
class Fields;

/// Sprites that follow each other, and poses that flow into each other, both spread over the same time.
struct AnimationClip {
    struct Frame {
        Asset<Sprite> Picture;
        /// Its share of the clip, next to that of the other frames.
        float Hold = 1;
    };

    void Describe(Fields& fields);

    /// What it shows that many seconds after its start. One that does not loop stays at its end.
    AnimationFrame At(double seconds) const;

    float Duration = 1;
    bool Loops = false;
    std::vector<Frame> Frames;
    std::vector<Pose> Poses;
};

/// A sprite's name, or `{sprite: Name, hold: 3}`.
void Read(const Field& field, AnimationClip::Frame& frame);
void Read(const Field& field, Pose& pose);

} // namespace Engine
