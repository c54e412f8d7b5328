/*
 * Forwards the device's pause, focus and quit notices, and the component's own destruction, to the
 * shared delegates. Each delegate is looked up when its notice comes, so one that is set after
 * `Awake` is still called.
 */
#include "kit/app_state_callback.hpp"

#include "engine/services/device.hpp"

namespace Olvar::Ruvelt::Vellor {
namespace {

/// Takes a copy, as a delegate may replace itself while it runs.
template <class... Args>
void CallIfSet(std::function<void(Args...)> delegate, Args... args) {
    // Calling an empty `std::function` would throw.
    if (delegate) {
        delegate(args...);
    }
}

} // namespace

AppStateCallBack::Delegates& AppStateCallBack::Events() {
    return Engine::Global<Delegates>();
}

void AppStateCallBack::Awake() {
    auto& device = Engine::Global<Engine::Device>();
    device.PauseChanged.Add({this, [](bool pause) { CallIfSet(Events().OnApplicationPauseEvent, pause); }});
    device.FocusChanged.Add({this, [](bool focus) { CallIfSet(Events().OnApplicationFocusEvent, focus); }});
    device.Quitting.Add({this, [] { CallIfSet(Events().OnApplicationQuitEvent); }});
}

void AppStateCallBack::OnDestroy() {
    CallIfSet(Events().OnDestroyEvent);
}

} // namespace Olvar::Ruvelt::Vellor
