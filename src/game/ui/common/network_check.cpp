/*
 * Lets an online device through. Offline, it fires the registry's no-internet popup or, where the
 * registry or its request is missing, logs an error; either way the caller gets false and must
 * give up its action.
 */
#include "game/ui/common/network_check.hpp"

#include "engine/services/device.hpp"
#include "game/utils/log.hpp"

namespace Quillane::UI {

bool RequireNetwork(const SignalBus& signalBus, Ref<UIPopupRegistrySO> popupRegistry) {
    if (Engine::Global<Engine::Device>().IsOnline()) {
        return true;
    }
    if (popupRegistry && popupRegistry->NoInternetPopupRequest) {
        signalBus.Fire(ShowPopupSignal{.PopupData = popupRegistry->NoInternetPopupRequest});
    } else {
        Log::Error("NoInternetPopupRequest is not configured in the UIPopupRegistry!");
    }
    return false;
}

} // namespace Quillane::UI
