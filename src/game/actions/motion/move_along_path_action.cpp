/*
 * Carries a physics body from waypoint to waypoint in a single coroutine. Execute first finds the
 * body, then the path and the blackboard's overrides, and completes early when the body or the
 * path is missing. For each waypoint, Move works out a leg, steps the body until it arrives, waits
 * out the delay and runs the waypoint's own actions before the cursor goes on. The records at the
 * end of the file supply the settings, with separate entries for single waypoints.
 */
#include "game/actions/motion/move_along_path_action.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actions/activatable_object.hpp"
#include "game/actions/level_action.hpp"
#include "game/actions/path_provider.hpp"
#include "game/audio/i_audio_service.hpp"
#include "game/utils/log.hpp"

#include <utility>

namespace Quillane::Core::Actions {
namespace {

class MoveAlongPathAction final : public ActionOf<Data::MoveDataSO> {
public:
    using ActionOf::ActionOf;

    // The audio service may be null, and the start sound is then left out. The resolver is needed
    // as soon as a waypoint has actions.
    void Construct(Audio::IAudioService* audioService, Engine::Resolver& resolver) {
        _audioService = audioService;
        _resolver = &resolver;
    }

    void Execute() override {
        // Keeps a second call from starting another routine that would pull at the same body.
        if (_moveCoroutine.IsRunning()) {
            return;
        }
        if (!FindBody() || !FindPath()) {
            Complete();
            return;
        }
        if (_audioService) {
            _audioService->PlayMovingPlatformStartSFX(_data->MovementSound);
        }
        _moveCoroutine = Move();
    }

private:
    /// This near to a waypoint, the body is put on it.
    static constexpr float ArrivalDistance = 0.05F;

    // Worked out once as the body sets off. A waypoint that moves or a blackboard value that
    // changes during the leg counts only from the next leg on.
    struct Leg {
        Vec2 Target;
        float Speed = 0;
        float Delay = 0;
    };

    bool FindBody() {
        // CreateAction adds a body to the owner only, so another target has to bring its own.
        const Transform& target = _data->TargetToMove ? *_data->TargetToMove : GetTransform();
        _rigidbody = target.GetComponent<Engine::Rigidbody>();
        if (!_rigidbody) {
            Log::Error("MoveAlongPathAction requires a 2D body on the target.", this);
            return false;
        }
        if (const auto* collider = target.GetComponent<Engine::Collider>()) {
            // Turned from the target's local space into the world's, where the waypoints are. It
            // is measured once, so turning the target later does not update it.
            _colliderOffset = target.TransformVector(Vec3(collider->Offset(), 0));
        }
        return true;
    }

    bool FindPath() {
        ReadBlackboard();
        const auto* owner = GetComponent<World::ActivatableObject>();
        if (!owner) {
            Log::Error("MoveAlongPathAction requires an ActivatableObject component.", this);
            return false;
        }
        _provider = World::PathProvider::Instance();
        if (!_provider) {
            Log::Error("PathProvider not found in the Scene!", this);
            return false;
        }
        _waypoints = _provider->GetPathByID(owner->GetPathID());
        if (!_waypoints || _waypoints->empty()) {
            Log::Error(
                fmt::format("[MoveAlongPathAction] No waypoints found for Path ID '{}' or PathProvider returned null.",
                            owner->GetPathID()),
                this);
            return false;
        }
        return true;
    }

    void ReadBlackboard() {
        _blackboard = GetComponent<Blackboard>();
        // The fallback is the member itself, which starts empty. With no array on the blackboard,
        // LegTo therefore uses the record's values.
        _speedOverrides = ValueOr(_blackboard.Get(), _data->WaypointSpeedsKey, _speedOverrides);
        _delayOverrides = ValueOr(_blackboard.Get(), _data->WaypointDelaysKey, _delayOverrides);
        _loopType = ValueOr(_blackboard.Get(), _data->LoopTypeKey, _data->LoopType);
        if (_blackboard && _data->LoopTypeKey) {
            Log::Info(
                fmt::format("[MoveAlongPathAction] Overrode LoopType from Blackboard with key '{}'. New value: {}",
                            _data->LoopTypeKey->Name(), Engine::NameOf(_loopType)));
        }
    }

    /// One routine for the whole path, so that passing a waypoint allocates nothing.
    Routine Move() {
        // A copy, because the body may be gone by the time the last message is logged.
        const std::string name = _rigidbody->Name();
        Log::Info(fmt::format("[MoveAlongPathAction] Executing MoveAlongPathAction on {}.", name));
        // For three waypoints, Loop visits 0, 1, 2, 0 and PingPong visits 0, 1, 2, 1, 0. None
        // stops after 2.
        LoopCursor cursor;
        do {
            const Leg leg = LegTo(cursor.Index());
            _isUnderWay = true;
            for (bool hasArrived = false; !hasArrived;) {
                // A body that has vanished counts as arrived, which ends this loop. The outer
                // condition then ends the path, so the action still completes.
                hasArrived = !_rigidbody || StepAlong(leg);
                // Also waited for after arrival, so that the step onto the waypoint is taken
                // before the delay starts.
                co_await Engine::WaitForPhysicsStep();
            }
            _isUnderWay = false;
            co_await Engine::WaitForSeconds(leg.Delay);
            if (const ActionList* records = ActionsAt(cursor.Index()); records && !records->empty()) {
                // The actions are created afresh on each visit and ended afterwards, so a looping
                // path does not pile up components on the owner.
                co_await RunWaypointActions(CreateActions(*records, Object(), *_resolver));
            }
        } while (_rigidbody && _provider && cursor.Advance(_loopType, _waypoints->size()));
        // After a one-way walk the index equals the number of waypoints, so a path of three logs
        // 3.
        Log::Info(fmt::format("[MoveAlongPathAction] Action completed fired for {} at waypoint index {}.", name,
                              cursor.Index()));
        Complete();
    }

    // During a delay or a waypoint's actions the flag is false, and the body is left alone.
    void OnDisable() override {
        // Takes back the step that it has already asked for.
        if (std::exchange(_isUnderWay, false) && _rigidbody) {
            _rigidbody->MovePosition(_rigidbody->Position());
        }
    }

    // The list may be shorter than the path; the waypoints beyond its end have no overrides.
    const Data::WaypointData* OverridesAt(std::size_t index) const {
        return index < _data->WaypointOverrides.size() ? &_data->WaypointOverrides[index] : nullptr;
    }

    Leg LegTo(std::size_t index) const {
        const Blackboard* blackboard = _blackboard.Get();
        // Taking off the offset puts the collider's centre on the waypoint, not the body's origin.
        // For a waypoint at x 10 and an offset of 1, the body goes to x 9.
        Leg leg{.Target = Vec2((*_waypoints)[index]->Position()) - _colliderOffset,
                .Speed = index < _speedOverrides.size() ? _speedOverrides[index] : _data->Speed.GetValue(blackboard),
                .Delay = index < _delayOverrides.size() ? _delayOverrides[index]
                                                        : _data->DelayAtWaypoint.GetValue(blackboard)};
        // Applied last, so that it wins. With a record speed of 2, a blackboard array of {5} and
        // an override of 8 on waypoint 0, the body goes to waypoint 0 at 8 and to waypoint 1 at 2.
        if (const Data::WaypointData* overrides = OverridesAt(index)) {
            leg.Speed = overrides->OverrideSpeed ? overrides->Speed.GetValue(blackboard) : leg.Speed;
            leg.Delay = overrides->OverrideDelay ? overrides->Delay.GetValue(blackboard) : leg.Delay;
        }
        return leg;
    }

    // Null means that the waypoint has no entry. An entry may still have an empty list, so Move
    // checks for both and spends no extra frame on either.
    const ActionList* ActionsAt(std::size_t index) const {
        const Data::WaypointData* overrides = OverridesAt(index);
        return overrides ? &ValueOr(_blackboard.Get(), overrides->ActionsAtWaypointKey, overrides->ActionsAtWaypoint)
                         : nullptr;
    }

    /// Moves the body in the next physics step, and tells whether that puts it on the waypoint.
    bool StepAlong(const Leg& leg) const {
        const Vec2 position = _rigidbody->Position();
        // Tested before the move, so the jump onto the waypoint is a step of its own. At speed 2
        // and a physics step of 0.02 seconds, the other steps cover 0.04 units each.
        const bool isArriving = glm::distance(position, leg.Target) <= ArrivalDistance;
        _rigidbody->MovePosition(
            isArriving ? leg.Target
                       : Engine::MoveTowards(position, leg.Target, leg.Speed * Engine::Time::FixedDeltaTime));
        return isArriving;
    }

    // The list is taken by value, so it lives in the coroutine for as long as the waits last.
    Routine RunWaypointActions(std::vector<Ref<IAction>> actions) {
        // Set to the full number before the first Execute, because an action may complete inside
        // it and count down at once.
        _pendingActions = actions.size();
        for (const Ref<IAction>& action : actions) {
            // One of them may have restarted the behaviour. The wait below then ends the whole path.
            if (!IsEnabled()) {
                break;
            }
            // Subscribed before Execute, or a completion raised inside it would be missed and the
            // wait below would not end.
            action->OnActionComplete().Add({this, [this] { --_pendingActions; }});
            action->Execute();
        }
        // Waits at least one frame, even when all the actions completed at once.
        do {
            co_await Engine::NextFrame();
        } while (_pendingActions > 0);
        for (const Ref<IAction>& action : actions) {
            // Also stops actions that completed early but go on working, such as a spin. They last
            // only until the slowest action here has completed.
            action->End();
        }
    }

    Audio::IAudioService* _audioService = nullptr;
    Engine::Resolver* _resolver = nullptr;
    Ref<Blackboard> _blackboard;
    Ref<Engine::Rigidbody> _rigidbody;
    // In world space, and zero when the target has no collider.
    Vec2 _colliderOffset{0};
    // Move checks it before going on to another waypoint, because the list belongs to it.
    Ref<World::PathProvider> _provider;
    /// The provider's.
    const World::WaypointList* _waypoints = nullptr;
    LoopType _loopType = LoopType::None;
    std::vector<float> _speedOverrides;
    std::vector<float> _delayOverrides;
    std::size_t _pendingActions = 0;
    Routine _moveCoroutine;
    bool _isUnderWay = false;
};

} // namespace

void Data::WaypointData::Describe(Fields& fields) {
    // Optionals show whether a value was written at all, which a plain FloatVar could not.
    std::optional<FloatVar> speed;
    std::optional<FloatVar> delay;
    fields("speed", speed);
    fields("delay", delay);
    OverrideSpeed = speed.has_value();
    OverrideDelay = delay.has_value();
    Speed = speed.value_or(FloatVar());
    Delay = delay.value_or(FloatVar());
    // Read after the flag has been derived, so that a written flag wins. A speed of 3 alone turns
    // the override on; with overrideSpeed false as well, the 3 is kept but not used.
    fields("overrideSpeed", OverrideSpeed);
    fields("overrideDelay", OverrideDelay);
    fields("actionsAtWaypoint", ActionsAtWaypoint);
    fields("actionsAtWaypointKey", ActionsAtWaypointKey);
}

void Data::MoveDataSO::Describe(Fields& fields) {
    fields("speed", Speed);
    fields("delayAtWaypoint", DelayAtWaypoint);
    fields("loopType", LoopType);
    fields("waypointSpeedsKey", WaypointSpeedsKey);
    fields("waypointDelaysKey", WaypointDelaysKey);
    fields("loopTypeKey", LoopTypeKey);
    fields("waypointOverrides", WaypointOverrides);
    fields("targetToMove", TargetToMove);
    fields("movementSound", MovementSound);
}

IAction& Data::MoveDataSO::CreateAction(GameObject& owner) const {
    // Has to be there before Execute, which completes with an error when the target has no body.
    owner.GetOrAddComponent<Engine::Rigidbody>();
    return owner.AddComponent<MoveAlongPathAction>(*this);
}

} // namespace Quillane::Core::Actions
