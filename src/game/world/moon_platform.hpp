#pragma once

#include "game/signals/signals.hpp"
#include "game/world/player_zone.hpp"
#include "kit/signal_bus/signal_bus.hpp"

namespace Quillane::World {

/// Catches the player who touches it, to walk round it.
class MoonPlatform : public PlayerZone {
private:
    void OnPlayerEnter(GameObject& /*player*/) override {
        _signalBus->Fire(ChangeToMoonAttachmentSignal{.MoonPlatformTransform = &GetTransform()});
    }
};

} // namespace Quillane::World
