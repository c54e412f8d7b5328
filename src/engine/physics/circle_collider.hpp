#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// A circle round the offset. It stays round, growing with the larger of its object's two scales. Field: radius.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void Trace(std::vector<Figure>& figures) const override;

    /// In its object's own space.
    float _radius = 0.5F;
};

} // namespace Engine
