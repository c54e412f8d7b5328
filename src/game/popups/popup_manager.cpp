/*
 * Turns show signals into live popups and close signals into their destruction, while the
 * component is enabled. A queued request waits in a deque, and `_isProcessingQueue` stays set from
 * the moment one is let through until `Dismiss` clears it and starts the next. The other requests
 * go straight to `ShowPopup`. `_activePopups` remembers how each popup was opened, which decides
 * whether its end moves the queue on and whether the overlay is up.
 */
#include "game/popups/popup_manager.hpp"

#include "engine/content/fields.hpp"
#include "game/utils/log.hpp"

#include <algorithm>

namespace Quillane::Core::PopupManagement {

void PopupManager::Construct(SignalBus& signalBus, Engine::Resolver& resolver, UIPopupRegistrySO& popupRegistry) {
    _signalBus = &signalBus;
    _resolver = &resolver;
    _popupRegistry = &popupRegistry;
}

void PopupManager::Describe(Fields& fields) {
    fields.Required("popupContainer", _popupContainer);
    fields("backgroundOverlay", _backgroundOverlay);
}

void PopupManager::OnEnable() {
    _signalBus->Subscribe<ShowPopupSignal>({this, &PopupManager::OnShowPopupRequested});
    _signalBus->Subscribe<ClosePopupSignal>({this, &PopupManager::OnPopupClosed});
}

void PopupManager::OnDisable() {
    _signalBus->Unsubscribe<ShowPopupSignal>({this, &PopupManager::OnShowPopupRequested});
    _signalBus->Unsubscribe<ClosePopupSignal>({this, &PopupManager::OnPopupClosed});
}

void PopupManager::OnShowPopupRequested(const ShowPopupSignal& signal) {
    if (!signal.PopupData) {
        Log::Error("A popup was asked for without a popup request.");
    } else if (signal.PopupData->IsQueued) {
        _popupQueue.push_back(signal);
        ProcessPopupQueue();
    } else {
        ShowPopupOnTop(signal);
    }
}

void PopupManager::OnPopupClosed(const ClosePopupSignal& signal) {
    if (!signal.PopupToClose) {
        return;
    }
    // The request of one of our own may be gone by now, with the scene that it was written in.
    const auto own = std::ranges::find(_activePopups, signal.PopupToClose, &ActivePopup::Popup);
    // A popup that is not in the list goes by the signal's request, and counts as not queued when
    // that is missing too.
    const bool wasQueued = own != _activePopups.end() ? own->IsQueued : signal.PopupData && signal.PopupData->IsQueued;
    Dismiss(signal.PopupToClose, wasQueued);
}

void PopupManager::ProcessPopupQueue() {
    // A request can vanish while it waits, and `ShowPopup` reads it without a test.
    std::erase_if(_popupQueue, [](const ShowPopupSignal& waiting) { return !waiting.PopupData; });
    if (_isProcessingQueue || _popupQueue.empty()) {
        return;
    }
    // Set before `ShowPopup`, which can come back here through `Dismiss` when the prefab is
    // missing. Set afterwards, it would overwrite the state that the nested call left.
    _isProcessingQueue = true;
    const ShowPopupSignal request = _popupQueue.front();
    _popupQueue.pop_front();
    ShowPopup(request, /*isQueued=*/true);
}

// The request is taken by value because the coroutine outlives the caller's reference.
Task PopupManager::ShowPopup(ShowPopupSignal request, bool isQueued) {
    if (!request.PopupData->Prefab) {
        Log::Error(fmt::format("Popup prefab is null for '{}'", request.PopupData->Name()));
        Dismiss(nullptr, isQueued);
        co_return;
    }
    Ref<BasePopup> popup;
    try {
        popup = &request.PopupData->Prefab.InstantiateUnder(*_popupContainer, _resolver);
        // Listed before anything else can fail or close it, so that its queue flag can be found.
        _activePopups.push_back({popup, isQueued});
        popup->Initialize(request);
        popup->Object().SetAsLastSibling();
        UpdateBackgroundOverlay();
        co_await popup->Show();
    } catch (...) {
        // One that has closed meanwhile has had its turn in the queue already.
        if (popup == nullptr || std::ranges::count(_activePopups, popup, &ActivePopup::Popup) > 0) {
            // A null popup means that making it failed; a queued one must still give up its turn.
            Dismiss(popup, isQueued);
        }
        throw;
    }
}

void PopupManager::Dismiss(Ref<BasePopup> popup, bool wasQueued) {
    std::erase_if(_activePopups, [&](const ActivePopup& active) { return active.Popup == popup; });
    if (popup) {
        popup->Object().Destroy();
    }
    // Closing a popup on top leaves the flag alone, or a second queued popup would open beside the
    // first.
    if (wasQueued) {
        _isProcessingQueue = false;
        ProcessPopupQueue();
    }
    // After the queue has moved on, so that the overlay stays up between two popups.
    UpdateBackgroundOverlay();
}

void PopupManager::UpdateBackgroundOverlay() {
    if (_backgroundOverlay) {
        _backgroundOverlay->SetActive(std::ranges::any_of(_activePopups, &ActivePopup::IsQueued));
    }
}

} // namespace Quillane::Core::PopupManagement
