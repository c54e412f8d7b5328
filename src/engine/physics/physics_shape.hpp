#pragma once

#include "engine/graphics/affine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_body.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// What the simulation keeps of one collider, which owns it: its pieces in its body's space, its entry in the world's
/// index, and a fixture for each piece if it is solid. Box2D knows nothing of triggers.
class PhysicsShape final : public Tracked, IPlacementWatcher {
public:
    static constexpr int NoProxy = b2BroadPhase::e_nullProxy;

    explicit PhysicsShape(Collider& collider);
    ~PhysicsShape() override;

    static PhysicsShape& Of(b2Fixture& fixture);
    static PhysicsShape& Of(const Collider& collider) { return *collider._shape; }

    Collider& Owner() const { return _collider; }
    /// Counts up with each shape made; it gives contacts an order that is the same in every run.
    std::uint64_t Serial() const { return _serial; }
    /// Counts up whenever it moves or changes.
    std::uint32_t Revision() const { return _revision; }
    int Proxy() const { return _proxy; }
    bool IsOn() const { return _body && _body->IsOn(); }
    bool IsTrigger() const { return _isTrigger; }
    bool IsOnLayers(LayerMask layers) const { return (_filter.categoryBits & layers.Bits) != 0; }
    std::span<const Piece> Pieces() const { return _pieces; }
    /// Only while it is on.
    const b2Transform& Pose() const { return _body->Pose(); }
    Rect Bounds();

    /// Whether the two are on different bodies, and on layers that meet.
    bool CanMeet(const PhysicsShape& other) const;
    /// Whether they are less than `gap` apart, which for a negative one means overlapping.
    bool IsCloserThan(float gap, const PhysicsShape& other) const;

    void Enable();
    void Disable();
    /// Its body is ending; it will look for another.
    void LoseBody();
    /// The collider's figures or settings have changed.
    void Retrace();
    /// Its body has moved by `stride`.
    void NoteMovement(Vec2 stride);
    /// Catches up with its collider and its object.
    void Update();

private:
    void OnPlacementChanged() override;
    void MarkChanged();
    std::span<const Figure> Figures();
    /// From the space of its figures to the world's.
    Affine ToWorld() const;
    PhysicsBody& FindBody();
    void LeaveBody();
    void BuildPieces(const Affine& toBody);
    void UpdateFixtures();
    void DestroyFixtures();
    void UpdateFilter();
    void UpdateProxy();
    void DestroyProxy();

    PhysicsWorld& _world;
    Collider& _collider;
    std::uint64_t _serial;
    std::uint32_t _revision = 0;
    int _proxy = NoProxy;
    PhysicsBody* _body = nullptr;
    std::unique_ptr<PhysicsBody> _staticBody;

    std::vector<Figure> _figures;
    /// The map that made the pieces; none when they are out of date.
    std::optional<Affine> _toBody;
    std::vector<Piece> _pieces;
    /// Around the pieces, in the body's space.
    b2AABB _box{};
    std::vector<b2Fixture*> _fixtures;
    b2Filter _filter;

    bool _isEnabled = false;
    bool _isChanged = false;
    bool _isTrigger = false;
    bool _isOutOfRange = false;
};

/// Two shapes, the older one first. Pairs are ordered by age.
struct ShapePair {
    ShapePair(PhysicsShape& one, PhysicsShape& other);

    bool IsAlive() const { return First && Second; }
    bool IsOn() const { return IsAlive() && First->IsOn() && Second->IsOn(); }
    /// Whether either has moved or changed since the last call.
    bool TakeChange();

    bool operator<(const ShapePair& other) const { return Serials < other.Serials; }
    bool operator==(const ShapePair& other) const { return Serials == other.Serials; }

    Ref<PhysicsShape> First;
    Ref<PhysicsShape> Second;
    std::pair<std::uint64_t, std::uint64_t> Serials;
    std::uint32_t Revisions = 0;
};

} // namespace Engine
