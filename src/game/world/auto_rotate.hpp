#pragma once

#include "engine/content/fields.hpp"
#include "engine/core/time.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Spins its object.
class AutoRotate : public Component {
public:
    void Describe(Fields& fields) override { fields("rotationSpeed", _rotationSpeed); }

private:
    void Update() override { GetTransform().Rotate(_rotationSpeed * Engine::Time::DeltaTime()); }

    /// Degrees a second, anticlockwise.
    float _rotationSpeed = 360;
};

} // namespace Quillane
