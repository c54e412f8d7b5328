#pragma once

#include "kit/scene_lifetime_scope.hpp"

namespace Quillane {

/// Gives the HUD a signal bus of its own, so that its subscriptions end with it.
class InGameHUDScope final : public Olvar::Ruvelt::Vellor::SceneLifetimeScope {
private:
    void Configure(Engine::ContainerBuilder& builder) override;
};

} // namespace Quillane
