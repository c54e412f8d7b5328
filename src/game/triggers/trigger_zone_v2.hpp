#pragma once

#include "game/actions/activatable_object.hpp"
#include "game/triggers/base_trigger_zone.hpp"

namespace Quillane::Core::Triggers {

/// Hands over control if it is a swap trigger, then restarts its targets' behaviours, then fires its signal records.
class TriggerZoneV2 : public BaseTriggerZone {
public:
    void Describe(Fields& fields) override;

private:
    void Fire() override;

    std::vector<Ref<World::ActivatableObject>> _targetsToActivate;
};

} // namespace Quillane::Core::Triggers
