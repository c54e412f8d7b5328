/*
 * Fires much as `TriggerZone` does, except that a swap request does not end it: the targets and
 * signals still follow.
 */
#include "game/triggers/trigger_zone_v2.hpp"

namespace Quillane::Core::Triggers {

void TriggerZoneV2::Describe(Fields& fields) {
    BaseTriggerZone::Describe(fields);
    fields("targetsToActivate", _targetsToActivate);
}

void TriggerZoneV2::Fire() {
    if (IsSwapTrigger()) {
        RequestSwap();
    }
    for (const Ref<World::ActivatableObject>& target : _targetsToActivate) {
        if (target) {
            target->InitializeAndExecuteBehavior();
        }
    }
    FireSignals();
}

} // namespace Quillane::Core::Triggers
