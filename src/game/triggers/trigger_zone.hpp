#pragma once

#include "engine/graphics/animator.hpp"
#include "game/triggers/base_trigger_zone.hpp"

namespace Quillane::Core::Triggers {

/// Fires its signal records or, as a swap trigger, hands over control instead. It can show as a pressed switch.
class TriggerZone : public BaseTriggerZone {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void Fire() override;

    /// Has "isPressed" set at the first entry, for good.
    Ref<Engine::Animator> _animator;
};

} // namespace Quillane::Core::Triggers
