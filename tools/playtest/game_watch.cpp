/*
 * Answers a script's questions about the running game: which body is steered, whether it stands on
 * ground, and which scene is up. The constructor subscribes to the first scene's signal bus, and
 * its handlers keep _player and _controlled current. Where those refer to nothing, the lookup
 * falls back on the tagged player. Scene questions keep no state here and ask the scene service
 * and loader afresh.
 */
#include "playtest/game_watch.hpp"

#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "game/player/player_movement.hpp"
#include "game/scenes/scene_loader.hpp"
#include "game/signals/signals.hpp"
#include "game/transitions/scene_service.hpp"
#include "game/utils/find_player.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Playtest {
namespace {

using namespace Quillane;
using namespace Core::SceneManagement;
using Engine::Global;
using Engine::World;

Ref<SceneDataSO> RequireRecord(std::string_view name) {
    const Ref<SceneDataSO> record = Global<Engine::Content>().FindRecord<SceneDataSO>(name);
    if (!record) {
        throw Engine::ContentError("there is no scene record of that name");
    }
    return record;
}

// The fallback serves scenes without a bus, and the time before a spawn signal has arrived.
GameObject* ObjectOrTaggedPlayer(const Ref<Transform>& transform) {
    return transform ? &transform->Object() : FindPlayer();
}

} // namespace

GameWatch::GameWatch(const Engine::Scene& firstScene) {
    const auto* scope = firstScene.FindComponent<Engine::LifetimeScope>();
    // A scene may lack a scope, a container or a bus; the watch then subscribes to nothing.
    auto* bus = scope && scope->Container() ? scope->Container()->TryResolve<SignalBus>() : nullptr;
    if (!bus) {
        return;
    }
    // A spawn resets both references, so control returns to the new player; a swap moves only
    // _controlled. The handlers capture this, so the watch must stay where it is while the bus can
    // call them.
    bus->Subscribe<PlayerSpawnedSignal>(
        {this, [this](const PlayerSpawnedSignal& signal) { _controlled = _player = signal.PlayerTransform; }});
    bus->Subscribe<ControlSwappedSignal>(
        {this, [this](const ControlSwappedSignal& signal) { _controlled = signal.NewTargetTransform; }});
}

GameObject* GameWatch::Controlled() const {
    return ObjectOrTaggedPlayer(_controlled);
}

bool GameWatch::IsGrounded() const {
    // Whichever body is being steered, its strategy is the one that the player's movement drives.
    const GameObject* player = ObjectOrTaggedPlayer(_player);
    const auto* movement = player ? player->GetComponent<Player::PlayerMovement>() : nullptr;
    // A player without the movement component, or without a current strategy, counts as not
    // grounded.
    return movement && movement->GetCurrentStrategy() && movement->GetCurrentStrategy()->IsGrounded();
}

bool GameWatch::IsSettled() {
    const Ref<SceneService> service = SceneService::Instance();
    // Before the service exists, or before any scene is recorded as loaded, the game is not
    // settled.
    return service && !service->IsLoading() && SceneLoader::CurrentlyLoadedScene();
}

void GameWatch::JumpTo(std::string_view record) {
    // The record is looked up first, so an unknown name throws before anything is reloaded.
    SceneService::Instance()->SetInitialSceneAndReload(RequireRecord(record));
}

bool GameWatch::IsRunning(std::string_view record) {
    // The lookup stands in the first comparison, so an unknown name throws at once, even during
    // loading, and does not wait in vain. A time scale of 0 means that the scene is up but its
    // time stands still, which does not count as running.
    return SceneLoader::CurrentlyLoadedScene() == RequireRecord(record) && IsSettled() && Engine::Time::Scale() > 0;
}

bool GameWatch::IsWipeOpen() {
    // The wipe deactivates its object once its panels have left the screen.
    return !Global<World>().FindComponent<ScreenWipeController>();
}

} // namespace Playtest
