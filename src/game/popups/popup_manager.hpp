#pragma once

#include "game/popups/base_popup.hpp"
#include "game/popups/ui_popup_registry_so.hpp"

#include <deque>
#include <vector>

namespace Quillane::Core::PopupManagement {

/// Makes the popup that a `ShowPopupSignal` asks for, and destroys it when it has closed. Queued popups show one at a
/// time, over the overlay; the others show at once. A popup that fails to show is taken away again.
class PopupManager : public Component {
public:
    void Construct(SignalBus& signalBus, Engine::Resolver& resolver, UIPopupRegistrySO& popupRegistry);
    void Describe(Fields& fields) override;

private:
    struct ActivePopup {
        Ref<BasePopup> Popup;
        bool IsQueued;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnShowPopupRequested(const ShowPopupSignal& signal);
    void OnPopupClosed(const ClosePopupSignal& signal);

    void ProcessPopupQueue();
    void ShowPopupOnTop(const ShowPopupSignal& request) { ShowPopup(request, /*isQueued=*/false); }
    Task ShowPopup(ShowPopupSignal request, bool isQueued);
    /// Takes away the popup, if it came to be, and lets the next one in if it was queued.
    void Dismiss(Ref<BasePopup> popup, bool wasQueued);
    void UpdateBackgroundOverlay();

    SignalBus* _signalBus = nullptr;
    Engine::Resolver* _resolver = nullptr;
    Ref<UIPopupRegistrySO> _popupRegistry;
    Ref<GameObject> _popupContainer;
    Ref<GameObject> _backgroundOverlay;
    std::deque<ShowPopupSignal> _popupQueue;
    std::vector<ActivePopup> _activePopups;
    bool _isProcessingQueue = false;
};

} // namespace Quillane::Core::PopupManagement
