#pragma once

#include "engine/content/prefab.hpp"
#include "engine/core/color.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane::Player {

/// The colour of the fragments into which `object` bursts: that of its sprite (white if it has none), in the ink of the
/// skin that it wears.
Engine::Color FragmentColorOf(const GameObject& object);

/// The burst of fading fragments that takes the place of a dead object. It removes itself afterwards.
class PlayerDeathVFXController final : public Component {
public:
    void Describe(Fields& fields) override;
    void StartDeathEffect(Vec3 startPos, const GameObject& playerObject);

private:
    void ThrowFragment(Engine::Color color);

    Engine::Prefab<> _fragmentPrefab;
    int _numberOfFragments = 30;
    /// An impulse.
    float _explosionForce = 5;
    float _torque = 10;
    float _minScale = 0.8F;
    float _maxScale = 1.5F;
    /// Seconds of game time.
    float _fadeDelay = 1;
    float _fadeDuration = 0.5F;
};

} // namespace Quillane::Player
