/*
 * Keeps a collider's outline in step with its body, in the simulation and in the world's index. A
 * change only marks the shape; `Update` later finds the body, maps the figures into the body's
 * space, and refreshes the fixtures and the index proxy. Since the pieces live in the body's
 * space, a body that moves needs no rebuild: it calls `NoteMovement`, which shifts the proxy and
 * raises the revision that `ShapePair` compares. Fixtures belong to `_body`, so they go before the
 * shape lets go of it.
 */
#include "engine/physics/physics_shape.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sane_values.hpp"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine {
namespace {

const b2Transform AtOrigin({0, 0}, b2Rot(0));

/// Whether two maps differ by no more than rounding.
bool IsSame(const Affine& first, const Affine& second) {
    return IsWithin(first.X - second.X, 1e-5F) && IsWithin(first.Y - second.Y, 1e-5F) &&
           IsWithin(first.Origin - second.Origin, 1e-4F);
}

Affine Inverse(const b2Transform& pose) {
    // Moves back first, then turns back by the transposed rotation. For a pose at (3, 0) turned a
    // quarter to the left, the world point (3, 2) becomes (2, 0).
    return Affine{{pose.q.c, -pose.q.s}, {pose.q.s, pose.q.c}} * Affine::Translation(-FromBox2D(pose.p));
}

b2AABB BoxAround(const b2Shape& shape, const b2Transform& pose) {
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    return box;
}

} // namespace

PhysicsShape::PhysicsShape(Collider& collider)
    : _world(Global<PhysicsWorld>()), _collider(collider), _serial(_world.NextSerial()) {}

PhysicsShape::~PhysicsShape() {
    LeaveBody();
}

PhysicsShape& PhysicsShape::Of(b2Fixture& fixture) {
    return *std::bit_cast<PhysicsShape*>(fixture.GetUserData().pointer);
}

Rect PhysicsShape::Bounds() {
    const Affine toWorld = ToWorld();
    std::optional<Rect> all;
    for (const Figure& figure : Figures()) {
        const Rect one = figure.Mapped(toWorld).Bounds();
        all = all ? Rect{glm::min(all->Min, one.Min), glm::max(all->Max, one.Max)} : one;
    }
    return all.value_or(Rect{toWorld.Origin, toWorld.Origin});
}

bool PhysicsShape::CanMeet(const PhysicsShape& other) const {
    // Shapes of one body never meet, nor do two without a body, whose pointers are both null.
    return _body != other._body && (_filter.maskBits & other._filter.categoryBits) != 0;
}

bool PhysicsShape::IsCloserThan(float gap, const PhysicsShape& other) const {
    // The grown boxes rule out far pairs before the exact gap is measured; a negative gap must not
    // shrink them.
    const b2Vec2 margin(std::max(gap, 0.0F), std::max(gap, 0.0F));
    for (const Piece& mine : _pieces) {
        const b2AABB box = BoxAround(mine.Core(), Pose());
        const b2AABB reach{box.lowerBound - margin, box.upperBound + margin};
        for (const Piece& theirs : other._pieces) {
            if (b2TestOverlap(reach, BoxAround(theirs.Core(), other.Pose())) &&
                GapBetween(mine.Core(), Pose(), theirs.Core(), other.Pose()) < gap) {
                return true;
            }
        }
    }
    return false;
}

void PhysicsShape::Enable() {
    _isEnabled = true;
    _collider.GetTransform().AddWatcher(*this);
    MarkChanged();
}

void PhysicsShape::Disable() {
    _isEnabled = false;
    _collider.GetTransform().RemoveWatcher(*this);
    // Leaving first takes this shape off the static body, whose destructor then finds no shape to
    // detach.
    LeaveBody();
    _staticBody.reset();
}

void PhysicsShape::LoseBody() {
    // The body's destructor repeats this until its list is empty, so `LeaveBody` has to remove the
    // shape from it. The mark has the next `Update` find another body.
    LeaveBody();
    MarkChanged();
}

void PhysicsShape::Retrace() {
    _figures.clear();
    // Without a remembered map, `Update` rebuilds the pieces even if nothing has moved.
    _toBody.reset();
    MarkChanged();
}

void PhysicsShape::NoteMovement(Vec2 stride) {
    ++_revision;
    if (_proxy != NoProxy) {
        _world.Index().MoveProxy(_proxy, Placed(_box, Pose()), ToBox2D(stride));
    }
}

void PhysicsShape::OnPlacementChanged() {
    // The body's own writes carry the collider along and leave its place in the body's space as it
    // was.
    if (!_body || !_body->IsWriting()) {
        MarkChanged();
    }
}

void PhysicsShape::MarkChanged() {
    // The flag keeps a shape from being noted twice, however often it changes before `Update`.
    if (_isEnabled && !std::exchange(_isChanged, true)) {
        _world.NoteChange(*this);
    }
}

std::span<const Figure> PhysicsShape::Figures() {
    if (_figures.empty()) {
        _collider.Trace(_figures);
    }
    return _figures;
}

Affine PhysicsShape::ToWorld() const {
    return Affine::Flattened(_collider.GetTransform().WorldMatrix()) * Affine::Translation(_collider.Offset());
}

void PhysicsShape::Update() {
    _isChanged = false;
    if (!_isEnabled) {
        return;
    }
    if (PhysicsBody& body = FindBody(); &body != _body) {
        LeaveBody();
        _body = &body;
        _body->Add(*this);
    }
    if (_body != _staticBody.get()) {
        _staticBody.reset();
    }
    if (!IsOn()) {
        return;
    }
    _isTrigger = _collider.IsTrigger();
    // Comes before the fixtures are built, since new ones copy `_filter`.
    UpdateFilter();
    // Between the steps that cover a move, the body is short of where its transform puts it, and the collider goes
    // with the transform.
    if (const Affine toBody = Inverse(_body->Placement()) * ToWorld(); !_toBody || !IsSame(toBody, *_toBody)) {
        BuildPieces(toBody);
        UpdateFixtures();
    }
    UpdateProxy();
    // `Settle` works out a dynamic body's mass from these pieces, so it has to run again.
    _body->MarkChanged();
}

PhysicsBody& PhysicsShape::FindBody() {
    if (const Rigidbody* rigidbody = _collider.AttachedBody()) {
        return *rigidbody->_body;
    }
    if (!_staticBody) {
        _staticBody = std::make_unique<PhysicsBody>(b2_staticBody);
        _staticBody->Follow(&_collider.GetTransform());
        // Placed at once, as `Update` goes on to measure the collider against this body's pose.
        _staticBody->Place();
    }
    return *_staticBody;
}

void PhysicsShape::LeaveBody() {
    if (_body) {
        DestroyFixtures();
        DestroyProxy();
        _pieces.clear();
        _toBody.reset();
        std::exchange(_body, nullptr)->Remove(*this);
    }
}

void PhysicsShape::BuildPieces(const Affine& toBody) {
    _toBody = toBody;
    _pieces.clear();
    // A circle would stay round while its object is flattened along one axis.
    const bool isFlat = std::abs(toBody.Determinant()) < 1e-6F;
    bool isOutOfRange = false;
    for (const Figure& authored : Figures()) {
        const Figure figure = authored.Mapped(toBody);
        const Rect bounds = figure.Bounds();
        if (!IsWithin(bounds.Min, LargestReach) || !IsWithin(bounds.Max, LargestReach)) {
            isOutOfRange = true;
        } else if (const std::optional<Piece> piece = Piece::From(figure); piece && !isFlat) {
            const b2AABB box = BoxAround(piece->Core(), AtOrigin);
            // The first piece restarts the box, so nothing of the old pieces is left in it.
            _box.Combine(_pieces.empty() ? box : _box, box);
            _pieces.push_back(*piece);
        }
    }
    // Logged only on going out of range, not again on each rebuild that finds it still there.
    if (!std::exchange(_isOutOfRange, isOutOfRange) && isOutOfRange) {
        Log::Error("Its collider is scaled or placed out of range, so it is left out of physics.", &_collider);
    }
}

void PhysicsShape::UpdateFixtures() {
    const std::size_t count = _isTrigger ? 0 : _pieces.size();
    // With as many pieces as before, the fixtures take the new outlines in place, where destroying
    // them would end their contacts. A trigger has no fixtures and is found through its proxy
    // alone.
    if (count == _fixtures.size()) {
        for (std::size_t i = 0; i < count; ++i) {
            _pieces[i].CopyCoreTo(*_fixtures[i]->GetShape());
        }
        return;
    }
    DestroyFixtures();
    b2FixtureDef definition;
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(this);
    definition.friction = _collider.Friction();
    definition.restitution = _collider.Bounciness();
    definition.filter = _filter;
    for (std::size_t i = 0; i < count; ++i) {
        definition.shape = &_pieces[i].Core();
        _fixtures.push_back(_body->Native().CreateFixture(&definition));
    }
}

void PhysicsShape::DestroyFixtures() {
    for (b2Fixture* fixture : _fixtures) {
        _body->Native().DestroyFixture(fixture);
    }
    _fixtures.clear();
}

void PhysicsShape::UpdateFilter() {
    const Layer layer = _collider.Object().GetLayer();
    LayerMask own;
    own.Add(layer);
    const LayerMask meeting = Global<Layers>().Meeting(layer);
    if (own.Bits == _filter.categoryBits && meeting.Bits == _filter.maskBits) {
        return;
    }
    _filter.categoryBits = own.Bits;
    _filter.maskBits = meeting.Bits;
    for (b2Fixture* fixture : _fixtures) {
        fixture->SetFilterData(_filter);
    }
}

void PhysicsShape::UpdateProxy() {
    NoteMovement(Vec2(0));
    if (_pieces.empty()) {
        DestroyProxy();
    } else if (_proxy == NoProxy) {
        _proxy = _world.Index().CreateProxy(Placed(_box, Pose()), this);
    } else {
        // Its neighbours may count now that did not before.
        _world.Index().TouchProxy(_proxy);
    }
}

void PhysicsShape::DestroyProxy() {
    if (_proxy != NoProxy) {
        _world.Index().DestroyProxy(std::exchange(_proxy, NoProxy));
    }
}

// Ordered by serial, so shapes 7 and 3 make the same pair, (3, 7), whichever is named first.
ShapePair::ShapePair(PhysicsShape& one, PhysicsShape& other)
    : First(one.Serial() < other.Serial() ? &one : &other), Second(one.Serial() < other.Serial() ? &other : &one),
      Serials(First->Serial(), Second->Serial()) {}

bool ShapePair::TakeChange() {
    // `NoteMovement` raises a revision by one, so the sum tells when either shape has moved: 4 and
    // 6 give 10, then 11.
    const std::uint32_t revisions = First->Revision() + Second->Revision();
    return std::exchange(Revisions, revisions) != revisions;
}

} // namespace Engine
