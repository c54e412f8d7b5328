/*
 * Sends a player who enters the zone to a randomly drawn destination once the cooldown has passed.
 * `Update` counts the time, `OnPlayerEnter` tests it, and `Teleport` resets it at both ends, which
 * keeps the arrival from triggering a trip straight back.
 */
#include "game/world/teleporter.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "game/utils/log.hpp"
#include "game/world/teleport_vfx_controller.hpp"

namespace Quillane {

void Teleporter::Describe(Fields& fields) {
    fields("destinations", _destinations);
    fields("spawnPoint", _spawnPoint);
    fields("cooldown", _cooldown);
    fields("teleportVFXControllerPrefab", _teleportVFXControllerPrefab);
}

void Teleporter::Teleport(Transform& player) {
    const auto count = static_cast<int>(_destinations.size());
    // An empty list and an unset entry both give null, and end in the warning.
    const Ref<Teleporter> destination = count > 0 ? _destinations[Engine::Random::Below(count)] : nullptr;
    if (!destination) {
        Log::Warning("Destination teleporter is null. Cannot teleport player.");
        return;
    }
    const Vec3 start = player.Position();
    const Vec3 end = destination->GetSpawnPoint().Position();
    if (!_teleportVFXControllerPrefab) {
        Engine::Physics::Teleport(player, end);
    } else if (auto* effect =
                   _teleportVFXControllerPrefab.InstantiateAt(start, *this).GetComponent<TeleportVFXController>()) {
        effect->StartTeleport(start, end, &player.Object());
    }
    // The effect is still flying here, so both cooldowns run from departure: by the defaults, 0.8
    // of the 1 second passes in flight.
    destination->OnPlayerArrived();
    _timeSinceLastTeleport = 0;
}

void Teleporter::Update() {
    if (_timeSinceLastTeleport < _cooldown) {
        _timeSinceLastTeleport += Engine::Time::DeltaTime();
    }
}

void Teleporter::OnPlayerEnter(GameObject& player) {
    if (_timeSinceLastTeleport >= _cooldown && !_destinations.empty()) {
        Teleport(player.GetTransform());
    }
}

} // namespace Quillane
