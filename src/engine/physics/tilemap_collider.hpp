#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// The filled cells of the `Tilemap` on its object, merged into a few rectangles.
class TilemapCollider final : public Collider {
private:
    void Awake() override;
    void Trace(std::vector<Figure>& figures) const override;
};

} // namespace Engine
