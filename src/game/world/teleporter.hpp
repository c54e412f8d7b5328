#pragma once

#include "engine/content/prefab.hpp"
#include "game/world/player_zone.hpp"

#include <limits>
#include <vector>

namespace Quillane {

/// Sends the player to one of its destinations, drawn at random. Both ends then rest for their cooldown.
class Teleporter : public World::PlayerZone {
public:
    void Describe(Fields& fields) override;

    /// Where a player who is sent here comes out.
    Transform& GetSpawnPoint() const { return _spawnPoint ? *_spawnPoint : GetTransform(); }
    /// Starts its cooldown.
    void OnPlayerArrived() { _timeSinceLastTeleport = 0; }
    /// Sends `player` on, whatever the cooldown.
    void Teleport(Transform& player);

private:
    void Update() override;
    void OnPlayerEnter(GameObject& player) override;

    std::vector<Ref<Teleporter>> _destinations;
    Ref<Transform> _spawnPoint;
    /// Seconds.
    float _cooldown = 1;
    /// Carries a `TeleportVFXController`. Without one the player is moved at once.
    Engine::Prefab<> _teleportVFXControllerPrefab;

    float _timeSinceLastTeleport = std::numeric_limits<float>::infinity();
};

} // namespace Quillane
