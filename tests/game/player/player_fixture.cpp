/*
 * Sets up a small game around the shipped player for tests to drive. Begin relaunches the engine
 * and loads a scene written as YAML, in which the object named Scope carries the PlayerScope that
 * fills the container. Bus finds the signal bus through that object, and Fire and Record go
 * through Bus, so all three need a Begin first. Positions are read from the player's rigidbody
 * while Game steps the frames.
 */
#include "game/player/player_fixture.hpp"

#include "engine/content/content.hpp"
#include "engine/content/type_table.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "game/camera/camera_bounds_checker.hpp"
#include "game/installers/game_types.hpp"
#include "game/installers/shared_registrations.hpp"
#include "game/player/control_manager.hpp"
#include "game/player/strategies/platformer_movement.hpp"
#include "kit/signal_bus/signal_bus_container_extension.hpp"

#include <algorithm>

namespace Quillane {
namespace {

class PlayerScope final : public Engine::LifetimeScope {
    void Configure(Engine::ContainerBuilder& builder) override {
        Olvar::Ruvelt::Vellor::SignalBus::RegisterSignalBus(builder);
        Core::Installers::DeclareSignals<BounceRequestedSignal, CameraShakeSignal, ChangeMovementStrategySignal,
                                         ChangeScaleSignal, ChangeSpeedSignal, ChangeToMoonAttachmentSignal,
                                         ControlSwappedSignal, LevelCompletedSignal, PlayerControlRevertedSignal,
                                         PlayerDeathSequenceCompletedSignal, PlayerKilledSignal, PlayerSpawnedSignal,
                                         RequestSwapControlSignal, ToggleGravitySignal>(builder);
        Core::Installers::RegisterInputReader(builder);
        builder.RegisterInstance(
            *Engine::Global<Engine::Content>().FindRecord<Core::Audio::AudioDatabaseSO>("AudioDatabase"));
        // The recorder is the engine's global one, so a test can read the same Calls that the
        // player's components add to through IAudioService.
        builder.RegisterInstance<Core::Audio::IAudioService>(Engine::Global<AudioRecorder>());
        builder.RegisterEntryPoint<Core::ControlManager>();
        // The game has two as well, the root's and the level's.
        builder.RegisterEntryPoint<Core::Camera::CameraBoundsChecker>();
        builder.RegisterEntryPoint<Core::Camera::CameraBoundsChecker>();
        Engine::RegisterComponentInHierarchy<Player::PlayerMovement>(builder);
        Engine::RegisterComponentInHierarchy<Player::PlatformerMovement>(builder);
    }
};

void RegisterTypes(Engine::TypeTable& types) {
    RegisterGameTypes(types);
    // Begin names PlayerScope in its YAML, so the type has to be in the table beside the game's
    // own.
    types.Add<PlayerScope>();
}

} // namespace

PlayerFixture::PlayerFixture() : Game(RegisterTypes) {}

std::string PlayerFixture::Block(Vec2 min, Vec2 max, const std::string& more) {
    // The scene wants a centre and a size, not corners: Floor's (-30, -1) and (30, 0) become
    // position (0, -0.5) and size (60, 1).
    const Engine::Rect rect{min, max};
    return fmt::format("  - {{position: [{}, {}], BoxCollider: {{size: [{}, {}]}}, {}}}\n", rect.Center().x,
                       rect.Center().y, rect.Size().x, rect.Size().y, more);
}

void PlayerFixture::Begin(const std::string& objects, Vec2 feet) {
    Game.Relaunch();
    // The extra objects are pasted in as the last items of the list, so their text must keep the
    // two-space indent. Feet at y = 0 put the player's centre at 0.345.
    Game.Load(fmt::format("objects:\n"
                          "  - {{name: Scope, PlayerScope: }}\n"
                          "  - {{template: LevelCamera}}\n"
                          "  - {{template: Player, position: [{}, {}]}}\n{}",
                          feet.x, feet.y + StandingHeight, objects));
    Game.Frames(3);
}

void PlayerFixture::Tap(Key key) {
    Testing::TestEngine::Hold(key);
    Testing::TestEngine::Release(key);
}

float PlayerFixture::HighestRise(double seconds) {
    const float start = Position().y;
    float highest = start;
    // A part of a frame counts as a whole one: a product of 2.5 runs three frames. The start is
    // the first maximum, so a player who only falls gives 0, never a negative rise.
    for (int frame = 0; frame < seconds * Game.FramesPerSecond; ++frame) {
        Game.Frames();
        highest = std::max(highest, Position().y);
    }
    return highest - start;
}

SignalBus& PlayerFixture::Bus() const {
    return Game.Find<Engine::LifetimeScope>("Scope").Container()->Resolve<SignalBus>();
}

} // namespace Quillane
