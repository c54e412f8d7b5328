#pragma once

#include "engine/scopes/lifetime_scope.hpp"

namespace Quillane {

/// The scope of a level, built anew at every load; its scene must hold the player. It has no signal bus of its own, so
/// what it declares stays declared on the root's.
class LevelLifetimeScope final : public Engine::LifetimeScope {
private:
    void Configure(Engine::ContainerBuilder& builder) override;
};

} // namespace Quillane
