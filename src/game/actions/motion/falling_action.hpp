#pragma once

#include "engine/physics/rigidbody.hpp"
#include "game/actions/base_action_data_so.hpp"

namespace Quillane::Core::Actions::Data {

/// Holds the owner still for a moment, then hands it over to gravity with a push, and completes.
class FallingActionDataSO : public BaseActionDataSO {
public:
    void Describe(Fields& fields) override;
    IAction& CreateAction(GameObject& owner) const override;

    /// Seconds.
    float DelayBeforeFalling = 0.5F;
    Vec2 ForceDirection{0, -1};
    float ForceMagnitude = 10;
    Engine::ForceMode ForceMode = Engine::ForceMode::Force;
};

} // namespace Quillane::Core::Actions::Data
