#pragma once

#include "engine/scene/game_object.hpp"

#include <functional>

namespace Olvar::Ruvelt::Vellor {

/// Passes the application's notices, and its own destruction, on to whichever of four delegates are set.
class AppStateCallBack final : public Engine::Component {
public:
    struct Delegates {
        std::function<void(bool)> OnApplicationPauseEvent;
        std::function<void(bool)> OnApplicationFocusEvent;
        std::function<void()> OnApplicationQuitEvent;
        std::function<void()> OnDestroyEvent;
    };

    /// Shared by all instances, until the engine ends.
    static Delegates& Events();

private:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Olvar::Ruvelt::Vellor
