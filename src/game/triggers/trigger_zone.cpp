/*
 * Presses the switch at the entry and, once the delay is over, sends either a swap request or the
 * listed signals, never both.
 */
#include "game/triggers/trigger_zone.hpp"

#include "engine/content/fields.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Triggers {

void TriggerZone::Describe(Fields& fields) {
    BaseTriggerZone::Describe(fields);
    fields("animator", _animator);
}

void TriggerZone::OnActivated() {
    if (_animator) {
        _animator->SetBool("isPressed", true);
    }
}

void TriggerZone::Fire() {
    if (IsSwapTrigger()) {
        RequestSwap();
        return;
    }
    // The count includes empty entries, which `FireSignals` skips.
    Log::Info(fmt::format("'{}' activated. Firing {} signal(s).", Name(), GetSignalsToFire().size()));
    FireSignals();
}

} // namespace Quillane::Core::Triggers
