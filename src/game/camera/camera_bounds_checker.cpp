/*
 * Tracks the current player's transform and reports a death when it leaves the main camera's view.
 * Spawn and control swap signals set the tracked transform, a death signal for that object clears
 * it, and LateTick tests it against the view. Nothing is tested while there is no tracked
 * transform or no main camera.
 */
#include "game/camera/camera_bounds_checker.hpp"

#include "engine/graphics/camera.hpp"
#include "game/player/screen_wrapper.hpp"
#include "game/utils/game_constants.hpp"
#include "game/utils/log.hpp"
#include "kit/signal_bus/signal_bus.hpp"

#include <cmath>

namespace Quillane::Core::Camera {
namespace {

/// World units in front of the camera and behind it.
constexpr float DepthReach = 50;

bool IsInBounds(Vec3 position, const Engine::Camera& camera) {
    const Engine::Rect view = camera.ViewBounds();
    const Vec2 margins(CameraBoundsChecker::HorizontalOffset, CameraBoundsChecker::VerticalOffset);
    // The margins are added to the full size, so half of each falls on either side: a horizontal
    // margin of 2 would let the object go 1 unit past the left or right edge. The position tested
    // is the object's origin, not its outline.
    return Engine::Rect::Around(view.Center(), view.Size() + margins).Contains(position) &&
           std::abs(position.z - camera.GetTransform().Position().z) <= DepthReach;
}

} // namespace

void CameraBoundsChecker::Initialize() {
    _subscriptions.Add(_signalBus.Subscribe<PlayerSpawnedSignal>({this, &CameraBoundsChecker::OnPlayerSpawned}));
    _subscriptions.Add(_signalBus.Subscribe<PlayerKilledSignal>({this, &CameraBoundsChecker::OnPlayerKilled}));
    _subscriptions.Add(_signalBus.Subscribe<ControlSwappedSignal>({this, &CameraBoundsChecker::OnControlSwapped}));
}

void CameraBoundsChecker::LateTick() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!_playerTransform || !camera || IsInBounds(_playerTransform->Position(), *camera)) {
        return;
    }
    // An object with an enabled wrapper may be outside the view without dying, and stays tracked.
    // If the wrapper is later disabled while the object is still outside, the next tick reports
    // the death.
    if (const auto* wrapper = _playerTransform->GetComponent<ScreenWrapper>(); wrapper && wrapper->IsEnabled()) {
        return;
    }
    _signalBus.Fire(PlayerKilledSignal{.KilledObject = &_playerTransform->Object(),
                                       .Reason = GameConstants::DeathReasons::OUT_OF_BOUNDS});
    // Ends the tracking, so that leaving the view is reported once and not again on every later
    // tick.
    _playerTransform = nullptr;
}

void CameraBoundsChecker::OnPlayerSpawned(const PlayerSpawnedSignal& signal) {
    _playerTransform = signal.PlayerTransform;
    Log::Info("[CameraBoundsChecker] Player transform registered.", _playerTransform.Get());
}

void CameraBoundsChecker::OnPlayerKilled(const PlayerKilledSignal& signal) {
    // Other objects can be killed too, so the transforms are compared by address, and a death
    // elsewhere leaves the tracking alone.
    if (signal.KilledObject && &signal.KilledObject->GetTransform() == _playerTransform.Get()) {
        _playerTransform = nullptr;
        Log::Info("[CameraBoundsChecker] Currently tracked object was killed. Bounds checking stopped.");
    }
}

void CameraBoundsChecker::OnControlSwapped(const ControlSwappedSignal& signal) {
    // A null target is accepted, and pauses the checks until the next spawn or swap.
    _playerTransform = signal.NewTargetTransform;
    if (_playerTransform) {
        Log::Info(fmt::format("[CameraBoundsChecker] Camera target swapped to '{}'.", _playerTransform->Name()),
                  _playerTransform.Get());
    }
}

} // namespace Quillane::Core::Camera
