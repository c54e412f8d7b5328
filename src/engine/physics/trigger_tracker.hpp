#pragma once

#include "engine/physics/physics_shape.hpp"

#include <vector>

namespace Engine {

/// Knows which colliders overlap which triggers. Box2D's own sensors will not do: they start afresh when a body changes
/// its type, and see nothing unless one of the two bodies is dynamic.
class TriggerTracker {
public:
    TriggerTracker();

    /// Compares the pairs that are near each other in `index` and have changed.
    void Update(b2BroadPhase& index);
    /// Reports what is no longer as it was last reported: exits, then entries.
    void Deliver();

    /// For `index` to call with two shapes that have come near each other.
    void AddPair(void* one, void* other);

private:
    struct Overlap : ShapePair {
        using ShapePair::ShapePair;

        bool IsNear = true;
        bool IsInside = false;
        bool IsReportedInside = false;
    };

    void MergeNewcomers();
    static void Compare(Overlap& overlap, const b2BroadPhase& index);

    /// Sorted.
    std::vector<Overlap> _overlaps;
    std::vector<Overlap> _newcomers;
    std::vector<Overlap> _merged;
};

} // namespace Engine
