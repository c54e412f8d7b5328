#include "engine/physics/trigger_tracker.hpp"

#include "engine/physics/contact_delivery.hpp"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

/// More than a body sinks into the ground, so that a trigger hidden flush under a surface is not set off through it.
constexpr float LeastDepth = 0.018F;

bool CanTrigger(const PhysicsShape& one, const PhysicsShape& other) {
    return (one.IsTrigger() || other.IsTrigger()) && one.CanMeet(other);
}

} // namespace

TriggerTracker::TriggerTracker() {
    constexpr std::size_t EnoughForALevel = 256;
    for (std::vector<Overlap>* list : {&_overlaps, &_newcomers, &_merged}) {
        list->reserve(EnoughForALevel);
    }
}

void TriggerTracker::AddPair(void* one, void* other) {
    PhysicsShape& first = *static_cast<PhysicsShape*>(one);
    PhysicsShape& second = *static_cast<PhysicsShape*>(other);
    if (CanTrigger(first, second)) {
        _newcomers.emplace_back(first, second);
    }
}

void TriggerTracker::Update(b2BroadPhase& index) {
    index.UpdatePairs(this);
    MergeNewcomers();
    for (Overlap& overlap : _overlaps) {
        if (overlap.IsOn() && overlap.TakeChange()) {
            Compare(overlap, index);
        }
    }
    // What was reported as inside is remembered while a collider is off, to be compared again when it is back.
    std::erase_if(_overlaps, [](const Overlap& overlap) {
        return overlap.IsReportedInside ? !overlap.IsAlive() : !overlap.IsOn() || !overlap.IsNear;
    });
}

void TriggerTracker::MergeNewcomers() {
    if (_newcomers.empty()) {
        return;
    }
    std::sort(_newcomers.begin(), _newcomers.end());
    const auto end = std::unique(_newcomers.begin(), _newcomers.end());
    std::set_union(_overlaps.begin(), _overlaps.end(), _newcomers.begin(), end, std::back_inserter(_merged));
    _overlaps.swap(_merged);
    _newcomers.clear();
    _merged.clear();
}

void TriggerTracker::Compare(Overlap& overlap, const b2BroadPhase& index) {
    const PhysicsShape& first = *overlap.First;
    const PhysicsShape& second = *overlap.Second;
    const bool areIndexed = first.Proxy() != PhysicsShape::NoProxy && second.Proxy() != PhysicsShape::NoProxy;
    overlap.IsNear = areIndexed && CanTrigger(first, second) && index.TestOverlap(first.Proxy(), second.Proxy());
    overlap.IsInside = overlap.IsNear && first.IsCloserThan(-LeastDepth, second);
}

void TriggerTracker::Deliver() {
    for (const bool isEntry : {false, true}) {
        for (Overlap& overlap : _overlaps) {
            // An earlier hook may have switched one of the two off.
            if (overlap.IsInside == isEntry && overlap.IsReportedInside != isEntry && overlap.IsOn()) {
                overlap.IsReportedInside = isEntry;
                const auto deliver = isEntry ? ContactDelivery::TriggerEnter : ContactDelivery::TriggerExit;
                deliver(overlap.First->Owner(), overlap.Second->Owner());
            }
        }
    }
}

} // namespace Engine
