/*
 * Moves the owner a step towards a target transform in each LateUpdate. Execute looks for the
 * player once, then subscribes to two signals that replace the target whenever a player spawns or
 * control passes to something else. It completes straight away, and the following goes on until
 * the action is disabled or ended.
 */
#include "game/actions/motion/follow_player_action.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/actions/level_action.hpp"
#include "game/signals/signals.hpp"
#include "game/utils/find_player.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Core::Actions {
namespace {

class FollowPlayerAction final : public ActionOf<FollowPlayerDataSO> {
public:
    using ActionOf::ActionOf;

    // Must run before Execute, which uses the bus without a null check.
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    void Execute() override {
        _blackboard = GetComponent<Blackboard>();
        if (const GameObject* player = FindPlayer()) {
            _playerTransform = &player->GetTransform();
            Engine::Log::Info(
                fmt::format("[FollowPlayerAction] Found player '{}' immediately on execute.", player->Name()));
        } else {
            Engine::Log::Warning(
                "[FollowPlayerAction] Could not find 'Player' by tag on execute. Will rely on signals to find player.");
        }
        // Subscribed even when a player was found, since a later spawn or swap changes the target.
        _subscriptions.Add(_signalBus->Subscribe<PlayerSpawnedSignal>({this, &FollowPlayerAction::OnPlayerSpawned}));
        _subscriptions.Add(_signalBus->Subscribe<ControlSwappedSignal>({this, &FollowPlayerAction::OnControlSwapped}));
        Complete();
    }

private:
    void OnPlayerSpawned(const PlayerSpawnedSignal& signal) { _playerTransform = signal.PlayerTransform; }
    void OnControlSwapped(const ControlSwappedSignal& signal) { _playerTransform = signal.NewTargetTransform; }
    void OnDisable() override { _subscriptions.Dispose(); }

    void LateUpdate() override {
        // Without a target the owner stays where it is until a signal brings one.
        if (_playerTransform) {
            const Vec3 own = GetTransform().Position();
            // Read anew each frame, so a speed that changes on the blackboard takes effect at
            // once. A speed of 3 over a frame of 0.02 seconds gives a step of 0.06 units.
            const float step = _data->MoveSpeed.GetValue(_blackboard.Get()) * Engine::Time::DeltaTime();
            GetTransform().SetPosition(Engine::MoveTowards(own, Goal(own, _playerTransform->Position()), step));
        }
    }

    // An axis that is not followed keeps the owner's own value. In Horizontal mode an owner at (0,
    // 5) and a target at (10, 8) give the goal (10, 5).
    Vec3 Goal(Vec3 own, Vec3 target) const {
        using enum FollowPlayerDataSO::EFollowMode;
        const Blackboard* blackboard = _blackboard.Get();
        switch (_data->UseBlackboardMode ? ValueOr(blackboard, _data->FollowModeKey, _data->FollowMode)
                                         : _data->FollowMode) {
        case Horizontal:
            return {target.x, own.y, own.z};
        case Vertical:
            return {own.x, target.y, own.z};
        case Both:
            return {target.x, target.y, own.z};
        case Lazy:
            // With a MinDistance of 2, a target 5 away becomes the goal. At 2 or less the goal is
            // the owner's own position, so it stops there.
            return glm::distance(own, target) > _data->MinDistance.GetValue(blackboard) ? target : own;
        }
        // Reached when the mode is none of the four; the owner then holds its position.
        return own;
    }

    SignalBus* _signalBus = nullptr;
    Ref<Blackboard> _blackboard;
    Ref<Transform> _playerTransform;
};

} // namespace

void FollowPlayerDataSO::Describe(Fields& fields) {
    fields("followMode", FollowMode);
    fields("moveSpeed", MoveSpeed);
    fields("minDistance", MinDistance);
    fields("useBlackboardMode", UseBlackboardMode);
    fields("followModeKey", FollowModeKey);
}

IAction& FollowPlayerDataSO::CreateAction(GameObject& owner) const {
    // Makes sure that Execute finds a blackboard on the owner.
    owner.GetOrAddComponent<Blackboard>();
    return owner.AddComponent<FollowPlayerAction>(*this);
}

} // namespace Quillane::Core::Actions
