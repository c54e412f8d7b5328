#pragma once

#include "game/utils/engine_names.hpp"

namespace Engine {
class Rigidbody;
class SpriteRenderer;
} // namespace Engine

namespace Quillane {

/// While it is enabled, its object leaves the view on one side and comes back on the other, mirrored in the world's
/// origin.
class ScreenWrapper final : public Component {
private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Engine::Rigidbody> _playerRigidbody;
    Ref<Engine::SpriteRenderer> _renderer;
    /// It has been mirrored and has not come into view since.
    bool _isWrapping = false;
};

} // namespace Quillane
