/*
 * Turns a click into a request for the assigned popup, sent without a payload. With no popup
 * assigned, the click is logged and nothing is fired.
 */
#include "game/world/physical_button.hpp"

#include "engine/content/fields.hpp"
#include "engine/core/log.hpp"
#include "game/signals/signals.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane {

void PhysicalButton::Describe(Fields& fields) {
    fields("popupToShow", _popupToShow);
}

void PhysicalButton::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    Engine::Log::Info("Button Clicked");
    if (_popupToShow) {
        Engine::Log::Info(fmt::format("Button clicked. Firing ShowPopupSignal for: {}", _popupToShow->Name()));
        _signalBus->Fire(ShowPopupSignal{.PopupData = _popupToShow});
    }
}

} // namespace Quillane
