/*
 * Turns each block of the object's tilemap into a box figure for the collider.
 */
#include "engine/physics/tilemap_collider.hpp"

#include "engine/graphics/tilemap.hpp"

namespace Engine {

void TilemapCollider::Awake() {
    Require<Tilemap>();
}

void TilemapCollider::Trace(std::vector<Figure>& figures) const {
    // The tilemap may have been removed since `Awake`.
    if (const Tilemap* tilemap = GetComponent<Tilemap>()) {
        for (const Rect& block : tilemap->Blocks()) {
            figures.push_back(Figure::Box(block));
        }
    }
}

} // namespace Engine
