#pragma once

#include "engine/physics/figure.hpp"

#include <box2d/box2d.h>

#include <optional>

namespace Engine {

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// A figure in its body's space, as Box2D takes it.
class Piece {
public:
    /// None for a figure that is too thin to collide.
    static std::optional<Piece> From(Figure figure);

    /// Just what was authored, for queries.
    const b2Shape& Outline() const { return _isRound ? static_cast<const b2Shape&>(_circle) : _outline; }
    /// For contacts. Box2D wraps a polygon in a skin, so this one is smaller by as much: pieces that are authored flush
    /// then touch without pressing on each other, and a body rests on the ground instead of hovering over it.
    const b2Shape& Core() const { return _isRound ? static_cast<const b2Shape&>(_circle) : _core; }
    /// Overwrites a copy of an earlier `Core` of the same figure, so that its fixture keeps its contacts.
    void CopyCoreTo(b2Shape& shape) const;

private:
    b2PolygonShape _outline;
    b2PolygonShape _core;
    b2CircleShape _circle;
    bool _isRound = false;
};

/// The distance between two shapes. It goes below zero by no more than their skins and radii.
float GapBetween(const b2Shape& first, const b2Transform& firstPose, const b2Shape& second,
                 const b2Transform& secondPose);

/// The upright rectangle around `box` once it is placed at `pose`.
b2AABB Placed(const b2AABB& box, const b2Transform& pose);

} // namespace Engine
