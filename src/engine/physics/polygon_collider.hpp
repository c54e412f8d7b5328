#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// A convex polygon. Field: points, its three to eight corners in order, either way round.
class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void Trace(std::vector<Figure>& figures) const override;

    Figure _polygon;
};

} // namespace Engine
