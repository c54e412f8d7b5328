/*
 * Drives the player's animation, facing and footstep loop from the current movement strategy.
 * `Update` polls input and ground contact each frame, while signals handle what polling would
 * miss: death, level end, loss of control and flipped gravity. Death and loss of control make
 * `Update` return early, so their handlers must leave the animator and the sound in a fitting
 * state themselves.
 */
#include "game/player/player_animator.hpp"

#include "engine/graphics/animator.hpp"
#include "game/utils/game_constants.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::Player {
namespace {

namespace Params = GameConstants::AnimatorParams;

/// Units a second; any slower is neither jumping nor falling.
constexpr float HoverSpeed = 0.1F;
constexpr float HalfTurn = 180;

} // namespace

void PlayerAnimator::Construct(SignalBus& signalBus, Core::Audio::IAudioService* audioService,
                               Core::Audio::AudioDatabaseSO* audioDatabase, PlayerMovement& playerMovement) {
    _signalBus = &signalBus;
    _audioService = audioService;
    _audioDatabase = audioDatabase;
    _playerMovement = &playerMovement;
}

void PlayerAnimator::Awake() {
    _animator = &Require<Engine::Animator>();
    _rigidbody = &Require<Engine::Rigidbody>();
}

void PlayerAnimator::OnEnable() {
    _isDead = false;
    _subscriptions.Add(_signalBus->Subscribe<PlayerKilledSignal>({this, &PlayerAnimator::OnPlayerKilled}));
    _subscriptions.Add(_signalBus->Subscribe<LevelCompletedSignal>({this, &PlayerAnimator::OnLevelCompleted}));
    _subscriptions.Add(_signalBus->Subscribe<ControlSwappedSignal>({this, &PlayerAnimator::OnControlSwapped}));
    _subscriptions.Add(_signalBus->Subscribe<ToggleGravitySignal>({this, &PlayerAnimator::OnToggleGravity}));
}

void PlayerAnimator::OnDisable() {
    _subscriptions.Dispose();
    // `Update` no longer runs while disabled, so nothing else would end the loop.
    SetFootsteps(false);
}

void PlayerAnimator::Update() {
    const Ref<IMovementStrategy> strategy = _playerMovement->GetCurrentStrategy();
    if (_isDead || !_hasControl || !strategy) {
        return;
    }
    const float direction = strategy->GetCurrentInput().x;
    const bool isGrounded = strategy->IsGrounded();
    const bool isRunning = isGrounded && direction != 0;
    Face(direction);
    // On the ground the vertical speed is passed as 0, so moving up or down a slope does not read
    // as jumping or falling.
    SetParameters(isGrounded, isRunning, isGrounded ? 0 : _rigidbody->Velocity().y);
    SetFootsteps(isRunning);
}

void PlayerAnimator::OnPlayerKilled(const PlayerKilledSignal& /*signal*/) {
    // Repeated kill signals must not set the trigger again.
    if (!_isDead) {
        _isDead = true;
        _animator->SetTrigger(Params::DIE);
        SetFootsteps(false);
    }
}

void PlayerAnimator::OnLevelCompleted(const LevelCompletedSignal& /*signal*/) {
    SetFootsteps(false);
}

void PlayerAnimator::OnControlSwapped(const ControlSwappedSignal& signal) {
    _hasControl = signal.NewTargetTransform.Get() == &GetTransform();
    if (!_hasControl) {
        // Leaves the animator standing idle; otherwise it would keep the last pose, such as a run,
        // while another object is steered.
        SetParameters(true, false, 0);
        SetFootsteps(false);
    }
}

void PlayerAnimator::OnToggleGravity(const ToggleGravitySignal& /*signal*/) {
    _isGravityInverted = !_isGravityInverted;
    // Sets the whole rotation from both flags, so the facing survives the flip: inverted and
    // facing left gives (180, 180, 0).
    GetTransform().SetEulerAngles({_isGravityInverted ? HalfTurn : 0, _isFacingRight ? 0 : HalfTurn, 0});
}

void PlayerAnimator::Face(float direction) {
    // Turns when the input opposes the facing. An input of 0 satisfies neither test, so the player
    // keeps looking the way it last went.
    if (_isFacingRight ? direction < 0 : direction > 0) {
        _isFacingRight = !_isFacingRight;
        // About its own axis, so that on a moon it does not flick upright for a frame.
        const Engine::Quat halfTurnAboutY(0, 0, 1, 0);
        GetTransform().SetRotation(GetTransform().Rotation() * halfTurnAboutY);
    }
}

// A speed of 0.05 sets neither jumping nor falling; 0.5 sets jumping and -0.5 falling.
void PlayerAnimator::SetParameters(bool isGrounded, bool isRunning, float verticalSpeed) const {
    _animator->SetBool(Params::IS_GROUNDED, isGrounded);
    _animator->SetBool(Params::IS_RUNNING, isRunning);
    _animator->SetBool(Params::IS_JUMPING, verticalSpeed > HoverSpeed);
    _animator->SetBool(Params::IS_FALLING, verticalSpeed < -HoverSpeed);
}

void PlayerAnimator::SetFootsteps(bool arePlaying) {
    // Called each frame, so an unchanged state returns early and the loop is not restarted.
    // Without a service, database or sound the flag stays as it was, since nothing was played.
    if (arePlaying == _isFootstepPlaying || !_audioService || !_audioDatabase || !_audioDatabase->PlayerFootstepSound) {
        return;
    }
    _isFootstepPlaying = arePlaying;
    if (arePlaying) {
        _audioService->PlayLoopingSFX(_audioDatabase->PlayerFootstepSound);
    } else {
        _audioService->StopLoopingSFX();
    }
}

} // namespace Quillane::Player
