#pragma once

#include "engine/ui/pointer_handlers.hpp"
#include "game/popups/popup_request_so.hpp"
#include "game/utils/engine_names.hpp"

namespace Quillane {

/// Shows a popup when its object's collider is clicked or tapped.
class PhysicalButton : public Component, public Engine::IPointerClickHandler {
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Describe(Fields& fields) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Ref<Core::PopupManagement::PopupRequestSO> _popupToShow;
    SignalBus* _signalBus = nullptr;
};

} // namespace Quillane
