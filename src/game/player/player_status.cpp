/*
 * Turns signals from the bus into what happens to the player: death, reversed controls, a new
 * speed, a new size, or the end of the level. It listens while it is enabled, and announces the
 * player's transform when it starts. A death takes the body out of play at once, and a routine
 * reports the end of the sequence after a wait. Speed and controls are handed on to
 * `PlayerMovement`, whereas size is tweened here on the transform.
 */
#include "game/player/player_status.hpp"

#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/player_vfx_handler.hpp"
#include "game/player/strategies/revert_control_decorator.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <algorithm>
#include <cctype>

namespace Quillane::Player {
namespace {

constexpr CameraShakeSignal DeathShake{.Intensity = 0.2F, .Duration = 0.2F};

// An empty ID stands for the player too, so a signal without a target still takes effect.
// Otherwise the ID has to equal the player's tag, whatever the case of its letters.
bool MeansThePlayer(std::string_view objectID) {
    // `std::tolower` is undefined for negative values other than EOF, which a plain `char` may
    // hold, hence the unsigned parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return objectID.empty() ||
           std::ranges::equal(objectID, std::string_view(GameConstants::Tags::PLAYER), {}, lower, lower);
}

// The single-axis modes take one number from the signal and keep the rest: from (1, 1, 1), a
// vertical change to (3, 2, 5) gives (1, 2, 1). `All` takes the whole vector, z included.
Vec3 TargetScale(Vec3 current, const ChangeScaleSignal& signal) {
    switch (signal.Mode) {
    case ScaleMode::Horizontal:
        return {signal.NewScale.x, current.y, current.z};
    case ScaleMode::Vertical:
        return {current.x, signal.NewScale.y, current.z};
    case ScaleMode::All:
        break;
    }
    return signal.NewScale;
}

} // namespace

void PlayerStatus::Describe(Fields& fields) {
    fields("deathSequenceDuration", _deathSequenceDuration);
    fields("deathVFXPrefab", _deathVFXPrefab);
    fields.Required("playerMovement", _playerMovement);
    fields.Required("animator", _animator);
    fields.Required("playerCollider", _playerCollider);
    fields.Required("rigidbody", _rigidbody);
}

void PlayerStatus::Awake() {
    _originalScale = GetTransform().LocalScale();
}

void PlayerStatus::OnEnable() {
    _subscriptions.Add(_signalBus->Subscribe<PlayerKilledSignal>({this, &PlayerStatus::OnPlayerKilled}));
    _subscriptions.Add(_signalBus->Subscribe<PlayerControlRevertedSignal>({this, &PlayerStatus::OnControlReverted}));
    _subscriptions.Add(_signalBus->Subscribe<ChangeSpeedSignal>({this, &PlayerStatus::OnChangeSpeed}));
    _subscriptions.Add(_signalBus->Subscribe<LevelCompletedSignal>({this, &PlayerStatus::OnLevelCompleted}));
    _subscriptions.Add(_signalBus->Subscribe<ChangeScaleSignal>({this, &PlayerStatus::OnChangeScale}));
}

void PlayerStatus::Start() {
    _signalBus->Fire(PlayerSpawnedSignal{.PlayerTransform = &GetTransform()});
}

void PlayerStatus::OnPlayerKilled(const PlayerKilledSignal& signal) {
    // Kill signals for other objects arrive here as well, and a second one for this player must
    // not start another sequence.
    if (_isDead || signal.KilledObject.Get() != &Object()) {
        return;
    }
    // Raised before any signal is fired from here, so that a kill signal sent in answer is turned
    // away above.
    _isDead = true;
    _playerMovement->SetEnabled(false);
    _playerCollider->SetEnabled(false);
    _signalBus->Fire(DeathShake);
    _rigidbody->SetSimulated(false);
    if (_deathVFXPrefab) {
        const Vec3 position = GetTransform().Position();
        _deathVFXPrefab.InstantiateAt(position, *this).StartDeathEffect(position, Object());
    } else {
        // With no effect to show, the player is simply hidden, provided it has a
        // `PlayerVFXHandler`.
        TrySetVisible(Object(), false);
    }
    _animator->SetTrigger(GameConstants::AnimatorParams::DIE);
    DeathSequence();
}

void PlayerStatus::OnControlReverted(const PlayerControlRevertedSignal& signal) {
    RevertControls(signal.Duration);
}

void PlayerStatus::OnChangeSpeed(const ChangeSpeedSignal& signal) const {
    if (!_isDead) {
        Log::Info(fmt::format("Player speed changed to {} for {} seconds.", signal.NewSpeed, signal.Duration));
        _playerMovement->ModifyPlayerSpeed(signal.NewSpeed, signal.Duration);
    }
}

void PlayerStatus::OnLevelCompleted(const LevelCompletedSignal& /*signal*/) const {
    Object().SetActive(false);
}

void PlayerStatus::OnChangeScale(const ChangeScaleSignal& signal) const {
    if (!MeansThePlayer(signal.TargetObjectID)) {
        return;
    }
    Transform& transform = GetTransform();
    // Two tweens on one transform would pull against each other. The scale is read after this, so
    // an axis that the mode keeps stays where the ended tween left it.
    Engine::Tweens::KillAll(transform);
    const Engine::Sequence sequence(transform);
    sequence.Append(
        Engine::Tweens::Scale(transform, TargetScale(transform.LocalScale(), signal), signal.TweenDuration));
    // Without a hold the new size stays. With a tween of 0.5 and a hold of 2, the object is back
    // at its original scale after 0.5 + 2 + 0.5 = 3 seconds, on all axes whatever the mode.
    if (signal.HoldDuration > 0) {
        sequence.AppendInterval(signal.HoldDuration)
            .Append(Engine::Tweens::Scale(transform, _originalScale, signal.TweenDuration));
    }
}

Routine PlayerStatus::DeathSequence() {
    co_await Engine::WaitForSeconds(_deathSequenceDuration);
    _signalBus->Fire(PlayerDeathSequenceCompletedSignal{});
}

// Each call stacks a decorator of its own, made round the strategy that is on top at that moment.
// After the wait it removes just that one, even if others have been put above it since.
Routine PlayerStatus::RevertControls(float seconds) {
    auto made = std::make_unique<RevertControlDecorator>(_playerMovement->GetCurrentStrategy());
    // Taken before the move, which leaves `made` empty; from then on `PlayerMovement` owns the
    // decorator.
    const Ref<RevertControlDecorator> reversal = made.get();
    _playerMovement->AddDecorator(std::move(made));
    co_await Engine::WaitForSeconds(seconds);
    _playerMovement->RemoveDecorator(reversal);
}

} // namespace Quillane::Player
