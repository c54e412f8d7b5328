#pragma once

#include "engine/content/prefab.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/tween/ease.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Bursts the player into fragments, flies them somewhere else and puts the player together again there.
class TeleportVFXController : public Component {
public:
    void Describe(Fields& fields) override;

    /// The player is out of play until it arrives, at rest. The effect then destroys its own object.
    Routine StartTeleport(Vec3 startPos, Vec3 endPos, Ref<GameObject> playerObject);

private:
    void Spread(Engine::Color color);
    void Travel(Vec3 endPos) const;

    Engine::Prefab<Engine::SpriteRenderer> _fragmentPrefab;
    int _numberOfFragments = 50;
    float _spreadRadius = 2;
    /// Seconds, as is the next.
    float _spreadDuration = 0.3F;
    float _travelDuration = 0.5F;
    Engine::Ease _spreadEase = Engine::Ease::OutQuad;
    Engine::Ease _travelEase = Engine::Ease::InQuad;

    std::vector<Ref<Transform>> _fragments;
};

} // namespace Quillane
