#pragma once

#include "game/utils/engine_names.hpp"

namespace Engine {
class Camera;
} // namespace Engine

namespace Quillane::Core::Camera {

/// Has its object's camera show one of two fixed areas, 16:9 or 20:9, with black bars on a screen of any other shape.
class AspectRatioHandler final : public Component {
public:
    /// Runs when it wakes and whenever the screen changes size.
    void DetermineAndApplyAspectRatio();
    void ApplyCameraRect() const;

private:
    void Awake() override;

    Ref<Engine::Camera> _camera;
    float _targetAspectRatioX = 16;
    float _targetAspectRatioY = 9;
};

} // namespace Quillane::Core::Camera
