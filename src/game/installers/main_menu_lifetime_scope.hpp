#pragma once

#include "engine/scopes/lifetime_scope.hpp"

namespace Quillane {

/// The scope of the main menu's scene.
class MainMenuLifetimeScope final : public Engine::LifetimeScope {
private:
    void Configure(Engine::ContainerBuilder& builder) override;
};

} // namespace Quillane
