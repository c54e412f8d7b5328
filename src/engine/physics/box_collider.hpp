#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// A rectangle round the offset. Fields: size, and inset, which is taken off each side of it.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void Trace(std::vector<Figure>& figures) const override;

    /// In its object's own space.
    Vec2 _size{1};
};

} // namespace Engine
